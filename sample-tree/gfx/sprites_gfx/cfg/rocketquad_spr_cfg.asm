; sprite frames: count of parts - 1, then x, y, y offset, size, tile, x offset
rocketquad_spr_0:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	rocketquad_0,	$FFF0
rocketquad_spr_1:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	rocketquad_1,	$FFF0
rocketquad_spr_2:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	rocketquad_2,	$FFF0
rocketquad_spr_3:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	rocketquad_3,	$FFF0
rocketquad_spr_4:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	rocketquad_4,	$FFF0
