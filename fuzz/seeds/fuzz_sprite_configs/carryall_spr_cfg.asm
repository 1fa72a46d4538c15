; sprite frames: count of parts - 1, then x, y, y offset, size, tile, x offset
carryall_spr_0:
		dc.w	1
		dc.w	$10,	$20,	$FFF0,	spr2x4,	carryall_n,	$FFF0
		dc.w	$10,	$20,	$FFF0,	spr2x4,	carryall_n|HMirr,	$0
carryall_spr_1:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	carryall_ne,	$FFF0
carryall_spr_2:
		dc.w	1
		dc.w	$20,	$10,	$FFF0,	spr4x2,	carryall_e,	$FFF0
		dc.w	$20,	$10,	$0,	spr4x2,	carryall_e|VMirr,	$FFF0
