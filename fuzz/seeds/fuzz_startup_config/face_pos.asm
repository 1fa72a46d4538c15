eyes_pos:	dc.w	$10,	$8
			dc.w	$10,	$6
			dc.w	$E,	$8
			dc.w	$10,	$A
			dc.w	$12,	$8

mouth_pos:	dc.w	$14,	$18
			dc.w	$14,	$16
			dc.w	$12,	$1A
			dc.w	$14,	$18
			dc.w	$16,	$16
