; tiles of the screen, in video memory order
		incbin	gfx\menu\starport\starport_1.smd
		incbin	gfx\menu\starport\starport_2.smd
