#!/usr/bin/env python3
"""Writes the graphics of sample-tree/: palettes, the tile set with its 512 metatiles, block types,
radar colours, block numbers and animations, the sprite configuration sources with a sprite for
every unit, the icons and large pictures of every unit and building, and the small configuration
files of the graphics start-up (face positions, intro flags, region colours).

Everything is drawn here by simple code: shapes and textures in 4-bit palette indexes. Called by
make_sample_tree.py; also runs alone:

    tools/make_sample_graphics.py [output folder]

The metatile numbers that the editor and the game treat as fixed mean what they expect:

    0        sand                         type 0
    1..8     concrete slabs (1 = slab)    type $A
    9..24    walls by neighbour mask      type $B   (9 = wall block: a lone post)
    25..40   rubble of walls/structures   type $D
    41..44   spice bloom (41)             type $E
    45..59   craters in sand              type 0
    60..99   dunes                        type 0
    100..126 earth with stones, craters   types 4, 5
    127      sand (also the map border)   type 0
    128..142 sand / earth edges           type 1    (earth on: 128 N, 129 W, 130 E, 131 NE,
                                                     132 S, 133 NW, 134 SE, 135 SW, 136..139 all
                                                     but the NE/NW/SE/SW corner, 140 N and S,
                                                     141 diagonal, 142 all but a sand strip on top)
    143      earth                        type 4
    144..159 earth / mountain edges       type 5    (same shape order as 128..142, then one more)
    160..175 mountain                     types 6, 7
    176..190 sand / spice edges           type 8    (same shape order)
    191      spice                        type 8
    192..206 spice / thick spice edges    type 9    (same shape order)
    207      thick spice                  type 9
    208..223 "zore": pebbled sand         types 2, 3
    224..255 rippled sand                 type 0
    256..  buildings (footprint, row-major), then their second animation frames, then rubble
             and boulders to 511
"""

import math
import os
import struct
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DEFAULT_OUTPUT = os.path.join(ROOT, "sample-tree")

METATILE_COUNT = 512


# --------------------------------------------------------------------------------------------
# Files

def write_text(root, tree_path, lines):
    """A tree text file: Windows-1251, CR LF after every line."""
    path = os.path.join(root, *tree_path.split("\\"))
    os.makedirs(os.path.dirname(path) or root, exist_ok=True)
    with open(path, "wb") as out:
        out.write("".join(line + "\r\n" for line in lines).encode("cp1251"))


def write_bytes(root, tree_path, data):
    path = os.path.join(root, *tree_path.split("\\"))
    os.makedirs(os.path.dirname(path) or root, exist_ok=True)
    with open(path, "wb") as out:
        out.write(bytes(data))


def hx(value, digits=0):
    return "$" + ("%0*X" % (digits, value & 0xFFFF) if digits else "%X" % (value & 0xFFFF))


# --------------------------------------------------------------------------------------------
# Palettes. Colour words are $0BGR with even levels. Indexes 1..6 are the same in every row (the
# sprites use them with the house colours 13..15); 7..12 belong to the palette line.

COMMON = {1: 0x000, 2: 0x222, 3: 0x666, 4: 0xAAA, 5: 0xEEE, 6: 0x6AC}
LINE_COLOURS = [
    {7: 0x48A, 8: 0x268, 9: 0x8CE, 10: 0x26C, 11: 0x04A, 12: 0x028},  # 0 sand and spice
    {7: 0x48A, 8: 0x246, 9: 0x468, 10: 0x224, 11: 0x446, 12: 0x68A},  # 1 earth and rock
    {7: 0x888, 8: 0xCCC, 9: 0x246, 10: 0x26C, 11: 0x028, 12: 0x224},  # 2 concrete; radar
    {7: 0x888, 8: 0xCCC, 9: 0x0CE, 10: 0x0A0, 11: 0xE80, 12: 0x44A},  # 3 buildings
]
HOUSE_COLOURS = {
    "H": (0x00A, 0x00E, 0x66E),  # Harkonnen red
    "A": (0xA00, 0xE40, 0xE88),  # Atreides blue
    "S": (0x826, 0xC4A, 0xE8C),  # Sardaukar violet
    "O": (0x060, 0x0C2, 0x8E8),  # Ordos green
    "F": (0x880, 0xCC2, 0xEE8),  # Fremen teal
}
# Which house's colours each of the rows 1..16 carries.
ROW_HOUSES = "HASO" "HASF" "HFSO" "HAFO"
MOD_PAL2 = (0x080, 0x0A4, 0x6E8)  # colours 13..15 of the "$FE" icon palette


def game_row(row):
    """The 16 colour words of game palette row 1..16."""
    line = LINE_COLOURS[(row - 1) % 4]
    words = [0] * 16
    for i in range(1, 13):
        words[i] = COMMON.get(i, line.get(i, 0))
    words[13:16] = HOUSE_COLOURS[ROW_HOUSES[row - 1]]
    return words


def write_palettes(root):
    lines = []
    for label, first in (("game_palette", 1), ("game_palette2", 5), ("game_palette3", 9),
                         ("game_palette4", 13)):
        if first != 1:
            lines.append("")
        lines.append(label + ":")
        for row in range(first, first + 4):
            lines.append(" dc.w\t 0" + "".join(", " + hx(w, 3) for w in game_row(row)[1:]))
    write_text(root, "gfx\\palettes\\gamepal.asm", lines)


# Icon palette types: "1" line 2 (Atreides blue), "0" line 4, "$FE" line 2 with MOD_PAL2,
# "$FF" line 2 with line 3's house colours.
UNIT_ICON_TYPES = ["1", "1", "1", "1", "1", "1", "$FF", "1", "$FE", "1", "1", "$FF", "1", "1",
                   "$FE", "1", "1", "1", "$FF", "1", "1", "1", "1", "1", "1", "1", "1", "$FE",
                   "$FE", "1", "1", "$FE"]
BUILDING_ICON_TYPES = ["0"] * 6 + ["$FE", "$FF"] + ["0"] * 11


def write_icon_palette_types(root, units, buildings):
    lines = ["; build menu icon palettes: 0 = line 4, 1 = line 2, $FE = line 2 with mod_pal2,",
             "; $FF = line 2 with the house colours of line 3", "", "units_ico_pal_type:"]
    lines += ["\t\tdc.b\t%s\t; %s" % (t, u[1]) for t, u in zip(UNIT_ICON_TYPES, units)]
    lines += ["", "builds_ico_pal_type:"]
    lines += ["\t\tdc.b\t%s\t; %s" % (t, b[1]) for t, b in zip(BUILDING_ICON_TYPES, buildings)]
    lines += ["", "\t\teven", "mod_pal2:", "\t\tdc.w\t" + ", ".join(hx(w, 3) for w in MOD_PAL2)]
    write_text(root, "gfx\\palettes\\ico_fact_pal.asm", lines)


def write_ending_palettes(root):
    # The layout the final-screen palette editor writes back, so a save of unchanged sets keeps it.
    lines = []
    for house, comment in zip("HAOFS", ("hark", "atr", "ordos", "frem", "sard")):
        h = HOUSE_COLOURS[house]
        words = [0, 0x000, 0x222, 0x666, 0xAAA, 0xEEE, 0x48A, h[0], h[1], h[2]]
        head = "end_planet_pal:\tdc.w\t" if not lines else "\t\tdc.w\t"
        lines.append(head + ", ".join(hx(w, 3) for w in words) + " ; " + comment)
    write_text(root, "gfx\\palettes\\ending.asm", lines)


# --------------------------------------------------------------------------------------------
# Small raster helpers over 2-D lists of palette indexes.

def canvas(w, h, fill=0):
    return [[fill] * w for _ in range(h)]


def noise(x, y, seed):
    """A fixed pseudo-random value 0..999 of a point."""
    n = (x * 374761393 + y * 668265263 + seed * 2246822519) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return (n ^ (n >> 16)) % 1000


def fill_circle(img, cx, cy, r, index):
    for y in range(len(img)):
        for x in range(len(img[0])):
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                img[y][x] = index


def fill_rect(img, x0, y0, x1, y1, index):
    for y in range(max(0, y0), min(len(img), y1)):
        for x in range(max(0, x0), min(len(img[0]), x1)):
            img[y][x] = index


