; build menu icon palettes: 0 = line 4, 1 = line 2, $FE = line 2 with mod_pal2,
; $FF = line 2 with the house colours of line 3

units_ico_pal_type:
		dc.b	1	; carryall
		dc.b	1	; thopter
		dc.b	1	; infantry
		dc.b	1	; troopers
		dc.b	1	; soldier
		dc.b	1	; trooper
		dc.b	$FF	; saboteur
		dc.b	1	; launcher
		dc.b	$FE	; deviator
		dc.b	1	; tank
		dc.b	1	; heavy_tank
		dc.b	$FF	; devastator
		dc.b	1	; sonic_tank
		dc.b	1	; trike
		dc.b	$FE	; raider_trike
		dc.b	1	; quad
		dc.b	1	; harvester
		dc.b	1	; mcv
		dc.b	$FF	; death_hand
		dc.b	1	; rocket
		dc.b	1	; arocket
		dc.b	1	; grocket
		dc.b	1	; minirocket
		dc.b	1	; bullet
		dc.b	1	; sonic_blast
		dc.b	1	; sandworm
		dc.b	1	; frigate
		dc.b	$FE	; superlauncher
		dc.b	$FE	; rocketquad
		dc.b	1	; lastertank
		dc.b	1	; hovertank
		dc.b	$FE	; orka

builds_ico_pal_type:
		dc.b	0	; slab
		dc.b	0	; slabx4
		dc.b	0	; palace
		dc.b	0	; light_factory
		dc.b	0	; heavy_factory
		dc.b	0	; hi-tech
		dc.b	$FE	; ix
		dc.b	$FF	; wor
		dc.b	0	; const_yard
		dc.b	0	; windtrap
		dc.b	0	; barracks
		dc.b	0	; starport
		dc.b	0	; refinery
		dc.b	0	; repair
		dc.b	0	; wall
		dc.b	0	; turret
		dc.b	0	; r-turret
		dc.b	0	; spice_silo
		dc.b	0	; outpost

		even
mod_pal2:
		dc.w	$080, $0A4, $6E8
