; tiles of the screen, in video memory order
		incbin	gfx\win_lose\scorescr1\scorescr1_1.smd
		incbin	gfx\win_lose\scorescr1\scorescr1_2.smd
