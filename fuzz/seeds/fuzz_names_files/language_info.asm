RU_DIALOGS = 0	; текст ментата
RU_NAMES = 0	; имена юнитов и зданий
RU_GFX = 0	; элементы графики
RU_PASSWORD = 0	; пароли
RU_SOUND = 0	; звуки
