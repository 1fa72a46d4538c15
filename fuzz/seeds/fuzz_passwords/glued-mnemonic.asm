PassA_00:
	dc.b= "DEF",0
PassA_01:	dc.b "GHI",0
