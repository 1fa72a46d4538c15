; tiles of the screen, in video memory order
		incbin	gfx\win_lose\losepic\losepic_1.smd
		incbin	gfx\win_lose\losepic\losepic_2.smd
