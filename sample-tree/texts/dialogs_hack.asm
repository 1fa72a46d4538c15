; mentat texts
HarkBegins:
	dc.b 'House Harkonnen greets you, commander.',0
AtrBegins:
	dc.b 'House Atreides greets you, commander.',0
OrdBegins:
	dc.b 'House Ordos greets you, commander.',0
FremBegins:
	dc.b 'House Fremen greets you, commander.',0
SardBegins:
	dc.b 'House Sardaukar greets you, commander.',0
AtrM0:
	dc.b 'Briefing for mission 1 of house Atr.',0
AtrM0Comp:
	dc.b 'Victory for mission 1 of house Atr.',0
AtrM0Fail:
	dc.b 'Defeat for mission 1 of house Atr.',0
AtrM0Advice:
	dc.b 'Advice for mission 1 of house Atr.',0
AtrM1:
	dc.b 'Briefing for mission 2 of house Atr.',0
AtrM1Comp:
	dc.b 'Victory for mission 2 of house Atr.',0
AtrM1Fail:
	dc.b 'Defeat for mission 2 of house Atr.',0
AtrM1Advice:
	dc.b 'Advice for mission 2 of house Atr.',0
AtrM2:
	dc.b 'Briefing for mission 3 of house Atr. '
	dc.b 'The spice must flow across the open '
	dc.b 'sand, so guard the harvesters well!',0
AtrM2Comp:
	dc.b 'Victory for mission 3 of house Atr.',0
AtrM2Fail:
	dc.b 'Defeat for mission 3 of house Atr.',0
AtrM2Advice:
	dc.b 'Advice for mission 3 of house Atr.',0
AtrM3:
	dc.b 'Briefing for mission 4 of house Atr.',0
AtrM3Comp:
	dc.b 'Victory for mission 4 of house Atr.',0
AtrM3Fail:
	dc.b 'Defeat for mission 4 of house Atr.',0
AtrM3Advice:
	dc.b 'Advice for mission 4 of house Atr.',0
AtrM4:
	dc.b 'Briefing for mission 5 of house Atr.',0
AtrM4Comp:
	dc.b 'Victory for mission 5 of house Atr.',0
AtrM4Fail:
	dc.b 'Defeat for mission 5 of house Atr.',0
AtrM4Advice:
	dc.b 'Advice for mission 5 of house Atr.',0
AtrM5:
	dc.b 'Briefing for mission 6 of house Atr. '
	dc.b 'The spice must flow across the open '
	dc.b 'sand, so guard the harvesters well!',0
AtrM5Comp:
	dc.b 'Victory for mission 6 of house Atr.',0
AtrM5Fail:
	dc.b 'Defeat for mission 6 of house Atr.',0
AtrM5Advice:
	dc.b 'Advice for mission 6 of house Atr.',0
AtrM6:
	dc.b 'Briefing for mission 7 of house Atr.',0
AtrM6Comp:
	dc.b 'Victory for mission 7 of house Atr.',0
AtrM6Fail:
	dc.b 'Defeat for mission 7 of house Atr.',0
AtrM6Advice:
	dc.b 'Advice for mission 7 of house Atr.',0
AtrM7:
	dc.b 'Briefing for mission 8 of house Atr.',0
AtrM7Comp:
	dc.b 'Victory for mission 8 of house Atr.',0
AtrM7Fail:
	dc.b 'Defeat for mission 8 of house Atr.',0
AtrM7Advice:
	dc.b 'Advice for mission 8 of house Atr.',0
AtrM8:
	dc.b 'Briefing for mission 9 of house Atr. '
	dc.b 'The spice must flow across the open '
	dc.b 'sand, so guard the harvesters well!',0
AtrM8Comp:
	dc.b 'Victory for mission 9 of house Atr.',0
AtrM8Fail:
	dc.b 'Defeat for mission 9 of house Atr.',0
AtrM8Advice:
	dc.b 'NEXT COMES MISSION 10'
	dc.b ', IF YOU SURVIVE.',0
OrdM0:
	dc.b 'Briefing for mission 1 of house Ord.',0
OrdM0Comp:
	dc.b 'Victory for mission 1 of house Ord.',0
OrdM0Fail:
	dc.b 'Defeat for mission 1 of house Ord.',0
OrdM0Advice:
	dc.b 'Advice for mission 1 of house Ord.',0
OrdM1:
	dc.b 'Briefing for mission 2 of house Ord.',0
