		; surfaces holes types table
		; 0 sand, 1 earth

		;		sand			dune			earth			mountain		spice_low		slab			struct			bloom			new2			new4
		;				earth_part		dune			earth			mountain_part	spice_high		wall			brkn_wl/sctr	new1			new3
		dc.b	0,		0,		0,		0,		1,		1,		0,		0,		0,		0,		0,		0,		0,		0,		0,		0,		0,		0,		0,		0
