end_planet_pal:	dc.w	$000, $000, $222, $666, $AAA, $EEE, $48A, $00A, $00E, $66E ; hark
		dc.w	$000, $000, $222, $666, $AAA, $EEE, $48A, $A00, $E40, $E88 ; atr
		dc.w	$000, $000, $222, $666, $AAA, $EEE, $48A, $060, $0C2, $8E8 ; ordos
		dc.w	$000, $000, $222, $666, $AAA, $EEE, $48A, $880, $CC2, $EE8 ; frem
		dc.w	$000, $000, $222, $666, $AAA, $EEE, $48A, $826, $C4A, $E8C ; sard
