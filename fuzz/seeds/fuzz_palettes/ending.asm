; ending picture in the colours of the houses: hark, atr, ordos, frem, sard
ending_pals:
		dc.w	$000, $000, $222, $666, $AAA, $EEE, $48A, $00A, $00E, $66E
		dc.w	$000, $000, $222, $666, $AAA, $EEE, $48A, $A00, $E40, $E88
		dc.w	$000, $000, $222, $666, $AAA, $EEE, $48A, $060, $0C2, $8E8
		dc.w	$000, $000, $222, $666, $AAA, $EEE, $48A, $880, $CC2, $EE8
		dc.w	$000, $000, $222, $666, $AAA, $EEE, $48A, $826, $C4A, $E8C
