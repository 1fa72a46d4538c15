; ZOQ sample tree: the campaign of each house on the house selection screen

house_first_mission:
		dc.b	1	; harkonnen
		dc.b	1	; atreides
		dc.b	1	; ordos
	; fremen
		dc.w	4	; corrino
cursor_house_pos:
		dc.l	$00180028	; harkonnen
		dc.l	$00780028	; atharkonnen
		dc.l	$00780028	; atreides
		dc.l	$00D80028	; ordos
		dc.l	$00480088	; fremen
		dc.l	$00A80088	; corrino
