; tiles of the screen, in video memory order
		incbin	gfx\herbs\herbs_1.smd
		incbin	gfx\herbs\herbs_2.smd
