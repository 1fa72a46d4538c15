; building animations: metatile, timer (one frame per line)
; metatile 0 is a pause: an empty frame

blkanim_00:
		dc.w	1, 60
blkanim_01:
		dc.w	1, 60
blkanim_02:
		dc.w	256, 8
		dc.w	332, 8
blkanim_03:
		dc.w	265, 8
		dc.w	341, 8
blkanim_04:
		dc.w	269, 8
		dc.w	345, 8
blkanim_05:
		dc.w	275, 8
		dc.w	351, 8
blkanim_06:
		dc.w	281, 8
		dc.w	357, 8
blkanim_07:
		dc.w	285, 8
		dc.w	361, 8
blkanim_08:
		dc.w	289, 8
		dc.w	365, 8
blkanim_09:
		dc.w	293, 8
		dc.w	369, 8
blkanim_10:
		dc.w	297, 8
		dc.w	373, 8
blkanim_11:
		dc.w	301, 8
		dc.w	377, 8
blkanim_12:
		dc.w	310, 8
		dc.w	386, 8
blkanim_13:
		dc.w	316, 8
		dc.w	392, 8
blkanim_14:
		dc.w	9, 60
blkanim_15:
		dc.w	322, 8
		dc.w	398, 8
blkanim_16:
		dc.w	323, 8
		dc.w	399, 8
blkanim_17:
		dc.w	324, 8
		dc.w	400, 8
blkanim_18:
		dc.w	328, 8
		dc.w	404, 8
blkanim_19:
		dc.w	1, 60
blkanim_20:
		dc.w	1, 60
blkanim_21:
		dc.w	256, 12
		dc.w	332, 12
blkanim_22:
		dc.w	265, 12
		dc.w	341, 12
blkanim_23:
		dc.w	269, 12
		dc.w	345, 12
blkanim_24:
		dc.w	275, 12
		dc.w	351, 12
blkanim_25:
		dc.w	281, 12
		dc.w	357, 12
blkanim_26:
		dc.w	285, 12
		dc.w	361, 12
blkanim_27:
		dc.w	289, 12
		dc.w	365, 12
blkanim_28:
		dc.w	293, 12
		dc.w	369, 12
blkanim_29:
		dc.w	297, 12
		dc.w	373, 12
blkanim_30:
		dc.w	301, 12
		dc.w	377, 12
blkanim_31:
		dc.w	310, 12
		dc.w	386, 12
blkanim_32:
		dc.w	316, 12
		dc.w	392, 12
blkanim_33:
		dc.w	9, 60
blkanim_34:
		dc.w	322, 12
		dc.w	398, 12
blkanim_35:
		dc.w	323, 12
		dc.w	399, 12
blkanim_36:
		dc.w	324, 12
		dc.w	400, 12
blkanim_37:
		dc.w	328, 12
		dc.w	404, 12
blkanim_38:
		dc.w	1, 60
blkanim_39:
		dc.w	1, 60
blkanim_40:
		dc.w	256, 16
		dc.w	332, 16
		dc.w	0, 16
blkanim_41:
		dc.w	265, 16
		dc.w	341, 16
		dc.w	0, 16
blkanim_42:
		dc.w	269, 16
		dc.w	345, 16
		dc.w	0, 16
blkanim_43:
		dc.w	275, 16
		dc.w	351, 16
		dc.w	0, 16
blkanim_44:
		dc.w	281, 16
		dc.w	357, 16
		dc.w	0, 16
blkanim_45:
		dc.w	285, 16
		dc.w	361, 16
		dc.w	0, 16
blkanim_46:
		dc.w	289, 16
		dc.w	365, 16
		dc.w	0, 16
blkanim_47:
		dc.w	293, 16
		dc.w	369, 16
		dc.w	0, 16
blkanim_48:
		dc.w	297, 16
		dc.w	373, 16
		dc.w	0, 16
blkanim_49:
		dc.w	301, 16
		dc.w	377, 16
		dc.w	0, 16
blkanim_50:
		dc.w	310, 16
		dc.w	386, 16
		dc.w	0, 16
blkanim_51:
		dc.w	316, 16
		dc.w	392, 16
		dc.w	0, 16
blkanim_52:
		dc.w	9, 60
blkanim_53:
		dc.w	322, 16
		dc.w	398, 16
		dc.w	0, 16
blkanim_54:
		dc.w	323, 16
		dc.w	399, 16
		dc.w	0, 16
blkanim_55:
		dc.w	324, 16
		dc.w	400, 16
		dc.w	0, 16
blkanim_56:
		dc.w	328, 16
		dc.w	404, 16
		dc.w	0, 16
blkanim_57:
		dc.w	1, 60
blkanim_58:
		dc.w	1, 60
blkanim_59:
		dc.w	256, 20
		dc.w	332, 20
		dc.w	0, 20
