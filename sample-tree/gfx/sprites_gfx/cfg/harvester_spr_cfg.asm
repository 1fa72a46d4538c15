; sprite frames: count of parts - 1, then x, y, y offset, size, tile, x offset
harvester_spr_0:
		dc.w	1
		dc.w	$10,	$20,	$FFF0,	spr2x4,	harvester_n,	$FFF0
		dc.w	$10,	$20,	$FFF0,	spr2x4,	harvester_n|HMirr,	$0
harvester_spr_1:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	harvester_ne,	$FFF0
harvester_spr_2:
		dc.w	1
		dc.w	$20,	$10,	$FFF0,	spr4x2,	harvester_e,	$FFF0
		dc.w	$20,	$10,	$0,	spr4x2,	harvester_e|VMirr,	$FFF0
