; frigate sprite, the old single configuration (all houses used one picture)                                  :
;frig_spr_cfg:
;		dc.w	0
;		dc.w	$20,	$20,	$FFF0,	spr4x4,	frg_spr,	$FFF0
; one configuration per house:
frig2_spr_cfg:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	frg_2_spr,	$FFF0
frig3_spr_cfg:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	frg_3_spr,	$FFF0
frig4_spr_cfg:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	frg_4_spr,	$FFF0
frig1_spr_cfg:
		dc.w	0
		dc.w	$20,	$20,	$FFF0,	spr4x4,	frg_1_spr,	$FFF0
