; sprite frames: count of parts - 1, then x, y, y offset, size, tile, x offset
trooper_spr_0:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	trooper_0c,	$FFF8
trooper_spr_1:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	trooper_0b,	$FFF8
trooper_spr_2:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	trooper_0c|HMirr,	$FFF8
trooper_spr_3:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	trooper_1c,	$FFF8
trooper_spr_4:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	trooper_1b,	$FFF8
trooper_spr_5:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	trooper_1a,	$FFF8
trooper_spr_6:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	trooper_2c,	$FFF8
trooper_spr_7:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	trooper_2b,	$FFF8
trooper_spr_8:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	trooper_2c|HMirr,	$FFF8
