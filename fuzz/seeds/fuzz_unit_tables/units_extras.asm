; ---------------------------------------------------------------------------
; дополнительные параметры юнитов / extra unit parameters
; ---------------------------------------------------------------------------

; возврат юнитов с ремонтного завода
units_return_to_pos:
		dc.b	1

; орнитоптёр атакует юниты
thopter_attack_units:
		dc.b	1

; пехота -> солдат при 50% hp
infantry_to_soldier:
		dc.b	1

; штурмовики -> штурмовик при 50% hp
troopers_to_trooper:
		dc.b	0

; ranges of the special infantry
fst_ranges:
		dc.w	5	; фримены (отряд)
		dc.w	4	; фримен
		dc.w	6	; сардукары (отряд)
		dc.w	5	; сардукар

; damage of the special infantry
fst_damage:
		dc.w	10	; фримены (отряд)
		dc.w	6	; фримен
		dc.w	14	; сардукары (отряд)
		dc.w	8	; сардукар

; reload of the special infantry
fst_reload:
		dc.w	45	; фримены (отряд)
		dc.w	40	; фримен
		dc.w	40	; сардукары (отряд)
		dc.w	35	; сардукар

; cost of the special infantry
fst_cost:
		dc.w	250	; фримены (отряд)
		dc.w	120	; фримен
		dc.w	300	; сардукары (отряд)
		dc.w	150	; сардукар

; sight of the special infantry
fst_sight:
		dc.w	3	; фримены (отряд)
		dc.w	2	; фримен
		dc.w	3	; сардукары (отряд)
		dc.w	2	; сардукар

; saboteur_dmg
saboteur_dmg:
		dc.w	500	; урон диверсанта

; devastator_explosion_dmg_min
devastator_explosion_dmg_min:
		dc.w	100

; devastator_explosion_dmg_max
devastator_explosion_dmg_max:
		dc.w	250

; devastator_explosion_camera_shake
devastator_explosion_camera_shake:
		dc.w	30	; дрожание камеры

; devastator_near_explosions_cnt
devastator_near_explosions_cnt:
		dc.w	6

; devastator_near_explosions_dmg_min
devastator_near_explosions_dmg_min:
		dc.w	20

; devastator_near_explosions_dmg_max
devastator_near_explosions_dmg_max:
		dc.w	80

; devastator_near_radius_min
devastator_near_radius_min:
		dc.w	16

; devastator_near_radius_max
devastator_near_radius_max:
		dc.w	64

; death_hand_target_dist
death_hand_target_dist:
		dc.w	48	; разлёт

; death_hand_dmg
death_hand_dmg:
		dc.w	600

; death_hand_area_dmg
death_hand_area_dmg:
		dc.w	200

; deviator_timer_idle
deviator_timer_idle:
		dc.w	2

; deviator_timer_moving
deviator_timer_moving:
		dc.w	3

; deviator_timer_shoot
deviator_timer_shoot:
		dc.w	5

; deviator_timer_get_dmg
deviator_timer_get_dmg:
		dc.w	10

; dest_speed_max
dest_speed_max:
		dc.w	12	; разлёт пуль

; worm_eat_cnt
worm_eat_cnt:
		dc.b	3	; обед червя

; orka_attack_units
orka_attack_units:
		dc.b	1

		even
