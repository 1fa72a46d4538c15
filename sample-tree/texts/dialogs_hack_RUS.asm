; mentat texts
HarkBegins:
	dc.b 'Дом Харконнен приветствует тебя, '
	dc.b 'командир.',0
AtrBegins:
	dc.b 'Дом Атрейдес приветствует тебя, '
	dc.b 'командир.',0
OrdBegins:
	dc.b 'Дом Ордос приветствует тебя, командир.',0
FremBegins:
	dc.b 'Дом Фримен приветствует тебя, командир.',0
SardBegins:
	dc.b 'Дом Сардаукар приветствует тебя, '
	dc.b 'командир.',0
AtrM0:
	dc.b 'Инструктаж миссии 1 дома Atr.',0
AtrM0Comp:
	dc.b 'Победа миссии 1 дома Atr.',0
AtrM0Fail:
	dc.b 'Поражение миссии 1 дома Atr.',0
AtrM0Advice:
	dc.b 'Совет миссии 1 дома Atr.',0
AtrM1:
	dc.b 'Инструктаж миссии 2 дома Atr.',0
AtrM1Comp:
	dc.b 'Победа миссии 2 дома Atr.',0
AtrM1Fail:
	dc.b 'Поражение миссии 2 дома Atr.',0
AtrM1Advice:
	dc.b 'Совет миссии 2 дома Atr.',0
AtrM2:
	dc.b 'Инструктаж миссии 3 дома Atr. Пряность '
	dc.b 'должна течь по открытому песку, береги '
	dc.b 'харвестеры!',0
AtrM2Comp:
	dc.b 'Победа миссии 3 дома Atr.',0
AtrM2Fail:
	dc.b 'Поражение миссии 3 дома Atr.',0
AtrM2Advice:
	dc.b 'Совет миссии 3 дома Atr.',0
AtrM3:
	dc.b 'Инструктаж миссии 4 дома Atr.',0
AtrM3Comp:
	dc.b 'Победа миссии 4 дома Atr.',0
AtrM3Fail:
	dc.b 'Поражение миссии 4 дома Atr.',0
AtrM3Advice:
	dc.b 'Совет миссии 4 дома Atr.',0
AtrM4:
	dc.b 'Инструктаж миссии 5 дома Atr.',0
AtrM4Comp:
	dc.b 'Победа миссии 5 дома Atr.',0
AtrM4Fail:
	dc.b 'Поражение миссии 5 дома Atr.',0
AtrM4Advice:
	dc.b 'Совет миссии 5 дома Atr.',0
AtrM5:
	dc.b 'Инструктаж миссии 6 дома Atr. Пряность '
	dc.b 'должна течь по открытому песку, береги '
	dc.b 'харвестеры!',0
AtrM5Comp:
	dc.b 'Победа миссии 6 дома Atr.',0
AtrM5Fail:
	dc.b 'Поражение миссии 6 дома Atr.',0
AtrM5Advice:
	dc.b 'Совет миссии 6 дома Atr.',0
AtrM6:
	dc.b 'Инструктаж миссии 7 дома Atr.',0
AtrM6Comp:
	dc.b 'Победа миссии 7 дома Atr.',0
AtrM6Fail:
	dc.b 'Поражение миссии 7 дома Atr.',0
AtrM6Advice:
	dc.b 'Совет миссии 7 дома Atr.',0
AtrM7:
	dc.b 'Инструктаж миссии 8 дома Atr.',0
AtrM7Comp:
	dc.b 'Победа миссии 8 дома Atr.',0
AtrM7Fail:
	dc.b 'Поражение миссии 8 дома Atr.',0
AtrM7Advice:
	dc.b 'Совет миссии 8 дома Atr.',0
AtrM8:
	dc.b 'Инструктаж миссии 9 дома Atr. Пряность '
	dc.b 'должна течь по открытому песку, береги '
	dc.b 'харвестеры!',0
AtrM8Comp:
	dc.b 'Победа миссии 9 дома Atr.',0
AtrM8Fail:
	dc.b 'Поражение миссии 9 дома Atr.',0
AtrM8Advice:
	dc.b 'NEXT COMES MISSION 10'
	dc.b ', IF YOU SURVIVE.',0
OrdM0:
	dc.b 'Инструктаж миссии 1 дома Ord.',0
OrdM0Comp:
	dc.b 'Победа миссии 1 дома Ord.',0
OrdM0Fail:
	dc.b 'Поражение миссии 1 дома Ord.',0
