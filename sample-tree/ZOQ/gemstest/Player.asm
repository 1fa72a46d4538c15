; GEMS test ROM: a small Mega Drive program around the compiled GEMS banks.
; ZOQ carries this stand-in player: it sets the console up, loads the Z80 program of Z80.ASM
; and waits. Put the real GEMS player sources here to hear the song on an emulator.

		org	0
		dc.l	$00FFFE00		; initial stack
		dc.l	Start			; entry point
		dcb.l	62,Idle			; every other vector

		dc.b	"SEGA MEGA DRIVE "
		dc.b	"(C)ZOQ 2024.JAN "
		dc.b	"GEMS TEST PLAYER                                "
		dc.b	"GEMS TEST PLAYER                                "
		dc.b	"GM 00000000-00"
		dc.w	0			; checksum
		dc.b	"J               "
		dc.l	0,RomEnd-1
		dc.l	$00FF0000,$00FFFFFF
		dcb.b	12," "
		dcb.b	12," "
		dcb.b	40," "
		dc.b	"JUE             "

Start:		move.w	#$2700,sr
		move.b	$A10001,d0		; console version
		andi.b	#$0F,d0
		beq.s	.no_tmss
		move.l	#'SEGA',
.no_tmss:	bsr.w	GemsInit
.wait:		bra.s	.wait

Idle:		rte

		include	GEMS.asm

		even
RomEnd:
