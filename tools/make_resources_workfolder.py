#!/usr/bin/python3
"""Makes resources/workfolder: the files the start-up repair writes into a build tree (working
folder ZOQ\\, plugins tree, maps lists, frigate sprite configuration, include.asm) and the
manifest that gives their writing order. Developer tool; its output is committed."""

import math
import os
import random
import shutil
import sys
import zlib

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "workfolder")
FONTS = "/usr/share/fonts/truetype/dejavu"
CRLF = "\r\n"

manifest = []


def seed(*parts):
    """A seed that stays the same from run to run (unlike hash())."""
    return zlib.crc32(repr(parts).encode())


def ansi(text):
    return text.encode("cp1251")


def put(rel, data):
    """Writes one carried file and lists it in the manifest."""
    path = os.path.join(OUT, *rel.split("/"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    manifest.append(rel)


def folder(rel):
    os.makedirs(os.path.join(OUT, *rel.split("/")), exist_ok=True)
    manifest.append(rel + "/")


def lines(rows, final_newline=True):
    text = CRLF.join(rows) + (CRLF if final_newline else "")
    return ansi(text)


# ---- screen element sets -------------------------------------------------------------------

def md_word(r, g, b):
    """Mega Drive colour word from levels 0..7."""
    return (b << 9) | (g << 5) | (r << 1)


def palette(seed):
    rnd = random.Random(seed)
    base = [rnd.randint(2, 7), rnd.randint(1, 6), rnd.randint(0, 4)]
    words = [0]
    for i in range(1, 16):
        t = i / 15.0
        words.append(md_word(*[min(7, int(c * (0.3 + t) + 0.5)) for c in base]))
    return b"".join(w.to_bytes(2, "big") for w in words)


def tiles_from_pixels(pixels, width, height, column_major=False):
    """4-bit tiles from a 2D list of colour indices; row-major tile order, or sprite order."""
    out = bytearray()
    tx_count, ty_count = width // 8, height // 8
    order = ([(tx, ty) for tx in range(tx_count) for ty in range(ty_count)] if column_major
             else [(tx, ty) for ty in range(ty_count) for tx in range(tx_count)])
    for tx, ty in order:
        for y in range(8):
            for x in range(0, 8, 2):
                left = pixels[ty * 8 + y][tx * 8 + x]
                right = pixels[ty * 8 + y][tx * 8 + x + 1]
                out.append((left << 4) | right)
    return bytes(out)


def motif(seed, size=32):
    """A seamless size x size motif of colour indices 1..15, different per seed."""
    rnd = random.Random(seed)
    kind = rnd.randrange(4)
    fx, fy, phase = rnd.randint(1, 2), rnd.randint(1, 2), rnd.random() * math.tau
    px = []
    for y in range(size):
        row = []
        for x in range(size):
            u, v = x / size * math.tau, y / size * math.tau
            if kind == 0:      # dunes
                value = math.sin(u * fx + math.sin(v * fy + phase) * 1.5)
            elif kind == 1:    # ripples
                value = math.cos(math.hypot(x - size / 2, y - size / 2) / size * math.tau * fx)
            elif kind == 2:    # diamonds
                value = math.cos(u * fx) * math.cos(v * fy)
            else:              # rocks
                value = math.sin(u * fx + phase) + math.cos(v * fy - phase) * 0.7
            row.append(max(1, min(15, int((value + 1.7) / 3.4 * 15) + 1)))
        px.append(row)
    return px


def motif_tiles(seed, count=16):
    side = int(math.sqrt(count)) * 8
    return tiles_from_pixels(motif(seed, side), side, side)[: count * 32]


def frame_tiles(seed, count):
    """Animation frame of `count` tiles in one row: a moving light."""
    width = count * 8
    px = [[1 + ((x + y + seed * 3) % 15) for x in range(width)] for y in range(8)]
    return tiles_from_pixels(px, width, 8)


def matrix(width, height, numbering="pattern", border_only=False):
    """Matrix file with all three planes: tile, flags (0), priority (0)."""
    cells = bytearray()
    for y in range(height):
        for x in range(width):
            if numbering == "identity":
                tile = y * width + x + 1
            else:
                tile = 1 + (x % 4) + 4 * (y % 4)
            if border_only and 0 < x < width - 1 and 0 < y < height - 1:
                tile = 0
            cells.append(tile)
    return bytes([width, height]) + bytes(cells) + bytes(width * height) * 2


def element_list(rows):
    return lines(["%s<>%s<>%d<>%d<>%d" % row for row in rows])


SIX = [("15x14", 0, 0), ("15x14", 120, 0), ("10x14", 240, 0),
       ("15x14", 0, 112), ("15x14", 120, 112), ("10x14", 240, 112)]


def six_element_screen(name, stem, pal_files, pal_index, extra_matrices=(), layout=SIX):
    rel = "ZOQ/" + name
    folder(rel)
    used = sorted({m for m, _, _ in layout} | set(extra_matrices))
    for m in used:
        w, h = map(int, m.split("x"))
        put("%s/%s.mtrx" % (rel, m), matrix(w, h))
    rows = []
    for i, (m, x, y) in enumerate(layout, 1):
        rows.append(("%sP%d.smd" % (stem, i), m + ".mtrx", pal_index, x, y))
    put(rel + "/1_ElementsConfigs.txt", element_list(rows))
    for i in range(1, len(layout) + 1):
        put("%s/%sP%d.smd" % (rel, stem, i), motif_tiles(seed(name, i)))
    for k, pal in enumerate(pal_files):
        put("%s/%s" % (rel, pal), palette((name, k).__repr__()))
    return rel


def anim(rel, list_no, frames, tiles, mtrx, x, y, ini_name, ini_values):
    names = ["A%02d%02d.smd" % (list_no, k) for k in range(1, frames + 1)]
    put("%s/%d_AnimConfigs.txt" % (rel, list_no),
        lines(["%s<>%s<>2<>%d<>%d" % (n, mtrx, x, y) for n in names]))
    for k, n in enumerate(names):
        put("%s/%s" % (rel, n), frame_tiles(k, tiles))
    put("%s/%s" % (rel, mtrx), matrix(tiles, 1, "identity"))
    tlscnt, frmcnt, tmin, tmax = ini_values
    put("%s/%s" % (rel, ini_name), lines(["[Anim]", "tlscnt=%d" % tlscnt, "frmcnt=%d" % frmcnt,
                                           "tmin=%d" % tmin, "tmax=%d" % tmax], False))


HOUSES = [("harkonnen", 208, 104), ("atreides", 32, 104), ("ordos", 120, 104),
          ("fremen", 72, 200), ("corrino", 168, 200)]


def herbs():
    rel = "ZOQ/herbs"
    folder(rel)
    emblems = {"harkonnen": "harkonnen", "atreides": "atreides", "ordos": "ordos",
               "fremen": "fremen", "corrino": "sardaukar"}
    layer1 = [("ramka.smd", "ramka.mtrx", 0, 0, 0), ("select_your_house.smd", "selyourhouse.mtrx",
                                                     0, 80, 8)]
    layer1_rus = [("ramka.smd", "ramka.mtrx", 0, 0, 0), ("viberete.smd", "viberete.mtrx", 0, 96, 8),
                  ("viberete2.smd", "viberete2.mtrx", 0, 200, 8)]
    layer2 = []
    for n, (house, x, y) in enumerate(HOUSES, 1):
        layer1.append(("house_%d.smd" % n, "buttons.mtrx", 1, x, y))
        layer1_rus.append(("house_%d_rus.smd" % n, "buttons.mtrx", 1, x, y))
        layer2.append(("%s.smd" % emblems[house], "herb.mtrx", 1 + n % 3, x + 8, y - 72))
    layer2.append(("a_shield.smd", "shield.mtrx", 2, 104, 48))
    layer2.append(("o_shield.smd", "shield.mtrx", 3, 192, 48))
    put(rel + "/1_ElementsConfigs.txt", element_list(layer1))
    put(rel + "/1_ElementsConfigsL2.txt", element_list(layer2))
    put(rel + "/1_ElementsConfigsRus.txt", element_list(layer1_rus))
    put(rel + "/1_ElementsConfigsRusL2.txt", element_list(layer2))
    put(rel + "/2_herbselector.asm", lines([
        "bigcrs_spr_cfg:",
        "\t\tdc.w\t2",
        "\t\tdc.w\t$20,\t$10,\t0,\tspr4x2,\t$E7BC,\t0",
        "\t\tdc.w\t$10,\t$10,\t0,\tspr2x2,\t$E7C0,\t$20",
        "\t\tdc.w\t$20,\t$10,\t0,\tspr4x2,\t$EFBC,\t$30"]))
    put(rel + "/2_HousesSelects.txt", lines(["%s<>1<>%d<>%d" % h for h in HOUSES]))
    tile_files = ["atreides", "a_shield", "fremen", "harkonnen"] + \
        ["house_%d" % n for n in range(1, 6)] + ["house_%d_rus" % n for n in range(1, 6)]
    for name in tile_files + ["ordos", "o_shield", "ramka", "sardaukar", "select_your_house",
                              "viberete", "viberete2"]:
        put("%s/%s.smd" % (rel, name), motif_tiles(seed(name)))
    put(rel + "/hselcurs.smd", cursor_frame_tiles())
    for name, w, h, border in [("buttons", 10, 2, False), ("herb", 8, 8, False),
                               ("ramka", 40, 28, True), ("selyourhouse", 20, 2, False),
                               ("shield", 2, 2, False), ("viberete", 12, 2, False),
                               ("viberete2", 6, 2, False)]:
        put("%s/%s.mtrx" % (rel, name), matrix(w, h, border_only=border))
    for k in range(1, 5):
        put("%s/pal%d.bin" % (rel, k), palette("herbs%d" % k))


def cursor_frame_tiles():
    """The left 32 x 16 piece of the house cursor in sprite tile order: colour 1 lines."""
    px = [[0] * 32 for _ in range(16)]
    for x in range(32):
        px[0][x] = px[1][x] = px[14][x] = px[15][x] = 1
    for y in range(16):
        px[y][0] = px[y][1] = 1
    return tiles_from_pixels(px, 32, 16, column_major=True)


def title():
    rel = "ZOQ/title"
    folder(rel)
    sizes = ["10x14", "12x14", "13x14", "13x6", "14x4", "15x10", "15x14", "3x10", "8x1"]
    for m in sizes:
        w, h = map(int, m.split("x"))
        put("%s/%s.mtrx" % (rel, m), matrix(w, h))
    layer4 = [("L04P1", "15x14", 1, 0, 0), ("L04P2", "13x14", 1, 120, 0),
              ("L04P3", "12x14", 2, 224, 0), ("L04P4", "15x14", 2, 0, 112),
              ("L04P5", "15x10", 3, 120, 112)]
    common5 = [("L05P1", "10x14", 1, 240, 112), ("L05P2", "14x4", 2, 120, 192),
               ("L05P3", "3x10", 3, 216, 112)]
    layer5 = common5 + [("L05P4e", "13x6", 1, 8, 64), ("L05P5e", "8x1", 1, 128, 40),
                        ("L05P6e", "8x1", 1, 128, 56), ("L05P7e", "8x1", 1, 128, 72),
                        ("L05P8e", "8x1", 1, 128, 88)]
    layer5_rus = common5 + [("L05P4", "13x6", 1, 8, 64), ("L05P5", "8x1", 1, 128, 40)]
    layer6 = [("L06P%d" % (i + 1), "10x14", 0, 80 * (i % 4), 112 * (i // 4)) for i in range(8)]
    layer6 += [("L06P9", "13x6", 0, 56, 64), ("L06P10", "14x4", 0, 160, 96)]
    layer7 = [("L07P%d" % (i + 1), m, 0, x, y) for i, (m, x, y) in enumerate(SIX)]
    layer7 += [("L07P7", "3x10", 0, 144, 32), ("L07P8", "3x10", 0, 168, 32),
               ("L07P9", "8x1", 0, 128, 8), ("L07P10", "8x1", 0, 128, 200)]

    def rows(layer):
        return [(t + ".smd", m + ".mtrx", p, x, y) for t, m, p, x, y in layer]
    put(rel + "/1_ElementsConfigs.txt", element_list(rows(layer4)))
    put(rel + "/1_ElementsConfigsL2.txt", element_list(rows(layer5)))
    put(rel + "/1_ElementsConfigsRus.txt", element_list(rows(layer4)))
    put(rel + "/1_ElementsConfigsRusL2.txt", element_list(rows(layer5_rus)))
    put(rel + "/2_ElementsConfigs.txt", element_list(rows(layer6)))
    put(rel + "/2_ElementsConfigsL2.txt", element_list(rows(layer7)))
    for stem in ["intrmain", "titlescr"]:
        for k in range(1, 5):
            put("%s/%s_pal%d.bin" % (rel, stem, k), palette(stem + str(k)))
    names = (["L04P%d" % i for i in range(1, 6)] + ["L05P%d" % i for i in range(1, 6)] +
             ["L06P%d" % i for i in range(1, 11)] + ["L07P%d" % i for i in range(1, 11)] +
             ["L05P%de" % i for i in range(4, 9)])
    for name in names:
        put("%s/%s.smd" % (rel, name), motif_tiles(seed(name)))


def screens():
    six_element_screen("final", "L08", ["finalscr_pal%d.bin" % k for k in range(1, 5)], 0)
    folder("ZOQ/font")
    put("ZOQ/font/font01.smd", font_tiles())
    herbs()
    folder("ZOQ/lose")
    for k in range(1, 5):
        put("ZOQ/lose/1_ElementsConfigsA%d.txt" % k, b"")
    for k in range(1, 5):
        put("ZOQ/lose/lose_pal%d.bin" % k, palette("lose%d" % k))
    rel = six_element_screen("menu", "L10", ["builmenu_pal3.bin", "builmenu_pal4.bin"], 2)
    anim(rel, 1, 4, 8, "8x1.mtrx", 120, 8, "m_anim_1.ini", (8, 4, 7, 27))
    anim(rel, 2, 2, 1, "1x1.mtrx", 176, 24, "m_anim_2.ini", (1, 2, 4, 11))
    anim(rel, 3, 2, 1, "1x1.mtrx", 272, 56, "m_anim_3.ini", (1, 2, 7, 17))
    six_element_screen("options", "L14", ["optsmenu_pal%d.bin" % k for k in range(1, 5)], 0)
    six_element_screen("password", "L16", ["passmenu_pal%d.bin" % k for k in range(1, 5)], 0)
    starport_layout = [("15x14", 0, 0), ("15x14", 120, 0), ("10x14", 240, 0), ("14x14", 0, 112),
                       ("11x14", 112, 112), ("10x14", 200, 112), ("5x14", 280, 112)]
    rel = six_element_screen("starport", "L12", ["starport_pal%d.bin" % k for k in range(1, 5)],
                             2, layout=starport_layout)
    anim(rel, 1, 4, 4, "4x1.mtrx", 264, 128, "s_anim_1.ini", (4, 4, 7, 27))
    anim(rel, 2, 16, 3, "3x1.mtrx", 104, 8, "s_anim_2.ini", (3, 16, 4, 11))
    stats1_layout = SIX[:5] + [("10x10", 240, 112)]
    six_element_screen("stats1", "L22", ["scorescr1_pal1.bin"], 0, layout=stats1_layout)
    six_element_screen("stats2", "L28", ["scorescr2_pal1.bin"], 0)
    six_element_screen("stats3", "L30", ["scorescr3_pal1.bin"], 0)
    title()
    folder("ZOQ/victory")
    for k in range(1, 5):
        put("ZOQ/victory/1_ElementsConfigsA%d.txt" % k, b"")
    for k in range(1, 5):
        put("ZOQ/victory/winpic_pal%d.bin" % k, palette("victory%d" % k))
    folder("ZOQ/temp")


# ---- font ----------------------------------------------------------------------------------

CYRILLIC_TILES = [33, 68, 34, 70, 71, 37, 73, 74, 76, 78, 43, 81, 45, 40, 47, 83, 48, 35, 52,
                  85, 86, 56, 87, 89, 90, 65, 69, 67, 66, 72, 75, 82]


def glyph_for_tiles():
    glyphs = {t: chr(32 + t) for t in range(65)}
    glyphs[32] = "\u00a9"
    for k, t in enumerate(CYRILLIC_TILES):
        glyphs.setdefault(t, chr(0x410 + k))
        if t >= 65:
            glyphs[t] = chr(0x410 + k)
    glyphs[95] = "\u0401"
    return glyphs


def font_tiles():
    """96 glyphs of 8 x 8: body in colour 15 with a colour 13 shadow, drawn from DejaVu Sans Mono
    Bold and cut to one bit per pixel."""
    face = ImageFont.truetype(os.path.join(FONTS, "DejaVuSansMono-Bold.ttf"), 9)
    out = bytearray()
    glyphs = glyph_for_tiles()
    for t in range(96):
        img = Image.new("L", (8, 8), 0)
        ch = glyphs.get(t, " ")
        if ch != " ":
            ImageDraw.Draw(img).text((0, -2), ch, font=face, fill=255)
        body = [[img.getpixel((x, y)) >= 110 for x in range(8)] for y in range(8)]
        px = [[0] * 8 for _ in range(8)]
        for y in range(8):
            for x in range(8):
                if body[y][x]:
                    px[y][x] = 15
                elif x > 0 and y > 0 and body[y - 1][x - 1]:
                    px[y][x] = 13
        out += tiles_from_pixels(px, 8, 8)
    assert len(out) == 3072
    return bytes(out)


# ---- map templates, tile budgets -----------------------------------------------------------

SAND, SPICE, THICK, EARTH = 127, 191, 207, 143
TEMPLATES = [
    ("sand", [SAND] * 25),
    ("spice field", [SPICE] * 25),
    ("thick spice", [SPICE, SPICE, SPICE, SPICE, SPICE] + [SPICE, THICK, THICK, THICK, SPICE] * 3
     + [SPICE] * 5),
    ("earth", [EARTH] * 25),
    ("spice spot", [0, SPICE, SPICE, SPICE, 0] + [SPICE, SPICE, THICK, SPICE, SPICE] * 3
     + [0, SPICE, SPICE, SPICE, 0]),
    ("earth cross", [0, 0, EARTH, 0, 0] * 2 + [EARTH] * 5 + [0, 0, EARTH, 0, 0] * 2),
    ("sand ring", [SAND] * 5 + [SAND, 0, 0, 0, SAND] * 3 + [SAND] * 5),
    ("earth line", [0] * 10 + [EARTH] * 5 + [0] * 10),
    ("single spice", [0] * 12 + [THICK] + [0] * 12),
]
COLOURS = {0: (255, 255, 255), SAND: (220, 180, 100), SPICE: (215, 110, 40),
           THICK: (160, 60, 20), EARTH: (120, 90, 60)}


def templates():
    folder("ZOQ/mapeditor")
    for n, (name, blocks) in enumerate(TEMPLATES, 1):
        assert len(blocks) == 25
        rows = ["[SHABLON]", "ico=ico%d" % n, "name=" + name]
        rows += ["block%d=%d" % (k, b) for k, b in enumerate(blocks, 1)]
        put("ZOQ/mapeditor/%d.ini" % n, lines(rows))
        icon = Image.new("RGB", (16, 16), (255, 255, 255))
        d = ImageDraw.Draw(icon)
        for k, b in enumerate(blocks):
            x, y = 1 + (k % 5) * 3, 1 + (k // 5) * 3
            d.rectangle([x, y, x + 2, y + 2], fill=COLOURS[b])
        d.rectangle([0, 0, 15, 15], outline=(40, 40, 40))
        path = os.path.join(OUT, "ZOQ", "mapeditor", "ico%d" % n)
        icon.save(path, format="PNG", optimize=True)
        manifest.append("ZOQ/mapeditor/ico%d" % n)


def tyles_limit():
    data = lines(["[LIMITS]", "Herbs=638", "Title=896", "Final=387", "BuildMenu=988",
                  "Starport=988", "Options=723", "Password=331", "Victory=495", "Loose=1084",
                  "Statistic1=398", "Statistic2=328", "Statistic3=324"], False)
    assert len(data) == 170
    put("ZOQ/TylesLimit.ini", data)


# ---- GEMS test kit -------------------------------------------------------------------------

def test_kit():
    folder("ZOQ/gemstest")
    folder("ZOQ/gemstest/My")
    folder("ZOQ/gemstest/My/000")
    for name in ["Player.asm", "GEMS.asm", "Z80.ASM"]:
        with open(os.path.join(ROOT, "tools", "workfolder_sources", name), "rb") as f:
            put("ZOQ/gemstest/" + name, f.read())
    put("ZOQ/gemstest/player.cfg", lines(["sequence 'My\\000\\000.cfg'"]))


# ---- tree files ----------------------------------------------------------------------------

def maps_list(prefix):
    houses = [("atr", "a"), ("ord", "o"), ("hrk", "h"), ("srd", "s"), ("frm", "f")]
    rows = []
    for pos, (h, _) in enumerate(houses):
        for k in range(1, 10):
            nn = 9 * pos + k - 1
            rows.append("map_%02d:" % nn)
            sep = " " if nn == 21 else "\t"
            rows.append(" incbin%s%smaps\\%s\\map_%02d.bin" % (sep, prefix, h, nn + 1))
        rows.append("")
    rows.append("")
    for pos, (h, c) in enumerate(houses):
        for k in range(1, 10):
            rows.append("scen%s00%d:" % (c, k))
            rows.append(" incbin\t%smissions\\%s\\scen%s00%d.bin" % (prefix, h, c, k))
        if pos < len(houses) - 1:
            rows.append("")
    return lines(rows)


def frigate_cfg():
    old = [
        "; frigate sprite, the old single configuration (all houses used one picture):",
        ";frig_spr_cfg:",
        ";\t\tdc.w\t0",
        ";\t\tdc.w\t$20,\t$20,\t$FFF0,\tspr4x4,\tfrg_spr,\t$FFF0",
        "; one configuration per house:",
    ]
    body = []
    for n in (2, 3, 4, 1):
        body += ["frig%d_spr_cfg:" % n, "\t\tdc.w\t0",
                 "\t\tdc.w\t$20,\t$20,\t$FFF0,\tspr4x4,\tfrg_%d_spr,\t$FFF0" % n]
    data = lines(old + body)
    pad = 525 - len(data)
    assert pad >= 0, len(data)
    old[0] = old[0][:-1] + " " * pad + ":" if pad else old[0]
    data = lines(old + body)
    assert len(data) == 525, len(data)
    return data


def inert(title_text, option, lines_before=()):
    rows = ["; " + title_text,
            "; Carried by ZOQ as an inert source: it assembles to nothing. Replace this file with",
            "; the plugin's real source to use the option.",
            ""] + list(lines_before) + ["\t\tif %s=1" % option, "\t\tendif"]
    return lines(rows)


def plugins():
    folder("plugins")
    folder("plugins/dvorec")
    put("plugins/dvorec/dvorec.asm", lines([
        "\t\tdc.b\t$00,$03,$00,$03,$00,$03,$00,$03 ; дворец атрейдесов, 03-труперы, 1е-ховертанк",
        "\t\tdc.b\t$00,$19,$00,$19,$00,$19,$00,$19 ; дворец фременов, 19-червь, 1d-лазертанк"]))
    put("plugins/dvorec/main_dvorec.asm", inert("Palace forces (units in dvorec.asm).",
                                                "CUST_PALACE"))
    folder("plugins/poloska")
    put("plugins/poloska/id.bin", bytes([7]))
    put("plugins/poloska/main_poloska.asm", inert("Additional power building (id.bin).",
                                                  "ADD_ELECTRO"))
    put("plugins/poloska/poloska.asm", inert("Power bar of the additional power building.",
                                             "ADD_ELECTRO"))
    folder("plugins/splurgeola")
    put("plugins/splurgeola/main_splurgeola.asm", inert("Custom splurgeola cheat value.",
                                                        "CUST_SPLURGEOLA"))
    put("plugins/splurgeola/splurgeola.asm", lines([
        "\t\tdc.l\t$0001E848 ; по умолчанию 125000 кредитов, максимальное значение - 255995 в hex "
        "03E7FB, дальше счётчик ломается"]))
    folder("plugins/teams")
    put("plugins/teams/main_teams.asm", inert("AI teams without the unit type check.",
                                              "MIXED_TEAMS"))
    folder("plugins/unitspath")
    put("plugins/unitspath/main_unitspath.asm", inert("Straight unit movement.", "NEW_MOVE_TYPE"))
    put("plugins/plugins.asm", lines([
        "\t\tinclude plugins\\fixes\\fixes.asm", "",
        "\t\tinclude plugins\\unitspath\\main_unitspath.asm",
        "\t\tinclude plugins\\poloska\\main_poloska.asm",
        "\t\tinclude plugins\\dvorec\\main_dvorec.asm",
        "\t\tinclude plugins\\teams\\main_teams.asm",
        "\t\tinclude plugins\\splurgeola\\main_splurgeola.asm"]))
    folder("plugins/fixes")
    fixes = [
        "; Harvester spawn on new block types.",
        "; Carried by ZOQ as an inert source: the option blocks assemble to nothing.",
        "\t\tif FIX_HARVESTER=1", "\t\tendif",
        "; Bullet holes on new block types.",
        "\t\tif FIX_HOLES=1", "\t\tendif",
        "", "surfaces_bullet_types:", "\t\tinclude plugins\\fixes\\shtt.asm", "\t\teven",
        "; -------------------------------------------------", "",
        "; Patches of the game's code for the timer, harvester and bullet-holes fixes.",
    ]
    for option in ["FIX_TIMER", "FIX_HARVESTER", "FIX_HOLES"]:
        fixes += ["\t\tif %s=1" % option,
                  "\t\tif EXPANDED_MAP=1", "\t\tendif",
                  "\t\tif EXT_RES=1", "\t\tendif",
                  "\t\tendif"]
    put("plugins/fixes/fixes.asm", lines(fixes))
    put("plugins/fixes/shtt.asm", lines([
        "\t\t; surfaces holes types table", "\t\t; 0 sand, 1 earth", "",
        "\t\t;\t\tsand\t\t\tdune\t\t\tearth\t\t\tmountain\t\tspice_low\t\tslab\t\t\tstruct\t\t\t"
        "bloom\t\t\tnew2\t\t\tnew4",
        "\t\t;\t\t\t\tearth_part\t\tdune\t\t\tearth\t\t\tmountain_part\tspice_high\t\twall\t\t\t"
        "brkn_wl/sctr\tnew1\t\t\tnew3",
        "\t\tdc.b\t" + ",\t\t".join(["0", "0", "0", "0", "1", "1"] + ["0"] * 14)]))
    put("plugins/fixes/harvesternewsurfaces.asm", b"")


def main():
    if os.path.isdir(OUT):
        shutil.rmtree(OUT)
    os.makedirs(OUT)
    screens()
    templates()
    tyles_limit()
    test_kit()
    put("gfx/sprites_gfx/8_frig_spr_cfg.asm", frigate_cfg())
    data64, data128 = maps_list(""), maps_list("x128\\")
    assert (len(data64), len(data128)) == (3800, 4250), (len(data64), len(data128))
    put("maps_64.asm", data64)
    put("maps_128.asm", data128)
    plugins()
    include = os.path.join(ROOT, "sample-tree", "include.asm")
    if os.path.exists(include):
        with open(include, "rb") as f:
            put("include.asm", f.read())
    else:
        print("warning: sample-tree/include.asm not found; include.asm not carried",
              file=sys.stderr)
    with open(os.path.join(OUT, "manifest.txt"), "w", newline="\n") as f:
        f.write("\n".join(manifest) + "\n")


if __name__ == "__main__":
    main()
