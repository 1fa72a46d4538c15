AtrM1:
	dc.b 'A'
	dc.b 'B'
	dc.b 'C'
	dc.b 'D'
	dc.b 'E'
