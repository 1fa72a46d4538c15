map_00:
 incbin	maps\atr\map_01.bin
map_01:
 incbin	maps\atr\map_02.bin
map_02:
 incbin	maps\atr\map_03.bin
map_03:
 incbin	maps\atr\map_04.bin
map_04:
 incbin	maps\atr\map_05.bin
map_05:
 incbin	maps\atr\map_06.bin
map_06:
 incbin	maps\atr\map_07.bin
map_07:
 incbin	maps\atr\map_08.bin
map_08:
 incbin	maps\atr\map_09.bin

map_09:
 incbin	maps\ord\map_10.bin
map_10:
 incbin	maps\ord\map_11.bin
map_11:
 incbin	maps\ord\map_12.bin
map_12:
 incbin	maps\ord\map_13.bin
map_13:
 incbin	maps\ord\map_14.bin
map_14:
 incbin	maps\ord\map_15.bin
map_15:
 incbin	maps\ord\map_16.bin
map_16:
 incbin	maps\ord\map_17.bin
map_17:
 incbin	maps\ord\map_18.bin

map_18:
 incbin	maps\hrk\map_19.bin
map_19:
 incbin	maps\hrk\map_20.bin
map_20:
 incbin	maps\hrk\map_21.bin
map_21:
 incbin maps\hrk\map_22.bin
map_22:
 incbin	maps\hrk\map_23.bin
map_23:
 incbin	maps\hrk\map_24.bin
map_24:
 incbin	maps\hrk\map_25.bin
map_25:
 incbin	maps\hrk\map_26.bin
map_26:
 incbin	maps\hrk\map_27.bin

map_27:
 incbin	maps\srd\map_28.bin
map_28:
 incbin	maps\srd\map_29.bin
map_29:
 incbin	maps\srd\map_30.bin
map_30:
 incbin	maps\srd\map_31.bin
map_31:
 incbin	maps\srd\map_32.bin
map_32:
 incbin	maps\srd\map_33.bin
map_33:
 incbin	maps\srd\map_34.bin
map_34:
 incbin	maps\srd\map_35.bin
map_35:
 incbin	maps\srd\map_36.bin

map_36:
 incbin	maps\frm\map_37.bin
map_37:
 incbin	maps\frm\map_38.bin
map_38:
 incbin	maps\frm\map_39.bin
map_39:
 incbin	maps\frm\map_40.bin
map_40:
 incbin	maps\frm\map_41.bin
map_41:
 incbin	maps\frm\map_42.bin
map_42:
 incbin	maps\frm\map_43.bin
map_43:
 incbin	maps\frm\map_44.bin
map_44:
 incbin	maps\frm\map_45.bin


scena001:
 incbin	missions\atr\scena001.bin
scena002:
 incbin	missions\atr\scena002.bin
scena003:
 incbin	missions\atr\scena003.bin
scena004:
 incbin	missions\atr\scena004.bin
scena005:
 incbin	missions\atr\scena005.bin
scena006:
 incbin	missions\atr\scena006.bin
scena007:
 incbin	missions\atr\scena007.bin
scena008:
 incbin	missions\atr\scena008.bin
scena009:
 incbin	missions\atr\scena009.bin

sceno001:
 incbin	missions\ord\sceno001.bin
sceno002:
 incbin	missions\ord\sceno002.bin
sceno003:
 incbin	missions\ord\sceno003.bin
sceno004:
 incbin	missions\ord\sceno004.bin
sceno005:
 incbin	missions\ord\sceno005.bin
sceno006:
 incbin	missions\ord\sceno006.bin
sceno007:
 incbin	missions\ord\sceno007.bin
sceno008:
 incbin	missions\ord\sceno008.bin
sceno009:
 incbin	missions\ord\sceno009.bin

scenh001:
 incbin	missions\hrk\scenh001.bin
scenh002:
 incbin	missions\hrk\scenh002.bin
scenh003:
 incbin	missions\hrk\scenh003.bin
scenh004:
 incbin	missions\hrk\scenh004.bin
scenh005:
 incbin	missions\hrk\scenh005.bin
scenh006:
 incbin	missions\hrk\scenh006.bin
scenh007:
 incbin	missions\hrk\scenh007.bin
scenh008:
 incbin	missions\hrk\scenh008.bin
scenh009:
 incbin	missions\hrk\scenh009.bin

scens001:
 incbin	missions\srd\scens001.bin
scens002:
 incbin	missions\srd\scens002.bin
scens003:
 incbin	missions\srd\scens003.bin
scens004:
 incbin	missions\srd\scens004.bin
scens005:
 incbin	missions\srd\scens005.bin
scens006:
 incbin	missions\srd\scens006.bin
scens007:
 incbin	missions\srd\scens007.bin
scens008:
 incbin	missions\srd\scens008.bin
scens009:
 incbin	missions\srd\scens009.bin

scenf001:
 incbin	missions\frm\scenf001.bin
scenf002:
 incbin	missions\frm\scenf002.bin
scenf003:
 incbin	missions\frm\scenf003.bin
scenf004:
 incbin	missions\frm\scenf004.bin
scenf005:
 incbin	missions\frm\scenf005.bin
scenf006:
 incbin	missions\frm\scenf006.bin
scenf007:
 incbin	missions\frm\scenf007.bin
scenf008:
 incbin	missions\frm\scenf008.bin
scenf009:
 incbin	missions\frm\scenf009.bin
