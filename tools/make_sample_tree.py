#!/usr/bin/env python3
"""Writes sample-tree/: a small, complete, synthetic build tree for ZOQ's tests and run command.

Every value is made up for the editor: plausible numbers and names, not a playable game. Text
files are Windows-1251 with CR LF line ends, as in a real tree. Run it from anywhere:

    tools/make_sample_tree.py [output folder]

It overwrites the files it writes and leaves other files of the folder alone. Each part of the
tree has one writer function below; add new files as new writers called from main().
"""

import os
import sys

import make_sample_graphics
import make_sample_maps
import make_sample_mentats
import make_sample_regions
import make_sample_screens
import make_sample_songs

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DEFAULT_OUTPUT = os.path.join(ROOT, "sample-tree")

UNIT_RECORD_SIZE = 92
BUILDING_RECORD_SIZE = 102

# The 32 unit types in the game's order: label, record file stem, small icon file (under
# gfx\small_icons\), large picture stem (under gfx\large_icons\).
UNITS = [
    ("_CARRYALL", "carryall", "carryall.smd", "carryall"),
    ("_THOPTER", "thopter", "thopter.smd", "thopter"),
    ("_INFANTRY", "infantry", "infantry.smd", "infantry"),
    ("_TROOPERS", "troopers", "troopers.smd", "troopers"),
    ("_SOLDIER", "soldier", "soldier.smd", "soldier"),
    ("_TROOPER", "trooper", "trooper.smd", "trooper"),
    ("_SABOTEUR", "saboteur", "saboteur.smd", "saboteur"),
    ("_LAUNCHER", "launcher", "launcher.smd", "launcher"),
    ("_DEVIATOR", "deviator", "deviator.smd", "deviator"),
    ("_TANK", "tank", "tank.smd", "tank"),
    ("_HEAVY_TANK", "heavy_tank", "hvy_tank.smd", "heavy_tank"),
    ("_DEVASTATOR", "devastator", "devastat(veh).smd", "devastator"),
    ("_SONIC_TANK", "sonic_tank", "sontank(2).smd", "sonic_tank"),
    ("_TRIKE", "trike", "trike.smd", "trike"),
    ("_RAIDER_TRIKE", "raider_trike", "raider_trike.smd", "raider_trike"),
    ("_QUAD", "quad", "quad.smd", "quad"),
    ("_HARVESTER", "harvester", "harvester.smd", "harvester"),
    ("_MCV", "mcv", "mcv.smd", "mcv"),
    ("_DEATH_HAND", "death_hand", "death_hand.smd", "death_hand"),
    # Projectiles and the frigate never stand in a build menu: they name the launcher's icon.
    ("_ROCKET", "rocket", None, None),
    ("_AROCKET", "arocket", None, None),
    ("_GROCKET", "grocket", None, None),
    ("_MINIROCKET", "minirocket", None, None),
    ("_BULLET", "bullet", None, None),
    ("_SONIC_BLAST", "sonic_blast", None, None),
    ("_SANDWORM", "sandworm", "sandworm.smd", "sandworm"),
    ("_FRIGATE", "frigate", None, None),
    ("_SUPERLAUNCHER", "superlauncher", "superlauncher.smd", "superlauncher"),
    ("_ROCKETQUAD", "rocketquad", "rocketquad.smd", "rocketquad"),
    ("_LASERTANK", "lastertank", "lasertank.smd", "lasertank"),
    ("_HOVERTANK", "hovertank", "hovertank.smd", "hovertank"),
    ("_ORKA", "orka", "orka.smd", "orka"),
]

# The 19 building types in the game's order: label, record file stem, small icon file, large
# picture stem. The two concrete slabs share one icon and one picture.
BUILDINGS = [
    ("SLAB", "slab", "slab.smd", "slab"),
    ("SLABx4", "slabx4", None, None),
    ("PALACE", "palace", "palace.smd", "palace"),
    ("LIGHT_FACTORY", "light_factory", "light_factory.smd", "light_factory"),
    ("HEAVY_FACTORY", "heavy_factory", "heavy_factory.smd", "heavy_factory"),
    ("HI_TECH", "hi-tech", "hi-tech.smd", "hi_tech"),
    ("IX", "ix", "ix.smd", "ix"),
    ("WOR", "wor", "wor.smd", "wor"),
    ("CONST_YARD", "const_yard", "const_yard.smd", "const_yard"),
    ("WINDTRAP", "windtrap", "windtrap.smd", "windtrap"),
    ("BARRACKS", "barracks", "barracks.smd", "barracks"),
    ("STARPORT", "starport", "starport.smd", "starport"),
    ("REFINERY", "refinery", "refinery.smd", "refinery"),
    ("REPAIR", "repair", "repair.smd", "repair"),
    ("WALL", "wall", "wall.smd", "wall"),
    ("TURRET", "turret", "turret.smd", "turret"),
    ("R_TURRET", "r-turret", "r-turret.smd", "r_turret"),
    ("SPICE_SILO", "spice_silo", "spcsilos.smd", "spice_silo"),
    ("OUTPOST", "outpost", "outpost(4).smd", "outpost"),
]

# Labels of the building block animations named by builds_anim (defined in gfx\blk_anims.asm).
BUILDING_ANIMATIONS = ["blkanim_%02d" % i for i in range(60)]


def unit_icon_label(index):
    """Small-icon label of unit `index` (0-based); units without an icon of their own share the
    launcher's."""
    stem = UNITS[index][1] if UNITS[index][2] else "launcher"
    return "icons_" + stem


def unit_picture_label(index):
    stem = UNITS[index][3] or "launcher"
    return "iconl_" + stem


def building_icon_label(index):
    return "icons_" + ("slabx1" if index == 0 else "slabx4" if index == 1 else BUILDINGS[index][1].replace("-", "_"))


def building_picture_label(index):
    return "iconl_" + (BUILDINGS[index][3] or "slab")


def unit_name_label(index, lang):
    return "nm_%s_%s" % (UNITS[index][1], lang)


def building_name_label(index, lang):
    return "nm_%s_%s" % (BUILDINGS[index][1].replace("-", "_"), lang)


def write_text(root, tree_path, lines):
    """Writes lines as a tree text file: Windows-1251, CR LF after every line."""
    path = os.path.join(root, *tree_path.split("\\"))
    os.makedirs(os.path.dirname(path) or root, exist_ok=True)
    with open(path, "wb") as out:
        out.write("".join(line + "\r\n" for line in lines).encode("cp1251"))


