palette_region:
 dc.w     0,	$8CE,	$6AC,	$48A,	$468,	$246,	$224,	$002	; EARTH
 dc.w     0,	$66E,	$44C,	$22A,	$028,	$006,	$004,	$002	; HARK
 dc.w     0,	$E86,	$C64,	$A42,	$820,	$600,	$400,	$200	; ATREIDES
 dc.w     0,	$6E6,	$4C4,	$2A2,	$080,	$060,	$040,	$020	; ORDOS
 dc.w     0,	$E6C,	$C4A,	$A28,	$806,	$604,	$402,	$202	; SARDAUKAR
 dc.w     0,	$8EE,	$6CE,	$4AC,	$28A,	$068,	$046,	$024	; FREMEN
