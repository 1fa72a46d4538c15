; tiles of the screen, in video memory order
		incbin	gfx\menu\building\bmenu_1.smd
		incbin	gfx\menu\building\bmenu_2.smd
