; Straight unit movement.
; Carried by ZOQ as an inert source: it assembles to nothing. Replace this file with
; the plugin's real source to use the option.

		if NEW_MOVE_TYPE=1
		endif