def outline(img, index=1, background=0):
    """Paints `index` on every background pixel that touches a drawn one."""
    h, w = len(img), len(img[0])
    marks = []
    for y in range(h):
        for x in range(w):
            if img[y][x] != background:
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                nx, ny = x + dx, y + dy
                if 0 <= nx < w and 0 <= ny < h and img[ny][nx] not in (background, index):
                    marks.append((x, y))
                    break
    for x, y in marks:
        img[y][x] = index


# --------------------------------------------------------------------------------------------
# Terrain textures: functions of the map pixel (x, y) and a variant, giving an index of their
# palette line. Textures repeat every 8 pixels so that plain ground shares few tiles.

def sand(x, y, v=0, line=0):
    n = noise(x % 8, y % 8, v % 3)
    if n < 50:
        return 9 if line == 0 else 6
    if n < 110:
        return 8 if line == 0 else 7
    if n < 170:
        return 6
    return 7


def earth(x, y, v=0):
    n = noise(x % 8, y % 8, 10 + v % 3)
    if n < 90:
        return 9
    if n < 140:
        return 10
    if n < 170:
        return 7
    return 8


def spice(x, y, v=0):
    n = noise(x % 8, y % 8, 20 + v % 3)
    if n < 260:
        return 10
    if n < 340:
        return 11
    return sand(x, y, v)


def thick_spice(x, y, v=0):
    n = noise(x % 8, y % 8, 30 + v % 3)
    if n < 350:
        return 11
    if n < 650:
        return 12
    if n < 900:
        return 10
    return 8


# Rock facets of the mountains: seeds repeating every 32 pixels, each with its shade.
ROCK_SEEDS = [(3, 4, 12), (14, 2, 11), (25, 6, 10), (8, 13, 11), (20, 15, 12), (30, 17, 11),
              (4, 23, 10), (13, 26, 12), (24, 27, 11), (17, 9, 10)]


def rock_facet(x, y):
    best = []
    for sx, sy, shade in ROCK_SEEDS:
        dx = min(abs(x - sx), 32 - abs(x - sx))
        dy = min(abs(y - sy), 32 - abs(y - sy))
        best.append((dx * dx + dy * dy, shade, sx, sy))
    best.sort()
    return best[0], best[1]


def facet_at(x, y):
    return rock_facet(x % 32, y % 32)[0][2:]


def mountain(x, y, v=0):
    # Facets of rock with dark cracks between them, rims lit from the top left; the pattern
    # repeats every 32 pixels and a variant shifts it by whole tiles, so mountains share tiles.
    x, y = (x + 8 * (v % 4)) % 32, y % 32
    (d1, shade, sx, sy), (d2, _, _, _) = rock_facet(x, y)
    if d2 - d1 < 5:
        return 2
    here = (sx, sy)
    if facet_at(x - 2, y - 2) != here:
        return 12
    if facet_at(x + 2, y + 2) != here:
        return 10
    if noise(x % 8, y % 8, 40) < 70:
        return 10
    return 11 if shade != 10 else 10


# Transition shapes 0..14 (and 15 for the mountain set): True where the inner ground lies.
def edge_mask(shape, x, y, phase):
    wave = 2.5 * math.sin((x + y) / 4.0 + phase)
    cx, cy = x - 15.5, y - 15.5
    if shape == 0:
        return y < 12 + wave               # N
    if shape == 1:
        return x < 12 + wave               # W
    if shape == 2:
        return x > 19 + wave               # E
    if shape == 3:
        return (x - 31) ** 2 + y ** 2 < (20 + wave) ** 2        # NE outer corner
    if shape == 4:
        return y > 19 + wave               # S
    if shape == 5:
        return x ** 2 + y ** 2 < (20 + wave) ** 2               # NW
    if shape == 6:
        return (x - 31) ** 2 + (y - 31) ** 2 < (20 + wave) ** 2  # SE
    if shape == 7:
        return x ** 2 + (y - 31) ** 2 < (20 + wave) ** 2        # SW
    if shape == 8:
        return not ((x - 31) ** 2 + y ** 2 < (14 + wave) ** 2)   # all but NE
    if shape == 9:
        return not (x ** 2 + y ** 2 < (14 + wave) ** 2)
    if shape == 10:
        return not ((x - 31) ** 2 + (y - 31) ** 2 < (14 + wave) ** 2)
    if shape == 11:
        return not (x ** 2 + (y - 31) ** 2 < (14 + wave) ** 2)
    if shape == 12:
        return y < 9 + wave or y > 22 + wave                     # N and S
    if shape == 13:
        return cx + cy < wave                                    # diagonal
    if shape == 14:
        return y > 7 + wave                                      # all but a strip on top
    return cx * cx + cy * cy < (11 + wave) ** 2                  # a patch in the middle


# --------------------------------------------------------------------------------------------
# Metatiles: a 32 x 32 index picture and a palette line per 8 x 8 cell.

class Metatile:
    def __init__(self, line=0, block_type=0, radar=6):
        self.px = canvas(32, 32)
        self.lines = [line] * 16
        self.priority = [0] * 16
        self.block_type = block_type
        self.radar = radar

    def paint(self, texture, variant=0, mask=None, line_for_cell=None):
        for y in range(32):
            for x in range(32):
                if mask is None or mask(x, y):
                    self.px[y][x] = texture(x, y, variant)
        if line_for_cell is not None:
            self.lines = [line_for_cell] * 16


def plain(texture, line, block_type, radar, variant=0):
    m = Metatile(line, block_type, radar)
    m.paint(texture, variant)
    return m


def transition(outer, inner, shape, line, block_type, radar, phase):
    """Outer ground with inner ground where the shape's mask says."""
    m = Metatile(line, block_type, radar)
    m.paint(outer, shape)
    m.paint(inner, shape, lambda x, y: edge_mask(shape, x, y, phase))
    return m


def sand_on_line1(x, y, v=0):
    return sand(x, y, v, line=1)


