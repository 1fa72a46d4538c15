; ---------------------------------------------------------------------------
; ZOQ sample tree: the main ROM build script.
; Synthetic data made for the editor's tests; not a playable game.
; ---------------------------------------------------------------------------

		include	build_rom_info.asm

		even

; build menu icons of the buildings
bmenubuild_ico:
		dc.l icons_slabx1
		dc.l icons_slabx4
		dc.l icons_palace
		dc.l icons_light_factory
		dc.l icons_heavy_factory
		dc.l icons_hi_tech
		dc.l icons_ix
		dc.l icons_wor
		dc.l icons_const_yard
		dc.l icons_windtrap
		dc.l icons_barracks
		dc.l icons_starport
		dc.l icons_refinery
		dc.l icons_repair
		dc.l icons_wall
		dc.l icons_turret
		dc.l icons_r_turret
		dc.l icons_spice_silo
		dc.l icons_outpost

; build menu icons of the units
bmenuunits_ico:
		dc.l icons_carryall
		dc.l icons_thopter
		dc.l icons_infantry
		dc.l icons_troopers
		dc.l icons_soldier
		dc.l icons_trooper
		dc.l icons_saboteur
		dc.l icons_launcher
		dc.l icons_deviator
		dc.l icons_tank
		dc.l icons_heavy_tank
		dc.l icons_devastator
		dc.l icons_sonic_tank
		dc.l icons_trike
		dc.l icons_raider_trike
		dc.l icons_quad
		dc.l icons_harvester
		dc.l icons_mcv
		dc.l icons_death_hand
		dc.l icons_launcher
		dc.l icons_launcher
		dc.l icons_launcher
		dc.l icons_launcher
		dc.l icons_launcher
		dc.l icons_launcher
		dc.l icons_sandworm
		dc.l icons_launcher
		dc.l icons_superlauncher
		dc.l icons_rocketquad
		dc.l icons_lastertank
		dc.l icons_hovertank
		dc.l icons_orka

; large pictures of the buildings
icons_struc_lg:
		dc.l iconl_slab
		dc.l iconl_slab
		dc.l iconl_palace
		dc.l iconl_light_factory
		dc.l iconl_heavy_factory
		dc.l iconl_hi_tech
		dc.l iconl_ix
		dc.l iconl_wor
		dc.l iconl_const_yard
		dc.l iconl_windtrap
		dc.l iconl_barracks
		dc.l iconl_starport
		dc.l iconl_refinery
		dc.l iconl_repair
		dc.l iconl_wall
		dc.l iconl_turret
		dc.l iconl_r_turret
		dc.l iconl_spice_silo
		dc.l iconl_outpost

; large pictures of the units
icons_units_lg:
		dc.l iconl_carryall
		dc.l iconl_thopter
		dc.l iconl_infantry
		dc.l iconl_troopers
		dc.l iconl_soldier
		dc.l iconl_trooper
		dc.l iconl_saboteur
		dc.l iconl_launcher
		dc.l iconl_deviator
		dc.l iconl_tank
		dc.l iconl_heavy_tank
		dc.l iconl_devastator
		dc.l iconl_sonic_tank
		dc.l iconl_trike
		dc.l iconl_raider_trike
		dc.l iconl_quad
		dc.l iconl_harvester
		dc.l iconl_mcv
		dc.l iconl_death_hand
		dc.l iconl_launcher
		dc.l iconl_launcher
		dc.l iconl_launcher
		dc.l iconl_launcher
		dc.l iconl_launcher
		dc.l iconl_launcher
		dc.l iconl_sandworm
		dc.l iconl_launcher
		dc.l iconl_superlauncher
		dc.l iconl_rocketquad
		dc.l iconl_lasertank
		dc.l iconl_hovertank
		dc.l iconl_orka

; build menu icons (32x24, 4-bit tiles)
icons_slabx1:		; concrete 1x1
icons_slabx4:
		incbin	gfx\small_icons\slab.smd