def write_bytes(root, tree_path, data):
    path = os.path.join(root, *tree_path.split("\\"))
    os.makedirs(os.path.dirname(path) or root, exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def table(label, comment, rows):
    """A label on a line of its own, then one "dc.l " row per entry (the editor refuses tables
    that start on the label's line)."""
    return ["", "; " + comment, label + ":"] + ["\t\tdc.l " + row for row in rows]


def small_icon_section():
    lines = ["", "; build menu icons (32x24, 4-bit tiles)"]
    # The two slab labels stand one above the other over a single file.
    lines += ["icons_slabx1:\t\t; concrete 1x1", "icons_slabx4:",
              "\t\tincbin\tgfx\\small_icons\\" + BUILDINGS[0][2]]
    for index, building in enumerate(BUILDINGS[2:], start=2):
        lines += [building_icon_label(index) + ":", "\t\tincbin\tgfx\\small_icons\\" + building[2]]
    for index, unit in enumerate(UNITS):
        if unit[2]:
            lines += [unit_icon_label(index) + ":", "\t\tincbin\tgfx\\small_icons\\" + unit[2]]
    return lines


def large_picture_section():
    lines = ["", "; large pictures (96x56) with their palettes"]
    stems = [b[3] for b in BUILDINGS if b[3]] + [u[3] for u in UNITS if u[3]]
    for stem in stems:
        lines += ["iconl_" + stem + ":",
                  "\t\tincbin\tgfx\\large_icons\\" + stem + "_pal.bin",
                  "\t\tincbin\tgfx\\large_icons\\" + stem + ".bin"]
    return lines


def record_section(label, comment, records, folder):
    lines = table(label, comment, [r[0] for r in records])
    lines.append("")
    for record in records:
        lines.append("%s:\t\tincbin\t%s\\%s.bin" % (record[0], folder, record[1]))
    return lines


def include_asm_lines():
    lines = [
        "; ---------------------------------------------------------------------------",
        "; ZOQ sample tree: the main ROM build script.",
        "; Synthetic data made for the editor's tests; not a playable game.",
        "; ---------------------------------------------------------------------------",
        "",
        "\t\tinclude\tbuild_rom_info.asm",
        "",
        "\t\teven",
    ]
    lines += table("bmenubuild_ico", "build menu icons of the buildings",
                   [building_icon_label(i) for i in range(len(BUILDINGS))])
    lines += table("bmenuunits_ico", "build menu icons of the units",
                   [unit_icon_label(i) for i in range(len(UNITS))])
    lines += table("icons_struc_lg", "large pictures of the buildings",
                   [building_picture_label(i) for i in range(len(BUILDINGS))])
    lines += table("icons_units_lg", "large pictures of the units",
                   [unit_picture_label(i) for i in range(len(UNITS))])
    lines += small_icon_section()
    lines += large_picture_section()
    lines += record_section("unit_types", "unit records (92 bytes each)", UNITS, "units")
    lines += table("unit_names_eng", "unit names, English",
                   [unit_name_label(i, "eng") for i in range(len(UNITS))])
    lines += table("unit_names_rus", "имена юнитов, русские",
                   [unit_name_label(i, "rus") for i in range(len(UNITS))])
    lines += record_section("builds_types", "building records (102 bytes each)", BUILDINGS,
                            "buildings")
    lines += table("buildings_names_eng", "building names, English",
                   [building_name_label(i, "eng") for i in range(len(BUILDINGS))])
    lines += table("buildings_names_rus", "имена зданий, русские",
                   [building_name_label(i, "rus") for i in range(len(BUILDINGS))])
    lines += table("builds_anim", "building animations", BUILDING_ANIMATIONS)
    lines += ["", "\t\teven", "; end of include.asm"]
    return lines


def has_table_on_label_line(data):
    """The editor's start-up check: a label and its dc directive on one line."""
    return any(p in data for p in (b"_lg:\td", b"ico:\td", b"pes:\td"))


def write_include_asm(root):
    lines = include_asm_lines()
    write_text(root, "include.asm", lines)
    assert not has_table_on_label_line("\r\n".join(lines).encode("cp1251"))


# Build options: (key, value, separator before the comment, comment), in the editor's own layout.
BUILD_OPTIONS = [
    ("EXPANDED_MAP", "0", "\t", "1 = собирать ром с картами 128x128."),
    ("EXT_RES", "0", "\t", "1 = собирать ром с разрешением 480x464."),
    ("NEW_SOUND_DRV", "0", "\t", "0 - оригинальная музыка и движок, 1 - gems 2.8 + новая."),
    None,
    ("TEST_MISSION", "0", " ", "старт с миссии (1-9, 10 finale)"),
    ("SKIP_INTRO", "0", " ", "0 - обычный, 1 - сразу экран выбор дома; 2 - выбор дома, но с "
     "наличием логотипа sega."),
    ("INIT_DIFFICULTY", "1", " ", "сложность по умолчанию (0-3)."),
    None,
    ("TEST_HOUSE", "6", " ", "выбор дома (0-4). 6 - выбор дома вручную в игре."),
    None,
    ("MAP_LOADMODIF", "0", " ", "замена одиночных спайсов на карте."),
    None,
    ("NEW_MOVE_TYPE", "1", " ", "вариант передвижения юнитов по прямой без лишних поворотов."),
    ("ADD_ELECTRO", "0", " ", "дополнительное здание электростанции."),
    ("MIXED_TEAMS", "0", " ", "отключение проверки на тип юнита в команде AI."),
    ("CUST_PALACE", "0", " ", "настройка юнитов из дворца."),
    ("CUST_SPLURGEOLA", "0", " ", "изменение чит кода splurgeola."),
    ("FIX_TIMER", "1", " ", "включать ли перенос таймера в видеопамяти к таблице спрайтов."),
    ("FIX_HOLES", "0", " ", "включить возможность выбора воронок (песочные или земляные) для "
     "новых типов поверхностей."),
    ("FIX_HARVESTER", "0", " ", "включить возможность выбора поведения юнитов (обычно, гора или "
     "стена) для новых типов поверхностей."),
]


def write_build_rom_info(root):
    lines = []
    for option in BUILD_OPTIONS:
        if option is None:
            lines.append("")
        else:
            key, value, separator, comment = option
            lines.append("%-16s= %s%s; %s" % (key, value, separator, comment))
    write_text(root, "build_rom_info.asm", lines)


def write_record_placeholders(root):
    """Zero-filled record files of the right sizes, so every incbin of include.asm names a file."""
    for unit in UNITS:
        write_bytes(root, "units\\%s.bin" % unit[1], bytes(UNIT_RECORD_SIZE))
    for building in BUILDINGS:
        write_bytes(root, "buildings\\%s.bin" % building[1], bytes(BUILDING_RECORD_SIZE))


# ---- Units: record files, names, behaviour numbers, graphics flags, extras ----

# Unit k's sprite configurations start at this entry of sprite_pointers, 12 entries apart.
UNIT_SPRITE_FIRST = 2
UNIT_SPRITE_STRIDE = 12

# Page names of the units in both languages (the names files hold them).
UNIT_NAMES = [
    ("Carryall", "Транспортник"), ("Thopter", "Орнитоптёр"), ("Infantry", "Пехота"),
    ("Troopers", "Штурмовики"), ("Soldier", "Солдат"), ("Trooper", "Штурмовик"),
    ("Saboteur", "Диверсант"), ("Launcher", "Ракетница"), ("Deviator", "Девиатор"),
    ("Tank", "Танк"), ("Siege Tank", "Осадный Танк"), ("Devastator", "Девастатор"),
    ("Sonic Tank", "Звуковой Танк"), ("Trike", "Трицикл"), ("Raider Trike", "Рейдер"),
    ("Quad", "Квадроцикл"), ("Harvester", "Харвестер"), ("MCV", "МСЦ"),
    ("Death Hand", "Рука Смерти"), ("Rocket", "Ракета"), ("ARocket", "Зенитная Ракета"),
    ("GRocket", "Газовая Ракета"), ("Mini Rocket", "Мини Ракета"), ("Bullet", "Пуля"),
    ("Sonic Blast", "Звуковая Волна"), ("Sand Worm", "Песчаный ЧервЬ"),
    ("Frigate", "Фрегат"), ("Super Launcher", "Супер Ракетница"),
    ("Rocket Quad", "Ракетный Квадроцикл"), ("Laser Tank", "Лазерный Танк"),
    ("Hover Tank", "Ховер Танк"), ("Orka", "Орка"),
]

# Houses bits: Harkonnen 1, Atreides 2, Ordos 4, Fremen 8, Sardaukar 16, Mercenary 32.
ALL_HOUSES = 0x3F

# Statistics of each unit, in record order. Prerequisites are building record numbers (1..19).
# Flags name the record's 0/1 fields; commands are 0..13 or None.
UNIT_STATS = [
    # carryall
    dict(hp=100, sight=2, cost=800, time=64, access=4, prereq=[3, 6], prio=10, houses=0x27,
         speed=200, turn=8, move=4, sprite=8, icon=40, ai=None, player=None, behaviour=4,
         flags=["carryall_evacuation", "stay_on_map", "full_cpu"], capture=0),
    # thopter
    dict(hp=100, sight=3, cost=600, time=48, access=6, prereq=[6], prio=11, houses=0x06,
         attack=50, range=3, reload=60, projectile=23, shoot_sound=14, crater=0x12,
         speed=180, turn=10, move=4, sprite=7, icon=41, player=3, ai=11, behaviour=5,
         flags=["attack_air", "stay_on_map"], capture=0),
    # infantry
    dict(hp=50, sight=1, cost=100, time=32, access=0, prereq=[11], prio=1, houses=0x1E,
         attack=3, range=2, reload=45, projectile=23, shoot_sound=3, crater=0,
         speed=5, turn=0, move=0, sprite=3, icon=3, player=3, ai=4, behaviour=1,
         flags=["footed_smash"], capture=128),
    # troopers
    dict(hp=110, sight=2, cost=200, time=40, access=1, prereq=[8], prio=2, houses=0x1D,
         attack=8, range=4, reload=50, projectile=19, shoot_sound=4, crater=3,
         speed=8, turn=0, move=0, sprite=3, icon=4, player=3, ai=4, behaviour=1,
         flags=["unaccurate"], capture=128, degeneration=(6, 128)),
    # soldier
    dict(hp=20, sight=1, cost=60, time=24, access=0, prereq=[11], prio=1, houses=0x1E,
         attack=3, range=2, reload=45, projectile=23, shoot_sound=3, crater=0,
         speed=5, turn=0, move=0, sprite=4, icon=5, player=3, ai=4, behaviour=1, capture=64),
    # trooper
    dict(hp=45, sight=2, cost=100, time=32, access=1, prereq=[8], prio=2, houses=0x1D,
         attack=8, range=4, reload=50, projectile=19, shoot_sound=4, crater=3,
         speed=8, turn=0, move=0, sprite=4, icon=6, player=3, ai=4, behaviour=1, capture=64),
    # saboteur
    dict(hp=10, sight=2, cost=120, time=48, access=7, prereq=[3], prio=3, houses=0x04,
         speed=40, turn=0, move=0, sprite=4, icon=7, player=9, ai=9, behaviour=9,
         flags=["self_destruct", "explode_on_death"], capture=0),
    # launcher
    dict(hp=100, sight=3, cost=450, time=72, access=3, prereq=[5], prio=5, houses=0x3F,
         attack=112, range=9, reload=120, projectile=19, shoot_sound=9, crater=3,
         speed=30, turn=2, move=3, sprite=1, icon=8, player=3, ai=4, behaviour=2,
         flags=["double_shoot", "unaccurate", "bumpy_movement"], capture=0),
    # deviator
    dict(hp=120, sight=3, cost=750, time=80, access=7, prereq=[5, 7], prio=7, houses=0x04,
         attack=0, range=7, reload=180, projectile=21, shoot_sound=9, crater=7,
         speed=30, turn=2, move=1, sprite=1, icon=9, player=3, ai=4, behaviour=2,
         flags=["deviator_resist", "double_shoot", "bumpy_movement"], capture=0),
    # tank
    dict(hp=200, sight=3, cost=300, time=64, access=3, prereq=[5], prio=4, houses=0x3F,
         attack=25, range=4, reload=80, projectile=23, shoot_sound=7, crater=1,
         speed=25, turn=3, move=1, sprite=1, icon=10, player=3, ai=4, behaviour=0,
         flags=["turret_rotates", "footed_smash", "explode_on_death"], capture=0),
    # siege tank
    dict(hp=300, sight=4, cost=600, time=96, access=5, prereq=[5, 7], prio=6, houses=0x3F,
         attack=30, range=5, reload=90, projectile=23, shoot_sound=8, crater=1,
         speed=20, turn=2, move=1, sprite=1, icon=11, player=3, ai=4, behaviour=0,
         flags=["turret_rotates", "footed_smash", "explode_on_death", "double_shoot"],
         capture=0),
    # devastator
    dict(hp=400, sight=4, cost=800, time=104, access=8, prereq=[5, 7], prio=8, houses=0x01,
         attack=40, range=5, reload=80, projectile=23, shoot_sound=8, crater=1,
         speed=10, turn=2, move=1, sprite=1, icon=12, player=3, ai=4, behaviour=3,
         flags=["footed_smash", "explode_on_death", "double_shoot", "self_destruct"],
         capture=0),
    # sonic tank
    dict(hp=110, sight=4, cost=600, time=104, access=7, prereq=[5, 7], prio=8, houses=0x02,
         attack=90, range=8, reload=100, projectile=24, shoot_sound=10, crater=0x0B,
         speed=30, turn=3, move=1, sprite=1, icon=13, player=3, ai=4, behaviour=2,
         flags=["sonic_resist", "footed_smash"], capture=0),
    # trike
    dict(hp=100, sight=2, cost=150, time=40, access=2, prereq=[4], prio=3, houses=0x2B,
         attack=5, range=3, reload=50, projectile=23, shoot_sound=5, crater=0,
         speed=60, turn=5, move=3, sprite=2, icon=14, player=3, ai=11, behaviour=0,
         capture=0),
    # raider trike
    dict(hp=80, sight=2, cost=150, time=40, access=2, prereq=[4], prio=3, houses=0x04,
         attack=5, range=3, reload=45, projectile=23, shoot_sound=5, crater=0,
         speed=75, turn=6, move=3, sprite=2, icon=15, player=3, ai=11, behaviour=0,
         capture=0),
    # quad
    dict(hp=130, sight=2, cost=200, time=48, access=3, prereq=[4], prio=4, houses=0x3F,
         attack=7, range=3, reload=50, projectile=23, shoot_sound=6, crater=0,
         speed=50, turn=4, move=3, sprite=2, icon=16, player=3, ai=11, behaviour=0,
         capture=0),
    # harvester
    dict(hp=150, sight=2, cost=300, time=64, access=1, prereq=[5, 13], prio=2, houses=0x3F,
         speed=20, turn=2, move=2, sprite=9, icon=17, player=5, ai=5, behaviour=6,
         flags=["footed_smash", "carryall_evacuation", "full_cpu"], capture=0),
    # mcv
    dict(hp=150, sight=2, cost=900, time=80, access=4, prereq=[5], prio=9, houses=0x3F,
         speed=20, turn=2, move=1, sprite=1, icon=18, player=12, ai=12, behaviour=7,
         flags=["footed_smash", "carryall_evacuation"], capture=0),
    # death hand
    dict(hp=70, sight=0, cost=0, time=0, access=0, houses=0x01, attack=150, range=0,
         reload=0, projectile=0xFFFF, shoot_sound=11, crater=0x0B, speed=250, turn=0, move=4,
         sprite=2, icon=19, player=None, ai=None, behaviour=8,
         flags=["explode_on_death", "full_cpu"], capture=0),
    # rocket
    dict(hp=70, sight=0, access=0, houses=ALL_HOUSES, attack=75, range=0, reload=0,
         projectile=0xFFFF, shoot_sound=0xFFFF, crater=3, speed=150, turn=0, move=4, sprite=2,
         icon=0, player=None, ai=None, behaviour=8, flags=["unaccurate", "sand_impact"]),
    # arocket
    dict(hp=70, sight=0, access=0, houses=ALL_HOUSES, attack=60, range=0, reload=0,
         projectile=0xFFFF, shoot_sound=0xFFFF, crater=3, speed=180, turn=0, move=4, sprite=2,
         icon=0, player=None, ai=None, behaviour=8, flags=["attack_air"]),
    # grocket
    dict(hp=70, sight=0, access=0, houses=ALL_HOUSES, attack=0, range=0, reload=0,
         projectile=0xFFFF, shoot_sound=0xFFFF, crater=7, speed=150, turn=0, move=4, sprite=2,
         icon=0, player=None, ai=None, behaviour=8, flags=["unaccurate"]),
    # minirocket
    dict(hp=70, sight=0, access=0, houses=ALL_HOUSES, attack=25, range=0, reload=0,
         projectile=0xFFFF, shoot_sound=0xFFFF, crater=0x12, speed=200, turn=0, move=4,
         sprite=2, icon=0, player=None, ai=None, behaviour=8, flags=["sand_impact"]),
    # bullet
    dict(hp=1, sight=0, access=0, houses=ALL_HOUSES, attack=5, range=0, reload=0,
         projectile=0xFFFF, shoot_sound=0xFFFF, crater=0xFFFF, speed=250, turn=0, move=4,
         sprite=0, icon=0, player=None, ai=None, behaviour=8),
    # sonic blast
    dict(hp=1, sight=0, access=0, houses=ALL_HOUSES, attack=60, range=0, reload=0,
         projectile=0xFFFF, shoot_sound=0xFFFF, crater=0x00FF, speed=100, turn=0, move=4,
         sprite=0, icon=0, player=None, ai=None, behaviour=8),
    # sandworm
    dict(hp=1000, sight=5, access=0, houses=0x00, attack=300, range=0, reload=20,
         projectile=0xFFFF, shoot_sound=12, crater=0x0D, speed=35, turn=3, move=5, sprite=6,
         icon=26, player=11, ai=11, behaviour=10, flags=["sonic_resist", "deviator_resist"],
         capture=0),
    # frigate
    dict(hp=1000, sight=0, access=0, houses=ALL_HOUSES, speed=120, turn=0, move=4,
         sprite=8, icon=0, player=None, ai=None, behaviour=11,
         flags=["stay_on_map", "full_cpu"]),
    # superlauncher
    dict(hp=140, sight=4, cost=700, time=96, access=8, prereq=[5, 7], prio=7, houses=0x21,
         attack=150, range=10, reload=150, projectile=22, shoot_sound=9, crater=7,
         speed=25, turn=2, move=1, sprite=1, icon=28, player=3, ai=4, behaviour=2,
         flags=["double_shoot", "unaccurate"], capture=0),
    # rocketquad
    dict(hp=120, sight=3, cost=350, time=56, access=5, prereq=[4, 7], prio=5, houses=0x09,
         attack=45, range=6, reload=90, projectile=22, shoot_sound=9, crater=0x12,
         speed=45, turn=4, move=3, sprite=2, icon=29, player=3, ai=11, behaviour=2,
         flags=["attack_air"], capture=0),
    # lasertank
    dict(hp=250, sight=4, cost=650, time=96, access=7, prereq=[5, 7], prio=7, houses=0x12,
         attack=60, range=6, reload=70, projectile=24, shoot_sound=10, crater=0xFFFF,
         speed=25, turn=3, move=1, sprite=1, icon=30, player=3, ai=4, behaviour=0,
         flags=["turret_rotates", "footed_smash"], capture=0),
    # hovertank
    dict(hp=180, sight=3, cost=500, time=80, access=6, prereq=[5, 7], prio=6, houses=0x24,
         attack=35, range=5, reload=60, projectile=23, shoot_sound=7, crater=1,
         speed=55, turn=5, move=5, sprite=1, icon=31, player=3, ai=11, behaviour=0,
         flags=["turret_rotates"], capture=0),
    # orka
    dict(hp=160, sight=4, cost=900, time=120, access=8, prereq=[6, 7], prio=12, houses=0x03,
         attack=70, range=5, reload=100, projectile=19, shoot_sound=14, crater=3,
         speed=170, turn=8, move=4, sprite=7, icon=32, player=3, ai=11, behaviour=5,
         flags=["stay_on_map", "attack_air"], capture=0),
]

# (byte offset, bit) of every 0/1 field of the record file.
UNIT_FLAG_BITS = {
    "carryall_evacuation": (12, 0), "full_cpu": (12, 3), "attack_air": (12, 4),
    "turret_rotates": (13, 6), "double_shoot": (56, 2), "sand_impact": (56, 3),
    "deviator_resist": (56, 4), "self_destruct": (56, 5), "unaccurate": (56, 6),
    "explode_on_death": (57, 2), "sonic_resist": (57, 3), "bumpy_movement": (57, 4),
    "footed_smash": (57, 5), "stay_on_map": (57, 7),
}


def put_word(data, offset, value):
    data[offset] = (value >> 8) & 0xFF
    data[offset + 1] = value & 0xFF


def command_word(command):
    return 0x00FF if command is None else command


def unit_record_bytes(index):
    """The 92-byte record file of unit `index` (0-based). Bytes the editor does not own hold
    values of their own, so that tests see them kept."""
    stats = UNIT_STATS[index]
    data = bytearray(UNIT_RECORD_SIZE)
    data[0:12] = bytes([0x00, index, 0x00, 0x10, 0x00, 0x00, 0x12, 0x34 + index,
                        0x00, 0x01, 0x00, 0x02])
    data[12] = 0x02                 # bits the editor keeps
    data[13] = 0x01 if stats["move"] in (1, 3) else 0x00
    degeneration = stats.get("degeneration", (0, 0))
    data[14], data[15] = degeneration
    for offset, key in ((16, "hp"), (18, "sight"), (20, "icon"), (22, "cost"), (24, "time"),
                        (26, "access")):
        put_word(data, offset, stats.get(key, 0))
    data[28] = 0x00
    prerequisites = sum(1 << (b - 1) for b in stats.get("prereq", []))
    data[29:32] = prerequisites.to_bytes(3, "big")
    data[32] = stats.get("prio", 0)
    data[33] = 1 if stats.get("access", 0) >= 6 else 0
    data[34:40] = bytes([0, 0, 0, index % 3, 0, 1])
    put_word(data, 40, command_word(stats.get("player")))
    put_word(data, 42, stats.get("capture", 0))
    data[44:50] = bytes([0, 0, 0, 0, 0x00, 0x20 + index])
    data[50] = stats["houses"]
    data[51:56] = bytes([0, 0, 0, 0, index & 1])
    data[56] = 0x01 if stats["move"] == 1 else 0x00
    data[57] = 0x40 if stats["move"] == 4 else 0x00
    for flag in stats.get("flags", []):
        offset, bit = UNIT_FLAG_BITS[flag]
        data[offset] |= 1 << bit
    sight = stats.get("sight", 0)
    put_word(data, 58, min(32, (sight + 1) // 2 * 8))
    put_word(data, 60, 0x0100)
    put_word(data, 62, stats["move"])
    put_word(data, 64, 0)
    put_word(data, 66, stats.get("speed", 0))
    put_word(data, 68, stats.get("turn", 0))
    put_word(data, 70, UNIT_SPRITE_FIRST + UNIT_SPRITE_STRIDE * index)
    put_word(data, 72, 0x0003)
    put_word(data, 74, command_word(stats.get("ai")))
    put_word(data, 76, stats["sprite"])
    put_word(data, 78, 0)
    for offset, key, default in ((80, "reload", 0), (82, "range", 0), (84, "attack", 0),
                                 (86, "crater", 0xFFFF), (88, "projectile", 0xFFFF),
                                 (90, "shoot_sound", 0xFFFF)):
        put_word(data, offset, stats.get(key, default))
    return bytes(data)


def write_unit_records(root):
    for index, unit in enumerate(UNITS):
        write_bytes(root, "units\\%s.bin" % unit[1], unit_record_bytes(index))


def write_unit_names(root):
    """Line k of a names file is the name line of unit k; nothing may stand above the first."""
    for lang, column in (("eng", 0), ("rus", 1)):
        lines = ["%s:\tdc.b\t'%s',0" % (unit_name_label(i, lang), UNIT_NAMES[i][column])
                 for i in range(len(UNITS))]
        lines += ["", "\t\teven"]
        write_text(root, "units\\unit_names_%s.asm" % lang, lines)


def script_id_text(value):
    return "$%02X" % value


def write_unit_script_ids(root):
    """The behaviour numbers, in the layout the editor writes."""
    values = [script_id_text(stats["behaviour"]) for stats in UNIT_STATS]
    lines = ["unit_script_id:"]
    for first, last in ((0, 8), (8, 16), (16, 24), (24, 27)):
        lines.append("\t\tdc.b\t" + ",".join(values[first:last]))
    lines.append("")
    lines += ["\t\tdc.b\t" + value for value in values[27:]]
    write_text(root, "units\\script_id.asm", lines)


# Units whose graphics are left out of the ROM: all but those the sample missions place (their
# record numbers are the game types + 1), so that the unit sprites and the map tile set stay
# within the tile budget.
UNITS_WITH_GFX = {t + 1 for t in make_sample_maps.PLACED_UNIT_TYPES}
UNITS_WITHOUT_GFX = tuple(k for k in range(1, len(UNITS) + 1) if k not in UNITS_WITH_GFX)


def write_unit_gfx_flags(root):
    lines = ["UNIT_%02d_GFX_ENABLE = %d" % (k, 0 if k in UNITS_WITHOUT_GFX else 1)
             for k in range(1, len(UNITS) + 1)]
    write_text(root, "gfx\\sprites_gfx\\4_units_enable_flags.asm", lines)


def extras_block(label, comment, rows):
    """A label on its own line, then one dc row per value: (directive, value, comment)."""
    lines = ["", "; " + comment, label + ":"]
    for directive, value, note in rows:
        lines.append("\t\t%s\t%s" % (directive, value) + ("\t; " + note if note else ""))
    return lines


def units_extras_lines():
    lines = ["; ---------------------------------------------------------------------------",
             "; дополнительные параметры юнитов / extra unit parameters",
             "; ---------------------------------------------------------------------------"]
    yes_no = [("units_return_to_pos", 1, "возврат юнитов с ремонтного завода"),
              ("thopter_attack_units", 1, "орнитоптёр атакует юниты"),
              ("infantry_to_soldier", 1, "пехота -> солдат при 50% hp"),
              ("troopers_to_trooper", 0, "штурмовики -> штурмовик при 50% hp")]
    for label, value, note in yes_no:
        lines += extras_block(label, note, [("dc.b", value, "")])
    groups = [("Fremen troopers", "фримены (отряд)"), ("Fremen trooper", "фримен"),
              ("Sardaukar troopers", "сардукары (отряд)"), ("Sardaukar trooper", "сардукар")]
    fst = {"fst_ranges": (5, 4, 6, 5), "fst_damage": (10, 6, 14, 8),
           "fst_reload": (45, 40, 40, 35), "fst_cost": (250, 120, 300, 150),
           "fst_sight": (3, 2, 3, 2)}
    for label, values in fst.items():
        lines += extras_block(label, label[4:] + " of the special infantry",
                              [("dc.w", v, g[1]) for v, g in zip(values, groups)])
    single = [("saboteur_dmg", "dc.w", 500, "урон диверсанта"),
              ("devastator_explosion_dmg_min", "dc.w", 100, ""),
              ("devastator_explosion_dmg_max", "dc.w", 250, ""),
              ("devastator_explosion_camera_shake", "dc.w", 30, "дрожание камеры"),
              ("devastator_near_explosions_cnt", "dc.w", 6, ""),
              ("devastator_near_explosions_dmg_min", "dc.w", 20, ""),
              ("devastator_near_explosions_dmg_max", "dc.w", 80, ""),
              ("devastator_near_radius_min", "dc.w", 16, ""),
              ("devastator_near_radius_max", "dc.w", 64, ""),
              ("death_hand_target_dist", "dc.w", 48, "разлёт"),
              ("death_hand_dmg", "dc.w", 600, ""),
              ("death_hand_area_dmg", "dc.w", 200, ""),
              ("deviator_timer_idle", "dc.w", 2, ""),
              ("deviator_timer_moving", "dc.w", 3, ""),
              ("deviator_timer_shoot", "dc.w", 5, ""),
              ("deviator_timer_get_dmg", "dc.w", 10, ""),
              ("dest_speed_max", "dc.w", 12, "разлёт пуль"),
              ("worm_eat_cnt", "dc.b", 3, "обед червя"),
              ("orka_attack_units", "dc.b", 1, "")]
    for label, directive, value, note in single:
        lines += extras_block(label, label, [(directive, value, note)])
    lines += ["", "\t\teven"]
    return lines


def write_units_extras(root):
    write_text(root, "units\\units_extras.asm", units_extras_lines())


HOUSE_NOTES = ["харконнены", "атрейдесы", "ордосы", "фримены", "сардукары"]


def house_block(label, comment, values, directive="dc.b"):
    return extras_block(label, comment,
                        [(directive, v, note) for v, note in zip(values, HOUSE_NOTES)])


def house_info_lines():
    lines = ["; ---------------------------------------------------------------------------",
             "; параметры домов / per-house parameters",
             "; ---------------------------------------------------------------------------"]
    lines += house_block("house_weakness", "шанс перекраски девиатором", (40, 30, 20, 60, 10))
    lines += ["\t\teven"]
    lines += house_block("house_frigate_time", "время доставки фрегатом",
                         (900, 800, 700, 1200, 1000), "dc.w")
    lines += house_block("house_decay", "скорость разрушения плит", (2, 3, 3, 1, 2))
    lines += house_block("house_special", "спецоружие дворца", (1, 2, 3, 2, 1))
    lines += house_block("special_recharge", "перезарядка спецоружия",
                         (2400, 2000, 2200, 1800, 2600), "dc.w")
    lines += house_block("lock_time", "блокировка", (60, 60, 60, 60, 60), "dc.w")
    lines += house_block("house_lemonfactor", "дефект заводов", (10, 5, 15, 0, 5))
    lines += ["", "; value on the label line",
              "fremen_quanity:\tdc.b\t4\t; фримены дворца",
              "worms_quanity:\tdc.b\t2\t; черви на карте"]
    lines += house_block("house_select_sound", "звук выбора дома", (1, 2, 3, 4, 255))
    lines += ["", "\t\teven"]
    return lines


def write_house_info(root):
    write_text(root, "misc\\house_info.asm", house_info_lines())


def write_language_info(root):
    """The five language flags, in the layout the Language page writes (English everywhere)."""
    lines = ["RU_DIALOGS = 0\t; текст ментата", "RU_NAMES = 0\t; имена юнитов и зданий",
             "RU_GFX = 0\t; элементы графики", "RU_PASSWORD = 0\t; пароли",
             "RU_SOUND = 0\t; звуки"]
    write_text(root, "language_info.asm", lines)


BUILDING_NAMES = [
    ("Concrete", "Плита"), ("Concrete 2x2", "Плита 2х2"), ("Palace", "Дворец"),
    ("Light Factory", "Легкий Завод"), ("Heavy Factory", "Тяжелый Завод"),
    ("Hi-Tech", "Научный Центр"), ("IX", "Центр Икс"), ("WOR", "Казармы"),
    ("Const Yard", "Стройплощадка"), ("Windtrap", "Ветряк"), ("Barracks", "Барак"),
    ("Starport", "Космопорт"), ("Refinery", "Очистительный Завод"), ("Repair", "Ремзавод"),
    ("Wall", "Стена"), ("Turret", "Башня"), ("R-Turret", "Ракетная Башня"),
    ("Spice Silo", "Хранилище"), ("Outpost", "Радар"),
]


def write_building_names(root):
    for lang, column in (("eng", 0), ("rus", 1)):
        lines = ["%s:\tdc.b\t'%s',0" % (building_name_label(i, lang), BUILDING_NAMES[i][column])
                 for i in range(len(BUILDINGS))]
        lines += ["", "\t\teven"]
        write_text(root, "buildings\\builds_names_%s.asm" % lang, lines)


def write_unit_files(root):
    write_unit_records(root)
    write_unit_names(root)
    write_building_names(root)
    write_unit_script_ids(root)
    write_unit_gfx_flags(root)
    write_units_extras(root)
    write_house_info(root)
    write_language_info(root)
# Statistics of each building, in record order: hit points, sight, icon, cost, build time, access
# level, prerequisite records, menu priority, upgrades, houses (bits 0-5), spice storage, energy
# (negative: produced), flags (captured, fly deck, no concrete, can produce). The footprint and the
# animation are the ones the graphics generator draws for the building.
BUILDING_STATS = [
    (20, 1, 0, 5, 16, 1, [9], 1, 0, 0x3F, 0, 0, (0, 0, 1, 0)),
    (80, 1, 1, 20, 16, 4, [9], 2, 0, 0x3F, 0, 0, (0, 0, 1, 0)),
    (1000, 5, 2, 999, 130, 8, [9, 12], 14, 0, 0x3F, 0, 80, (1, 0, 0, 0)),
    (350, 3, 3, 400, 96, 2, [9, 10, 13], 4, 1, 0x3F, 0, 20, (1, 0, 0, 1)),
    (200, 3, 4, 600, 144, 3, [4, 9, 10, 13], 5, 2, 0x3F, 0, 35, (1, 0, 0, 1)),
    (400, 3, 5, 500, 120, 5, [5, 9, 10], 9, 1, 0x3F, 0, 35, (1, 0, 0, 1)),
    (400, 3, 6, 500, 120, 7, [5, 9, 10, 12], 12, 0, 0x3F, 0, 40, (1, 0, 0, 0)),
    (400, 3, 7, 300, 104, 2, [9, 10], 7, 0, 0x3F, 0, 20, (1, 0, 0, 1)),
    (400, 3, 8, 400, 80, 99, [], 0, 2, 0x3F, 1000, 0, (1, 0, 0, 1)),
    (200, 2, 9, 300, 48, 0, [9], 3, 0, 0x3F, 0, -100, (1, 0, 0, 0)),
    (300, 2, 10, 300, 72, 2, [9, 10, 13], 6, 1, 0x3F, 0, 10, (1, 0, 0, 1)),
    (500, 6, 11, 500, 120, 6, [9, 10, 13], 11, 0, 0x3F, 0, 50, (1, 1, 0, 1)),
    (450, 4, 12, 400, 80, 1, [9, 10], 2, 0, 0x3F, 1000, 30, (1, 0, 0, 0)),
    (200, 3, 13, 700, 80, 5, [5, 9, 10], 10, 0, 0x3F, 0, 20, (1, 0, 0, 0)),
    (70, 0, 14, 50, 40, 4, [9, 10], 8, 0, 0x3F, 0, 0, (0, 0, 1, 0)),
    (200, 5, 15, 125, 64, 5, [9, 10, 19], 13, 0, 0x3F, 0, 10, (1, 0, 1, 0)),
    (200, 7, 16, 250, 96, 6, [9, 10, 19], 15, 0, 0x3F, 0, 20, (1, 0, 1, 0)),
    (150, 2, 17, 150, 48, 2, [9, 13], 3, 0, 0x3F, 1500, 5, (1, 0, 0, 0)),
    (500, 10, 18, 400, 80, 2, [9, 10], 5, 0, 0x3F, 0, 30, (1, 0, 0, 0)),
]

FOOTPRINT_CODES = (0, 3, 5, 6)

# Unit types the repair building repairs (every vehicle, no infantry, aircraft or projectiles).
REPAIRABLE_TYPES = [7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 27, 28, 29, 30]


def building_record_bytes(index):
    """The 102-byte record of building `index` (0-based). The bytes the editor does not use hold
    a pattern, so tests can see that a Save leaves them alone."""
    (hit_points, sight, icon, cost, build_time, access, prerequisites, priority, upgrades, houses,
     spice, energy, flags) = BUILDING_STATS[index]
    stem = BUILDINGS[index][1]
    size = make_sample_graphics.BUILDING_FOOTPRINTS[stem]
    anim = list(make_sample_graphics.BUILDING_FOOTPRINTS).index(stem)
    data = bytearray((index * 13 + i * 5) & 0x7F for i in range(BUILDING_RECORD_SIZE))
    captured, fly_deck, no_concrete, can_produce = flags
    data[13] = captured << 7 | fly_deck << 4 | no_concrete << 3 | can_produce << 1
    for offset, value in ((16, hit_points), (18, sight), (20, icon), (22, cost),
                          (24, build_time), (26, access), (56, spice), (58, energy & 0xFFFF),
                          (60, FOOTPRINT_CODES[size]), (62, anim)):
        data[offset:offset + 2] = value.to_bytes(2, "big")
    mask = 0
    for record in prerequisites:
        mask |= 1 << (record - 1)
    data[29:32] = mask.to_bytes(3, "big")
    data[32] = priority
    data[33] = upgrades
    data[50] = houses
    if BUILDINGS[index][0] == "REPAIR":
        data[52:56] = sum(1 << t for t in REPAIRABLE_TYPES).to_bytes(4, "big")
    return bytes(data)


def write_building_records(root):
    for index, building in enumerate(BUILDINGS):
        write_bytes(root, "buildings\\%s.bin" % building[1], building_record_bytes(index))


# The factory lists of can_build.asm (unit labels), in the file's order.
CAN_BUILD_LISTS = [
    ("can_build_lf", ["_TRIKE", "_RAIDER_TRIKE", "_QUAD", "_ROCKETQUAD"]),
    ("can_build_hf", ["_HARVESTER", "_MCV", "_TANK", "_LAUNCHER", "_HEAVY_TANK", "_HOVERTANK"]),
    ("can_build_hi_tech", ["_CARRYALL", "_THOPTER", "_ORKA"]),
    ("can_build_ix", ["_DEVIATOR", "_SONIC_TANK", "_DEVASTATOR", "_LASERTANK"]),
    ("can_build_wor", ["_TROOPER", "_TROOPERS"]),
    ("can_build_barracks", ["_SOLDIER", "_INFANTRY", "_SABOTEUR"]),
]


def can_build_list(label, units):
    rows = units + ["$ff"] * (16 - len(units))
    return [label + ":"] + ["\t\tdc.b\t" + row for row in rows]


def can_build_lines():
    """can_build.asm in the layout the Buildings page writes."""
    lines = ["; отключение второго машинного завода и казарм для игрока",
             "player_one_factory:\tdc.b 0\t; 1 - только один завод для игрока",
             "player_one_barrack:\tdc.b 1\t; 1 - только одни казармы для игрока",
             "",
             "; какие казармы в меню, если используются одни 0-казармы, 1-wor."]
    for house, value in zip(("hark", "atr", "ord", "frem", "sard"), (1, 0, 1, 0, 1)):
        lines.append("player_barracks_%s:\tdc.b %d" % (house, value))
    lines += ["", "; 1 = ремонт дворца - бесплатно (как в оригинале).", "palace_free_repair:\tdc.b 1",
              "; строить более одного дворца", "palace_no_limit:\tdc.b 0", "", "\t\teven", ""]
    for number, (label, units) in enumerate(CAN_BUILD_LISTS[:5]):
        lines += ([""] if number else []) + can_build_list(label, units)
    lines += ["", "\t\tdcb.b\t32,$FF ; skip cyard and windtrap", ""]
    lines += can_build_list(*CAN_BUILD_LISTS[5])
    lines += ["", "; " + "-" * 75, ""]
    for number, unit in enumerate(UNITS):
        lines.append("%s:\t equ %s" % (unit[0], number if number < 10 else "$%X" % number))
    return lines


def attack_bits(types):
    return "\tdc.l\t%" + "".join("1" if t in types else "0" for t in range(31, -1, -1))


def turret_dmg_lines():
    ground = [t for t in range(32) if t not in (0, 1, 19, 20, 21, 22, 23, 24, 26, 31)]
    return ["; Настройка урона и время перезарядки пушек.", "",
            "r_turret_missile:", "\tdc.w\t60\t; damage", "\tdc.w\t120\t; reload time",
            "r_turret_bullet:", "\tdc.w\t30\t; damage", "\tdc.w\t80\t; reload time",
            "turret_bullet:", "\tdc.w\t40\t; damage", "\tdc.w\t90\t; reload time",
            "turrets_range:", "\tdc.w\t640\t; turret", "\tdc.w\t1152\t; r-turret",
            "; флаг - пушки повреждают здания при попадании (0 - нет).", "dmg_build_flag:",
            "\tdc.w\t0",
            "turret_centered:",
            "\tdc.w\t1\t; дальность стрельбы пушки равная во все стороны (оригинал - 0)",
            "rturret_weapon1:", "\tdc.w\t$14\t; по умолчанию $14\tArocket",
            "rturret_weapon2:", "\tdc.w\t$17\t; по умолчанию $17 Bullet",
            "rturret_switch_range:",
            "\tdc.w\t$300\t; дальность на какой переключается оружие ($300 - 768)",
            "turret_weapon:", "\tdc.w\t$17\t; по умолчанию $17 Bullet",
            "turrets_winlose_flags:",
            "\tdc.w\t0\t; пушки учитываются для флага 'уничтожены все здания' (0 - не учитываются)",
            "; настройка по каким юнитам могут стрелять пушки.",
            "turret_attack_units:", attack_bits(ground),
            "r_turret_attack_units:", attack_bits(ground + [0, 1, 31])]


def starport_stock_lines():
    houses = ("hark", "atr", "ord", "frem", "sard")
    lines = ["starport_max_stock:", "\tdc.w\t12\t; максимум для запаса юнита в старпорте.",
             "startport_add_timer:",
             "\tdc.l\t600\t; скорость пополнения кол-ва юнитов в старпорте (меньше - быстрее).",
             "starport_min_price:\t; минимум % цены"]
    lines += ["\tdc.w\t%d\t; %s" % (v, h) for v, h in zip((70, 60, 80, 75, 90), houses)]
    lines.append("starport_max_price:\t; максимум % цены")
    lines += ["\tdc.w\t%d\t; %s" % (v, h) for v, h in zip((130, 120, 150, 140, 160), houses)]
    return lines


def write_building_rules(root):
    write_text(root, "buildings\\can_build.asm", can_build_lines())
    write_text(root, "buildings\\turret_dmg.asm", turret_dmg_lines())
    write_text(root, "buildings\\starport_stock.asm", starport_stock_lines())


def write_building_files(root):
    write_building_records(root)
    write_building_rules(root)

# ---- Texts: mentat dialogs and passwords of both languages ----

# Greeting labels in file order; mission blocks as house prefix, name and the
# passwords letter.
DIALOG_GREETINGS = [("Hark", "Harkonnen", "Харконнен"), ("Atr", "Atreides", "Атрейдес"),
                    ("Ord", "Ordos", "Ордос"), ("Frem", "Fremen", "Фримен"),
                    ("Sard", "Sardaukar", "Сардаукар")]
DIALOG_BLOCKS = ["Atr", "Ord", "Hark", "Frem", "Sard"]
DIALOG_KINDS = [("", "Briefing", "Инструктаж"), ("Comp", "Victory", "Победа"),
                ("Fail", "Defeat", "Поражение"), ("Advice", "Advice", "Совет")]
PASSWORD_LETTERS = "AOHFS"


def dialog_rows(text):
    """The "dc.b" rows of one text: a long text runs over rows of up to 40 characters."""
    rows = []
    while len(text) > 40:
        cut = text.rfind(" ", 0, 40) + 1
        rows.append("\tdc.b '%s'" % text[:cut])
        text = text[cut:]
    return rows + ["\tdc.b '%s',0" % text]


def dialog_texts(russian):
    """(label, text) of every mentat text of one language, in file order."""
    texts = []
    for prefix, name, name_ru in DIALOG_GREETINGS:
        if russian:
            texts.append((prefix + "Begins", "Дом %s приветствует тебя, командир." % name_ru))
        else:
            texts.append((prefix + "Begins", "House %s greets you, commander." % name))
    for prefix in DIALOG_BLOCKS:
        for mission in range(9):
            for suffix, kind, kind_ru in DIALOG_KINDS:
                if russian:
                    text = "%s миссии %d дома %s." % (kind_ru, mission + 1, prefix)
                else:
                    text = "%s for mission %d of house %s." % (kind, mission + 1, prefix)
                if mission % 3 == 2 and not suffix:
                    text += (" The spice must flow across the open sand, so guard the harvesters"
                             " well!" if not russian else
                             " Пряность должна течь по открытому песку, береги харвестеры!")
                texts.append(("%sM%d%s" % (prefix, mission, suffix), text))
    return texts


def write_dialogs(root):
    """texts\\dialogs_hack.asm and texts\\dialogs_hack_RUS.asm, written by hand in style: some
    texts over several rows, one row ending in "MISSION 10" continued on the next."""
    for russian, name in ((False, "dialogs_hack.asm"), (True, "dialogs_hack_RUS.asm")):
        lines = ["; mentat texts"]
        for label, text in dialog_texts(russian):
            lines.append(label + ":")
            if label == "AtrM8Advice":
                lines += ["\tdc.b 'NEXT COMES MISSION 10'", "\tdc.b ', IF YOU SURVIVE.',0"]
            else:
                lines += dialog_rows(text)
        write_text(root, "texts\\" + name, lines)


def write_passwords(root):
    """texts\\password.asm and texts\\password_rus.asm: one ten-letter password per mission 1..8
    of each house."""
    for russian, name in ((False, "password.asm"), (True, "password_rus.asm")):
        lines = ["; level passwords"]
        for letter in PASSWORD_LETTERS:
            for mission in range(8):
                word = ("%s%sPASS%02d" % ("RU" if russian else "EN", letter, mission)).ljust(10, "X")
                lines += ["Pass%s_0%d:" % (letter, mission), '\t\tdc.b "%s"' % word[:10],
                          "\t\tdc.b 0"]
        write_text(root, "texts\\" + name, lines)


def main():
    output = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUTPUT)
    os.makedirs(output, exist_ok=True)
    write_include_asm(output)
    write_build_rom_info(output)
    write_record_placeholders(output)
    write_unit_files(output)
    write_building_files(output)
    make_sample_maps.main_into(output)
    make_sample_songs.main_into(output)
    write_dialogs(output)
    write_passwords(output)
    make_sample_graphics.write_graphics(output, UNITS, BUILDINGS,
                                        [stats["sprite"] for stats in UNIT_STATS],
                                        UNIT_SPRITE_FIRST, UNIT_SPRITE_STRIDE)
    make_sample_regions.main_into(output)
    make_sample_screens.write_screens(output)
    make_sample_mentats.write_mentats(output)
    print("sample tree written to " + output)


if __name__ == "__main__":
    main()
