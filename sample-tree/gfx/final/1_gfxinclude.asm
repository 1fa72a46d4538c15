; tiles of the screen, in video memory order
		incbin	gfx\final\final_1.smd
		incbin	gfx\final\final_2.smd