OrdM1Comp:
	dc.b 'Victory for mission 2 of house Ord.',0
OrdM1Fail:
	dc.b 'Defeat for mission 2 of house Ord.',0
OrdM1Advice:
	dc.b 'Advice for mission 2 of house Ord.',0
OrdM2:
	dc.b 'Briefing for mission 3 of house Ord. '
	dc.b 'The spice must flow across the open '
	dc.b 'sand, so guard the harvesters well!',0
OrdM2Comp:
	dc.b 'Victory for mission 3 of house Ord.',0
OrdM2Fail:
	dc.b 'Defeat for mission 3 of house Ord.',0
OrdM2Advice:
	dc.b 'Advice for mission 3 of house Ord.',0
OrdM3:
	dc.b 'Briefing for mission 4 of house Ord.',0
OrdM3Comp:
	dc.b 'Victory for mission 4 of house Ord.',0
OrdM3Fail:
	dc.b 'Defeat for mission 4 of house Ord.',0
OrdM3Advice:
	dc.b 'Advice for mission 4 of house Ord.',0
OrdM4:
	dc.b 'Briefing for mission 5 of house Ord.',0
OrdM4Comp:
	dc.b 'Victory for mission 5 of house Ord.',0
OrdM4Fail:
	dc.b 'Defeat for mission 5 of house Ord.',0
OrdM4Advice:
	dc.b 'Advice for mission 5 of house Ord.',0
OrdM5:
	dc.b 'Briefing for mission 6 of house Ord. '
	dc.b 'The spice must flow across the open '
	dc.b 'sand, so guard the harvesters well!',0
OrdM5Comp:
	dc.b 'Victory for mission 6 of house Ord.',0
OrdM5Fail:
	dc.b 'Defeat for mission 6 of house Ord.',0
OrdM5Advice:
	dc.b 'Advice for mission 6 of house Ord.',0
OrdM6:
	dc.b 'Briefing for mission 7 of house Ord.',0
OrdM6Comp:
	dc.b 'Victory for mission 7 of house Ord.',0
OrdM6Fail:
	dc.b 'Defeat for mission 7 of house Ord.',0
OrdM6Advice:
	dc.b 'Advice for mission 7 of house Ord.',0
OrdM7:
	dc.b 'Briefing for mission 8 of house Ord.',0
OrdM7Comp:
	dc.b 'Victory for mission 8 of house Ord.',0
OrdM7Fail:
	dc.b 'Defeat for mission 8 of house Ord.',0
OrdM7Advice:
	dc.b 'Advice for mission 8 of house Ord.',0
OrdM8:
	dc.b 'Briefing for mission 9 of house Ord. '
	dc.b 'The spice must flow across the open '
	dc.b 'sand, so guard the harvesters well!',0
OrdM8Comp:
	dc.b 'Victory for mission 9 of house Ord.',0
OrdM8Fail:
	dc.b 'Defeat for mission 9 of house Ord.',0
OrdM8Advice:
	dc.b 'Advice for mission 9 of house Ord.',0
HarkM0:
	dc.b 'Briefing for mission 1 of house Hark.',0
HarkM0Comp:
	dc.b 'Victory for mission 1 of house Hark.',0
HarkM0Fail:
	dc.b 'Defeat for mission 1 of house Hark.',0
HarkM0Advice:
	dc.b 'Advice for mission 1 of house Hark.',0
HarkM1:
	dc.b 'Briefing for mission 2 of house Hark.',0
HarkM1Comp:
	dc.b 'Victory for mission 2 of house Hark.',0
HarkM1Fail:
	dc.b 'Defeat for mission 2 of house Hark.',0
HarkM1Advice:
	dc.b 'Advice for mission 2 of house Hark.',0
HarkM2:
	dc.b 'Briefing for mission 3 of house Hark. '
	dc.b 'The spice must flow across the open '
	dc.b 'sand, so guard the harvesters well!',0
HarkM2Comp:
	dc.b 'Victory for mission 3 of house Hark.',0
HarkM2Fail:
	dc.b 'Defeat for mission 3 of house Hark.',0
HarkM2Advice:
	dc.b 'Advice for mission 3 of house Hark.',0
HarkM3:
	dc.b 'Briefing for mission 4 of house Hark.',0
HarkM3Comp:
	dc.b 'Victory for mission 4 of house Hark.',0
