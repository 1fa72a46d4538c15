; sprite frames: count of parts - 1, then x, y, y offset, size, tile, x offset
minirocket_spr_0:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	minirocket_0,	$FFF8
minirocket_spr_1:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	minirocket_1,	$FFF8
minirocket_spr_2:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	minirocket_2,	$FFF8
minirocket_spr_3:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	minirocket_3,	$FFF8
minirocket_spr_4:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	minirocket_4,	$FFF8
