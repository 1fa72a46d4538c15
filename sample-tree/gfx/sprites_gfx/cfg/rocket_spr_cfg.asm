; sprite frames: count of parts - 1, then x, y, y offset, size, tile, x offset
rocket_spr_0:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	rocket_0,	$FFF8
rocket_spr_1:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	rocket_1,	$FFF8
rocket_spr_2:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	rocket_2,	$FFF8
rocket_spr_3:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	rocket_3,	$FFF8
rocket_spr_4:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	rocket_4,	$FFF8
