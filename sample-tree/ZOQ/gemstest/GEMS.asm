; GEMS sound driver interface of the test player.
; ZOQ carries a silent stand-in: GemsInit loads the Z80 program of Z80.ASM into the sound
; processor and starts it; the driver itself is not included.

Z80_RAM		equ	$A00000
Z80_BUSREQ	equ	$A11100
Z80_RESET	equ	$A11200

GemsInit:	move.w	#$100,Z80_BUSREQ
		move.w	#$100,Z80_RESET
.bus:		btst	#0,Z80_BUSREQ
		bne.s	.bus
		lea	Z80Program(pc),a0
		lea	Z80_RAM,a1
		move.w	#Z80ProgramEnd-Z80Program-1,d0
.copy:		move.b	(a0)+,(a1)+
		dbf	d0,.copy
		move.w	#0,Z80_RESET
		move.w	#0,Z80_BUSREQ
		move.w	#$100,Z80_RESET
		rts

Z80Program:
		include	Z80.ASM
Z80ProgramEnd:
		even
