; tiles of the title and the logos
		incbin	gfx\title\title_1.smd
		incbin	gfx\title\title_2.smd
		incbin	gfx\title\title_3.smd
