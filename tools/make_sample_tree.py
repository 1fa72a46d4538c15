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


def main():
    output = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUTPUT)
    os.makedirs(output, exist_ok=True)
    write_include_asm(output)
    write_build_rom_info(output)
    write_record_placeholders(output)
    print("sample tree written to " + output)


if __name__ == "__main__":
    main()