icons_palace:
		incbin	gfx\small_icons\palace.smd
icons_light_factory:
		incbin	gfx\small_icons\light_factory.smd
icons_heavy_factory:
		incbin	gfx\small_icons\heavy_factory.smd
icons_hi_tech:
		incbin	gfx\small_icons\hi-tech.smd
icons_ix:
		incbin	gfx\small_icons\ix.smd
icons_wor:
		incbin	gfx\small_icons\wor.smd
icons_const_yard:
		incbin	gfx\small_icons\const_yard.smd
icons_windtrap:
		incbin	gfx\small_icons\windtrap.smd
icons_barracks:
		incbin	gfx\small_icons\barracks.smd
icons_starport:
		incbin	gfx\small_icons\starport.smd
icons_refinery:
		incbin	gfx\small_icons\refinery.smd
icons_repair:
		incbin	gfx\small_icons\repair.smd
icons_wall:
		incbin	gfx\small_icons\wall.smd
icons_turret:
		incbin	gfx\small_icons\turret.smd
icons_r_turret:
		incbin	gfx\small_icons\r-turret.smd
icons_spice_silo:
		incbin	gfx\small_icons\spcsilos.smd
icons_outpost:
		incbin	gfx\small_icons\outpost(4).smd
icons_carryall:
		incbin	gfx\small_icons\carryall.smd
icons_thopter:
		incbin	gfx\small_icons\thopter.smd
icons_infantry:
		incbin	gfx\small_icons\infantry.smd
icons_troopers:
		incbin	gfx\small_icons\troopers.smd
icons_soldier:
		incbin	gfx\small_icons\soldier.smd
icons_trooper:
		incbin	gfx\small_icons\trooper.smd
icons_saboteur:
		incbin	gfx\small_icons\saboteur.smd
icons_launcher:
		incbin	gfx\small_icons\launcher.smd
icons_deviator:
		incbin	gfx\small_icons\deviator.smd
icons_tank:
		incbin	gfx\small_icons\tank.smd
icons_heavy_tank:
		incbin	gfx\small_icons\hvy_tank.smd
icons_devastator:
		incbin	gfx\small_icons\devastat(veh).smd
icons_sonic_tank:
		incbin	gfx\small_icons\sontank(2).smd
icons_trike:
		incbin	gfx\small_icons\trike.smd
icons_raider_trike:
		incbin	gfx\small_icons\raider_trike.smd
icons_quad:
		incbin	gfx\small_icons\quad.smd
icons_harvester:
		incbin	gfx\small_icons\harvester.smd
icons_mcv:
		incbin	gfx\small_icons\mcv.smd
icons_death_hand:
		incbin	gfx\small_icons\death_hand.smd
icons_sandworm:
		incbin	gfx\small_icons\sandworm.smd
icons_superlauncher:
		incbin	gfx\small_icons\superlauncher.smd
icons_rocketquad:
		incbin	gfx\small_icons\rocketquad.smd
icons_lastertank:
		incbin	gfx\small_icons\lasertank.smd
icons_hovertank:
		incbin	gfx\small_icons\hovertank.smd
icons_orka:
		incbin	gfx\small_icons\orka.smd

; large pictures (96x56) with their palettes
iconl_slab:
		incbin	gfx\large_icons\slab_pal.bin
		incbin	gfx\large_icons\slab.bin
iconl_palace:
		incbin	gfx\large_icons\palace_pal.bin
		incbin	gfx\large_icons\palace.bin
iconl_light_factory:
		incbin	gfx\large_icons\light_factory_pal.bin
		incbin	gfx\large_icons\light_factory.bin
iconl_heavy_factory:
		incbin	gfx\large_icons\heavy_factory_pal.bin
		incbin	gfx\large_icons\heavy_factory.bin
iconl_hi_tech:
		incbin	gfx\large_icons\hi_tech_pal.bin
		incbin	gfx\large_icons\hi_tech.bin
iconl_ix:
		incbin	gfx\large_icons\ix_pal.bin
		incbin	gfx\large_icons\ix.bin
