; tiles of the screen, in video memory order
		incbin	gfx\win_lose\winpic\winpic_1.smd
		incbin	gfx\win_lose\winpic\winpic_2.smd
