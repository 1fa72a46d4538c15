; доп. настройка ментата фремена - использовать альтернативный шаблон.
mentat_fremen_alt_cfg:	dc.b	0
mentat_fremen_use_alt_cfg	equ	0
