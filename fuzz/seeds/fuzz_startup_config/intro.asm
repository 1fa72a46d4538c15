intro_ships_flag:	dc.b	%00000101