iconl_wor:
		incbin	gfx\large_icons\wor_pal.bin
		incbin	gfx\large_icons\wor.bin
iconl_const_yard:
		incbin	gfx\large_icons\const_yard_pal.bin
		incbin	gfx\large_icons\const_yard.bin
iconl_windtrap:
		incbin	gfx\large_icons\windtrap_pal.bin
		incbin	gfx\large_icons\windtrap.bin
iconl_barracks:
		incbin	gfx\large_icons\barracks_pal.bin
		incbin	gfx\large_icons\barracks.bin
iconl_starport:
		incbin	gfx\large_icons\starport_pal.bin
		incbin	gfx\large_icons\starport.bin
iconl_refinery:
		incbin	gfx\large_icons\refinery_pal.bin
		incbin	gfx\large_icons\refinery.bin
iconl_repair:
		incbin	gfx\large_icons\repair_pal.bin
		incbin	gfx\large_icons\repair.bin
iconl_wall:
		incbin	gfx\large_icons\wall_pal.bin
		incbin	gfx\large_icons\wall.bin
iconl_turret:
		incbin	gfx\large_icons\turret_pal.bin
		incbin	gfx\large_icons\turret.bin
iconl_r_turret:
		incbin	gfx\large_icons\r_turret_pal.bin
		incbin	gfx\large_icons\r_turret.bin
iconl_spice_silo:
		incbin	gfx\large_icons\spice_silo_pal.bin
		incbin	gfx\large_icons\spice_silo.bin
iconl_outpost:
		incbin	gfx\large_icons\outpost_pal.bin
		incbin	gfx\large_icons\outpost.bin
iconl_carryall:
		incbin	gfx\large_icons\carryall_pal.bin
		incbin	gfx\large_icons\carryall.bin
iconl_thopter:
		incbin	gfx\large_icons\thopter_pal.bin
		incbin	gfx\large_icons\thopter.bin
iconl_infantry:
		incbin	gfx\large_icons\infantry_pal.bin
		incbin	gfx\large_icons\infantry.bin
iconl_troopers:
		incbin	gfx\large_icons\troopers_pal.bin
		incbin	gfx\large_icons\troopers.bin
iconl_soldier:
		incbin	gfx\large_icons\soldier_pal.bin
		incbin	gfx\large_icons\soldier.bin
iconl_trooper:
		incbin	gfx\large_icons\trooper_pal.bin
		incbin	gfx\large_icons\trooper.bin
iconl_saboteur:
		incbin	gfx\large_icons\saboteur_pal.bin
		incbin	gfx\large_icons\saboteur.bin
iconl_launcher:
		incbin	gfx\large_icons\launcher_pal.bin
		incbin	gfx\large_icons\launcher.bin
iconl_deviator:
		incbin	gfx\large_icons\deviator_pal.bin
		incbin	gfx\large_icons\deviator.bin
iconl_tank:
		incbin	gfx\large_icons\tank_pal.bin
		incbin	gfx\large_icons\tank.bin
iconl_heavy_tank:
		incbin	gfx\large_icons\heavy_tank_pal.bin
		incbin	gfx\large_icons\heavy_tank.bin
iconl_devastator:
		incbin	gfx\large_icons\devastator_pal.bin
		incbin	gfx\large_icons\devastator.bin
iconl_sonic_tank:
		incbin	gfx\large_icons\sonic_tank_pal.bin
		incbin	gfx\large_icons\sonic_tank.bin
iconl_trike:
		incbin	gfx\large_icons\trike_pal.bin
		incbin	gfx\large_icons\trike.bin
iconl_raider_trike:
		incbin	gfx\large_icons\raider_trike_pal.bin
		incbin	gfx\large_icons\raider_trike.bin
iconl_quad:
		incbin	gfx\large_icons\quad_pal.bin
		incbin	gfx\large_icons\quad.bin