HarkM3Fail:
	dc.b 'Defeat for mission 4 of house Hark.',0
HarkM3Advice:
	dc.b 'Advice for mission 4 of house Hark.',0
HarkM4:
	dc.b 'Briefing for mission 5 of house Hark.',0
HarkM4Comp:
	dc.b 'Victory for mission 5 of house Hark.',0
HarkM4Fail:
	dc.b 'Defeat for mission 5 of house Hark.',0
HarkM4Advice:
	dc.b 'Advice for mission 5 of house Hark.',0
HarkM5:
	dc.b 'Briefing for mission 6 of house Hark. '
	dc.b 'The spice must flow across the open '
	dc.b 'sand, so guard the harvesters well!',0
HarkM5Comp:
	dc.b 'Victory for mission 6 of house Hark.',0
HarkM5Fail:
	dc.b 'Defeat for mission 6 of house Hark.',0
HarkM5Advice:
	dc.b 'Advice for mission 6 of house Hark.',0
HarkM6:
	dc.b 'Briefing for mission 7 of house Hark.',0
HarkM6Comp:
	dc.b 'Victory for mission 7 of house Hark.',0
HarkM6Fail:
	dc.b 'Defeat for mission 7 of house Hark.',0
HarkM6Advice:
	dc.b 'Advice for mission 7 of house Hark.',0
HarkM7:
	dc.b 'Briefing for mission 8 of house Hark.',0
HarkM7Comp:
	dc.b 'Victory for mission 8 of house Hark.',0
HarkM7Fail:
	dc.b 'Defeat for mission 8 of house Hark.',0
HarkM7Advice:
	dc.b 'Advice for mission 8 of house Hark.',0
HarkM8:
	dc.b 'Briefing for mission 9 of house Hark. '
	dc.b 'The spice must flow across the open '
	dc.b 'sand, so guard the harvesters well!',0
HarkM8Comp:
	dc.b 'Victory for mission 9 of house Hark.',0
HarkM8Fail:
	dc.b 'Defeat for mission 9 of house Hark.',0
HarkM8Advice:
	dc.b 'Advice for mission 9 of house Hark.',0
FremM0:
	dc.b 'Briefing for mission 1 of house Frem.',0
FremM0Comp:
	dc.b 'Victory for mission 1 of house Frem.',0
FremM0Fail:
	dc.b 'Defeat for mission 1 of house Frem.',0
FremM0Advice:
	dc.b 'Advice for mission 1 of house Frem.',0
FremM1:
	dc.b 'Briefing for mission 2 of house Frem.',0
FremM1Comp:
	dc.b 'Victory for mission 2 of house Frem.',0
FremM1Fail:
	dc.b 'Defeat for mission 2 of house Frem.',0
FremM1Advice:
	dc.b 'Advice for mission 2 of house Frem.',0
FremM2:
	dc.b 'Briefing for mission 3 of house Frem. '
	dc.b 'The spice must flow across the open '
	dc.b 'sand, so guard the harvesters well!',0
FremM2Comp:
	dc.b 'Victory for mission 3 of house Frem.',0
FremM2Fail:
	dc.b 'Defeat for mission 3 of house Frem.',0
FremM2Advice:
	dc.b 'Advice for mission 3 of house Frem.',0
FremM3:
	dc.b 'Briefing for mission 4 of house Frem.',0
FremM3Comp:
	dc.b 'Victory for mission 4 of house Frem.',0
FremM3Fail:
	dc.b 'Defeat for mission 4 of house Frem.',0
FremM3Advice:
	dc.b 'Advice for mission 4 of house Frem.',0
FremM4:
	dc.b 'Briefing for mission 5 of house Frem.',0
FremM4Comp:
	dc.b 'Victory for mission 5 of house Frem.',0
FremM4Fail:
	dc.b 'Defeat for mission 5 of house Frem.',0
FremM4Advice:
	dc.b 'Advice for mission 5 of house Frem.',0
FremM5:
	dc.b 'Briefing for mission 6 of house Frem. '
	dc.b 'The spice must flow across the open '
	dc.b 'sand, so guard the harvesters well!',0
FremM5Comp:
	dc.b 'Victory for mission 6 of house Frem.',0
FremM5Fail:
	dc.b 'Defeat for mission 6 of house Frem.',0
FremM5Advice:
	dc.b 'Advice for mission 6 of house Frem.',0
FremM6:
	dc.b 'Briefing for mission 7 of house Frem.',0
