HarkBegins:
	dc.b 'WELCOME',0
AtrM0:
	dc.b 'MISSION 10'
	dc.b ' BEGINS',0
AtrM0Comp:
	dc.b ,0
