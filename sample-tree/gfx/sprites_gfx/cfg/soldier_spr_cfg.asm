; sprite frames: count of parts - 1, then x, y, y offset, size, tile, x offset
soldier_spr_0:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	soldier_0c,	$FFF8
soldier_spr_1:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	soldier_0b,	$FFF8
soldier_spr_2:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	soldier_0c|HMirr,	$FFF8
soldier_spr_3:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	soldier_1c,	$FFF8
soldier_spr_4:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	soldier_1b,	$FFF8
soldier_spr_5:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	soldier_1a,	$FFF8
soldier_spr_6:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	soldier_2c,	$FFF8
soldier_spr_7:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	soldier_2b,	$FFF8
soldier_spr_8:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	soldier_2c|HMirr,	$FFF8