FremM6Comp:
	dc.b 'Victory for mission 7 of house Frem.',0
FremM6Fail:
	dc.b 'Defeat for mission 7 of house Frem.',0
FremM6Advice:
	dc.b 'Advice for mission 7 of house Frem.',0
FremM7:
	dc.b 'Briefing for mission 8 of house Frem.',0
FremM7Comp:
	dc.b 'Victory for mission 8 of house Frem.',0
FremM7Fail:
	dc.b 'Defeat for mission 8 of house Frem.',0
FremM7Advice:
	dc.b 'Advice for mission 8 of house Frem.',0
FremM8:
	dc.b 'Briefing for mission 9 of house Frem. '
	dc.b 'The spice must flow across the open '
	dc.b 'sand, so guard the harvesters well!',0
FremM8Comp:
	dc.b 'Victory for mission 9 of house Frem.',0
FremM8Fail:
	dc.b 'Defeat for mission 9 of house Frem.',0
FremM8Advice:
	dc.b 'Advice for mission 9 of house Frem.',0
SardM0:
	dc.b 'Briefing for mission 1 of house Sard.',0
SardM0Comp:
	dc.b 'Victory for mission 1 of house Sard.',0
SardM0Fail:
	dc.b 'Defeat for mission 1 of house Sard.',0
SardM0Advice:
	dc.b 'Advice for mission 1 of house Sard.',0
SardM1:
	dc.b 'Briefing for mission 2 of house Sard.',0
SardM1Comp:
	dc.b 'Victory for mission 2 of house Sard.',0
SardM1Fail:
	dc.b 'Defeat for mission 2 of house Sard.',0
SardM1Advice:
	dc.b 'Advice for mission 2 of house Sard.',0
SardM2:
	dc.b 'Briefing for mission 3 of house Sard. '
	dc.b 'The spice must flow across the open '
	dc.b 'sand, so guard the harvesters well!',0
SardM2Comp:
	dc.b 'Victory for mission 3 of house Sard.',0
SardM2Fail:
	dc.b 'Defeat for mission 3 of house Sard.',0
SardM2Advice:
	dc.b 'Advice for mission 3 of house Sard.',0
SardM3:
	dc.b 'Briefing for mission 4 of house Sard.',0
SardM3Comp:
	dc.b 'Victory for mission 4 of house Sard.',0
SardM3Fail:
	dc.b 'Defeat for mission 4 of house Sard.',0
SardM3Advice:
	dc.b 'Advice for mission 4 of house Sard.',0
SardM4:
	dc.b 'Briefing for mission 5 of house Sard.',0
SardM4Comp:
	dc.b 'Victory for mission 5 of house Sard.',0
SardM4Fail:
	dc.b 'Defeat for mission 5 of house Sard.',0
SardM4Advice:
	dc.b 'Advice for mission 5 of house Sard.',0
SardM5:
	dc.b 'Briefing for mission 6 of house Sard. '
	dc.b 'The spice must flow across the open '
	dc.b 'sand, so guard the harvesters well!',0
SardM5Comp:
	dc.b 'Victory for mission 6 of house Sard.',0
SardM5Fail:
	dc.b 'Defeat for mission 6 of house Sard.',0
SardM5Advice:
	dc.b 'Advice for mission 6 of house Sard.',0
SardM6:
	dc.b 'Briefing for mission 7 of house Sard.',0
SardM6Comp:
	dc.b 'Victory for mission 7 of house Sard.',0
SardM6Fail:
	dc.b 'Defeat for mission 7 of house Sard.',0
SardM6Advice:
	dc.b 'Advice for mission 7 of house Sard.',0
SardM7:
	dc.b 'Briefing for mission 8 of house Sard.',0
SardM7Comp:
	dc.b 'Victory for mission 8 of house Sard.',0
SardM7Fail:
	dc.b 'Defeat for mission 8 of house Sard.',0
SardM7Advice:
	dc.b 'Advice for mission 8 of house Sard.',0
SardM8:
	dc.b 'Briefing for mission 9 of house Sard. '
	dc.b 'The spice must flow across the open '
	dc.b 'sand, so guard the harvesters well!',0
SardM8Comp:
	dc.b 'Victory for mission 9 of house Sard.',0
SardM8Fail:
	dc.b 'Defeat for mission 9 of house Sard.',0
SardM8Advice:
	dc.b 'Advice for mission 9 of house Sard.',0
