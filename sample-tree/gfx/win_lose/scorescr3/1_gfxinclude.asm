; tiles of the screen, in video memory order
		incbin	gfx\win_lose\scorescr3\scorescr3_1.smd
		incbin	gfx\win_lose\scorescr3\scorescr3_2.smd
