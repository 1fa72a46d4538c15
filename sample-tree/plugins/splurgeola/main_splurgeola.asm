; Custom splurgeola cheat value.
; Carried by ZOQ as an inert source: it assembles to nothing. Replace this file with
; the plugin's real source to use the option.

		if CUST_SPLURGEOLA=1
		endif
