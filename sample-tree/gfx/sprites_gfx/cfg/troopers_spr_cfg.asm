; sprite frames: count of parts - 1, then x, y, y offset, size, tile, x offset
troopers_spr_0:
		dc.w	2
		dc.w	$10,	$10,	$FFF2,	spr2x2,	troopers_0c,	$FFF8
		dc.w	$10,	$10,	$FFFD,	spr2x2,	troopers_0c,	$FFF2
		dc.w	$10,	$10,	$FFFE,	spr2x2,	troopers_0c,	$FFFE
troopers_spr_1:
		dc.w	2
		dc.w	$10,	$10,	$FFF2,	spr2x2,	troopers_0b,	$FFF8
		dc.w	$10,	$10,	$FFFD,	spr2x2,	troopers_0b,	$FFF2
		dc.w	$10,	$10,	$FFFE,	spr2x2,	troopers_0b,	$FFFE
troopers_spr_2:
		dc.w	2
		dc.w	$10,	$10,	$FFF2,	spr2x2,	troopers_0c|HMirr,	$FFF8
		dc.w	$10,	$10,	$FFFD,	spr2x2,	troopers_0c|HMirr,	$FFF2
		dc.w	$10,	$10,	$FFFE,	spr2x2,	troopers_0c|HMirr,	$FFFE
troopers_spr_3:
		dc.w	2
		dc.w	$10,	$10,	$FFF2,	spr2x2,	troopers_1c,	$FFF8
		dc.w	$10,	$10,	$FFFD,	spr2x2,	troopers_1c,	$FFF2
		dc.w	$10,	$10,	$FFFE,	spr2x2,	troopers_1c,	$FFFE
troopers_spr_4:
		dc.w	2
		dc.w	$10,	$10,	$FFF2,	spr2x2,	troopers_1b,	$FFF8
		dc.w	$10,	$10,	$FFFD,	spr2x2,	troopers_1b,	$FFF2
		dc.w	$10,	$10,	$FFFE,	spr2x2,	troopers_1b,	$FFFE
troopers_spr_5:
		dc.w	2
		dc.w	$10,	$10,	$FFF2,	spr2x2,	troopers_1a,	$FFF8
		dc.w	$10,	$10,	$FFFD,	spr2x2,	troopers_1a,	$FFF2
		dc.w	$10,	$10,	$FFFE,	spr2x2,	troopers_1a,	$FFFE
troopers_spr_6:
		dc.w	2
		dc.w	$10,	$10,	$FFF2,	spr2x2,	troopers_2c,	$FFF8
		dc.w	$10,	$10,	$FFFD,	spr2x2,	troopers_2c,	$FFF2
		dc.w	$10,	$10,	$FFFE,	spr2x2,	troopers_2c,	$FFFE
troopers_spr_7:
		dc.w	2
		dc.w	$10,	$10,	$FFF2,	spr2x2,	troopers_2b,	$FFF8
		dc.w	$10,	$10,	$FFFD,	spr2x2,	troopers_2b,	$FFF2
		dc.w	$10,	$10,	$FFFE,	spr2x2,	troopers_2b,	$FFFE
troopers_spr_8:
		dc.w	2
		dc.w	$10,	$10,	$FFF2,	spr2x2,	troopers_2c|HMirr,	$FFF8
		dc.w	$10,	$10,	$FFFD,	spr2x2,	troopers_2c|HMirr,	$FFF2
		dc.w	$10,	$10,	$FFFE,	spr2x2,	troopers_2c|HMirr,	$FFFE
