; AI teams without the unit type check.
; Carried by ZOQ as an inert source: it assembles to nothing. Replace this file with
; the plugin's real source to use the option.

		if MIXED_TEAMS=1
		endif
