; tiles of the screen, in video memory order
		incbin	gfx\menu\password\password_1.smd
		incbin	gfx\menu\password\password_2.smd
