; свойства разных поверхностей (земля, песок, дюны, спайс, горы).
COUNT = 19

; 				* - not used. name id, spice value, radar colors

; 				nameid*	unk		footed	hrvstr	winged	shake		sand flag			spice*			radar*			reserved
; 								tracked	wheeled	slither		building			slab			holes			bullet
; sand:
		dc.w	$0, 	$0, 	$C8FF, 	$C8E6, 	$FFA0, 	$0, 	$0, 	$1, 	$0, 	$0, 	$1, 	$0, 	$0, 	$0
; earth_part:
		dc.w	$1, 	$0, 	$C8FF, 	$C8E6, 	$FFA0, 	$0, 	$0, 	$0, 	$1, 	$0, 	$2, 	$1, 	$0, 	$0
; zore:
		dc.w	$2, 	$0, 	$C8FF, 	$C8E6, 	$FFA0, 	$1, 	$0, 	$0, 	$0, 	$0, 	$1, 	$2, 	$0, 	$0
; zore:
		dc.w	$2, 	$0, 	$C8FF, 	$C8E6, 	$FFA0, 	$1, 	$0, 	$0, 	$0, 	$0, 	$1, 	$2, 	$0, 	$0
; earth:
		dc.w	$4, 	$0, 	$C8FF, 	$C8E6, 	$FFA0, 	$0, 	$1, 	$0, 	$1, 	$0, 	$2, 	$4, 	$0, 	$0
; earth:
		dc.w	$4, 	$0, 	$C8FF, 	$C8E6, 	$FFA0, 	$0, 	$1, 	$0, 	$1, 	$0, 	$2, 	$4, 	$0, 	$0
; mountain:
		dc.w	$6, 	$0, 	$7800, 	$0, 	$FF00, 	$0, 	$0, 	$0, 	$0, 	$0, 	$1, 	$6, 	$1, 	$0
; mountain_part:
		dc.w	$7, 	$0, 	$7800, 	$0, 	$FF00, 	$0, 	$0, 	$0, 	$0, 	$0, 	$1, 	$7, 	$FFFF, 	$0
; spice_low:
		dc.w	$8, 	$0, 	$C8FF, 	$C8E6, 	$FFA0, 	$0, 	$0, 	$1, 	$0, 	$1, 	$1, 	$8, 	$0, 	$0
; spice_high:
		dc.w	$9, 	$0, 	$C8FF, 	$C8E6, 	$FFA0, 	$0, 	$0, 	$1, 	$0, 	$2, 	$1, 	$9, 	$0, 	$0
; slab:
		dc.w	$A, 	$0, 	$FFFF, 	$FFFF, 	$FF00, 	$0, 	$0, 	$0, 	$0, 	$0, 	$0, 	$A, 	$0, 	$0
; wall:
		dc.w	$B, 	$0, 	$0, 	$0, 	$FF00, 	$0, 	$0, 	$0, 	$0, 	$0, 	$0, 	$B, 	$1, 	$0
; struct:
		dc.w	$C, 	$0, 	$0, 	$0, 	$FF00, 	$0, 	$0, 	$0, 	$0, 	$0, 	$0, 	$C, 	$1, 	$0
; brkn_wl/sctr:
		dc.w	$D, 	$0, 	$FFFF, 	$FFFF, 	$FF00, 	$0, 	$0, 	$0, 	$0, 	$0, 	$0, 	$D, 	$0, 	$0
; bloom:
		dc.w	$E, 	$0, 	$C8FF, 	$C8E6, 	$FFA0, 	$0, 	$0, 	$1, 	$0, 	$0, 	$1, 	$E, 	$0, 	$0
; new1:
		dc.w	$F, 	$0, 	$C8FF, 	$C8E6, 	$FFA0, 	$0, 	$0, 	$0, 	$0, 	$0, 	$1, 	$F, 	$0, 	$0
; new2:
		dc.w	$10, 	$0, 	$C8FF, 	$C8E6, 	$FFA0, 	$0, 	$0, 	$0, 	$0, 	$0, 	$1, 	$10, 	$0, 	$0
; new3:
		dc.w	$11, 	$0, 	$C8FF, 	$C8E6, 	$FFA0, 	$0, 	$0, 	$0, 	$0, 	$0, 	$1, 	$11, 	$0, 	$0
; new4:
		dc.w	$12, 	$0, 	$C8FF, 	$C8E6, 	$FFA0, 	$0, 	$0, 	$0, 	$0, 	$0, 	$1, 	$12, 	$0, 	$0