iconl_harvester:
		incbin	gfx\large_icons\harvester_pal.bin
		incbin	gfx\large_icons\harvester.bin
iconl_mcv:
		incbin	gfx\large_icons\mcv_pal.bin
		incbin	gfx\large_icons\mcv.bin
iconl_death_hand:
		incbin	gfx\large_icons\death_hand_pal.bin
		incbin	gfx\large_icons\death_hand.bin
iconl_sandworm:
		incbin	gfx\large_icons\sandworm_pal.bin
		incbin	gfx\large_icons\sandworm.bin
iconl_superlauncher:
		incbin	gfx\large_icons\superlauncher_pal.bin
		incbin	gfx\large_icons\superlauncher.bin
iconl_rocketquad:
		incbin	gfx\large_icons\rocketquad_pal.bin
		incbin	gfx\large_icons\rocketquad.bin
iconl_lasertank:
		incbin	gfx\large_icons\lasertank_pal.bin
		incbin	gfx\large_icons\lasertank.bin
iconl_hovertank:
		incbin	gfx\large_icons\hovertank_pal.bin
		incbin	gfx\large_icons\hovertank.bin
iconl_orka:
		incbin	gfx\large_icons\orka_pal.bin
		incbin	gfx\large_icons\orka.bin

; unit records (92 bytes each)
unit_types:
		dc.l _CARRYALL
		dc.l _THOPTER
		dc.l _INFANTRY
		dc.l _TROOPERS
		dc.l _SOLDIER
		dc.l _TROOPER
		dc.l _SABOTEUR
		dc.l _LAUNCHER
		dc.l _DEVIATOR
		dc.l _TANK
		dc.l _HEAVY_TANK
		dc.l _DEVASTATOR
		dc.l _SONIC_TANK
		dc.l _TRIKE
		dc.l _RAIDER_TRIKE
		dc.l _QUAD
		dc.l _HARVESTER
		dc.l _MCV
		dc.l _DEATH_HAND
		dc.l _ROCKET
		dc.l _AROCKET
		dc.l _GROCKET
		dc.l _MINIROCKET
		dc.l _BULLET
		dc.l _SONIC_BLAST
		dc.l _SANDWORM
		dc.l _FRIGATE
		dc.l _SUPERLAUNCHER
		dc.l _ROCKETQUAD
		dc.l _LASERTANK
		dc.l _HOVERTANK
		dc.l _ORKA

_CARRYALL:		incbin	units\carryall.bin
_THOPTER:		incbin	units\thopter.bin
_INFANTRY:		incbin	units\infantry.bin
_TROOPERS:		incbin	units\troopers.bin
_SOLDIER:		incbin	units\soldier.bin
_TROOPER:		incbin	units\trooper.bin
_SABOTEUR:		incbin	units\saboteur.bin
_LAUNCHER:		incbin	units\launcher.bin
_DEVIATOR:		incbin	units\deviator.bin
_TANK:		incbin	units\tank.bin
_HEAVY_TANK:		incbin	units\heavy_tank.bin
_DEVASTATOR:		incbin	units\devastator.bin
_SONIC_TANK:		incbin	units\sonic_tank.bin
_TRIKE:		incbin	units\trike.bin
_RAIDER_TRIKE:		incbin	units\raider_trike.bin
_QUAD:		incbin	units\quad.bin
_HARVESTER:		incbin	units\harvester.bin
_MCV:		incbin	units\mcv.bin
_DEATH_HAND:		incbin	units\death_hand.bin
_ROCKET:		incbin	units\rocket.bin
_AROCKET:		incbin	units\arocket.bin
_GROCKET:		incbin	units\grocket.bin
_MINIROCKET:		incbin	units\minirocket.bin
_BULLET:		incbin	units\bullet.bin
_SONIC_BLAST:		incbin	units\sonic_blast.bin
_SANDWORM:		incbin	units\sandworm.bin
_FRIGATE:		incbin	units\frigate.bin
_SUPERLAUNCHER:		incbin	units\superlauncher.bin
_ROCKETQUAD:		incbin	units\rocketquad.bin
_LASERTANK:		incbin	units\lastertank.bin
_HOVERTANK:		incbin	units\hovertank.bin
_ORKA:		incbin	units\orka.bin

