nm_carryall_eng:	dc.b	'Carryall',0
nm_thopter_eng:	dc.b	'Thopter',0
nm_infantry_eng:	dc.b	'Infantry',0
nm_troopers_eng:	dc.b	'Troopers',0
nm_soldier_eng:	dc.b	'Soldier',0
nm_trooper_eng:	dc.b	'Trooper',0
nm_saboteur_eng:	dc.b	'Saboteur',0
nm_launcher_eng:	dc.b	'Launcher',0
nm_deviator_eng:	dc.b	'Deviator',0
nm_tank_eng:	dc.b	'Tank',0
nm_heavy_tank_eng:	dc.b	'Siege Tank',0
nm_devastator_eng:	dc.b	'Devastator',0
nm_sonic_tank_eng:	dc.b	'Sonic Tank',0
nm_trike_eng:	dc.b	'Trike',0
nm_raider_trike_eng:	dc.b	'Raider Trike',0
nm_quad_eng:	dc.b	'Quad',0
nm_harvester_eng:	dc.b	'Harvester',0
nm_mcv_eng:	dc.b	'MCV',0
nm_death_hand_eng:	dc.b	'Death Hand',0
nm_rocket_eng:	dc.b	'Rocket',0
nm_arocket_eng:	dc.b	'ARocket',0
nm_grocket_eng:	dc.b	'GRocket',0
nm_minirocket_eng:	dc.b	'Mini Rocket',0
nm_bullet_eng:	dc.b	'Bullet',0
nm_sonic_blast_eng:	dc.b	'Sonic Blast',0
nm_sandworm_eng:	dc.b	'Sand Worm',0
nm_frigate_eng:	dc.b	'Frigate',0
nm_superlauncher_eng:	dc.b	'Super Launcher',0
nm_rocketquad_eng:	dc.b	'Rocket Quad',0
nm_lastertank_eng:	dc.b	'Laser Tank',0
nm_hovertank_eng:	dc.b	'Hover Tank',0
nm_orka_eng:	dc.b	'Orka',0

		even
