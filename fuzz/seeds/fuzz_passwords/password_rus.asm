; level passwords
PassA_00:
		dc.b "RUAPASS00X"
		dc.b 0
PassA_01:
		dc.b "RUAPASS01X"
		dc.b 0
PassA_02:
		dc.b "RUAPASS02X"
		dc.b 0
PassA_03:
		dc.b "RUAPASS03X"
		dc.b 0
PassA_04:
		dc.b "RUAPASS04X"
		dc.b 0
PassA_05:
		dc.b "RUAPASS05X"
		dc.b 0
PassA_06:
		dc.b "RUAPASS06X"
		dc.b 0
PassA_07:
		dc.b "RUAPASS07X"
		dc.b 0
PassO_00:
		dc.b "RUOPASS00X"
		dc.b 0
PassO_01:
		dc.b "RUOPASS01X"
		dc.b 0
PassO_02:
		dc.b "RUOPASS02X"
		dc.b 0
PassO_03:
		dc.b "RUOPASS03X"
		dc.b 0
PassO_04:
		dc.b "RUOPASS04X"
		dc.b 0
PassO_05:
		dc.b "RUOPASS05X"
		dc.b 0
PassO_06:
		dc.b "RUOPASS06X"
		dc.b 0
PassO_07:
		dc.b "RUOPASS07X"
		dc.b 0
PassH_00:
		dc.b "RUHPASS00X"
		dc.b 0
PassH_01:
		dc.b "RUHPASS01X"
		dc.b 0
PassH_02:
		dc.b "RUHPASS02X"
		dc.b 0
PassH_03:
		dc.b "RUHPASS03X"
		dc.b 0
PassH_04:
		dc.b "RUHPASS04X"
		dc.b 0
PassH_05:
		dc.b "RUHPASS05X"
		dc.b 0
PassH_06:
		dc.b "RUHPASS06X"
		dc.b 0
PassH_07:
		dc.b "RUHPASS07X"
		dc.b 0
PassF_00:
		dc.b "RUFPASS00X"
		dc.b 0
PassF_01:
		dc.b "RUFPASS01X"
		dc.b 0
PassF_02:
		dc.b "RUFPASS02X"
		dc.b 0
PassF_03:
		dc.b "RUFPASS03X"
		dc.b 0
PassF_04:
		dc.b "RUFPASS04X"
		dc.b 0
PassF_05:
		dc.b "RUFPASS05X"
		dc.b 0
PassF_06:
		dc.b "RUFPASS06X"
		dc.b 0
PassF_07:
		dc.b "RUFPASS07X"
		dc.b 0
PassS_00:
		dc.b "RUSPASS00X"
		dc.b 0
PassS_01:
		dc.b "RUSPASS01X"
		dc.b 0
PassS_02:
		dc.b "RUSPASS02X"
		dc.b 0
PassS_03:
		dc.b "RUSPASS03X"
		dc.b 0
PassS_04:
		dc.b "RUSPASS04X"
		dc.b 0
PassS_05:
		dc.b "RUSPASS05X"
		dc.b 0
PassS_06:
		dc.b "RUSPASS06X"
		dc.b 0
PassS_07:
		dc.b "RUSPASS07X"
		dc.b 0
