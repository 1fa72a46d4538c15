		even
units_spr:
	IF (UNIT_01_GFX_ENABLE)
carryall_npath:
		incbin gfx\sprites_gfx\units\carryall_n.smd
carryall_nepath:
		incbin gfx\sprites_gfx\units\carryall_ne.smd
carryall_epath:
		incbin gfx\sprites_gfx\units\carryall_e.smd
	ENDIF
	IF (UNIT_02_GFX_ENABLE)
thopter_npath:
		incbin gfx\sprites_gfx\units\thopter_n.smd
thopter_nepath:
		incbin gfx\sprites_gfx\units\thopter_ne.smd
thopter_epath:
		incbin gfx\sprites_gfx\units\thopter_e.smd
	ENDIF
	IF (UNIT_03_GFX_ENABLE)
infantry_0cpath:
		incbin gfx\sprites_gfx\units\infantry_0c.smd
infantry_0bpath:
		incbin gfx\sprites_gfx\units\infantry_0b.smd
infantry_1cpath:
		incbin gfx\sprites_gfx\units\infantry_1c.smd
infantry_1bpath:
		incbin gfx\sprites_gfx\units\infantry_1b.smd
infantry_1apath:
		incbin gfx\sprites_gfx\units\infantry_1a.smd
infantry_2cpath:
		incbin gfx\sprites_gfx\units\infantry_2c.smd
infantry_2bpath:
		incbin gfx\sprites_gfx\units\infantry_2b.smd
	ENDIF
	IF (UNIT_04_GFX_ENABLE)
troopers_0cpath:
		incbin gfx\sprites_gfx\units\troopers_0c.smd
troopers_0bpath:
		incbin gfx\sprites_gfx\units\troopers_0b.smd
troopers_1cpath:
		incbin gfx\sprites_gfx\units\troopers_1c.smd
troopers_1bpath:
		incbin gfx\sprites_gfx\units\troopers_1b.smd
troopers_1apath:
		incbin gfx\sprites_gfx\units\troopers_1a.smd
troopers_2cpath:
		incbin gfx\sprites_gfx\units\troopers_2c.smd
troopers_2bpath:
		incbin gfx\sprites_gfx\units\troopers_2b.smd
	ENDIF
	IF (UNIT_05_GFX_ENABLE)
soldier_0cpath:
		incbin gfx\sprites_gfx\units\soldier_0c.smd
soldier_0bpath:
		incbin gfx\sprites_gfx\units\soldier_0b.smd
soldier_1cpath:
		incbin gfx\sprites_gfx\units\soldier_1c.smd
soldier_1bpath:
		incbin gfx\sprites_gfx\units\soldier_1b.smd
soldier_1apath:
		incbin gfx\sprites_gfx\units\soldier_1a.smd
soldier_2cpath:
		incbin gfx\sprites_gfx\units\soldier_2c.smd
soldier_2bpath:
		incbin gfx\sprites_gfx\units\soldier_2b.smd
	ENDIF
	IF (UNIT_06_GFX_ENABLE)
trooper_0cpath:
		incbin gfx\sprites_gfx\units\trooper_0c.smd
trooper_0bpath:
		incbin gfx\sprites_gfx\units\trooper_0b.smd
trooper_1cpath:
		incbin gfx\sprites_gfx\units\trooper_1c.smd
trooper_1bpath:
		incbin gfx\sprites_gfx\units\trooper_1b.smd
trooper_1apath:
		incbin gfx\sprites_gfx\units\trooper_1a.smd
trooper_2cpath:
		incbin gfx\sprites_gfx\units\trooper_2c.smd
trooper_2bpath:
		incbin gfx\sprites_gfx\units\trooper_2b.smd
	ENDIF
	IF (UNIT_07_GFX_ENABLE)
saboteur_0cpath:
		incbin gfx\sprites_gfx\units\saboteur_0c.smd
saboteur_0bpath:
		incbin gfx\sprites_gfx\units\saboteur_0b.smd
saboteur_1cpath:
		incbin gfx\sprites_gfx\units\saboteur_1c.smd
saboteur_1bpath:
		incbin gfx\sprites_gfx\units\saboteur_1b.smd
saboteur_1apath:
		incbin gfx\sprites_gfx\units\saboteur_1a.smd
saboteur_2cpath:
		incbin gfx\sprites_gfx\units\saboteur_2c.smd
saboteur_2bpath:
		incbin gfx\sprites_gfx\units\saboteur_2b.smd
	ENDIF
	IF (UNIT_08_GFX_ENABLE)
launcher_npath:
		incbin gfx\sprites_gfx\units\launcher_n.smd
launcher_nepath:
		incbin gfx\sprites_gfx\units\launcher_ne.smd
launcher_epath:
		incbin gfx\sprites_gfx\units\launcher_e.smd
	ENDIF
	IF (UNIT_09_GFX_ENABLE)
deviator_npath:
		incbin gfx\sprites_gfx\units\deviator_n.smd
deviator_nepath:
		incbin gfx\sprites_gfx\units\deviator_ne.smd
deviator_epath:
		incbin gfx\sprites_gfx\units\deviator_e.smd
	ENDIF
	IF (UNIT_10_GFX_ENABLE)