OrdM0Advice:
	dc.b 'Совет миссии 1 дома Ord.',0
OrdM1:
	dc.b 'Инструктаж миссии 2 дома Ord.',0
OrdM1Comp:
	dc.b 'Победа миссии 2 дома Ord.',0
OrdM1Fail:
	dc.b 'Поражение миссии 2 дома Ord.',0
OrdM1Advice:
	dc.b 'Совет миссии 2 дома Ord.',0
OrdM2:
	dc.b 'Инструктаж миссии 3 дома Ord. Пряность '
	dc.b 'должна течь по открытому песку, береги '
	dc.b 'харвестеры!',0
OrdM2Comp:
	dc.b 'Победа миссии 3 дома Ord.',0
OrdM2Fail:
	dc.b 'Поражение миссии 3 дома Ord.',0
OrdM2Advice:
	dc.b 'Совет миссии 3 дома Ord.',0
OrdM3:
	dc.b 'Инструктаж миссии 4 дома Ord.',0
OrdM3Comp:
	dc.b 'Победа миссии 4 дома Ord.',0
OrdM3Fail:
	dc.b 'Поражение миссии 4 дома Ord.',0
OrdM3Advice:
	dc.b 'Совет миссии 4 дома Ord.',0
OrdM4:
	dc.b 'Инструктаж миссии 5 дома Ord.',0
OrdM4Comp:
	dc.b 'Победа миссии 5 дома Ord.',0
OrdM4Fail:
	dc.b 'Поражение миссии 5 дома Ord.',0
OrdM4Advice:
	dc.b 'Совет миссии 5 дома Ord.',0
OrdM5:
	dc.b 'Инструктаж миссии 6 дома Ord. Пряность '
	dc.b 'должна течь по открытому песку, береги '
	dc.b 'харвестеры!',0
OrdM5Comp:
	dc.b 'Победа миссии 6 дома Ord.',0
OrdM5Fail:
	dc.b 'Поражение миссии 6 дома Ord.',0
OrdM5Advice:
	dc.b 'Совет миссии 6 дома Ord.',0
OrdM6:
	dc.b 'Инструктаж миссии 7 дома Ord.',0
OrdM6Comp:
	dc.b 'Победа миссии 7 дома Ord.',0
OrdM6Fail:
	dc.b 'Поражение миссии 7 дома Ord.',0
OrdM6Advice:
	dc.b 'Совет миссии 7 дома Ord.',0
OrdM7:
	dc.b 'Инструктаж миссии 8 дома Ord.',0
OrdM7Comp:
	dc.b 'Победа миссии 8 дома Ord.',0
OrdM7Fail:
	dc.b 'Поражение миссии 8 дома Ord.',0
OrdM7Advice:
	dc.b 'Совет миссии 8 дома Ord.',0
OrdM8:
	dc.b 'Инструктаж миссии 9 дома Ord. Пряность '
	dc.b 'должна течь по открытому песку, береги '
	dc.b 'харвестеры!',0
OrdM8Comp:
	dc.b 'Победа миссии 9 дома Ord.',0
OrdM8Fail:
	dc.b 'Поражение миссии 9 дома Ord.',0
OrdM8Advice:
	dc.b 'Совет миссии 9 дома Ord.',0
HarkM0:
	dc.b 'Инструктаж миссии 1 дома Hark.',0
HarkM0Comp:
	dc.b 'Победа миссии 1 дома Hark.',0
HarkM0Fail:
	dc.b 'Поражение миссии 1 дома Hark.',0
HarkM0Advice:
	dc.b 'Совет миссии 1 дома Hark.',0
HarkM1:
	dc.b 'Инструктаж миссии 2 дома Hark.',0
HarkM1Comp:
	dc.b 'Победа миссии 2 дома Hark.',0
HarkM1Fail:
	dc.b 'Поражение миссии 2 дома Hark.',0
HarkM1Advice:
	dc.b 'Совет миссии 2 дома Hark.',0
HarkM2:
	dc.b 'Инструктаж миссии 3 дома Hark. Пряность '
	dc.b 'должна течь по открытому песку, береги '
	dc.b 'харвестеры!',0
HarkM2Comp:
	dc.b 'Победа миссии 3 дома Hark.',0
HarkM2Fail:
	dc.b 'Поражение миссии 3 дома Hark.',0
HarkM2Advice:
	dc.b 'Совет миссии 3 дома Hark.',0
HarkM3:
	dc.b 'Инструктаж миссии 4 дома Hark.',0
HarkM3Comp:
	dc.b 'Победа миссии 4 дома Hark.',0
