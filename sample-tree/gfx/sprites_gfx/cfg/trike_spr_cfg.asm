; sprite frames: count of parts - 1, then x, y, y offset, size, tile, x offset
trike_spr_0:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	trike_0,	$FFF0
trike_spr_1:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	trike_1,	$FFF0
trike_spr_2:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	trike_2,	$FFF0
trike_spr_3:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	trike_3,	$FFF0
trike_spr_4:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	trike_4,	$FFF0
