;**** какие палитры использовать на карте регионов (выбор 4-ех из 6-ти).
;**** 0-EARTH, 1-HARK, 2-ATREIDES, 3-ORDOS, 4-SARDAUKAR,5-FREMEN

palettes_to_use:
;SPalettes_to_use:H
		dc.b 0,1,3,5
		dc.b 0,1,4,2
		dc.b 0,1,5,3
		dc.b 0,1,2,4
		dc.b 0,1,3,5
		dc.b 0,1,4,2
		dc.b 0,1,5,3
		dc.b 0,1,2,4
		dc.b 0,1,3,5
;EPalettes_to_use:H

;SPalettes_to_use:A
		dc.b 0,2,3,5
		dc.b 0,2,4,1
		dc.b 0,2,5,3
		dc.b 0,2,1,4
		dc.b 0,2,3,5
		dc.b 0,2,4,1
		dc.b 0,2,5,3
		dc.b 0,2,1,4
		dc.b 0,2,3,5
;EPalettes_to_use:A

;SPalettes_to_use:O
		dc.b 0,3,2,5
		dc.b 0,3,4,1
		dc.b 0,3,5,2
		dc.b 0,3,1,4
		dc.b 0,3,2,5
		dc.b 0,3,4,1
		dc.b 0,3,5,2
		dc.b 0,3,1,4
		dc.b 0,3,2,5
;EPalettes_to_use:O

;SPalettes_to_use:F
		dc.b 0,5,2,4
		dc.b 0,5,3,1
		dc.b 0,5,4,2
		dc.b 0,5,1,3
		dc.b 0,5,2,4
		dc.b 0,5,3,1
		dc.b 0,5,4,2
		dc.b 0,5,1,3
		dc.b 0,5,2,4
;EPalettes_to_use:F

;SPalettes_to_use:S
		dc.b 0,4,2,5
		dc.b 0,4,3,1
		dc.b 0,4,5,2
		dc.b 0,4,1,3
		dc.b 0,4,2,5
		dc.b 0,4,3,1
		dc.b 0,4,5,2
		dc.b 0,4,1,3
		dc.b 0,4,2,5
;EPalettes_to_use:S


;*** покраска регионов (частей) карты, одним из четырех цветов, которые заданы в palettes_to_use.
;*** Указываются индексы (номера) цветов - значения от 0 до 3.

region_color_A:
;SRegion_color:A
		dc.w 3, 2, 3, 2, 3, 2, 3, 2, 3, 1
		dc.w 2, 3, 2, 3, 2, 3, 1, 3, 2, 1
		dc.w 3, 2, 3, 2, 3, 2, 1, 2, 1, 1
		dc.w 2, 3, 2, 3, 2, 1, 1, 3, 1, 1
		dc.w 3, 2, 1, 2, 3, 1, 1, 2, 1, 1
		dc.w 2, 3, 1, 3, 1, 1, 1, 3, 1, 1
		dc.w 3, 2, 1, 2, 1, 1, 1, 1, 1, 1
		dc.w 2, 1, 1, 3, 1, 1, 1, 1, 1, 1
		dc.w 3, 1, 1, 1, 1, 1, 1, 1, 1, 1
		dc.w 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
;ERegion_color:A

region_color_O:
;SRegion_color:O
		dc.w 3, 2, 3, 2, 3, 2, 1, 2, 3, 2
		dc.w 2, 3, 2, 3, 2, 3, 1, 3, 2, 1
		dc.w 3, 2, 3, 2, 3, 1, 1, 2, 3, 1
		dc.w 2, 3, 1, 3, 2, 1, 1, 3, 2, 1
		dc.w 3, 2, 1, 2, 3, 1, 1, 2, 1, 1
		dc.w 2, 1, 1, 3, 2, 1, 1, 3, 1, 1
		dc.w 3, 1, 1, 2, 1, 1, 1, 2, 1, 1
		dc.w 2, 1, 1, 3, 1, 1, 1, 1, 1, 1
		dc.w 1, 1, 1, 2, 1, 1, 1, 1, 1, 1
		dc.w 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
;ERegion_color:O

region_color_H:
;SRegion_color:H
		dc.w 1, 2, 3, 2, 3, 2, 3, 2, 3, 2
		dc.w 1, 3, 2, 1, 2, 3, 2, 3, 2, 3
		dc.w 1, 2, 3, 1, 1, 2, 3, 2, 3, 2
		dc.w 1, 1, 2, 1, 1, 3, 2, 3, 2, 3
		dc.w 1, 1, 3, 1, 1, 2, 3, 1, 3, 2
		dc.w 1, 1, 2, 1, 1, 1, 2, 1, 2, 3
		dc.w 1, 1, 3, 1, 1, 1, 3, 1, 1, 2
		dc.w 1, 1, 1, 1, 1, 1, 2, 1, 1, 3
		dc.w 1, 1, 1, 1, 1, 1, 3, 1, 1, 1
		dc.w 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
