; sprite frames: count of parts - 1, then x, y, y offset, size, tile, x offset
bullet_spr_0:
		dc.w	0
		dc.w	$08,	$08,	$FFFC,	spr1x1,	bullet_0,	$FFFC
