; sprite frames: count of parts - 1, then x, y, y offset, size, tile, x offset
quad_spr_0:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	quad_0,	$FFF0
quad_spr_1:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	quad_1,	$FFF0
quad_spr_2:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	quad_2,	$FFF0
quad_spr_3:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	quad_3,	$FFF0
quad_spr_4:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	quad_4,	$FFF0
