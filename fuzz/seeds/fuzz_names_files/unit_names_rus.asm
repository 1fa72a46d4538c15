nm_carryall_rus:	dc.b	'Транспортник',0
nm_thopter_rus:	dc.b	'Орнитоптёр',0
nm_infantry_rus:	dc.b	'Пехота',0
nm_troopers_rus:	dc.b	'Штурмовики',0
nm_soldier_rus:	dc.b	'Солдат',0
nm_trooper_rus:	dc.b	'Штурмовик',0
nm_saboteur_rus:	dc.b	'Диверсант',0
nm_launcher_rus:	dc.b	'Ракетница',0
nm_deviator_rus:	dc.b	'Девиатор',0
nm_tank_rus:	dc.b	'Танк',0
nm_heavy_tank_rus:	dc.b	'Осадный Танк',0
nm_devastator_rus:	dc.b	'Девастатор',0
nm_sonic_tank_rus:	dc.b	'Звуковой Танк',0
nm_trike_rus:	dc.b	'Трицикл',0
nm_raider_trike_rus:	dc.b	'Рейдер',0
nm_quad_rus:	dc.b	'Квадроцикл',0
nm_harvester_rus:	dc.b	'Харвестер',0
nm_mcv_rus:	dc.b	'МСЦ',0
nm_death_hand_rus:	dc.b	'Рука Смерти',0
nm_rocket_rus:	dc.b	'Ракета',0
nm_arocket_rus:	dc.b	'Зенитная Ракета',0
nm_grocket_rus:	dc.b	'Газовая Ракета',0
nm_minirocket_rus:	dc.b	'Мини Ракета',0
nm_bullet_rus:	dc.b	'Пуля',0
nm_sonic_blast_rus:	dc.b	'Звуковая Волна',0
nm_sandworm_rus:	dc.b	'Песчаный ЧервЬ',0
nm_frigate_rus:	dc.b	'Фрегат',0
nm_superlauncher_rus:	dc.b	'Супер Ракетница',0
nm_rocketquad_rus:	dc.b	'Ракетный Квадроцикл',0
nm_lastertank_rus:	dc.b	'Лазерный Танк',0
nm_hovertank_rus:	dc.b	'Ховер Танк',0
nm_orka_rus:	dc.b	'Орка',0

		even
