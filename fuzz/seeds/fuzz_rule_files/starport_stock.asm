starport_max_stock:
	dc.w	12	; максимум для запаса юнита в старпорте.
startport_add_timer:
	dc.l	600	; скорость пополнения кол-ва юнитов в старпорте (меньше - быстрее).
starport_min_price:	; минимум % цены
	dc.w	70	; hark
	dc.w	60	; atr
	dc.w	80	; ord
	dc.w	75	; frem
	dc.w	90	; sard
starport_max_price:	; максимум % цены
	dc.w	130	; hark
	dc.w	120	; atr
	dc.w	150	; ord
	dc.w	140	; frem
	dc.w	160	; sard