tank_npath:
		incbin gfx\sprites_gfx\units\tank_n.smd
tank_nepath:
		incbin gfx\sprites_gfx\units\tank_ne.smd
tank_epath:
		incbin gfx\sprites_gfx\units\tank_e.smd
	ENDIF
	IF (UNIT_11_GFX_ENABLE)
heavy_tank_npath:
		incbin gfx\sprites_gfx\units\heavy_tank_n.smd
heavy_tank_nepath:
		incbin gfx\sprites_gfx\units\heavy_tank_ne.smd
heavy_tank_epath:
		incbin gfx\sprites_gfx\units\heavy_tank_e.smd
	ENDIF
	IF (UNIT_12_GFX_ENABLE)
devastator_npath:
		incbin gfx\sprites_gfx\units\devastator_n.smd
devastator_nepath:
		incbin gfx\sprites_gfx\units\devastator_ne.smd
devastator_epath:
		incbin gfx\sprites_gfx\units\devastator_e.smd
	ENDIF
	IF (UNIT_13_GFX_ENABLE)
sonic_tank_npath:
		incbin gfx\sprites_gfx\units\sonic_tank_n.smd
sonic_tank_nepath:
		incbin gfx\sprites_gfx\units\sonic_tank_ne.smd
sonic_tank_epath:
		incbin gfx\sprites_gfx\units\sonic_tank_e.smd
	ENDIF
	IF (UNIT_14_GFX_ENABLE)
trike_0path:
		incbin gfx\sprites_gfx\units\trike_0.smd
trike_1path:
		incbin gfx\sprites_gfx\units\trike_1.smd
trike_2path:
		incbin gfx\sprites_gfx\units\trike_2.smd
trike_3path:
		incbin gfx\sprites_gfx\units\trike_3.smd
trike_4path:
		incbin gfx\sprites_gfx\units\trike_4.smd
	ENDIF
	IF (UNIT_15_GFX_ENABLE)
raider_trike_0path:
		incbin gfx\sprites_gfx\units\raider_trike_0.smd
raider_trike_1path:
		incbin gfx\sprites_gfx\units\raider_trike_1.smd
raider_trike_2path:
		incbin gfx\sprites_gfx\units\raider_trike_2.smd
raider_trike_3path:
		incbin gfx\sprites_gfx\units\raider_trike_3.smd
raider_trike_4path:
		incbin gfx\sprites_gfx\units\raider_trike_4.smd
	ENDIF
	IF (UNIT_16_GFX_ENABLE)
quad_0path:
		incbin gfx\sprites_gfx\units\quad_0.smd
quad_1path:
		incbin gfx\sprites_gfx\units\quad_1.smd
quad_2path:
		incbin gfx\sprites_gfx\units\quad_2.smd
quad_3path:
		incbin gfx\sprites_gfx\units\quad_3.smd
quad_4path:
		incbin gfx\sprites_gfx\units\quad_4.smd
	ENDIF
	IF (UNIT_17_GFX_ENABLE)
harvester_npath:
		incbin gfx\sprites_gfx\units\harvester_n.smd
harvester_nepath:
		incbin gfx\sprites_gfx\units\harvester_ne.smd
harvester_epath:
		incbin gfx\sprites_gfx\units\harvester_e.smd
	ENDIF
	IF (UNIT_18_GFX_ENABLE)
mcv_npath:
		incbin gfx\sprites_gfx\units\mcv_n.smd
mcv_nepath:
		incbin gfx\sprites_gfx\units\mcv_ne.smd
mcv_epath:
		incbin gfx\sprites_gfx\units\mcv_e.smd
	ENDIF
	IF (UNIT_19_GFX_ENABLE)
death_hand_0path:
		incbin gfx\sprites_gfx\units\death_hand_0.smd
death_hand_1path:
		incbin gfx\sprites_gfx\units\death_hand_1.smd
death_hand_2path:
		incbin gfx\sprites_gfx\units\death_hand_2.smd
death_hand_3path:
		incbin gfx\sprites_gfx\units\death_hand_3.smd
death_hand_4path:
		incbin gfx\sprites_gfx\units\death_hand_4.smd
	ENDIF
	IF (UNIT_20_GFX_ENABLE)
rocket_0path:
		incbin gfx\sprites_gfx\units\rocket_0.smd
rocket_1path:
		incbin gfx\sprites_gfx\units\rocket_1.smd
rocket_2path:
		incbin gfx\sprites_gfx\units\rocket_2.smd
rocket_3path:
		incbin gfx\sprites_gfx\units\rocket_3.smd
rocket_4path:
		incbin gfx\sprites_gfx\units\rocket_4.smd
	ENDIF
	IF (UNIT_21_GFX_ENABLE)
arocket_0path:
		incbin gfx\sprites_gfx\units\arocket_0.smd
arocket_1path:
		incbin gfx\sprites_gfx\units\arocket_1.smd
arocket_2path:
		incbin gfx\sprites_gfx\units\arocket_2.smd
arocket_3path:
		incbin gfx\sprites_gfx\units\arocket_3.smd
