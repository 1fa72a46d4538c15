map_00:
 incbin	x128\maps\atr\map_01.bin
map_01:
 incbin	x128\maps\atr\map_02.bin
map_02:
 incbin	x128\maps\atr\map_03.bin
map_03:
 incbin	x128\maps\atr\map_04.bin
map_04:
 incbin	x128\maps\atr\map_05.bin
map_05:
 incbin	x128\maps\atr\map_06.bin
map_06:
 incbin	x128\maps\atr\map_07.bin
map_07:
 incbin	x128\maps\atr\map_08.bin
map_08:
 incbin	x128\maps\atr\map_09.bin

map_09:
 incbin	x128\maps\ord\map_10.bin
map_10:
 incbin	x128\maps\ord\map_11.bin
map_11:
 incbin	x128\maps\ord\map_12.bin
map_12:
 incbin	x128\maps\ord\map_13.bin
map_13:
 incbin	x128\maps\ord\map_14.bin
map_14:
 incbin	x128\maps\ord\map_15.bin
map_15:
 incbin	x128\maps\ord\map_16.bin
map_16:
 incbin	x128\maps\ord\map_17.bin
map_17:
 incbin	x128\maps\ord\map_18.bin

map_18:
 incbin	x128\maps\hrk\map_19.bin
map_19:
 incbin	x128\maps\hrk\map_20.bin
map_20:
 incbin	x128\maps\hrk\map_21.bin
map_21:
 incbin x128\maps\hrk\map_22.bin
map_22:
 incbin	x128\maps\hrk\map_23.bin
map_23:
 incbin	x128\maps\hrk\map_24.bin
map_24:
 incbin	x128\maps\hrk\map_25.bin
map_25:
 incbin	x128\maps\hrk\map_26.bin
map_26:
 incbin	x128\maps\hrk\map_27.bin

map_27:
 incbin	x128\maps\srd\map_28.bin
map_28:
 incbin	x128\maps\srd\map_29.bin
map_29:
 incbin	x128\maps\srd\map_30.bin
map_30:
 incbin	x128\maps\srd\map_31.bin
map_31:
 incbin	x128\maps\srd\map_32.bin
map_32:
 incbin	x128\maps\srd\map_33.bin
map_33:
 incbin	x128\maps\srd\map_34.bin
map_34:
 incbin	x128\maps\srd\map_35.bin
map_35:
 incbin	x128\maps\srd\map_36.bin

map_36:
 incbin	x128\maps\frm\map_37.bin
map_37:
 incbin	x128\maps\frm\map_38.bin
map_38:
 incbin	x128\maps\frm\map_39.bin
map_39:
 incbin	x128\maps\frm\map_40.bin
map_40:
 incbin	x128\maps\frm\map_41.bin
map_41:
 incbin	x128\maps\frm\map_42.bin
map_42:
 incbin	x128\maps\frm\map_43.bin
map_43:
 incbin	x128\maps\frm\map_44.bin
map_44:
 incbin	x128\maps\frm\map_45.bin


scena001:
 incbin	x128\missions\atr\scena001.bin
scena002:
 incbin	x128\missions\atr\scena002.bin
scena003:
 incbin	x128\missions\atr\scena003.bin
scena004:
 incbin	x128\missions\atr\scena004.bin
scena005:
 incbin	x128\missions\atr\scena005.bin
scena006:
 incbin	x128\missions\atr\scena006.bin
scena007:
 incbin	x128\missions\atr\scena007.bin
scena008:
 incbin	x128\missions\atr\scena008.bin
scena009:
 incbin	x128\missions\atr\scena009.bin

sceno001:
 incbin	x128\missions\ord\sceno001.bin
sceno002:
 incbin	x128\missions\ord\sceno002.bin
sceno003:
 incbin	x128\missions\ord\sceno003.bin
sceno004:
 incbin	x128\missions\ord\sceno004.bin
sceno005:
 incbin	x128\missions\ord\sceno005.bin
sceno006:
 incbin	x128\missions\ord\sceno006.bin
sceno007:
 incbin	x128\missions\ord\sceno007.bin
sceno008:
 incbin	x128\missions\ord\sceno008.bin
sceno009:
 incbin	x128\missions\ord\sceno009.bin

scenh001:
 incbin	x128\missions\hrk\scenh001.bin
scenh002:
 incbin	x128\missions\hrk\scenh002.bin
scenh003:
 incbin	x128\missions\hrk\scenh003.bin
scenh004:
 incbin	x128\missions\hrk\scenh004.bin
scenh005:
 incbin	x128\missions\hrk\scenh005.bin
scenh006:
 incbin	x128\missions\hrk\scenh006.bin
scenh007:
 incbin	x128\missions\hrk\scenh007.bin
scenh008:
 incbin	x128\missions\hrk\scenh008.bin
scenh009:
 incbin	x128\missions\hrk\scenh009.bin

scens001:
 incbin	x128\missions\srd\scens001.bin
scens002:
 incbin	x128\missions\srd\scens002.bin
scens003:
 incbin	x128\missions\srd\scens003.bin
scens004:
 incbin	x128\missions\srd\scens004.bin
scens005:
 incbin	x128\missions\srd\scens005.bin
scens006:
 incbin	x128\missions\srd\scens006.bin
scens007:
 incbin	x128\missions\srd\scens007.bin
scens008:
 incbin	x128\missions\srd\scens008.bin
scens009:
 incbin	x128\missions\srd\scens009.bin

scenf001:
 incbin	x128\missions\frm\scenf001.bin
scenf002:
 incbin	x128\missions\frm\scenf002.bin
scenf003:
 incbin	x128\missions\frm\scenf003.bin
scenf004:
 incbin	x128\missions\frm\scenf004.bin
scenf005:
 incbin	x128\missions\frm\scenf005.bin
scenf006:
 incbin	x128\missions\frm\scenf006.bin
scenf007:
 incbin	x128\missions\frm\scenf007.bin
scenf008:
 incbin	x128\missions\frm\scenf008.bin
scenf009:
 incbin	x128\missions\frm\scenf009.bin
