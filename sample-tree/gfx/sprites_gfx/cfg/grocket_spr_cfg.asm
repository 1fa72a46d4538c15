; sprite frames: count of parts - 1, then x, y, y offset, size, tile, x offset
grocket_spr_0:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	grocket_0,	$FFF8
grocket_spr_1:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	grocket_1,	$FFF8
grocket_spr_2:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	grocket_2,	$FFF8
grocket_spr_3:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	grocket_3,	$FFF8
grocket_spr_4:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	grocket_4,	$FFF8