; unit names, English
unit_names_eng:
		dc.l nm_carryall_eng
		dc.l nm_thopter_eng
		dc.l nm_infantry_eng
		dc.l nm_troopers_eng
		dc.l nm_soldier_eng
		dc.l nm_trooper_eng
		dc.l nm_saboteur_eng
		dc.l nm_launcher_eng
		dc.l nm_deviator_eng
		dc.l nm_tank_eng
		dc.l nm_heavy_tank_eng
		dc.l nm_devastator_eng
		dc.l nm_sonic_tank_eng
		dc.l nm_trike_eng
		dc.l nm_raider_trike_eng
		dc.l nm_quad_eng
		dc.l nm_harvester_eng
		dc.l nm_mcv_eng
		dc.l nm_death_hand_eng
		dc.l nm_rocket_eng
		dc.l nm_arocket_eng
		dc.l nm_grocket_eng
		dc.l nm_minirocket_eng
		dc.l nm_bullet_eng
		dc.l nm_sonic_blast_eng
		dc.l nm_sandworm_eng
		dc.l nm_frigate_eng
		dc.l nm_superlauncher_eng
		dc.l nm_rocketquad_eng
		dc.l nm_lastertank_eng
		dc.l nm_hovertank_eng
		dc.l nm_orka_eng

; имена юнитов, русские
unit_names_rus:
		dc.l nm_carryall_rus
		dc.l nm_thopter_rus
		dc.l nm_infantry_rus
		dc.l nm_troopers_rus
		dc.l nm_soldier_rus
		dc.l nm_trooper_rus
		dc.l nm_saboteur_rus
		dc.l nm_launcher_rus
		dc.l nm_deviator_rus
		dc.l nm_tank_rus
		dc.l nm_heavy_tank_rus
		dc.l nm_devastator_rus
		dc.l nm_sonic_tank_rus
		dc.l nm_trike_rus
		dc.l nm_raider_trike_rus
		dc.l nm_quad_rus
		dc.l nm_harvester_rus
		dc.l nm_mcv_rus
		dc.l nm_death_hand_rus
		dc.l nm_rocket_rus
		dc.l nm_arocket_rus
		dc.l nm_grocket_rus
		dc.l nm_minirocket_rus
		dc.l nm_bullet_rus
		dc.l nm_sonic_blast_rus
		dc.l nm_sandworm_rus
		dc.l nm_frigate_rus
		dc.l nm_superlauncher_rus
		dc.l nm_rocketquad_rus
		dc.l nm_lastertank_rus
		dc.l nm_hovertank_rus
		dc.l nm_orka_rus

; building records (102 bytes each)
builds_types:
		dc.l SLAB
		dc.l SLABx4
		dc.l PALACE
		dc.l LIGHT_FACTORY
		dc.l HEAVY_FACTORY
		dc.l HI_TECH
		dc.l IX
		dc.l WOR
		dc.l CONST_YARD
		dc.l WINDTRAP
		dc.l BARRACKS
		dc.l STARPORT
		dc.l REFINERY
		dc.l REPAIR
		dc.l WALL
		dc.l TURRET
		dc.l R_TURRET
		dc.l SPICE_SILO
		dc.l OUTPOST

