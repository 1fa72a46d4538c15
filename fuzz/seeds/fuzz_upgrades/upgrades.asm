; Сколько апгрейдов даётся игроку изначально: дом, миссия, здание.
PL_upgrades_tbl:
		;	   lf, hf, hth, ix,wor, cy,wnd,brk
		dc.b	0,	0,	0,	0,	0,	0,	0,	0	; mission1-hark
		dc.b	0,	0,	0,	0,	0,	0,	0,	0	; mission1-atr
		dc.b	0,	0,	0,	0,	0,	0,	0,	0	; mission1-ordos
		dc.b	0,	0,	0,	0,	0,	0,	0,	0	; mission1-frem
		dc.b	0,	0,	0,	0,	0,	0,	0,	0	; mission1-sard

		dc.b	0,	0,	0,	0,	0,	0,	0,	0	; mission2-hark
		dc.b	0,	0,	0,	0,	0,	0,	0,	0	; mission2-atr
		dc.b	0,	0,	0,	0,	0,	0,	0,	0	; mission2-ordos
		dc.b	0,	0,	0,	0,	0,	0,	0,	0	; mission2-frem
		dc.b	0,	0,	0,	0,	0,	0,	0,	0	; mission2-sard

		dc.b	0,	0,	0,	0,	0,	0,	0,	0	; mission3-hark
		dc.b	0,	0,	0,	0,	0,	0,	0,	0	; mission3-atr
		dc.b	0,	0,	0,	0,	0,	0,	0,	0	; mission3-ordos
		dc.b	0,	0,	0,	0,	0,	0,	0,	0	; mission3-frem
		dc.b	0,	0,	0,	0,	0,	0,	0,	0	; mission3-sard

		dc.b	1,	1,	1,	1,	1,	1,	0,	0	; mission4-hark
		dc.b	1,	1,	1,	1,	1,	1,	0,	0	; mission4-atr
		dc.b	1,	1,	1,	1,	1,	1,	0,	0	; mission4-ordos
		dc.b	1,	1,	1,	1,	1,	1,	0,	0	; mission4-frem
		dc.b	1,	1,	1,	1,	1,	1,	0,	0	; mission4-sard

		dc.b	1,	1,	1,	1,	1,	1,	0,	0	; mission5-hark
		dc.b	1,	1,	1,	1,	1,	1,	0,	0	; mission5-atr
		dc.b	1,	1,	1,	1,	1,	1,	0,	0	; mission5-ordos
		dc.b	1,	1,	1,	1,	1,	1,	0,	0	; mission5-frem
		dc.b	1,	1,	1,	1,	1,	1,	0,	0	; mission5-sard

		dc.b	1,	1,	1,	1,	1,	1,	0,	0	; mission6-hark
		dc.b	1,	1,	1,	1,	1,	1,	0,	0	; mission6-atr
		dc.b	1,	1,	1,	1,	1,	1,	0,	0	; mission6-ordos
		dc.b	1,	1,	1,	1,	1,	1,	0,	0	; mission6-frem
		dc.b	1,	1,	1,	1,	1,	1,	0,	0	; mission6-sard

		dc.b	2,	2,	2,	2,	2,	2,	0,	0	; mission7-hark
		dc.b	2,	2,	2,	2,	2,	2,	0,	0	; mission7-atr
		dc.b	2,	2,	2,	2,	2,	2,	0,	0	; mission7-ordos
		dc.b	2,	2,	2,	2,	2,	2,	0,	0	; mission7-frem
		dc.b	2,	2,	2,	2,	2,	2,	0,	0	; mission7-sard

		dc.b	2,	2,	2,	2,	2,	2,	0,	0	; mission8-hark
		dc.b	2,	2,	2,	2,	2,	2,	0,	0	; mission8-atr
		dc.b	2,	2,	2,	2,	2,	2,	0,	0	; mission8-ordos
		dc.b	2,	2,	2,	2,	2,	2,	0,	0	; mission8-frem
		dc.b	2,	2,	2,	2,	2,	2,	0,	0	; mission8-sard

		dc.b	2,	2,	2,	2,	2,	2,	0,	0	; mission9-hark
		dc.b	2,	2,	2,	2,	2,	2,	0,	0	; mission9-atr
		dc.b	2,	2,	2,	2,	2,	2,	0,	0	; mission9-ordos
		dc.b	2,	2,	2,	2,	2,	2,	0,	0	; mission9-frem
		dc.b	2,	2,	2,	2,	2,	2,	0,	0	; mission9-sard

