nm_slab_rus:	dc.b	'Плита',0
nm_slabx4_rus:	dc.b	'Плита 2х2',0
nm_palace_rus:	dc.b	'Дворец',0
nm_light_factory_rus:	dc.b	'Легкий Завод',0
nm_heavy_factory_rus:	dc.b	'Тяжелый Завод',0
nm_hi_tech_rus:	dc.b	'Научный Центр',0
nm_ix_rus:	dc.b	'Центр Икс',0
nm_wor_rus:	dc.b	'Казармы',0
nm_const_yard_rus:	dc.b	'Стройплощадка',0
nm_windtrap_rus:	dc.b	'Ветряк',0
nm_barracks_rus:	dc.b	'Барак',0
nm_starport_rus:	dc.b	'Космопорт',0
nm_refinery_rus:	dc.b	'Очистительный Завод',0
nm_repair_rus:	dc.b	'Ремзавод',0
nm_wall_rus:	dc.b	'Стена',0
nm_turret_rus:	dc.b	'Башня',0
nm_r_turret_rus:	dc.b	'Ракетная Башня',0
nm_spice_silo_rus:	dc.b	'Хранилище',0
nm_outpost_rus:	dc.b	'Радар',0

		even