;ERegion_color:H

region_color_F:
;SRegion_color:F
		dc.w 3, 2, 3, 1, 3, 2, 3, 2, 3, 2
		dc.w 2, 3, 2, 1, 2, 3, 2, 1, 2, 3
		dc.w 1, 2, 3, 1, 3, 2, 3, 1, 3, 2
		dc.w 1, 3, 2, 1, 1, 3, 2, 1, 2, 3
		dc.w 1, 2, 3, 1, 1, 2, 3, 1, 1, 2
		dc.w 1, 1, 2, 1, 1, 3, 2, 1, 1, 3
		dc.w 1, 1, 3, 1, 1, 1, 3, 1, 1, 2
		dc.w 1, 1, 1, 1, 1, 1, 2, 1, 1, 3
		dc.w 1, 1, 1, 1, 1, 1, 3, 1, 1, 1
		dc.w 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
;ERegion_color:F

region_color_S:
;SRegion_color:S
		dc.w 3, 2, 1, 2, 3, 2, 3, 2, 3, 2
		dc.w 2, 3, 1, 3, 2, 1, 2, 3, 2, 3
		dc.w 3, 2, 1, 2, 3, 1, 1, 2, 3, 2
		dc.w 2, 1, 1, 3, 2, 1, 1, 3, 2, 3
		dc.w 3, 1, 1, 2, 1, 1, 1, 2, 3, 2
		dc.w 2, 1, 1, 3, 1, 1, 1, 3, 2, 1
		dc.w 3, 1, 1, 2, 1, 1, 1, 2, 1, 1
		dc.w 1, 1, 1, 3, 1, 1, 1, 3, 1, 1
		dc.w 1, 1, 1, 2, 1, 1, 1, 1, 1, 1
		dc.w 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
;ERegion_color:S


;*** arrow_X_pos, arrow_Y_pos, arrow_base (UDLR), region part ID.
;*** позиция спрайта стрелки-указателя X, Y, направление, номер части региона на каком будет бой.
;*** значения для направления: 0-UP, $120-RIGHT, $240-DOWN, $360-LEFT.

region_map_A:
;SRegion_map:A
		dc.w $110, $69, $240, 6
		dc.w $AE, $A7, $360, 8
		dc.w $C5, $72, $0, 5
		dc.w $DC, $2F, $120, 2
		dc.w $75, $55, $240, 4
		dc.w $59, $AC, $360, 7
		dc.w $8E, $2C, $0, 1
		dc.w $19, $75, $120, 3
		dc.w $3E, $28, $240, 0
;ERegion_map:A

region_map_O:
;SRegion_map:O
		dc.w $FE, $AC, $360, 9
		dc.w $C5, $72, $0, 5
		dc.w $DC, $2F, $120, 2
		dc.w $A2, $9B, $240, 8
		dc.w $9A, $20, $360, 1
		dc.w $75, $6D, $0, 4
		dc.w $41, $AC, $120, 7
		dc.w $3E, $28, $240, 0
		dc.w $31, $75, $360, 3
;ERegion_map:O

region_map_H:
;SRegion_map:H
		dc.w $19, $75, $120, 3
		dc.w $75, $55, $240, 4
		dc.w $9A, $20, $360, 1
		dc.w $4D, $B8, $0, 7
		dc.w $B9, $66, $120, 5
		dc.w $A2, $9B, $240, 8
		dc.w $F4, $2F, $360, 2
		dc.w $F2, $B8, $0, 9
		dc.w $104, $75, $120, 6
;ERegion_map:H

region_map_F:
;SRegion_map:F
		dc.w $4D, $B8, $0, 7
		dc.w $32, $34, $120, 0
		dc.w $75, $55, $240, 4
		dc.w $AE, $A7, $360, 8
		dc.w $8E, $2C, $0, 1
		dc.w $B9, $66, $120, 5
		dc.w $E8, $23, $240, 2
		dc.w $FE, $AC, $360, 9
		dc.w $110, $81, $0, 6
;ERegion_map:F

region_map_S:
;SRegion_map:S
		dc.w $B9, $66, $120, 5
		dc.w $110, $69, $240, 6
		dc.w $9A, $20, $360, 1
		dc.w $75, $6D, $0, 4
		dc.w $E6, $AC, $120, 9
		dc.w $A2, $9B, $240, 8
		dc.w $4A, $34, $360, 0
		dc.w $4D, $B8, $0, 7
		dc.w $19, $75, $120, 3
;ERegion_map:S
