		even
units_spr:
carryall_npath:
		incbin gfx\sprites_gfx\units\carryall_n.smd
carryall_nepath:
		incbin gfx\sprites_gfx\units\carryall_ne.smd
carryall_epath:
		incbin gfx\sprites_gfx\units\carryall_e.smd
thopter_npath:
		incbin gfx\sprites_gfx\units\thopter_n.smd
thopter_nepath:
		incbin gfx\sprites_gfx\units\thopter_ne.smd
thopter_epath:
		incbin gfx\sprites_gfx\units\thopter_e.smd
infantry_0cpath:
		incbin gfx\sprites_gfx\units\infantry_0c.smd
infantry_0bpath:
		incbin gfx\sprites_gfx\units\infantry_0b.smd
infantry_1cpath:
		incbin gfx\sprites_gfx\units\infantry_1c.smd
infantry_1bpath:
		incbin gfx\sprites_gfx\units\infantry_1b.smd
infantry_1apath:
		incbin gfx\sprites_gfx\units\infantry_1a.smd
infantry_2cpath:
		incbin gfx\sprites_gfx\units\infantry_2c.smd
infantry_2bpath:
		incbin gfx\sprites_gfx\units\infantry_2b.smd
troopers_0cpath:
		incbin gfx\sprites_gfx\units\troopers_0c.smd
troopers_0bpath:
		incbin gfx\sprites_gfx\units\troopers_0b.smd
troopers_1cpath:
		incbin gfx\sprites_gfx\units\troopers_1c.smd
troopers_1bpath:
		incbin gfx\sprites_gfx\units\troopers_1b.smd
troopers_1apath:
		incbin gfx\sprites_gfx\units\troopers_1a.smd
troopers_2cpath:
		incbin gfx\sprites_gfx\units\troopers_2c.smd
troopers_2bpath:
		incbin gfx\sprites_gfx\units\troopers_2b.smd
soldier_0cpath:
		incbin gfx\sprites_gfx\units\soldier_0c.smd
soldier_0bpath:
		incbin gfx\sprites_gfx\units\soldier_0b.smd
soldier_1cpath:
		incbin gfx\sprites_gfx\units\soldier_1c.smd
soldier_1bpath:
		incbin gfx\sprites_gfx\units\soldier_1b.smd
soldier_1apath:
		incbin gfx\sprites_gfx\units\soldier_1a.smd
soldier_2cpath:
		incbin gfx\sprites_gfx\units\soldier_2c.smd
soldier_2bpath:
		incbin gfx\sprites_gfx\units\soldier_2b.smd
trooper_0cpath:
		incbin gfx\sprites_gfx\units\trooper_0c.smd
trooper_0bpath:
		incbin gfx\sprites_gfx\units\trooper_0b.smd
trooper_1cpath:
		incbin gfx\sprites_gfx\units\trooper_1c.smd
trooper_1bpath:
		incbin gfx\sprites_gfx\units\trooper_1b.smd
trooper_1apath:
		incbin gfx\sprites_gfx\units\trooper_1a.smd
trooper_2cpath:
		incbin gfx\sprites_gfx\units\trooper_2c.smd
trooper_2bpath:
		incbin gfx\sprites_gfx\units\trooper_2b.smd
saboteur_0cpath:
		incbin gfx\sprites_gfx\units\saboteur_0c.smd
saboteur_0bpath:
		incbin gfx\sprites_gfx\units\saboteur_0b.smd
saboteur_1cpath:
		incbin gfx\sprites_gfx\units\saboteur_1c.smd
saboteur_1bpath:
		incbin gfx\sprites_gfx\units\saboteur_1b.smd
saboteur_1apath:
		incbin gfx\sprites_gfx\units\saboteur_1a.smd
saboteur_2cpath:
		incbin gfx\sprites_gfx\units\saboteur_2c.smd
saboteur_2bpath:
		incbin gfx\sprites_gfx\units\saboteur_2b.smd
launcher_npath:
		incbin gfx\sprites_gfx\units\launcher_n.smd
launcher_nepath:
		incbin gfx\sprites_gfx\units\launcher_ne.smd
launcher_epath:
		incbin gfx\sprites_gfx\units\launcher_e.smd
deviator_npath:
		incbin gfx\sprites_gfx\units\deviator_n.smd
deviator_nepath:
		incbin gfx\sprites_gfx\units\deviator_