HarkM3Fail:
	dc.b 'Поражение миссии 4 дома Hark.',0
HarkM3Advice:
	dc.b 'Совет миссии 4 дома Hark.',0
HarkM4:
	dc.b 'Инструктаж миссии 5 дома Hark.',0
HarkM4Comp:
	dc.b 'Победа миссии 5 дома Hark.',0
HarkM4Fail:
	dc.b 'Поражение миссии 5 дома Hark.',0
HarkM4Advice:
	dc.b 'Совет миссии 5 дома Hark.',0
HarkM5:
	dc.b 'Инструктаж миссии 6 дома Hark. Пряность '
	dc.b 'должна течь по открытому песку, береги '
	dc.b 'харвестеры!',0
HarkM5Comp:
	dc.b 'Победа миссии 6 дома Hark.',0
HarkM5Fail:
	dc.b 'Поражение миссии 6 дома Hark.',0
HarkM5Advice:
	dc.b 'Совет миссии 6 дома Hark.',0
HarkM6:
	dc.b 'Инструктаж миссии 7 дома Hark.',0
HarkM6Comp:
	dc.b 'Победа миссии 7 дома Hark.',0
HarkM6Fail:
	dc.b 'Поражение миссии 7 дома Hark.',0
HarkM6Advice:
	dc.b 'Совет миссии 7 дома Hark.',0
HarkM7:
	dc.b 'Инструктаж миссии 8 дома Hark.',0
HarkM7Comp:
	dc.b 'Победа миссии 8 дома Hark.',0
HarkM7Fail:
	dc.b 'Поражение миссии 8 дома Hark.',0
HarkM7Advice:
	dc.b 'Совет миссии 8 дома Hark.',0
HarkM8:
	dc.b 'Инструктаж миссии 9 дома Hark. Пряность '
	dc.b 'должна течь по открытому песку, береги '
	dc.b 'харвестеры!',0
HarkM8Comp:
	dc.b 'Победа миссии 9 дома Hark.',0
HarkM8Fail:
	dc.b 'Поражение миссии 9 дома Hark.',0
HarkM8Advice:
	dc.b 'Совет миссии 9 дома Hark.',0
FremM0:
	dc.b 'Инструктаж миссии 1 дома Frem.',0
FremM0Comp:
	dc.b 'Победа миссии 1 дома Frem.',0
FremM0Fail:
	dc.b 'Поражение миссии 1 дома Frem.',0
FremM0Advice:
	dc.b 'Совет миссии 1 дома Frem.',0
FremM1:
	dc.b 'Инструктаж миссии 2 дома Frem.',0
FremM1Comp:
	dc.b 'Победа миссии 2 дома Frem.',0
FremM1Fail:
	dc.b 'Поражение миссии 2 дома Frem.',0
FremM1Advice:
	dc.b 'Совет миссии 2 дома Frem.',0
FremM2:
	dc.b 'Инструктаж миссии 3 дома Frem. Пряность '
	dc.b 'должна течь по открытому песку, береги '
	dc.b 'харвестеры!',0
FremM2Comp:
	dc.b 'Победа миссии 3 дома Frem.',0
FremM2Fail:
	dc.b 'Поражение миссии 3 дома Frem.',0
FremM2Advice:
	dc.b 'Совет миссии 3 дома Frem.',0
FremM3:
	dc.b 'Инструктаж миссии 4 дома Frem.',0
FremM3Comp:
	dc.b 'Победа миссии 4 дома Frem.',0
FremM3Fail:
	dc.b 'Поражение миссии 4 дома Frem.',0
FremM3Advice:
	dc.b 'Совет миссии 4 дома Frem.',0
FremM4:
	dc.b 'Инструктаж миссии 5 дома Frem.',0
FremM4Comp:
	dc.b 'Победа миссии 5 дома Frem.',0
FremM4Fail:
	dc.b 'Поражение миссии 5 дома Frem.',0
FremM4Advice:
	dc.b 'Совет миссии 5 дома Frem.',0
FremM5:
	dc.b 'Инструктаж миссии 6 дома Frem. Пряность '
	dc.b 'должна течь по открытому песку, береги '
	dc.b 'харвестеры!',0
FremM5Comp:
	dc.b 'Победа миссии 6 дома Frem.',0
FremM5Fail:
	dc.b 'Поражение миссии 6 дома Frem.',0
FremM5Advice:
	dc.b 'Совет миссии 6 дома Frem.',0
