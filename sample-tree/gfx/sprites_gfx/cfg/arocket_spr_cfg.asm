; sprite frames: count of parts - 1, then x, y, y offset, size, tile, x offset
arocket_spr_0:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	arocket_0,	$FFF8
arocket_spr_1:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	arocket_1,	$FFF8
arocket_spr_2:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	arocket_2,	$FFF8
arocket_spr_3:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	arocket_3,	$FFF8
arocket_spr_4:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	arocket_4,	$FFF8
