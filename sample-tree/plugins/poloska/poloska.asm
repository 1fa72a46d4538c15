; Power bar of the additional power building.
; Carried by ZOQ as an inert source: it assembles to nothing. Replace this file with
; the plugin's real source to use the option.

		if ADD_ELECTRO=1
		endif