FremM6:
	dc.b 'Инструктаж миссии 7 дома Frem.',0
FremM6Comp:
	dc.b 'Победа миссии 7 дома Frem.',0
FremM6Fail:
	dc.b 'Поражение миссии 7 дома Frem.',0
FremM6Advice:
	dc.b 'Совет миссии 7 дома Frem.',0
FremM7:
	dc.b 'Инструктаж миссии 8 дома Frem.',0
FremM7Comp:
	dc.b 'Победа миссии 8 дома Frem.',0
FremM7Fail:
	dc.b 'Поражение миссии 8 дома Frem.',0
FremM7Advice:
	dc.b 'Совет миссии 8 дома Frem.',0
FremM8:
	dc.b 'Инструктаж миссии 9 дома Frem. Пряность '
	dc.b 'должна течь по открытому песку, береги '
	dc.b 'харвестеры!',0
FremM8Comp:
	dc.b 'Победа миссии 9 дома Frem.',0
FremM8Fail:
	dc.b 'Поражение миссии 9 дома Frem.',0
FremM8Advice:
	dc.b 'Совет миссии 9 дома Frem.',0
SardM0:
	dc.b 'Инструктаж миссии 1 дома Sard.',0
SardM0Comp:
	dc.b 'Победа миссии 1 дома Sard.',0
SardM0Fail:
	dc.b 'Поражение миссии 1 дома Sard.',0
SardM0Advice:
	dc.b 'Совет миссии 1 дома Sard.',0
SardM1:
	dc.b 'Инструктаж миссии 2 дома Sard.',0
SardM1Comp:
	dc.b 'Победа миссии 2 дома Sard.',0
SardM1Fail:
	dc.b 'Поражение миссии 2 дома Sard.',0
SardM1Advice:
	dc.b 'Совет миссии 2 дома Sard.',0
SardM2:
	dc.b 'Инструктаж миссии 3 дома Sard. Пряность '
	dc.b 'должна течь по открытому песку, береги '
	dc.b 'харвестеры!',0
SardM2Comp:
	dc.b 'Победа миссии 3 дома Sard.',0
SardM2Fail:
	dc.b 'Поражение миссии 3 дома Sard.',0
SardM2Advice:
	dc.b 'Совет миссии 3 дома Sard.',0
SardM3:
	dc.b 'Инструктаж миссии 4 дома Sard.',0
SardM3Comp:
	dc.b 'Победа миссии 4 дома Sard.',0
SardM3Fail:
	dc.b 'Поражение миссии 4 дома Sard.',0
SardM3Advice:
	dc.b 'Совет миссии 4 дома Sard.',0
SardM4:
	dc.b 'Инструктаж миссии 5 дома Sard.',0
SardM4Comp:
	dc.b 'Победа миссии 5 дома Sard.',0
SardM4Fail:
	dc.b 'Поражение миссии 5 дома Sard.',0
SardM4Advice:
	dc.b 'Совет миссии 5 дома Sard.',0
SardM5:
	dc.b 'Инструктаж миссии 6 дома Sard. Пряность '
	dc.b 'должна течь по открытому песку, береги '
	dc.b 'харвестеры!',0
SardM5Comp:
	dc.b 'Победа миссии 6 дома Sard.',0
SardM5Fail:
	dc.b 'Поражение миссии 6 дома Sard.',0
SardM5Advice:
	dc.b 'Совет миссии 6 дома Sard.',0
SardM6:
	dc.b 'Инструктаж миссии 7 дома Sard.',0
SardM6Comp:
	dc.b 'Победа миссии 7 дома Sard.',0
SardM6Fail:
	dc.b 'Поражение миссии 7 дома Sard.',0
SardM6Advice:
	dc.b 'Совет миссии 7 дома Sard.',0
SardM7:
	dc.b 'Инструктаж миссии 8 дома Sard.',0
SardM7Comp:
	dc.b 'Победа миссии 8 дома Sard.',0
SardM7Fail:
	dc.b 'Поражение миссии 8 дома Sard.',0
SardM7Advice:
	dc.b 'Совет миссии 8 дома Sard.',0
SardM8:
	dc.b 'Инструктаж миссии 9 дома Sard. Пряность '
	dc.b 'должна течь по открытому песку, береги '
	dc.b 'харвестеры!',0
SardM8Comp:
	dc.b 'Победа миссии 9 дома Sard.',0
SardM8Fail:
	dc.b 'Поражение миссии 9 дома Sard.',0
SardM8Advice:
	dc.b 'Совет миссии 9 дома Sard.',0