SLAB:		incbin	buildings\slab.bin
SLABx4:		incbin	buildings\slabx4.bin
PALACE:		incbin	buildings\palace.bin
LIGHT_FACTORY:		incbin	buildings\light_factory.bin
HEAVY_FACTORY:		incbin	buildings\heavy_factory.bin
HI_TECH:		incbin	buildings\hi-tech.bin
IX:		incbin	buildings\ix.bin
WOR:		incbin	buildings\wor.bin
CONST_YARD:		incbin	buildings\const_yard.bin
WINDTRAP:		incbin	buildings\windtrap.bin
BARRACKS:		incbin	buildings\barracks.bin
STARPORT:		incbin	buildings\starport.bin
REFINERY:		incbin	buildings\refinery.bin
REPAIR:		incbin	buildings\repair.bin
WALL:		incbin	buildings\wall.bin
TURRET:		incbin	buildings\turret.bin
R_TURRET:		incbin	buildings\r-turret.bin
SPICE_SILO:		incbin	buildings\spice_silo.bin
OUTPOST:		incbin	buildings\outpost.bin

; building names, English
buildings_names_eng:
		dc.l nm_slab_eng
		dc.l nm_slabx4_eng
		dc.l nm_palace_eng
		dc.l nm_light_factory_eng
		dc.l nm_heavy_factory_eng
		dc.l nm_hi_tech_eng
		dc.l nm_ix_eng
		dc.l nm_wor_eng
		dc.l nm_const_yard_eng
		dc.l nm_windtrap_eng
		dc.l nm_barracks_eng
		dc.l nm_starport_eng
		dc.l nm_refinery_eng
		dc.l nm_repair_eng
		dc.l nm_wall_eng
		dc.l nm_turret_eng
		dc.l nm_r_turret_eng
		dc.l nm_spice_silo_eng
		dc.l nm_outpost_eng

; имена зданий, русские
buildings_names_rus:
		dc.l nm_slab_rus
		dc.l nm_slabx4_rus
		dc.l nm_palace_rus
		dc.l nm_light_factory_rus
		dc.l nm_heavy_factory_rus
		dc.l nm_hi_tech_rus
		dc.l nm_ix_rus
		dc.l nm_wor_rus
		dc.l nm_const_yard_rus
		dc.l nm_windtrap_rus
		dc.l nm_barracks_rus
		dc.l nm_starport_rus
		dc.l nm_refinery_rus
		dc.l nm_repair_rus
		dc.l nm_wall_rus
		dc.l nm_turret_rus
		dc.l nm_r_turret_rus
		dc.l nm_spice_silo_rus
		dc.l nm_outpost_rus

; building animations
builds_anim:
		dc.l blkanim_00
		dc.l blkanim_01
		dc.l blkanim_02
		dc.l blkanim_03
		dc.l blkanim_04
		dc.l blkanim_05
		dc.l blkanim_06
		dc.l blkanim_07
		dc.l blkanim_08
		dc.l blkanim_09
		dc.l blkanim_10
		dc.l blkanim_11
		dc.l blkanim_12
		dc.l blkanim_13
		dc.l blkanim_14
		dc.l blkanim_15
		dc.l blkanim_16
		dc.l blkanim_17
		dc.l blkanim_18
		dc.l blkanim_19
		dc.l blkanim_20
		dc.l blkanim_21
		dc.l blkanim_22
		dc.l blkanim_23
		dc.l blkanim_24
		dc.l blkanim_25
		dc.l blkanim_26
		dc.l blkanim_27
		dc.l blkanim_28
		dc.l blkanim_29
		dc.l blkanim_30
		dc.l blkanim_31
		dc.l blkanim_32
		dc.l blkanim_33
		dc.l blkanim_34
		dc.l blkanim_35
		dc.l blkanim_36
		dc.l blkanim_37
		dc.l blkanim_38
		dc.l blkanim_39
		dc.l blkanim_40
		dc.l blkanim_41
		dc.l blkanim_42
		dc.l blkanim_43
		dc.l blkanim_44
		dc.l blkanim_45
		dc.l blkanim_46
		dc.l blkanim_47
		dc.l blkanim_48
		dc.l blkanim_49
		dc.l blkanim_50
		dc.l blkanim_51
		dc.l blkanim_52
		dc.l blkanim_53
		dc.l blkanim_54
		dc.l blkanim_55
		dc.l blkanim_56
		dc.l blkanim_57
		dc.l blkanim_58
		dc.l blkanim_59

		even
; end of include.asm
