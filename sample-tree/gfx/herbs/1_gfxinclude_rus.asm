; tiles of the screen, in video memory order
		incbin	gfx\herbs\herbs_rus_1.smd
		incbin	gfx\herbs\herbs_rus_2.smd
