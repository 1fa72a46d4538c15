; отключение второго машинного завода и казарм для игрока
player_one_factory:	dc.b 0	; 1 - только один завод для игрока
player_one_barrack:	dc.b 1	; 1 - только одни казармы для игрока

; какие казармы в меню, если используются одни 0-казармы, 1-wor.
player_barracks_hark:	dc.b 1
player_barracks_atr:	dc.b 0
player_barracks_ord:	dc.b 1
player_barracks_frem:	dc.b 0
player_barracks_sard:	dc.b 1

; 1 = ремонт дворца - бесплатно (как в оригинале).
palace_free_repair:	dc.b 1
; строить более одного дворца
palace_no_limit:	dc.b 0

		even

can_build_lf:
		dc.b	_TRIKE
		dc.b	_RAIDER_TRIKE
		dc.b	_QUAD
		dc.b	_ROCKETQUAD
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff

can_build_hf:
		dc.b	_HARVESTER
		dc.b	_MCV
		dc.b	_TANK
		dc.b	_LAUNCHER
		dc.b	_HEAVY_TANK
		dc.b	_HOVERTANK
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff

can_build_hi_tech:
		dc.b	_CARRYALL
		dc.b	_THOPTER
		dc.b	_ORKA
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff

can_build_ix:
		dc.b	_DEVIATOR
		dc.b	_SONIC_TANK
		dc.b	_DEVASTATOR
		dc.b	_LASERTANK
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff

can_build_wor:
		dc.b	_TROOPER
		dc.b	_TROOPERS
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff

		dcb.b	32,$FF ; skip cyard and windtrap

can_build_barracks:
		dc.b	_SOLDIER
		dc.b	_INFANTRY
		dc.b	_SABOTEUR
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff
		dc.b	$ff

; ---------------------------------------------------------------------------

_CARRYALL:	 equ 0
_THOPTER:	 equ 1
_INFANTRY:	 equ 2
_TROOPERS:	 equ 3
_SOLDIER:	 equ 4
_TROOPER:	 equ 5
_SABOTEUR:	 equ 6
_LAUNCHER:	 equ 7
_DEVIATOR:	 equ 8
_TANK:	 equ 9
_HEAVY_TANK:	 equ $A
_DEVASTATOR:	 equ $B
_SONIC_TANK:	 equ $C
_TRIKE:	 equ $D
_RAIDER_TRIKE:	 equ $E
_QUAD:	 equ $F
_HARVESTER:	 equ $10
_MCV:	 equ $11
_DEATH_HAND:	 equ $12
_ROCKET:	 equ $13
_AROCKET:	 equ $14
_GROCKET:	 equ $15
_MINIROCKET:	 equ $16
_BULLET:	 equ $17
_SONIC_BLAST:	 equ $18
_SANDWORM:	 equ $19
_FRIGATE:	 equ $1A
_SUPERLAUNCHER:	 equ $1B
_ROCKETQUAD:	 equ $1C
_LASERTANK:	 equ $1D
_HOVERTANK:	 equ $1E
_ORKA:	 equ $1F