; ---------------------------------------------------------------------------
; До какого уровня апгрейда можно повышать максимум:  дом, миссия, здание.
PL_upgrades_max:
		;	   lf, hf, hth, ix,wor, cy,wnd,brk
		dc.b	1,	1,	1,	1,	1,	1,	1,	1	; mission1-hark
		dc.b	1,	1,	1,	1,	1,	1,	1,	1	; mission1-atr
		dc.b	1,	1,	1,	1,	1,	1,	1,	1	; mission1-ordos
		dc.b	1,	1,	1,	1,	1,	1,	1,	1	; mission1-frem
		dc.b	1,	1,	1,	1,	1,	1,	1,	1	; mission1-sard

		dc.b	1,	1,	1,	1,	1,	1,	1,	1	; mission2-hark
		dc.b	1,	1,	1,	1,	1,	1,	1,	1	; mission2-atr
		dc.b	1,	1,	1,	1,	1,	1,	1,	1	; mission2-ordos
		dc.b	1,	1,	1,	1,	1,	1,	1,	1	; mission2-frem
		dc.b	1,	1,	1,	1,	1,	1,	1,	1	; mission2-sard

		dc.b	2,	2,	2,	2,	2,	2,	1,	1	; mission3-hark
		dc.b	2,	2,	2,	2,	2,	2,	1,	1	; mission3-atr
		dc.b	2,	2,	2,	2,	2,	2,	1,	1	; mission3-ordos
		dc.b	2,	2,	2,	2,	2,	2,	1,	1	; mission3-frem
		dc.b	2,	2,	2,	2,	2,	2,	1,	1	; mission3-sard

		dc.b	2,	2,	2,	2,	2,	2,	1,	1	; mission4-hark
		dc.b	2,	2,	2,	2,	2,	2,	1,	1	; mission4-atr
		dc.b	2,	2,	2,	2,	2,	2,	1,	1	; mission4-ordos
		dc.b	2,	2,	2,	2,	2,	2,	1,	1	; mission4-frem
		dc.b	2,	2,	2,	2,	2,	2,	1,	1	; mission4-sard

		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission5-hark
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission5-atr
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission5-ordos
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission5-frem
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission5-sard

		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission6-hark
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission6-atr
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission6-ordos
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission6-frem
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission6-sard

		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission7-hark
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission7-atr
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission7-ordos
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission7-frem
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission7-sard

		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission8-hark
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission8-atr
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission8-ordos
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission8-frem
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission8-sard

		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission9-hark
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission9-atr
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission9-ordos
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission9-frem
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission9-sard

; ---------------------------------------------------------------------------
; ИИ не умеет апгрейдить здания, а получает готовые апгрейды, уровень апгрейдов ИИ:  дом, миссия, здание.
AI_upgrades_tbl:
		;	   lf, hf, hth, ix,wor, cy,wnd,brk
		dc.b	0,	0,	0,	0,	0,	0,	1,	1	; mission1-hark
		dc.b	0,	0,	0,	0,	0,	0,	1,	1	; mission1-atr
		dc.b	1,	1,	1,	1,	1,	1,	1,	1	; mission1-ordos
		dc.b	1,	1,	1,	1,	1,	1,	1,	1	; mission1-frem
		dc.b	1,	1,	1,	1,	1,	1,	1,	1	; mission1-sard

		dc.b	0,	0,	0,	0,	0,	0,	1,	1	; mission2-hark
		dc.b	1,	1,	1,	1,	1,	1,	1,	1	; mission2-atr
		dc.b	1,	1,	1,	1,	1,	1,	1,	1	; mission2-ordos
		dc.b	1,	1,	1,	1,	1,	1,	1,	1	; mission2-frem
		dc.b	2,	2,	2,	2,	2,	2,	1,	1	; mission2-sard

		dc.b	1,	1,	1,	1,	1,	1,	1,	1	; mission3-hark
		dc.b	1,	1,	1,	1,	1,	1,	1,	1	; mission3-atr
		dc.b	1,	1,	1,	1,	1,	1,	1,	1	; mission3-ordos
		dc.b	2,	2,	2,	2,	2,	2,	1,	1	; mission3-frem
		dc.b	2,	2,	2,	2,	2,	2,	1,	1	; mission3-sard

		dc.b	1,	1,	1,	1,	1,	1,	1,	1	; mission4-hark
		dc.b	1,	1,	1,	1,	1,	1,	1,	1	; mission4-atr
		dc.b	2,	2,	2,	2,	2,	2,	1,	1	; mission4-ordos
		dc.b	2,	2,	2,	2,	2,	2,	1,	1	; mission4-frem
		dc.b	2,	2,	2,	2,	2,	2,	1,	1	; mission4-sard

		dc.b	1,	1,	1,	1,	1,	1,	1,	1	; mission5-hark
		dc.b	2,	2,	2,	2,	2,	2,	1,	1	; mission5-atr
		dc.b	2,	2,	2,	2,	2,	2,	1,	1	; mission5-ordos
		dc.b	2,	2,	2,	2,	2,	2,	1,	1	; mission5-frem
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission5-sard

		dc.b	2,	2,	2,	2,	2,	2,	1,	1	; mission6-hark
		dc.b	2,	2,	2,	2,	2,	2,	1,	1	; mission6-atr
		dc.b	2,	2,	2,	2,	2,	2,	1,	1	; mission6-ordos
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission6-frem
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission6-sard

		dc.b	2,	2,	2,	2,	2,	2,	1,	1	; mission7-hark
		dc.b	2,	2,	2,	2,	2,	2,	1,	1	; mission7-atr
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission7-ordos
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission7-frem
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission7-sard

		dc.b	2,	2,	2,	2,	2,	2,	1,	1	; mission8-hark
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission8-atr
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission8-ordos
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission8-frem
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission8-sard

		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission9-hark
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission9-atr
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission9-ordos
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission9-frem
		dc.b	3,	3,	3,	3,	3,	3,	1,	1	; mission9-sard

