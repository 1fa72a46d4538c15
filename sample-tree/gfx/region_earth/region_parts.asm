; X_pos, Y_pos, sprite_size (00-$0F from 1x1 to 4x4); 0,0 is end flag

region_01:	dc.w	$16,	$10,	$F
		dc.w	$20,	$0,	$F
		dc.w	$20,	$0,	$F
		dc.w	$FFC0,	$20,	$F
		dc.w	$20,	$0,	$F
		dc.w	$20,	$0,	$F
		dc.w	$FFC0,	$20,	$E
		dc.w	$20,	$0,	$E
		dc.w	$20,	$0,	$E
		dc.w	$0,	$0,	$0

region_02:	dc.w	$69,	$8,	$F
		dc.w	$20,	$0,	$F
		dc.w	$20,	$0,	$F
		dc.w	$20,	$0,	$3
		dc.w	$FFA0,	$20,	$F
		dc.w	$20,	$0,	$F
		dc.w	$20,	$0,	$F
		dc.w	$FFC0,	$20,	$D
		dc.w	$20,	$0,	$D
		dc.w	$20,	$0,	$D
		dc.w	$0,	$0,	$0

region_03:	dc.w	$BE,	$E,	$F
		dc.w	$20,	$0,	$F
		dc.w	$20,	$0,	$F
		dc.w	$FFC0,	$20,	$F
		dc.w	$20,	$0,	$F
		dc.w	$20,	$0,	$F
		dc.w	$20,	$0,	$7
		dc.w	$FFC0,	$20,	$F
		dc.w	$20,	$0,	$F
		dc.w	$0,	$0,	$0

region_04:	dc.w	$A,	$49,	$F
		dc.w	$20,	$0,	$F
		dc.w	$20,	$0,	$B
		dc.w	$FFC0,	$20,	$F
		dc.w	$20,	$0,	$F
		dc.w	$20,	$0,	$B
		dc.w	$FFC0,	$20,	$F
		dc.w	$20,	$0,	$F
		dc.w	$20,	$0,	$B
		dc.w	$FFC0,	$20,	$C
		dc.w	$0,	$0,	$0

region_05:	dc.w	$51,	$3A,	$F
		dc.w	$20,	$0,	$F
		dc.w	$20,	$0,	$B
		dc.w	$FFC0,	$20,	$F
		dc.w	$20,	$0,	$F
		dc.w	$20,	$0,	$B
		dc.w	$FFC0,	$20,	$F
		dc.w	$20,	$0,	$F
		dc.w	$20,	$0,	$B
		dc.w	$FFE0,	$20,	$C
		dc.w	$0,	$0,	$0

region_06:	dc.w	$9E,	$47,	$F
		dc.w	$20,	$0,	$F
		dc.w	$20,	$0,	$F
		dc.w	$FFC0,	$20,	$F
		dc.w	$20,	$0,	$F
		dc.w	$20,	$0,	$F
		dc.w	$FFC0,	$20,	$E
		dc.w	$20,	$0,	$E
		dc.w	$20,	$0,	$E
		dc.w	$0,	$0,	$0

region_07:	dc.w	$F0,	$42,	$F
		dc.w	$20,	$0,	$F
		dc.w	$20,	$0,	$3
		dc.w	$FFC0,	$20,	$F
		dc.w	$20,	$0,	$F
		dc.w	$20,	$0,	$3
		dc.w	$FFC0,	$20,	$F
		dc.w	$20,	$0,	$F
		dc.w	$20,	$0,	$3
		dc.w	$FFC0,	$20,	$C
		dc.w	$20,	$0,	$C
		dc.w	$0,	$0,	$0

region_08:	dc.w	$24,	$82,	$F
		dc.w	$20,	$0,	$F
		dc.w	$20,	$0,	$F
		dc.w	$FFC0,	$20,	$F
		dc.w	$20,	$0,	$F
		dc.w	$20,	$0,	$F
		dc.w	$FFE0,	$20,	$E
		dc.w	$20,	$0,	$E
		dc.w	$0,	$0,	$0

region_09:	dc.w	$7B,	$82,	$F
		dc.w	$20,	$0,	$F
		dc.w	$20,	$0,	$F
		dc.w	$FFC0,	$20,	$F
		dc.w	$20,	$0,	$F
		dc.w	$20,	$0,	$F
		dc.w	$FFC0,	$20,	$E
		dc.w	$20,	$0,	$E
		dc.w	$20,	$0,	$E
		dc.w	$0,	$0,	$0

region_10:	dc.w	$D2,	$83,	$F
		dc.w	$20,	$0,	$F
		dc.w	$FFE0,	$20,	$F
		dc.w	$20,	$0,	$F
		dc.w	$20,	$0,	$7
		dc.w	$FFC0,	$20,	$D
		dc.w	$20,	$0,	$D
		dc.w	$0,	$0,	$0

region_11:	dc.w	$14,	$1E,	$5
		dc.w	$0,	$0,	$0

region_12:	dc.w	$30,	$28,	$A
		dc.w	$0,	$0,	$0

region_13:	dc.w	$4C,	$32,	$F
		dc.w	$0,	$0,	$0

region_14:	dc.w	$68,	$3C,	$5
		dc.w	$0,	$0,	$0

region_15:	dc.w	$84,	$1E,	$A
		dc.w	$0,	$0,	$0

region_16:	dc.w	$A0,	$28,	$F
		dc.w	$0,	$0,	$0

region_17:	dc.w	$BC,	$32,	$5
		dc.w	$0,	$0,	$0

region_18:	dc.w	$D8,	$3C,	$A
		dc.w	$0,	$0,	$0

region_19:	dc.w	$F4,	$1E,	$F
		dc.w	$0,	$0,	$0

region_20:	dc.w	$110,	$28,	$5
		dc.w	$0,	$0,	$0

