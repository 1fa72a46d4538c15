; Sounds of the units' shots: entry n of the table is the GEMS sequence played.
snd_table:
	dc.b 1, 2, 3, 4, 5, 6, 7, 8, 9, 10	; shots
	dc.b 11, 12, 13, 14, 15, 16	; shots
weapon_explode_sounds:
	dc.b 4, 4, 8, 8, 12, 12, 16, 16
