; Ќастройка урона и врем€ перезар€дки пушек.

r_turret_missile:
	dc.w	60	; damage
	dc.w	120	; reload time
r_turret_bullet:
	dc.w	30	; damage
	dc.w	80	; reload time
turret_bullet:
	dc.w	40	; damage
	dc.w	90	; reload time
turrets_range:
	dc.w	640	; turret
	dc.w	1152	; r-turret
; флаг - пушки повреждают здани€ при попадании (0 - нет).
dmg_build_flag:
	dc.w	0
turret_centered:
	dc.w	1	; дальность стрельбы пушки равна€ во все стороны (оригинал - 0)
rturret_weapon1:
	dc.w	$14	; по умолчанию $14	Arocket
rturret_weapon2:
	dc.w	$17	; по умолчанию $17 Bullet
rturret_switch_range:
	dc.w	$300	; дальность на какой переключаетс€ оружие ($300 - 768)
turret_weapon:
	dc.w	$17	; по умолчанию $17 Bullet
turrets_winlose_flags:
	dc.w	0	; пушки учитываютс€ дл€ флага 'уничтожены все здани€' (0 - не учитываютс€)
; настройка по каким юнитам могут стрел€ть пушки.
turret_attack_units:
	dc.l	%01111010000001111111111111111100
r_turret_attack_units:
	dc.l	%11111010000001111111111111111111
