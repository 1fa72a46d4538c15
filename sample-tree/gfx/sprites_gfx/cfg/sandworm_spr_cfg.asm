; sprite frames: count of parts - 1, then x, y, y offset, size, tile, x offset
sandworm_spr_0:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	worm_0,	$FFF0
sandworm_spr_1:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	worm_1,	$FFF0
sandworm_spr_2:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	worm_2,	$FFF0
sandworm_spr_3:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	worm_3,	$FFF0
sandworm_spr_4:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	worm_4,	$FFF0
sandworm_spr_5:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	worm_5,	$FFF0
sandworm_spr_6:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	worm_6,	$FFF0
sandworm_spr_7:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	worm_7,	$FFF0
sandworm_spr_8:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	worm_8,	$FFF0
sandworm_spr_9:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	worm_9,	$FFF0
