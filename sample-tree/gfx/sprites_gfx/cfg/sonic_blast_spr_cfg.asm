; sprite frames: count of parts - 1, then x, y, y offset, size, tile, x offset
sonic_blast_spr_0:
		dc.w	0
		dc.w	$10,	$10,	$FFF8,	spr2x2,	sonic_blast_0,	$FFF8
