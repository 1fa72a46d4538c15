; sprite frames: count of parts - 1, then x, y, y offset, size, tile, x offset
infantry_spr_0:
		dc.w	2
		dc.w	$10,	$10,	$FFF2,	spr2x2,	infantry_0c,	$FFF8
		dc.w	$10,	$10,	$FFFD,	spr2x2,	infantry_0c,	$FFF2
		dc.w	$10,	$10,	$FFFE,	spr2x2,	infantry_0c,	$FFFE
infantry_spr_1:
		dc.w	2
		dc.w	$10,	$10,	$FFF2,	spr2x2,	infantry_0b,	$FFF8
		dc.w	$10,	$10,	$FFFD,	spr2x2,	infantry_0b,	$FFF2
		dc.w	$10,	$10,	$FFFE,	spr2x2,	infantry_0b,	$FFFE
infantry_spr_2:
		dc.w	2
		dc.w	$10,	$10,	$FFF2,	spr2x2,	infantry_0c|HMirr,	$FFF8
		dc.w	$10,	$10,	$FFFD,	spr2x2,	infantry_0c|HMirr,	$FFF2
		dc.w	$10,	$10,	$FFFE,	spr2x2,	infantry_0c|HMirr,	$FFFE
infantry_spr_3:
		dc.w	2
		dc.w	$10,	$10,	$FFF2,	spr2x2,	infantry_1c,	$FFF8
		dc.w	$10,	$10,	$FFFD,	spr2x2,	infantry_1c,	$FFF2
		dc.w	$10,	$10,	$FFFE,	spr2x2,	infantry_1c,	$FFFE
infantry_spr_4:
		dc.w	2
		dc.w	$10,	$10,	$FFF2,	spr2x2,	infantry_1b,	$FFF8
		dc.w	$10,	$10,	$FFFD,	spr2x2,	infantry_1b,	$FFF2
		dc.w	$10,	$10,	$FFFE,	spr2x2,	infantry_1b,	$FFFE
infantry_spr_5:
		dc.w	2
		dc.w	$10,	$10,	$FFF2,	spr2x2,	infantry_1a,	$FFF8
		dc.w	$10,	$10,	$FFFD,	spr2x2,	infantry_1a,	$FFF2
		dc.w	$10,	$10,	$FFFE,	spr2x2,	infantry_1a,	$FFFE
infantry_spr_6:
		dc.w	2
		dc.w	$10,	$10,	$FFF2,	spr2x2,	infantry_2c,	$FFF8
		dc.w	$10,	$10,	$FFFD,	spr2x2,	infantry_2c,	$FFF2
		dc.w	$10,	$10,	$FFFE,	spr2x2,	infantry_2c,	$FFFE
infantry_spr_7:
		dc.w	2
		dc.w	$10,	$10,	$FFF2,	spr2x2,	infantry_2b,	$FFF8
		dc.w	$10,	$10,	$FFFD,	spr2x2,	infantry_2b,	$FFF2
		dc.w	$10,	$10,	$FFFE,	spr2x2,	infantry_2b,	$FFFE
infantry_spr_8:
		dc.w	2
		dc.w	$10,	$10,	$FFF2,	spr2x2,	infantry_2c|HMirr,	$FFF8
		dc.w	$10,	$10,	$FFFD,	spr2x2,	infantry_2c|HMirr,	$FFF2
		dc.w	$10,	$10,	$FFFE,	spr2x2,	infantry_2c|HMirr,	$FFFE
