; buildings
; анимации:  номер метатайла, время отображения.
; метатайл #0 используется для задержки/пустоты.
; в каждой строчке только один кадр - то есть два значения номер и время.
blkanim_00:
		dc.w	$1,	$3C
blkanim_01:
		dc.w	$1,	$3C
blkanim_02:
		dc.w	$100,	$8
		dc.w	$14C,	$8
blkanim_03:
		dc.w	$109,	$8
		dc.w	$155,	$8
blkanim_04:
		dc.w	$10D,	$8
		dc.w	$159,	$8
blkanim_05:
		dc.w	$113,	$8
		dc.w	$15F,	$8
blkanim_06:
		dc.w	$119,	$8
		dc.w	$165,	$8
blkanim_07:
		dc.w	$11D,	$8
		dc.w	$169,	$8
blkanim_08:
		dc.w	$121,	$8
		dc.w	$16D,	$8
blkanim_09:
		dc.w	$125,	$8
		dc.w	$171,	$8
blkanim_10:
		dc.w	$129,	$8
		dc.w	$175,	$8
blkanim_11:
		dc.w	$12D,	$8
		dc.w	$179,	$8
blkanim_12:
		dc.w	$136,	$8
		dc.w	$182,	$8
blkanim_13:
		dc.w	$13C,	$8
		dc.w	$188,	$8
blkanim_14:
		dc.w	$9,	$3C
blkanim_15:
		dc.w	$142,	$8
		dc.w	$18E,	$8
blkanim_16:
		dc.w	$143,	$8
		dc.w	$18F,	$8
blkanim_17:
		dc.w	$144,	$8
		dc.w	$190,	$8
blkanim_18:
		dc.w	$148,	$8
		dc.w	$194,	$8
blkanim_19:
		dc.w	$1,	$3C
blkanim_20:
		dc.w	$1,	$3C
blkanim_21:
		dc.w	$100,	$C
		dc.w	$14C,	$C
blkanim_22:
		dc.w	$109,	$C
		dc.w	$155,	$C
blkanim_23:
		dc.w	$10D,	$C
		dc.w	$159,	$C
blkanim_24:
		dc.w	$113,	$C
		dc.w	$15F,	$C
blkanim_25:
		dc.w	$119,	$C
		dc.w	$165,	$C
blkanim_26:
		dc.w	$11D,	$C
		dc.w	$169,	$C
blkanim_27:
		dc.w	$121,	$C
		dc.w	$16D,	$C
blkanim_28:
		dc.w	$125,	$C
		dc.w	$171,	$C
blkanim_29:
		dc.w	$129,	$C
		dc.w	$175,	$C
blkanim_30:
		dc.w	$12D,	$C
		dc.w	$179,	$C
blkanim_31:
		dc.w	$136,	$C
		dc.w	$182,	$C
blkanim_32:
		dc.w	$13C,	$C
		dc.w	$188,	$C
blkanim_33:
		dc.w	$9,	$3C
blkanim_34:
		dc.w	$142,	$C
		dc.w	$18E,	$C
blkanim_35:
		dc.w	$143,	$C
		dc.w	$18F,	$C
blkanim_36:
		dc.w	$144,	$C
		dc.w	$190,	$C
blkanim_37:
		dc.w	$148,	$C
		dc.w	$194,	$C
blkanim_38:
		dc.w	$1,	$3C
blkanim_39:
		dc.w	$1,	$3C
blkanim_40:
		dc.w	$100,	$10
		dc.w	$14C,	$10
		dc.w	$0,	$10
blkanim_41:
		dc.w	$109,	$10
		dc.w	$155,	$10
		dc.w	$0,	$10
blkanim_42:
		dc.w	$10D,	$10
		dc.w	$159,	$10
		dc.w	$0,	$10
blkanim_43:
		dc.w	$113,	$10
		dc.w	$15F,	$10
		dc.w	$0,	$10
blkanim_44:
		dc.w	$119,	$10
		dc.w	$165,	$10
		dc.w	$0,	$10
blkanim_45:
		dc.w	$11D,	$10
		dc.w	$169,	$10
		dc.w	$0,	$10
blkanim_46:
		dc.w	$121,	$10
		dc.w	$16D,	$10
		dc.w	$0,	$10
blkanim_47:
		dc.w	$125,	$10
		dc.w	$171,	$10
		dc.w	$0,	$10
blkanim_48:
		dc.w	$129,	$10
		dc.w	$175,	$10
		dc.w	$0,	$10
blkanim_49:
		dc.w	$12D,	$10
		dc.w	$179,	$10
		dc.w	$0,	$10
blkanim_50:
		dc.w	$136,	$10
		dc.w	$182,	$10
		dc.w	$0,	$10
blkanim_51:
		dc.w	$13C,	$10
		dc.w	$188,	$10
		dc.w	$0,	$10
blkanim_52:
		dc.w	$9,	$3C
blkanim_53:
		dc.w	$142,	$10
		dc.w	$18E,	$10
		dc.w	$0,	$10
blkanim_54:
		dc.w	$143,	$10
		dc.w	$18F,	$10
		dc.w	$0,	$10
blkanim_55:
		dc.w	$144,	$10
		dc.w	$190,	$10
		dc.w	$0,	$10
blkanim_56:
		dc.w	$148,	$10
		dc.w	$194,	$10
		dc.w	$0,	$10
blkanim_57:
		dc.w	$1,	$3C
blkanim_58:
		dc.w	$1,	$3C
blkanim_59:
		dc.w	$100,	$14
		dc.w	$14C,	$14
		dc.w	$0,	$14