arocket_4path:
		incbin gfx\sprites_gfx\units\arocket_4.smd
	ENDIF
	IF (UNIT_22_GFX_ENABLE)
grocket_0path:
		incbin gfx\sprites_gfx\units\grocket_0.smd
grocket_1path:
		incbin gfx\sprites_gfx\units\grocket_1.smd
grocket_2path:
		incbin gfx\sprites_gfx\units\grocket_2.smd
grocket_3path:
		incbin gfx\sprites_gfx\units\grocket_3.smd
grocket_4path:
		incbin gfx\sprites_gfx\units\grocket_4.smd
	ENDIF
	IF (UNIT_23_GFX_ENABLE)
minirocket_0path:
		incbin gfx\sprites_gfx\units\minirocket_0.smd
minirocket_1path:
		incbin gfx\sprites_gfx\units\minirocket_1.smd
minirocket_2path:
		incbin gfx\sprites_gfx\units\minirocket_2.smd
minirocket_3path:
		incbin gfx\sprites_gfx\units\minirocket_3.smd
minirocket_4path:
		incbin gfx\sprites_gfx\units\minirocket_4.smd
	ENDIF
	IF (UNIT_24_GFX_ENABLE)
bullet_0path:
		incbin gfx\sprites_gfx\units\bullet_0.smd
	ENDIF
	IF (UNIT_25_GFX_ENABLE)
sonic_blast_0path:
		incbin gfx\sprites_gfx\units\sonic_blast_0.smd
	ENDIF
	IF (UNIT_26_GFX_ENABLE)
worm_0path:
		incbin gfx\sprites_gfx\units\worm_0.smd
worm_1path:
		incbin gfx\sprites_gfx\units\worm_1.smd
worm_2path:
		incbin gfx\sprites_gfx\units\worm_2.smd
worm_3path:
		incbin gfx\sprites_gfx\units\worm_3.smd
worm_4path:
		incbin gfx\sprites_gfx\units\worm_4.smd
worm_5path:
		incbin gfx\sprites_gfx\units\worm_5.smd
worm_6path:
		incbin gfx\sprites_gfx\units\worm_6.smd
worm_7path:
		incbin gfx\sprites_gfx\units\worm_7.smd
worm_8path:
		incbin gfx\sprites_gfx\units\worm_8.smd
worm_9path:
		incbin gfx\sprites_gfx\units\worm_9.smd
	ENDIF
	IF (UNIT_27_GFX_ENABLE)
frigate_npath:
		incbin gfx\sprites_gfx\units\frigate_n.smd
frigate_nepath:
		incbin gfx\sprites_gfx\units\frigate_ne.smd
frigate_epath:
		incbin gfx\sprites_gfx\units\frigate_e.smd
frg_1_sprpath:
		incbin gfx\sprites_gfx\units\frg_1_spr.smd
frg_2_sprpath:
		incbin gfx\sprites_gfx\units\frg_2_spr.smd
frg_3_sprpath:
		incbin gfx\sprites_gfx\units\frg_3_spr.smd
frg_4_sprpath:
		incbin gfx\sprites_gfx\units\frg_4_spr.smd
	ENDIF
	IF (UNIT_28_GFX_ENABLE)
superlauncher_npath:
		incbin gfx\sprites_gfx\units\superlauncher_n.smd
superlauncher_nepath:
		incbin gfx\sprites_gfx\units\superlauncher_ne.smd
superlauncher_epath:
		incbin gfx\sprites_gfx\units\superlauncher_e.smd
	ENDIF
	IF (UNIT_29_GFX_ENABLE)
rocketquad_0path:
		incbin gfx\sprites_gfx\units\rocketquad_0.smd
rocketquad_1path:
		incbin gfx\sprites_gfx\units\rocketquad_1.smd
rocketquad_2path:
		incbin gfx\sprites_gfx\units\rocketquad_2.smd
rocketquad_3path:
		incbin gfx\sprites_gfx\units\rocketquad_3.smd
rocketquad_4path:
		incbin gfx\sprites_gfx\units\rocketquad_4.smd
	ENDIF
	IF (UNIT_30_GFX_ENABLE)
lastertank_npath:
		incbin gfx\sprites_gfx\units\lastertank_n.smd
lastertank_nepath:
		incbin gfx\sprites_gfx\units\lastertank_ne.smd
lastertank_epath:
		incbin gfx\sprites_gfx\units\lastertank_e.smd
	ENDIF
	IF (UNIT_31_GFX_ENABLE)
hovertank_npath:
		incbin gfx\sprites_gfx\units\hovertank_n.smd
hovertank_nepath:
		incbin gfx\sprites_gfx\units\hovertank_ne.smd
hovertank_epath:
		incbin gfx\sprites_gfx\units\hovertank_e.smd
	ENDIF
	IF (UNIT_32_GFX_ENABLE)
orka_npath:
		incbin gfx\sprites_gfx\units\orka_n.smd
orka_nepath:
		incbin gfx\sprites_gfx\units\orka_ne.smd
orka_epath:
		incbin gfx\sprites_gfx\units\orka_e.smd
	ENDIF
units_spr_end:
