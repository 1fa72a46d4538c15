; Z80 program of the test player, as bytes for the 68000 assembler.
; ZOQ carries a silent stand-in: it disables interrupts and halts.

		dc.b	$F3			; di
		dc.b	$76			; halt
		dc.b	$18,$FD			; jr back to halt
