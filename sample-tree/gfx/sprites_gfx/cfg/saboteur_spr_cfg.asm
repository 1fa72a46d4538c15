; sprite frames: count of parts - 1, then x, y, y offset, size, tile, x offset
saboteur_spr_0:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	saboteur_0c,	$FFF8
saboteur_spr_1:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	saboteur_0b,	$FFF8
saboteur_spr_2:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	saboteur_0c|HMirr,	$FFF8
saboteur_spr_3:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	saboteur_1c,	$FFF8
saboteur_spr_4:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	saboteur_1b,	$FFF8
saboteur_spr_5:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	saboteur_1a,	$FFF8
saboteur_spr_6:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	saboteur_2c,	$FFF8
saboteur_spr_7:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	saboteur_2b,	$FFF8
saboteur_spr_8:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	saboteur_2c|HMirr,	$FFF8
