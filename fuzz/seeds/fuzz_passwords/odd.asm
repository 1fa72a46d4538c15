		dc.b "ORPHAN"
PassO_03:	; comment
		dc.b "оюпнкэ"
		dc.b 0

PassH_07: dc.b "SAMELINE"
PassF_00:
		dc.b ""
; "QUOTED; IN COMMENT"
PassS_01:
		dc.b "NOEND