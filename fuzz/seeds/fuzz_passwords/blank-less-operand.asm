PassA_01:
		dc.b= "DEF",0
