; Palace forces (units in dvorec.asm).
; Carried by ZOQ as an inert source: it assembles to nothing. Replace this file with
; the plugin's real source to use the option.

		if CUST_PALACE=1
		endif
