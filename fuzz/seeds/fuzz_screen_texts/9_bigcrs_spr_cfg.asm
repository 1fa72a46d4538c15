; the house selection cursor
bigcrs_spr_cfg:
		dc.w	2
		dc.w	$20,	$10,	0,	spr4x2,	$E7BC,	0
		dc.w	$10,	$10,	0,	spr2x2,	$E7C0,	$20
		dc.w	$20,	$10,	0,	spr4x2,	$EFBC,	$30
