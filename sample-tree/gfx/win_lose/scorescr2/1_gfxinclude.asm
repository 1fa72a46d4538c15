; tiles of the screen, in video memory order
		incbin	gfx\win_lose\scorescr2\scorescr2_1.smd
		incbin	gfx\win_lose\scorescr2\scorescr2_2.smd
