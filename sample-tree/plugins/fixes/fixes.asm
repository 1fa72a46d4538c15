; Harvester spawn on new block types.
; Carried by ZOQ as an inert source: the option blocks assemble to nothing.
		if FIX_HARVESTER=1
		endif
; Bullet holes on new block types.
		if FIX_HOLES=1
		endif

surfaces_bullet_types:
		include plugins\fixes\shtt.asm
		even
; -------------------------------------------------

; Patches of the game's code for the timer, harvester and bullet-holes fixes.
		if FIX_TIMER=1
		if EXPANDED_MAP=1
		endif
		if EXT_RES=1
		endif
		endif
		if FIX_HARVESTER=1
		if EXPANDED_MAP=1
		endif
		if EXT_RES=1
		endif
		endif
		if FIX_HOLES=1
		if EXPANDED_MAP=1
		endif
		if EXT_RES=1
		endif
		endif