def dune(variant):
    m = Metatile(0, 0, 6)
    m.paint(sand, variant)
    angle = (variant % 8) * math.pi / 8
    offset = (variant // 8) * 6 - 12
    for y in range(32):
        for x in range(32):
            # Distance across the ridge line: the lit slope above, the shadow below.
            d = (x - 15.5) * math.sin(angle) - (y - 15.5) * math.cos(angle) - offset
            d += 2 * math.sin((x + y) / 6.0 + variant)
            if 0 <= d < 4:
                m.px[y][x] = 9
            elif -5 < d < 0:
                m.px[y][x] = 8
            elif -7 < d <= -5 and noise(x, y, variant) < 500:
                m.px[y][x] = 8
    return m


def crater(variant, on_earth=False):
    line = 1 if on_earth else 0
    m = Metatile(line, 4 if on_earth else 0, 9 if on_earth else 6)
    m.paint(earth if on_earth else sand, variant)
    cx = 12 + (variant * 7) % 9
    cy = 12 + (variant * 5) % 9
    r = 5 + variant % 4
    for y in range(32):
        for x in range(32):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if d < r - 1.5:
                m.px[y][x] = 2 if d < r / 2.5 else (10 if on_earth else 8)
            elif d < r:
                m.px[y][x] = 9 if not on_earth else 12
    return m


def stones(variant, base, line, block_type, radar, colours):
    m = Metatile(line, block_type, radar)
    m.paint(base, variant)
    for k in range(3 + variant % 4):
        cx = 4 + noise(k, variant, 50) % 24
        cy = 4 + noise(variant, k, 51) % 24
        r = 1.5 + (noise(k, k, variant) % 30) / 10.0
        fill_circle(m.px, cx, cy, r, colours[0])
        fill_circle(m.px, cx - 0.6, cy - 0.6, r * 0.5, colours[1])
    return m


def slab(variant):
    m = Metatile(2, 0xA, 7)
    for y in range(32):
        for x in range(32):
            edge = x % 16 in (0, 15) or y % 16 in (0, 15)
            m.px[y][x] = 3 if edge else (8 if x % 16 == 1 or y % 16 == 1 else 7)
    for k in range(variant):
        # Cracks of older slabs.
        x, y = 4 + 3 * k, 6 + 2 * k
        for step in range(8):
            if 0 <= x < 32 and 0 <= y < 32:
                m.px[y][x] = 2
            x += 1
            y += (noise(k, step, variant) % 3) - 1
    return m


def wall(mask):
    """Wall piece joining its neighbours: bit 1 N, 2 E, 4 S, 8 W."""
    m = Metatile(2, 0xB, 4)
    arms = [(mask & 1, (11, 0, 21, 16)), (mask & 2, (16, 11, 32, 21)),
            (mask & 4, (11, 16, 21, 32)), (mask & 8, (0, 11, 16, 21))]
    fill_rect(m.px, 9, 9, 23, 23, 4)
    for on, (x0, y0, x1, y1) in arms:
        if on:
            fill_rect(m.px, x0, y0, x1, y1, 4)
    for y in range(32):
        for x in range(32):
            if m.px[y][x] == 4 and ((x + 2 * y) % 10 == 0 or y % 6 == 0):
                m.px[y][x] = 3
    outline(m.px, 2, 0)
    # Packed ground around the wall (line 2 has no sand colours).
    for y in range(32):
        for x in range(32):
            if m.px[y][x] == 0:
                m.px[y][x] = 6 if noise(x % 8, y % 8, 60) > 90 else 3
    return m


def rubble(variant):
    m = Metatile(2, 0xD, 3)
    for y in range(32):
        for x in range(32):
            m.px[y][x] = 6 if noise(x % 8, y % 8, 61) > 60 else 3
    for k in range(7 + variant % 5):
        cx = 3 + noise(k, variant, 70) % 26
        cy = 3 + noise(variant, k, 71) % 26
        w = 2 + noise(k, k, 72 + variant) % 5
        fill_rect(m.px, cx, cy, cx + w, cy + 2 + k % 3, (2, 3, 4, 7)[k % 4])
    return m


def bloom(variant):
    m = Metatile(0, 0xE, 10)
    m.paint(sand, variant)
    r = 7 + variant
    fill_circle(m.px, 16, 16, r + 2, 10)
    fill_circle(m.px, 16, 16, r, 11)
    fill_circle(m.px, 15, 15, r / 2, 12)
    for k in range(8):
        a = k * math.pi / 4 + variant
        x, y = int(16 + math.cos(a) * (r + 5)), int(16 + math.sin(a) * (r + 5))
        fill_circle(m.px, x, y, 1.5, 10)
    return m


def ripples(variant):
    m = Metatile(0, 0, 6)
    m.paint(sand, variant)
    for y in range(32):
        for x in range(32):
            if (y + int(2 * math.sin((x + variant * 3) / 5.0)) + variant) % 7 == 0:
                m.px[y][x] = 8 if variant % 2 else 9
    return m


# --------------------------------------------------------------------------------------------
# Buildings, drawn whole over their footprint in line 3 (buildings) and cut into metatiles.
# Line 3: 7 concrete, 8 light concrete, 9 yellow light, 10 green light, 11 glass, 12 roof;
# 13..15 the house colours.

# (record stem, footprint code 0 1x1, 1 2x2, 2 3x2, 3 3x3); None: drawn with slab or wall blocks.
FOOTPRINT_SIZES = {0: (1, 1), 1: (2, 2), 2: (3, 2), 3: (3, 3)}
BUILDING_FOOTPRINTS = {
    "slab": 0, "slabx4": 1, "palace": 3, "light_factory": 1, "heavy_factory": 2, "hi-tech": 2,
    "ix": 1, "wor": 1, "const_yard": 1, "windtrap": 1, "barracks": 1, "starport": 3,
    "refinery": 2, "repair": 2, "wall": 0, "turret": 0, "r-turret": 0, "spice_silo": 1,
    "outpost": 1,
}
DRAWN_BUILDINGS = [s for s in BUILDING_FOOTPRINTS if s not in ("slab", "slabx4", "wall")]


def foundation(img):
    h, w = len(img), len(img[0])
    for y in range(h):
        for x in range(w):
            img[y][x] = 3 if x % 16 in (0, 15) or y % 16 in (0, 15) else 7


def block(img, x0, y0, x1, y1, roof=4):
    """A raised box: lit top and left edges, shadowed bottom and right ones."""
    fill_rect(img, x0, y0, x1, y1, roof)
    fill_rect(img, x0, y0, x1, y0 + 2, 5)
    fill_rect(img, x0, y0, x0 + 2, y1, 5)
    fill_rect(img, x0, y1 - 2, x1, y1, 2)
    fill_rect(img, x1 - 2, y0 + 2, x1, y1, 2)
    fill_rect(img, x1, y0 + 3, x1 + 2, y1 + 2, 1)   # cast shadow
    fill_rect(img, x0 + 3, y1, x1 + 2, y1 + 2, 1)


def house_band(img, x0, y0, x1, y1):
    fill_rect(img, x0, y0, x1, y1, 14)
    fill_rect(img, x0, y1 - 1, x1, y1, 13)
    fill_rect(img, x0, y0, x1, y0 + 1, 15)


def lights(img, points, frame):
    for k, (x, y) in enumerate(points):
        fill_rect(img, x, y, x + 2, y + 2, 9 if (k + frame) % 2 == 0 else 10)


def dome(img, cx, cy, r, colour=4):
    fill_circle(img, cx + 1, cy + 2, r, 1)
    fill_circle(img, cx, cy, r, colour)
    fill_circle(img, cx - r / 3, cy - r / 3, r / 3, 5)


def fan(img, cx, cy, r, frame):
    fill_circle(img, cx, cy, r + 1, 2)
    fill_circle(img, cx, cy, r, 3)
    for k in range(3):
        a = k * 2 * math.pi / 3 + frame * math.pi / 6
        for t in range(int(r)):
            x, y = int(cx + math.cos(a) * t), int(cy + math.sin(a) * t)
            fill_rect(img, x, y, x + 2, y + 2, 5)
    fill_circle(img, cx, cy, 2, 2)


def draw_building(stem, frame):
    w, h = FOOTPRINT_SIZES[BUILDING_FOOTPRINTS[stem]]
    W, H = 32 * w, 32 * h
    img = canvas(W, H)
    foundation(img)
    if stem == "palace":
        block(img, 6, 10, 90, 88)
        dome(img, 48, 44, 20, 4)
        dome(img, 20, 24, 8, 12)
        dome(img, 76, 24, 8, 12)
        house_band(img, 8, 72, 88, 80)
        fill_rect(img, 42, 76, 54, 88, 2)
        lights(img, [(16, 60), (78, 60), (46, 18)], frame)
    elif stem in ("light_factory", "heavy_factory"):
        block(img, 4, 6, W - 6, H - 14, 12)
        for x in range(8, W - 10, 6):
            fill_rect(img, x, 10, x + 3, H - 18, 2)        # roof ribs
        house_band(img, 4, H - 14, W - 6, H - 8)
        fill_rect(img, W // 2 - 8, H - 12, W // 2 + 8, H - 2, 2)   # gate
        lights(img, [(8, H - 6), (W - 12, H - 6)], frame)
        if stem == "heavy_factory":
            fill_circle(img, W - 18, 16, 6, 3)
            fill_circle(img, W - 18, 16, 3, 1)                # chimney
    elif stem == "hi-tech":
        block(img, 4, 8, W - 6, H - 10, 4)
        fill_rect(img, 10, 14, W - 12, 26, 11)               # glass roof
        house_band(img, 4, H - 10, W - 6, H - 4)
        dome(img, W - 22, 40, 8, 11)
        lights(img, [(12, 40), (24, 40), (36, 40)], frame)
    elif stem in ("ix", "wor", "barracks", "const_yard", "outpost"):
        block(img, 4, 6, W - 6, H - 8, 12 if stem in ("wor", "barracks") else 4)
        house_band(img, 4, H - 18, W - 6, H - 12)
        if stem == "ix":
            dome(img, 32, 26, 12, 11)
        elif stem == "wor":
            for k in range(3):
                fill_rect(img, 10 + 16 * k, 12, 18 + 16 * k, 36, 3)
        elif stem == "barracks":
            for y in range(12, 40, 8):
                fill_rect(img, 10, y, W - 12, y + 4, 3)
        elif stem == "const_yard":
            fill_rect(img, 10, 12, 30, 38, 8)
            fill_rect(img, 34, 12, 54, 24, 11)
            fill_rect(img, 30 + frame * 4, 28, 34 + frame * 4, 44, 9)   # crane
        else:
            # Radar dish turning.
            fill_circle(img, 32, 26, 13, 3)
            a = frame * math.pi / 3 + 0.4
            for t in range(-12, 13):
                x, y = int(32 + math.cos(a) * t), int(26 + math.sin(a) * t)
                fill_rect(img, x, y, x + 2, y + 2, 5)
            fill_circle(img, 32, 26, 3, 13)
        lights(img, [(10, H - 7), (W - 14, H - 7)], frame)
    elif stem == "windtrap":
        block(img, 4, 20, W - 6, H - 6, 4)
        fan(img, 32, 18, 14, frame)
        house_band(img, 4, H - 18, W - 6, H - 12)
        lights(img, [(10, 48), (50, 48)], frame)
    elif stem == "starport":
        block(img, 4, 4, W - 6, H - 6, 4)
        fill_circle(img, 48, 46, 30, 3)
        fill_circle(img, 48, 46, 26, 7)
        fill_rect(img, 36, 34, 40, 58, 5)
        fill_rect(img, 56, 34, 60, 58, 5)
        fill_rect(img, 40, 44, 56, 48, 5)                    # landing "H"
        house_band(img, 6, 82, W - 8, 88)
        lights(img, [(14, 14), (78, 14), (14, 74), (78, 74)], frame)
    elif stem == "refinery":
        block(img, 4, 6, 60, H - 8, 12)
        house_band(img, 4, H - 18, 60, H - 12)
        for k in range(2):
            fill_circle(img, 76, 18 + 28 * k, 11, 2)
            fill_circle(img, 75, 17 + 28 * k, 9, 8)
            fill_circle(img, 75, 17 + 28 * k, 4, 6 if frame else 3)   # spice in the tanks
        lights(img, [(10, 12), (50, 12)], frame)
    elif stem == "repair":
        block(img, 4, 6, W - 6, H - 8, 4)
        fill_rect(img, 14, 14, W - 16, H - 18, 2)            # bay
        fill_rect(img, 20 + 8 * frame, 22, 28 + 8 * frame, 40, 9)   # crane arm
        house_band(img, 4, H - 18, W - 6, H - 12)
    elif stem == "spice_silo":
        for k, (cx, cy) in enumerate(((18, 18), (46, 18), (18, 46), (46, 46))):
            fill_circle(img, cx + 1, cy + 2, 12, 1)
            fill_circle(img, cx, cy, 12, 8)
            fill_circle(img, cx, cy, 9, 7)
            fill_circle(img, cx - 3, cy - 3, 3, 5)
            fill_circle(img, cx, cy, 4, 13 if (k + frame) % 2 else 14)
    elif stem in ("turret", "r-turret"):
        fill_circle(img, 17, 18, 11, 1)
        fill_circle(img, 16, 16, 11, 3)
        fill_circle(img, 16, 16, 8, 14)
        fill_circle(img, 14, 14, 3, 15)
        if stem == "turret":
            fill_rect(img, 15, 1 + frame, 18, 12, 2)         # gun barrel
        else:
            fill_rect(img, 10, 4 + frame, 14, 12, 5)
            fill_rect(img, 18, 4 + frame, 22, 12, 5)          # rocket tubes
    return img


# --------------------------------------------------------------------------------------------
# The 512 metatiles and the tile set.

def building_metatiles(frame):
    out = []
    for stem in DRAWN_BUILDINGS:
        img = draw_building(stem, frame)
        w, h = FOOTPRINT_SIZES[BUILDING_FOOTPRINTS[stem]]
        for my in range(h):
            for mx in range(w):
                m = Metatile(3, 0xC, "$FF")
                m.px = [row[32 * mx:32 * mx + 32] for row in img[32 * my:32 * my + 32]]
                # The top row of a building's cells stands in front of units.
                m.priority = [1 if my == 0 and i < 4 else 0 for i in range(16)]
                out.append((stem, m))
    return out


def flipped(m, h, v):
    """The metatile mirrored as a whole: every cell is a mirror of a cell of the original."""
    f = Metatile(0, m.block_type, m.radar)
    f.px = [list(reversed(row)) if h else list(row) for row in (reversed(m.px) if v else m.px)]
    for i in range(16):
        cx, cy = i % 4, i // 4
        j = (3 - cy if v else cy) * 4 + (3 - cx if h else cx)
        f.lines[i], f.priority[i] = m.lines[j], m.priority[j]
    return f


FLIPS = ((0, 0), (1, 0), (0, 1), (1, 1))


def variants(make, count, bases):
    """`count` metatiles from `bases` designs, each shown in its four mirrors."""
    designs = [make(b) for b in range(bases)]
    return [flipped(designs[(k // 4) % bases], *FLIPS[k % 4]) for k in range(count)]


def all_metatiles():
    """The 512 metatiles in number order, and the first metatile of each drawn building."""
    mts = [plain(sand, 0, 0, 6, 1)]
    mts += [slab(v) for v in range(8)]
    mts += [wall(mask) for mask in range(16)]
    mts += variants(rubble, 16, 4)
    mts += variants(bloom, 4, 1)
    mts += variants(crater, 15, 4)
    mts += variants(dune, 40, 10)
    mts += variants(lambda v: stones(v, earth, 1, 4, 9, (10, 12)), 9, 3)
    mts += variants(lambda v: crater(v, on_earth=True), 9, 3)
    mts += variants(lambda v: stones(v + 5, earth, 1, 5, 9, (2, 11)), 9, 3)
    mts.append(plain(sand, 0, 0, 6))                                     # 127
    for shape in range(15):                                              # 128..142
        mts.append(transition(sand_on_line1, earth, shape, 1, 1, 9, 0.5))
    mts.append(plain(earth, 1, 4, 9))                                    # 143
    for shape in range(16):                                              # 144..159
        mts.append(transition(earth, mountain, shape, 1, 5, 12, 1.5))
    for v in range(16):                                                  # 160..175
        mts.append(flipped(plain(mountain, 1, 6 if v < 8 else 7, 12, v % 4), *FLIPS[v // 4]))
    for shape in range(15):                                              # 176..190
        mts.append(transition(sand, spice, shape, 0, 8, 10, 2.5))
    mts.append(plain(spice, 0, 8, 10))                                   # 191
    for shape in range(15):                                              # 192..206
        mts.append(transition(spice, thick_spice, shape, 0, 9, 11, 3.5))
    mts.append(plain(thick_spice, 0, 9, 11))                             # 207
    mts += variants(lambda v: stones(v, sand, 0, 2 if v < 2 else 3, 6, (8, 9)), 16, 4)
    mts += variants(ripples, 32, 4)                                      # 224..255
    assert len(mts) == 256, len(mts)
    first = {}
    for frame in (0, 1):
        for stem, m in building_metatiles(frame):
            first.setdefault((stem, frame), len(mts))
            mts.append(m)
    # The rest repeat earlier designs: new tiles here would cost the unit sprites their share of
    # the tile budget.
    rest = METATILE_COUNT - 72 - len(mts)
    mts += variants(rubble, rest, 4)
    mts += variants(dune, 36, 9)
    mts += variants(lambda v: stones(v, earth, 1, 4, 9, (10, 12)), 36, 3)
    assert len(mts) == METATILE_COUNT, len(mts)
    return mts, first


def tile_bytes(img, x0, y0):
    out = bytearray()
    for y in range(y0, y0 + 8):
        for x in range(x0, x0 + 8, 2):
            out.append((img[y][x] & 15) << 4 | (img[y][x + 1] & 15))
    return bytes(out)


def swap(b):
    return ((b << 4) & 0xF0) | (b >> 4)


def mirror_tile(t, h, v):
    out = bytearray(32)
    for r in range(8):
        for k in range(4):
            b = t[4 * r + k]
            out[4 * (7 - r if v else r) + (3 - k if h else k)] = swap(b) if h else b
    return bytes(out)


def build_tileset(metatiles):
    tiles, found, words = [], {}, bytearray()
    for m in metatiles:
        for i in range(16):
            t = tile_bytes(m.px, 8 * (i % 4), 8 * (i // 4))
            if t not in found:
                n = len(tiles)
                tiles.append(t)
                # The editor's Save tests each earlier tile as it is, upside down, left to
                # right, then both ways, and keeps the first match.
                for h, v in ((0, 0), (0, 1), (1, 0), (1, 1)):
                    found.setdefault(mirror_tile(t, h, v), (n, h, v))
            n, h, v = found[t]
            words += struct.pack(">H", n | h << 11 | v << 12 | m.lines[i] << 13 |
                                 m.priority[i] << 15)
    assert len(tiles) < 2048, len(tiles)
    return b"".join(tiles), bytes(words)


def value_rows(values):
    """Ten values a line as the editor's Save writes them; a full line ends with the range of its
    metatile numbers."""
    lines = []
    for start in range(0, len(values), 10):
        chunk = values[start:start + 10]
        line = "\t\tdc.b\t" + ", \t".join(chunk)
        if len(chunk) == 10:
            line += "\t; %s-%s" % (("%03d" % start)[:3], ("%03d" % (start + 9))[:3])
        lines.append(line)
    return lines


def write_tileset(root):
    metatiles, first = all_metatiles()
    tiles, words = build_tileset(metatiles)
    write_bytes(root, "gfx\\game.smd", tiles)
    write_bytes(root, "gfx\\metatiles.bin", words)
    types = ["$%X" % m.block_type for m in metatiles]
    write_text(root, "misc\\block_type.asm", [
        "; физические свойства блоков (метатайлов)",
        "; 0-sand; 1-earth_partial; 2-3-zore; 4-5-earth;",
        "; 6-7-mountain; 8-spice_low; 9-spice_high; A-slab;",
        "; B-wall; C-struct; D-broken_wall_or_struct, E-bloom",
        "blk_type_table:"] + value_rows(types))
    radar = [m.radar if isinstance(m.radar, str) else "$%X" % m.radar for m in metatiles]
    write_text(root, "misc\\radar_map_colors.asm", [
        "; цвета карты на радаре:",
        "; номер цвета для каждого блока (метатайла) $00-$0C - из 3-ей палитры.",
        "; $FF - флаг - использовать цвет дома.",
        "; всего 512 блоков"] + value_rows(radar))
    write_text(root, "gfx\\block_nums.asm", [
        "; metatiles the game places by itself",
        "bloom_block:\tdc.w\t$%X\t; spice bloom" % 41,
        "slab_block:\tdc.w\t$%X\t; concrete slab" % 1,
        "wall_block:\tdc.w\t$%X\t; wall" % 9])
    write_animations(root, first)
    return len(tiles)


def frame_line(metatile, timer):
    return "\t\tdc.w\t$%X,\t$%X" % (metatile, timer)


def write_animations(root, first):
    """60 animations: one per building and its alternate frame, then blinking and idle ones."""
    lines = ["; buildings",
             "; анимации:  номер метатайла, время отображения.",
             "; метатайл #0 используется для задержки/пустоты.",
             "; в каждой строчке только один кадр - то есть два значения номер и время."]
    stems = list(BUILDING_FOOTPRINTS)
    for k in range(60):
        stem = stems[k % len(stems)]
        lines.append("blkanim_%02d:" % k)
        if stem == "slab" or stem == "slabx4":
            lines.append(frame_line(1, 60))
        elif stem == "wall":
            lines.append(frame_line(9, 60))
        else:
            a, b = first[(stem, 0)], first[(stem, 1)]
            timer = 8 + 4 * (k // len(stems))
            lines += [frame_line(a, timer), frame_line(b, timer)]
            if k >= 2 * len(stems):
                lines.append(frame_line(0, timer))
    write_text(root, "gfx\\blk_anims.asm", lines)


# --------------------------------------------------------------------------------------------
# Unit models, seen from above facing up: primitives in local pixels, u to the right and v
# forward. Colours: 1 outline, 2..5 greys, 6 tan, 13..15 the house colours.

def tracked(hull_w, hull_l, turret_r, barrels, stripe=True):
    m = [("rect", -hull_w - 2.5, -hull_l, -hull_w, hull_l, 2),
         ("rect", hull_w, -hull_l, hull_w + 2.5, hull_l, 2),
         ("rect", -hull_w, -hull_l + 1, hull_w, hull_l - 1, 3),
         ("rect", -hull_w, hull_l - 3, hull_w, hull_l - 1, 4)]
    for k in range(-int(hull_l), int(hull_l), 3):
        m += [("rect", -hull_w - 2.5, k, -hull_w, k + 1, 3), ("rect", hull_w, k, hull_w + 2.5, k + 1, 3)]
    if stripe:
        m.append(("rect", -hull_w, -hull_l + 1, hull_w, -hull_l + 3, 13))
    for du in barrels:
        m.append(("rect", du - 0.7, 1, du + 0.7, hull_l + 4, 2))
    m += [("circle", 0, -0.5, turret_r, 14), ("circle", -0.8, 0.3, turret_r * 0.45, 15)]
    return m


def wheeled(width, length, wheels):
    m = []
    for wv in wheels:
        m += [("rect", -width - 2, wv - 1.5, -width, wv + 1.5, 2),
              ("rect", width, wv - 1.5, width + 2, wv + 1.5, 2)]
    m += [("rect", -width, -length, width, length, 14), ("rect", -width, -length, width, -length + 2, 13),
          ("rect", -width + 1, 0, width - 1, length - 2, 4), ("circle", 0, 1, 1.5, 2)]
    return m


UNIT_MODELS = {
    "tank": tracked(4.5, 6.5, 3.6, [0]),
    "heavy_tank": tracked(5.5, 8, 4.2, [-1.2, 1.2]),
    "devastator": tracked(6.5, 9, 5, [-1.8, 1.8]) + [("rect", -6, -8, 6, -6.5, 15)],
    "sonic_tank": tracked(4.5, 7, 2.5, []) + [("circle", 0, 3, 3.5, 5), ("circle", 0, 3, 2, 15),
                                               ("rect", -0.8, 5, 0.8, 10, 4)],
    "launcher": tracked(4.5, 7, 2, []) + [("rect", -3.5, -3, 3.5, 5, 14)] +
                [("rect", du - 0.6, 5, du + 0.6, 7, 5) for du in (-2.5, -0.8, 0.8, 2.5)],
    "superlauncher": tracked(5.5, 8.5, 2, []) + [("rect", -4.5, -4, 4.5, 6, 14)] +
                     [("rect", du - 0.6, 6, du + 0.6, 8.5, 5) for du in (-3.2, -1.6, 0, 1.6, 3.2)],
    "deviator": tracked(4.5, 7, 2, []) + [("circle", 0, 1, 3.8, 14), ("rect", -0.7, 3, 0.7, 9, 15)],
    "lasertank": tracked(4.5, 7, 3.2, [0]) + [("rect", -0.5, 9, 0.5, 12, 5)],
    "hovertank": [("circle", 0, 0, 7.5, 3), ("circle", 0, 0, 6, 14), ("circle", 0, -1, 3, 15),
                  ("rect", -0.7, 1, 0.7, 10, 2)],
    "trike": wheeled(2, 5, [-4, 4]) + [("circle", 0, 2, 1.8, 6)],
    "raider_trike": wheeled(1.6, 5.5, [-4.5, 4.5]) + [("circle", 0, 2, 1.6, 6),
                                                       ("rect", -1, 5.5, 1, 7, 15)],
    "quad": wheeled(3.5, 6, [-4, 4]) + [("rect", -0.7, 4, 0.7, 9, 2)],
    "rocketquad": wheeled(3.5, 6, [-4, 4]) + [("rect", -2.5, 2, -1, 9, 5), ("rect", 1, 2, 2.5, 9, 5)],
    "harvester": tracked(6, 8.5, 0.1, [], stripe=False) +
                 [("rect", -6, -6, 6, 3, 14), ("rect", -5, -5, 5, 2, 6), ("rect", -7, 6, 7, 10, 4),
                  ("rect", -6, 9, 6, 10, 2)],
    "mcv": tracked(6, 9, 0.1, [], stripe=False) +
           [("rect", -6, -8, 6, 6, 14), ("rect", -5, -7, 5, -4, 13), ("circle", 0, 2, 3, 5),
            ("circle", 0, 2, 1.2, 2)],
    "carryall": [("rect", -12, -1, 12, 2, 4), ("rect", -2.5, -10, 2.5, 9, 3),
                 ("rect", -2.5, -10, 2.5, -7, 14), ("rect", -9, -1, -7, 2, 14), ("rect", 7, -1, 9, 2, 14),
                 ("circle", 0, 7, 2, 5), ("rect", -5, -12, 5, -10, 4)],
    "orka": [("rect", -10, -3, 10, 0, 4), ("rect", -2, -9, 2, 10, 3), ("circle", 0, 6, 2.5, 15),
             ("rect", -4, -10, 4, -8, 14), ("rect", -10, -3, -8, 0, 14), ("rect", 8, -3, 10, 0, 14)],
    "frigate": [("rect", -4, -13, 4, 13, 3), ("rect", -12, -6, 12, 2, 4), ("rect", -3, -13, 3, -9, 2),
                ("rect", -12, -6, -9, 2, 14), ("rect", 9, -6, 12, 2, 14), ("circle", 0, 9, 2.5, 5),
                ("rect", -4, -2, 4, 0, 13)],
    "thopter": [("rect", -1.8, -11, 1.8, 4, 3), ("rect", -3.5, 0, 3.5, 8, 14),
                ("circle", 0, 6, 2.2, 5), ("rect", -4, -11, 4, -9.5, 13),
                ("rect", -13, 2.5, 13, 3.5, 4), ("rect", -0.5, -8, 0.5, 14, 4), ("circle", 0, 3, 1.5, 2)],
    "thopter_body": [("rect", -1.8, -11, 1.8, 4, 3), ("rect", -3.5, 0, 3.5, 8, 14),
                     ("circle", 0, 6, 2.2, 5), ("rect", -4, -11, 4, -9.5, 13)],
    "rocket": [("rect", -1, -4, 1, 3, 4), ("circle", 0, 3, 1, 5), ("rect", -1, -6, 1, -4, 15)],
    "arocket": [("rect", -1, -4, 1, 3, 14), ("circle", 0, 3, 1, 5), ("rect", -1, -6, 1, -4, 6)],
    "grocket": [("rect", -1.3, -5, 1.3, 4, 3), ("circle", 0, 4, 1.3, 13), ("rect", -1, -7, 1, -5, 15)],
    "minirocket": [("rect", -0.7, -3, 0.7, 2, 4), ("rect", -0.7, -4, 0.7, -3, 15)],
    "death_hand": [("rect", -2.5, -8, 2.5, 6, 4), ("circle", 0, 6, 2.5, 13),
                   ("rect", -5, -8, 5, -6, 14), ("rect", -1.5, -11, 1.5, -8, 15)],
    "bullet": [("circle", 0, 0, 1.5, 5)],
    "sonic_blast": [("circle", 0, 0, 6, 15), ("circle", 0, 0, 4.5, 0), ("circle", 0, 0, 2, 5)],
}


def soldier_model(phase, gun=True, colour=14):
    step = 1.6 * phase
    m = [("rect", -2, -4 + step, -0.6, 0, 2), ("rect", 0.6, -4 - step, 2, 0, 2),
         ("rect", -3, -1.5, 3, 2, colour), ("rect", -3, -1.5, 3, -0.5, 13),
         ("circle", 0, 0.5, 1.7, 6), ("circle", 0, 0.1, 1.2, 13)]
    if gun:
        m.append(("rect", 2, 0, 3, 5, 2))
    return m


def inside(prim, u, v):
    if prim[0] == "rect":
        return prim[1] <= u <= prim[3] and prim[2] <= v <= prim[4]
    return (u - prim[1]) ** 2 + (v - prim[2]) ** 2 <= prim[3] ** 2


def render(model, angle, w=32, h=32, cx=None, cy=None, scale=1.0, edge=1):
    """The model turned clockwise by `angle` degrees, outlined in index `edge`."""
    img = canvas(w, h)
    cx = w / 2 if cx is None else cx
    cy = h / 2 if cy is None else cy
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    for y in range(h):
        for x in range(w):
            dx, dy = (x + 0.5 - cx) / scale, (y + 0.5 - cy) / scale
            u, v = dx * c + dy * s, dx * s - dy * c
            for prim in model:
                if inside(prim, u, v):
                    img[y][x] = prim[-1]
    outline(img, edge)
    return img


def sandworm(frame):
    img = canvas(32, 32)
    r = 9 + frame % 5 * 0.7
    fill_circle(img, 16, 16, r + 4, 8)
    fill_circle(img, 16, 16, r + 1, 11)
    fill_circle(img, 16, 16, r - 1.5, 12)
    fill_circle(img, 16, 16, r - 4, 1)
    for k in range(8):
        a = k * math.pi / 4 + frame * 0.2
        fill_circle(img, 16 + math.cos(a) * (r - 3), 16 + math.sin(a) * (r - 3), 1.2, 5)
    return img


def rotor(frame):
    img = canvas(32, 32)
    for k in range(2):
        a = math.radians(frame * 30 + k * 90)
        for t in range(-14, 15):
            x, y = 16 + math.cos(a) * t, 16 + math.sin(a) * t
            fill_rect(img, int(x), int(y), int(x) + 1, int(y) + 1, 4)
    fill_circle(img, 16, 16, 1.6, 2)
    return img


# --------------------------------------------------------------------------------------------
# Sprite configuration sources.

def smd_columns(img, x0, y0, w, h):
    """Tiles of an area, columns of tiles left to right, each column top to bottom."""
    return b"".join(tile_bytes(img, x0 + tx, y0 + ty) for tx in range(0, w, 8)
                    for ty in range(0, h, 8))


class Sprites:
    def __init__(self):
        self.gfx = []          # (symbol, tree path, bytes)
        self.cfg = {}          # configuration file -> lines
        self.pointers = []     # configuration labels
        self.order = []        # configuration files in include order

    def graphics(self, symbol, img, x0=0, y0=0, w=32, h=32):
        self.gfx.append((symbol, "gfx\\sprites_gfx\\units\\%s.smd" % symbol,
                         smd_columns(img, x0, y0, w, h)))
        return symbol

    def frame(self, path, label, parts):
        """parts: (size text, symbol with its mirror suffix, x offset, y offset)."""
        if path not in self.cfg:
            self.cfg[path] = ["; sprite frames: count of parts - 1, then x, y, y offset, size, "
                              "tile, x offset"]
            self.order.append(path)
        lines = self.cfg[path]
        if label:
            lines.append(label + ":")
        lines.append("\t\tdc.w\t%d" % (len(parts) - 1))
        for size, tile, xo, yo in parts:
            w, h = 8 * int(size[3]), 8 * int(size[5])
            lines.append("\t\tdc.w\t" + ",\t".join([hx(w, 2), hx(h, 2), hx(yo, 4) if yo < 0 else hx(yo),
                                                    size, tile, hx(xo, 4) if xo < 0 else hx(xo)]))


def vehicle_frames(sp, stem, model, path):
    """Facing up (two mirrored halves), north-east (one part), east (two mirrored halves)."""
    up, ne, east = render(model, 0), render(model, 45), render(model, 90)
    left = sp.graphics(stem + "_n", up, 0, 0, 16, 32)
    sp.frame(path, stem + "_spr_0", [("spr2x4", left, -16, -16), ("spr2x4", left + "|HMirr", 0, -16)])
    sp.frame(path, stem + "_spr_1", [("spr4x4", sp.graphics(stem + "_ne", ne), -16, -16)])
    top = sp.graphics(stem + "_e", east, 0, 0, 32, 16)
    sp.frame(path, stem + "_spr_2", [("spr4x2", top, -16, -16), ("spr4x2", top + "|VMirr", -16, 0)])
    return [stem + "_spr_%d" % k for k in range(3)]


def rocket_frames(sp, stem, model, path, big=False):
    size, side = ("spr3x3", 24) if big else ("spr2x2", 16)
    labels = []
    for k in range(5):
        img = render(model, 22.5 * k, side, side)
        sym = sp.graphics("%s_%d" % (stem, k), img, 0, 0, side, side)
        labels.append("%s_spr_%d" % (stem, k))
        sp.frame(path, labels[-1], [(size, sym, -side // 2, -side // 2)])
    return labels


def infantry_frames(sp, stem, path, group):
    labels = []
    for d, angle in enumerate((0, 90, 180)):
        syms = []
        for phase in (1, 0, -1):
            if angle != 90 and phase == -1:
                syms.append(syms[0] + "|HMirr")      # the other stride is the first one mirrored
                continue
            img = render(soldier_model(phase, gun=stem != "saboteur",
                                       colour=13 if stem == "saboteur" else 14), angle, 16, 16)
            syms.append(sp.graphics("%s_%d%s" % (stem, d, "abc"[phase + 1]), img, 0, 0, 16, 16))
        for k, sym in enumerate(syms):
            labels.append("%s_spr_%d" % (stem, 3 * d + k))
            if group:
                parts = [("spr2x2", sym, -8, -14), ("spr2x2", sym, -14, -3), ("spr2x2", sym, -2, -2)]
            else:
                parts = [("spr2x2", sym, -8, -8)]
            sp.frame(path, labels[-1], parts)
    return labels


FRIGATE_CFG = "gfx\\sprites_gfx\\8_frig_spr_cfg.asm"
GROUPS = ("infantry", "troopers")
ROCKETS = ("death_hand", "rocket", "arocket", "grocket", "minirocket")


def vehicle_turns(sp, stem, model, path):
    """Five directions from facing up to facing east, one part each."""
    labels = []
    for k in range(5):
        labels.append("%s_spr_%d" % (stem, k))
        sym = sp.graphics("%s_%d" % (stem, k), render(model, 22.5 * k))
        sp.frame(path, labels[-1], [("spr4x4", sym, -16, -16)])
    return labels


def unit_frames(sp, stem, kind):
    """The configuration labels of a unit's sprite frames for its sprite kind."""
    path = "gfx\\sprites_gfx\\cfg\\%s_spr_cfg.asm" % stem
    model = UNIT_MODELS.get("lasertank" if stem == "lastertank" else stem)
    if kind in (3, 4):
        return infantry_frames(sp, stem, path, group=stem in GROUPS)
    if kind == 6:
        labels = []
        for k in range(10):
            labels.append("%s_spr_%d" % (stem, k))
            sp.frame(path, labels[-1], [("spr4x4", sp.graphics("worm_%d" % k, sandworm(k)), -16, -16)])
        return labels
    if kind == 2:
        if stem in ROCKETS:
            return rocket_frames(sp, stem, model, path, big=stem == "death_hand")
        return vehicle_turns(sp, stem, model, path)
    if kind in (10, 11, 12, 13):
        bodies = [sp.graphics("%s_body_%d" % (stem, d), render(UNIT_MODELS["thopter_body"], 45 * d))
                  for d in range(8)]
        rotors = [sp.graphics("%s_rotor_%d" % (stem, k), rotor(k)) for k in range(3)]
        for f in range(72):
            sp.frame(path, stem + "_spr" if f == 0 else "",
                     [("spr4x4", rotors[f % 3], -16, -16), ("spr4x4", bodies[f // 9], -16, -16)])
        return [stem + "_spr"]
    if kind == 0:
        size = "spr2x2" if stem == "sonic_blast" else "spr1x1"
        side = 16 if stem == "sonic_blast" else 8
        img = render(model, 0, side, side)
        label = stem + "_spr_0"
        sym = sp.graphics(stem + "_0", img, 0, 0, side, side)
        sp.frame(path, label, [(size, sym, -side // 2, -side // 2)])
        return [label]
    labels = vehicle_frames(sp, stem, model, path)
    if stem == "frigate":
        # The per-house configurations of 8_frig_spr_cfg.asm follow the frigate's own frames.
        for k in range(1, 5):
            img = render(model, 0)
            if k > 1:
                fill_rect(img, 15, 4 + 2 * k, 17, 6 + 2 * k, 15)   # each house's ship its own mark
            sp.graphics("frg_%d_spr" % k, img)
        labels += ["frig1_spr_cfg", "frig2_spr_cfg", "frig3_spr_cfg", "frig4_spr_cfg"]
    return labels


def frigate_cfg_lines():
    lines = ["; frigate sprite, the old single configuration (all houses used one picture)"
             + " " * 34 + ":", ";frig_spr_cfg:", ";\t\tdc.w\t0",
             ";\t\tdc.w\t$20,\t$20,\t$FFF0,\tspr4x4,\tfrg_spr,\t$FFF0", "; one configuration per house:"]
    for k in (2, 3, 4, 1):
        lines += ["frig%d_spr_cfg:" % k, "\t\tdc.w\t0",
                  "\t\tdc.w\t$20,\t$20,\t$FFF0,\tspr4x4,\tfrg_%d_spr,\t$FFF0" % k]
    return lines


# Tiles of each unit's sprite files by record number (filled by write_sprites).
SPRITE_TILES = {}


def write_sprites(root, units, kinds, first, stride):
    """Writes the sprite sources. Unit k's frames start at pointer first + stride * k (the
    sprite number of its record); the slots its kind does not use repeat its first frame."""
    sp = Sprites()
    pointers = []
    owners = []  # record number of the unit whose frames made each graphics file
    for record, (unit, kind) in enumerate(zip(units, kinds), start=1):
        labels = unit_frames(sp, unit[1], kind)
        owners += [record] * (len(sp.gfx) - len(owners))
        assert len(labels) <= stride, unit
        pointers += labels + [labels[0]] * (stride - len(labels))
    sp.pointers = [pointers[0]] * first + pointers
    write_text(root, FRIGATE_CFG, frigate_cfg_lines())
    for path in sp.order:
        write_text(root, path, sp.cfg[path])
    conf = ["; sprite configuration files of the units"]
    conf += ["\t\tinclude\t" + path for path in sp.order] + ["\t\tinclude\t" + FRIGATE_CFG]
    write_text(root, "gfx\\sprites_gfx\\7_conf_sprites_cfgs.asm", conf)
    ptrs = ["; sprite pointers: the sprite's slot in the game's table, then its configuration"]
    for k, label in enumerate(sp.pointers):
        ptrs += ["\t\tdc.l spr_slot_%03d" % k, "\t\tdc.l " + label]
    write_text(root, "gfx\\sprites_gfx\\2_main_sprites_ptrs.asm", ptrs)
    paths, maths = ["\t\teven", "units_spr:"], ["; tile numbers of the sprite graphics"]
    # Each unit's files only when its graphics are built in, so that they count against the tile
    # budget only then.
    for k, (symbol, tree_path, data) in enumerate(sp.gfx):
        write_bytes(root, tree_path, data)
        if k == 0 or owners[k] != owners[k - 1]:
            paths.append("\tIF (UNIT_%02d_GFX_ENABLE)" % owners[k])
        paths += [symbol + "path:", "\t\tincbin " + tree_path]
        if k + 1 == len(sp.gfx) or owners[k + 1] != owners[k]:
            paths.append("\tENDIF")
        maths.append("%s\tequ\t(%spath-units_spr)/32+base" % (symbol, symbol))
    paths.append("units_spr_end:")
    SPRITE_TILES.update({r: 0 for r in owners})
    for k, (_, _, data) in enumerate(sp.gfx):
        SPRITE_TILES[owners[k]] += len(data) // 32
    write_text(root, "gfx\\sprites_gfx\\4_path_sprites_cfgs.asm", paths)
    write_text(root, "gfx\\sprites_gfx\\5_math_sprites_cfgs.asm", maths)


# --------------------------------------------------------------------------------------------
# Icons (32 x 24 in a game palette row) and large pictures (96 x 56 with a palette of their own).

# House colours of each unit's large picture.
PICTURE_HOUSES = {"devastator": "H", "death_hand": "H", "deviator": "O", "saboteur": "O",
                  "sonic_tank": "A", "sandworm": "F", "raider_trike": "O", "hovertank": "S",
                  "lasertank": "S", "orka": "O", "superlauncher": "H", "rocketquad": "A"}


def icon_model(stem):
    if stem in UNIT_MODELS:
        return UNIT_MODELS[stem]
    if stem == "thopter":
        return UNIT_MODELS["thopter_body"]
    return soldier_model(0)


def framed_icon(img):
    """A raised button frame around a 32 x 24 icon."""
    for x in range(32):
        img[0][x], img[23][x] = 5, 2
    for y in range(24):
        img[y][0], img[y][31] = 5, 2
    return img


def unit_icon(stem):
    if stem == "sandworm":
        img = canvas(32, 24, 7)
        worm = sandworm(2)
        for y in range(24):
            for x in range(32):
                if worm[y + 4][x] in (1, 5):
                    img[y][x] = worm[y + 4][x]
                elif worm[y + 4][x]:
                    img[y][x] = 6
        return framed_icon(img)
    scale = 0.8 if stem in ("carryall", "orka", "frigate", "devastator", "harvester", "mcv") else 1.0
    if stem in ("infantry", "troopers", "soldier", "trooper", "saboteur"):
        scale = 1.6
    model = icon_model(stem)
    shape = render(model, 45, 32, 24, scale=scale)
    img = canvas(32, 24, 7)
    for y in range(24):
        for x in range(32):
            if y > 1 and x > 1 and shape[y - 2][x - 2] and not shape[y][x]:
                img[y][x] = 8 if y % 2 else 7     # shadow on the sand
            if shape[y][x]:
                img[y][x] = shape[y][x]
    return framed_icon(img)


def building_icon(stem):
    art = draw_building(stem, 0) if stem in DRAWN_BUILDINGS else None
    img = canvas(32, 24, 6)
    if art is None:
        if stem == "wall":
            fill_rect(img, 2, 8, 30, 16, 4)
            for x in range(2, 30, 6):
                fill_rect(img, x, 8, x + 1, 16, 3)
            outline(img, 2, 6)
        else:
            n = 1 if stem == "slab" else 2
            size = 24 // n
            for j in range(n):
                for i in range(n):
                    fill_rect(img, 4 + i * size, j * size + (0 if n == 2 else 0), 4 + (i + 1) * size - 1,
                              (j + 1) * size - 1, 7)
    else:
        h, w = len(art), len(art[0])
        k = max(w / 30.0, h / 22.0)
        ox, oy = (32 - w / k) / 2, (24 - h / k) / 2
        for y in range(24):
            for x in range(32):
                sx, sy = int((x - ox) * k), int((y - oy) * k)
                if 0 <= sx < w and 0 <= sy < h:
                    img[y][x] = art[sy][sx]
    return framed_icon(img)


def small_icon_bytes(img):
    return smd_columns(img, 0, 0, 32, 24)


def large_picture_bytes(img):
    return b"".join(tile_bytes(img, tx, ty) for ty in range(0, 56, 8) for tx in range(0, 96, 8))


def unit_picture(stem):
    house = PICTURE_HOUSES.get(stem, "A")
    words = [0, 0x000, 0x222, 0x666, 0xAAA, 0xEEE, 0x6AC, 0xA40, 0xE86, 0x8CE, 0x48A, 0x268, 0x246]
    words += list(HOUSE_COLOURS[house])
    img = canvas(96, 56)
    for y in range(56):
        for x in range(96):
            horizon = 20 + 3 * math.sin(x / 11.0) + 2 * math.sin(x / 5.0 + 1)
            if y < horizon:
                img[y][x] = 7 if y < 10 or (y < 13 and noise(x, y, 3) < 500) else 8
            elif y < horizon + 2:
                img[y][x] = 9
            else:
                n = noise(x, y, 4)
                img[y][x] = 11 if n < 80 else (9 if n < 140 else 10)
    if stem == "sandworm":
        worm = sandworm(3)
        for y in range(64):
            for x in range(64):
                v = worm[y // 2][x // 2]
                if v and 16 + x < 96 and y - 12 >= 0 and y - 12 < 56:
                    img[y - 12][16 + x] = {8: 11, 11: 12, 12: 9}.get(v, v)
        return words, img
    scale = 2.0 if stem in ("infantry", "troopers", "soldier", "trooper", "saboteur") else 1.6
    if stem in ("carryall", "orka", "frigate", "thopter"):
        scale = 1.3
    shape = render(icon_model(stem), 45, 96, 56, cy=32, scale=scale * 1.3)
    for y in range(56):
        for x in range(96):
            if y > 3 and x > 3 and shape[y - 4][x - 4] and not shape[y][x]:
                img[y][x] = 11
    for y in range(56):
        for x in range(96):
            if shape[y][x]:
                img[y][x] = shape[y][x]
    return words, img


def building_picture(stem):
    words = [0, 0x000, 0x222, 0x666, 0xAAA, 0xEEE, 0x6AC] + [LINE_COLOURS[3][i] for i in range(7, 13)]
    words += list(HOUSE_COLOURS["O"])
    img = canvas(96, 56)
    for y in range(56):
        for x in range(96):
            img[y][x] = 3 if noise(x, y, 9) < 60 else 6
    art = draw_building(stem if stem in DRAWN_BUILDINGS else "const_yard", 0)
    if stem in ("slab", "wall"):
        art = canvas(64, 32)
        foundation(art)
        if stem == "wall":
            block(art, 2, 8, 62, 24, 4)
    h, w = len(art), len(art[0])
    k = max(w / 90.0, h / 52.0, 1.0 / 1.5)
    ox, oy = (96 - w / k) / 2, (56 - h / k) / 2
    for y in range(56):
        for x in range(96):
            sx, sy = int((x - ox) * k), int((y - oy) * k)
            if 0 <= sx < w and 0 <= sy < h:
                img[y][x] = art[sy][sx]
    return words, img


def write_icons(root, units, buildings):
    for stem, icon, picture in [(u[1], u[2], u[3]) for u in units if u[2]]:
        write_bytes(root, "gfx\\small_icons\\" + icon, small_icon_bytes(unit_icon(stem)))
        words, img = unit_picture(stem)
        write_bytes(root, "gfx\\large_icons\\%s_pal.bin" % picture, struct.pack(">16H", *words))
        write_bytes(root, "gfx\\large_icons\\%s.bin" % picture, large_picture_bytes(img))
    for stem, icon, picture in [(b[1], b[2], b[3]) for b in buildings if b[2]]:
        write_bytes(root, "gfx\\small_icons\\" + icon, small_icon_bytes(building_icon(stem)))
        words, img = building_picture(stem)
        write_bytes(root, "gfx\\large_icons\\%s_pal.bin" % picture, struct.pack(">16H", *words))
        write_bytes(root, "gfx\\large_icons\\%s.bin" % picture, large_picture_bytes(img))


# --------------------------------------------------------------------------------------------
# Small configuration files of the graphics start-up.

def write_face_positions(root):
    eyes = [(16, 8), (16, 6), (14, 8), (16, 10), (18, 8)]
    mouths = [(20, 24), (20, 22), (18, 26), (20, 24), (22, 22)]
    lines = []
    for k, (x, y) in enumerate(eyes):
        lines.append(("eyes_pos:" if k == 0 else "\t\t") + "\tdc.w\t%s,\t%s" % (hx(x), hx(y)))
    lines.append("")
    for k, (x, y) in enumerate(mouths):
        lines.append(("mouth_pos:" if k == 0 else "\t\t") + "\tdc.w\t%s,\t%s" % (hx(x), hx(y)))
    write_text(root, "gfx\\mentat\\face_pos.asm", lines)


def write_intro(root):
    write_text(root, "misc\\intro.asm", ["intro_ships_flag:\tdc.b\t%00000101"])


def write_graphics(root, units, buildings, sprite_kinds, sprite_first, sprite_stride):
    """Every graphics file of the tree. Unit k's sprite frames start at pointer sprite_first +
    sprite_stride * k and follow its sprite kind, as its record file says."""
    write_palettes(root)
    write_icon_palette_types(root, units, buildings)
    write_ending_palettes(root)
    tiles = write_tileset(root)
    write_sprites(root, units, sprite_kinds, sprite_first, sprite_stride)
    write_icons(root, units, buildings)
    write_face_positions(root)
    write_intro(root)
    return tiles


def main():
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import make_sample_tree
    make_sample_tree.main()


if __name__ == "__main__":
    main()
