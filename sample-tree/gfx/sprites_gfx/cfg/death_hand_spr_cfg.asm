; sprite frames: count of parts - 1, then x, y, y offset, size, tile, x offset
death_hand_spr_0:
		dc.w	0
		dc.w	$18,	$18,	$FFF4,	spr3x3,	death_hand_0,	$FFF4
death_hand_spr_1:
		dc.w	0
		dc.w	$18,	$18,	$FFF4,	spr3x3,	death_hand_1,	$FFF4
death_hand_spr_2:
		dc.w	0
		dc.w	$18,	$18,	$FFF4,	spr3x3,	death_hand_2,	$FFF4
death_hand_spr_3:
		dc.w	0
		dc.w	$18,	$18,	$FFF4,	spr3x3,	death_hand_3,	$FFF4
death_hand_spr_4:
		dc.w	0
		dc.w	$18,	$18,	$FFF4,	spr3x3,	death_hand_4,	$FFF4
