; metatiles the game places by itself
bloom_block:	dc.w	$29	; spice bloom
slab_block:	dc.w	$1	; concrete slab
wall_block:	dc.w	$9	; wall
