; tiles of the screen, in video memory order
		incbin	gfx\menu\options\options_1.smd
		incbin	gfx\menu\options\options_2.smd
