; level passwords
PassA_00:
		dc.b "ENAPASS00X"
		dc.b 0
PassA_01:
		dc.b "ENAPASS01X"
		dc.b 0
PassA_02:
		dc.b "ENAPASS02X"
		dc.b 0
PassA_03:
		dc.b "ENAPASS03X"
		dc.b 0
PassA_04:
		dc.b "ENAPASS04X"
		dc.b 0
PassA_05:
		dc.b "ENAPASS05X"
		dc.b 0
PassA_06:
		dc.b "ENAPASS06X"
		dc.b 0
PassA_07:
		dc.b "ENAPASS07X"
		dc.b 0
PassO_00:
		dc.b "ENOPASS00X"
		dc.b 0
PassO_01:
		dc.b "ENOPASS01X"
		dc.b 0
PassO_02:
		dc.b "ENOPASS02X"
		dc.b 0
PassO_03:
		dc.b "ENOPASS03X"
		dc.b 0
PassO_04:
		dc.b "ENOPASS04X"
		dc.b 0
PassO_05:
		dc.b "ENOPASS05X"
		dc.b 0
PassO_06:
		dc.b "ENOPASS06X"
		dc.b 0
PassO_07:
		dc.b "ENOPASS07X"
		dc.b 0
PassH_00:
		dc.b "ENHPASS00X"
		dc.b 0
PassH_01:
		dc.b "ENHPASS01X"
		dc.b 0
PassH_02:
		dc.b "ENHPASS02X"
		dc.b 0
PassH_03:
		dc.b "ENHPASS03X"
		dc.b 0
PassH_04:
		dc.b "ENHPASS04X"
		dc.b 0
PassH_05:
		dc.b "ENHPASS05X"
		dc.b 0
PassH_06:
		dc.b "ENHPASS06X"
		dc.b 0
PassH_07:
		dc.b "ENHPASS07X"
		dc.b 0
PassF_00:
		dc.b "ENFPASS00X"
		dc.b 0
PassF_01:
		dc.b "ENFPASS01X"
		dc.b 0
PassF_02:
		dc.b "ENFPASS02X"
		dc.b 0
PassF_03:
		dc.b "ENFPASS03X"
		dc.b 0
PassF_04:
		dc.b "ENFPASS04X"
		dc.b 0
PassF_05:
		dc.b "ENFPASS05X"
		dc.b 0
PassF_06:
		dc.b "ENFPASS06X"
		dc.b 0
PassF_07:
		dc.b "ENFPASS07X"
		dc.b 0
PassS_00:
		dc.b "ENSPASS00X"
		dc.b 0
PassS_01:
		dc.b "ENSPASS01X"
		dc.b 0
PassS_02:
		dc.b "ENSPASS02X"
		dc.b 0
PassS_03:
		dc.b "ENSPASS03X"
		dc.b 0
PassS_04:
		dc.b "ENSPASS04X"
		dc.b 0
PassS_05:
		dc.b "ENSPASS05X"
		dc.b 0
PassS_06:
		dc.b "ENSPASS06X"
		dc.b 0
PassS_07:
		dc.b "ENSPASS07X"
		dc.b 0
