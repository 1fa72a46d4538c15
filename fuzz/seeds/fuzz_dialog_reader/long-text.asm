AtrM0:
	dc.b 'A'
zoq_1:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_3:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_5:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_7:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_9:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_11:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_13:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_15:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_17:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_19:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_21:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_23:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_25:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_27:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_29:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_31:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_33:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_35:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_37:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_39:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_41:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_43:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_45:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_47:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_49:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_51:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_53:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_55:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_57:
	dc.b 'A'
AtrM0:
	dc.b 'A'
zoq_59:
	dc.b 'A'
	dcb.b 4000000,'A'
	dc.b 0
