		include plugins\fixes\fixes.asm

		include plugins\unitspath\main_unitspath.asm
		include plugins\poloska\main_poloska.asm
		include plugins\dvorec\main_dvorec.asm
		include plugins\teams\main_teams.asm
		include plugins\splurgeola\main_splurgeola.asm
