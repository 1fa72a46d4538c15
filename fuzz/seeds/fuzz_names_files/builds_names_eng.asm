nm_slab_eng:	dc.b	'Concrete',0
nm_slabx4_eng:	dc.b	'Concrete 2x2',0
nm_palace_eng:	dc.b	'Palace',0
nm_light_factory_eng:	dc.b	'Light Factory',0
nm_heavy_factory_eng:	dc.b	'Heavy Factory',0
nm_hi_tech_eng:	dc.b	'Hi-Tech',0
nm_ix_eng:	dc.b	'IX',0
nm_wor_eng:	dc.b	'WOR',0
nm_const_yard_eng:	dc.b	'Const Yard',0
nm_windtrap_eng:	dc.b	'Windtrap',0
nm_barracks_eng:	dc.b	'Barracks',0
nm_starport_eng:	dc.b	'Starport',0
nm_refinery_eng:	dc.b	'Refinery',0
nm_repair_eng:	dc.b	'Repair',0
nm_wall_eng:	dc.b	'Wall',0
nm_turret_eng:	dc.b	'Turret',0
nm_r_turret_eng:	dc.b	'R-Turret',0
nm_spice_silo_eng:	dc.b	'Spice Silo',0
nm_outpost_eng:	dc.b	'Outpost',0

		even
