#!/usr/bin/env python3
"""Writes the campaign region map of sample-tree/: the region palettes, the 20 region parts with
their tile files and the per-house, per-mission tables, in the layout the Regions tab saves.

The map is our own drawing: a planet disc cut into ten regions around ten seed points, each
region shaded from the top-left and outlined, and cut into sprite-sized blocks. Parts 11..20
are small emblems the map does not draw. Run it from anywhere:

    tools/make_sample_regions.py [output folder]
"""

import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DEFAULT_OUTPUT = os.path.join(ROOT, "sample-tree")

WIDTH, HEIGHT = 320, 224
CENTRE_X, CENTRE_Y, RADIUS_X, RADIUS_Y = 160, 112, 150, 104
SEEDS = [(70, 60), (150, 40), (240, 55), (45, 125), (125, 105),
         (205, 110), (280, 125), (85, 180), (170, 175), (250, 180)]

# Palette rows 0..5: earth, hark, atr, ord, srd, frm; colours 1..7 as $0BGR with even levels,
# light to dark, 7 the outline.
PALETTES = [
    (" EARTH", [0x8CE, 0x6AC, 0x48A, 0x468, 0x246, 0x224, 0x002]),
    (" HARK", [0x66E, 0x44C, 0x22A, 0x028, 0x006, 0x004, 0x002]),
    (" ATREIDES", [0xE86, 0xC64, 0xA42, 0x820, 0x600, 0x400, 0x200]),
    (" ORDOS", [0x6E6, 0x4C4, 0x2A2, 0x080, 0x060, 0x040, 0x020]),
    (" SARDAUKAR", [0xE6C, 0xC4A, 0xA28, 0x806, 0x604, 0x402, 0x202]),
    (" FREMEN", [0x8EE, 0x6CE, 0x4AC, 0x28A, 0x068, 0x046, 0x024]),
]

HOUSE_LETTERS = "HAOFS"        # house numbers 0..4
LABEL_ORDER = "AOHFS"          # the order of the file's region blocks
OWN_PALETTE = [1, 2, 3, 5, 4]  # each house's own palette number


def write_text(root, tree_path, lines):
    """A tree text file: Windows-1251, CR LF after every line."""
    path = os.path.join(root, *tree_path.split("\\"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write("".join(line + "\r\n" for line in lines).encode("cp1251"))


def write_bytes(root, tree_path, data):
    path = os.path.join(root, *tree_path.split("\\"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(bytes(data))


def hx(value):
    return "$%X" % (value & 0xFFFF)


# --------------------------------------------------------------------------------------------
# The drawing.

def region_at(x, y):
    """The region 0..9 of a map pixel, or None outside the planet."""
    dx, dy = (x - CENTRE_X) / RADIUS_X, (y - CENTRE_Y) / RADIUS_Y
    if dx * dx + dy * dy > 1.0:
        return None
    # A wobble on the distances makes the borders less straight.
    wobble = lambda k: 6 * math.sin(x * 0.11 + k) + 5 * math.cos(y * 0.13 + 2 * k)
    return min(range(10), key=lambda k: math.hypot(x - SEEDS[k][0], y - SEEDS[k][1]) + wobble(k))


def draw_map():
    owner = [[region_at(x, y) for x in range(WIDTH)] for y in range(HEIGHT)]
    pictures = [[[0] * WIDTH for _ in range(HEIGHT)] for _ in range(10)]
    for y in range(HEIGHT):
        for x in range(WIDTH):
            r = owner[y][x]
            if r is None:
                continue
            edge = any(not (0 <= x + dx < WIDTH and 0 <= y + dy < HEIGHT)
                       or owner[y + dy][x + dx] != r for dx, dy in ((1, 0), (0, 1)))
            if edge:
                shade = 7
            else:
                light = (x - CENTRE_X + 60) / RADIUS_X + (y - CENTRE_Y + 40) / RADIUS_Y
                grain = ((x * 7 + y * 13) ^ (x * y)) % 5 == 0
                shade = max(1, min(6, 1 + int(light * 2.2 + 2) + (1 if grain else 0)))
            pictures[r][y][x] = shade
    return pictures


def emblem(k):
    """Part 11 + k's picture: a ring or a diamond of 16..32 pixels on a small canvas."""
    size = 16 + 8 * (k % 3)
    picture = [[0] * WIDTH for _ in range(HEIGHT)]
    x0, y0 = 20 + 28 * k, 30 + 10 * (k % 4)
    half = size / 2.0
    for y in range(size):
        for x in range(size):
            dx, dy = x + 0.5 - half, y + 0.5 - half
            inside = (abs(dx) + abs(dy) <= half) if k % 2 else (dx * dx + dy * dy <= half * half)
            if inside:
                picture[y0 + y][x0 + x] = 1 + (x + y) % 7
    return picture


def cut_into_blocks(picture):
    """Blocks (x, y, width in tiles, height in tiles) covering the picture's pixels, row by row
    over its bounding box in 32-pixel steps; the last column and row are narrower."""
    points = [(x, y) for y in range(HEIGHT) for x in range(WIDTH) if picture[y][x]]
    x0, y0 = min(p[0] for p in points), min(p[1] for p in points)
    x1, y1 = max(p[0] for p in points), max(p[1] for p in points)
    blocks = []
    for by in range(y0, y1 + 1, 32):
        for bx in range(x0, x1 + 1, 32):
            wt, ht = (min(32, x1 + 1 - bx) + 7) // 8, (min(32, y1 + 1 - by) + 7) // 8
            if any(pixel(picture, bx + x, by + y) for y in range(ht * 8) for x in range(wt * 8)):
                blocks.append((bx, by, wt, ht))
    return blocks


def pixel(picture, x, y):
    return picture[y][x] if 0 <= x < WIDTH and 0 <= y < HEIGHT else 0


def part_tiles(picture, blocks):
    """Each block's tiles column by column, 8 rows of 4 bytes, the left pixel high."""
    data = []
    for bx, by, wt, ht in blocks:
        for tc in range(wt):
            for tr in range(ht):
                for row in range(8):
                    for pair in range(4):
                        x, y = bx + tc * 8 + pair * 2, by + tr * 8 + row
                        data.append(pixel(picture, x, y) << 4 | pixel(picture, x + 1, y))
    return data


def part_lines(label, blocks):
    lines, px, py = [], 0, 0
    for k, block in enumerate(blocks + [None]):
        if block is None:
            values = (0, 0, 0)
        else:
            bx, by, wt, ht = block
            values = (bx - px, by - py, (wt - 1) * 4 + ht - 1)
            px, py = bx, by
        lead = label + ":\t" if k == 0 else "\t\t"
        lines.append(lead + "dc.w\t%s,\t%s,\t%s" % tuple(hx(v) for v in values))
    return lines + [""]


def write_parts(root):
    pictures = draw_map() + [emblem(k) for k in range(10)]
    lines = ["; X_pos, Y_pos, sprite_size (00-$0F from 1x1 to 4x4); 0,0 is end flag", ""]
    for k, picture in enumerate(pictures):
        label = "region_%02d" % (k + 1)
        blocks = cut_into_blocks(picture)
        lines += part_lines(label, blocks)
        write_bytes(root, "gfx\\region_earth\\%s.smd" % label, part_tiles(picture, blocks))
    write_text(root, "gfx\\region_earth\\region_parts.asm", lines)


def write_palettes(root):
    lines = ["palette_region:"]
    for text, words in PALETTES:
        lines.append(" dc.w     0" + "".join(",\t$%03X" % w for w in words) + "\t;" + text)
    write_text(root, "gfx\\palettes\\regions.asm", lines)


# --------------------------------------------------------------------------------------------
# The campaign tables: each house takes regions one by one, starting from its own corner.

HOME = [0, 9, 6, 3, 2]  # each house's first region


def conquest_order(house):
    home = SEEDS[HOME[house]]
    return sorted(range(10), key=lambda r: math.hypot(SEEDS[r][0] - home[0], SEEDS[r][1] - home[1]))


def palette_choice(house, mission):
    enemy = [p for p in (1, 2, 3, 4, 5) if p != OWN_PALETTE[house]]
    return (0, OWN_PALETTE[house], enemy[mission % 4], enemy[(mission + 2) % 4])


def region_slots(house, mission):
    order = conquest_order(house)
    slots = [0] * 10
    for k, r in enumerate(order):
        slots[r] = 1 if k < mission else 2 + (r + mission) % 2
    return slots


def arrow(house, mission):
    battle = conquest_order(house)[mission]
    cx, cy = SEEDS[battle]
    direction = (house + mission) % 4  # up, right, down, left
    x, y = [(cx - 8, cy + 4), (cx - 20, cy - 8), (cx - 8, cy - 20), (cx + 4, cy - 8)][direction]
    if x < 20 or y < 20:
        x, y = -32, -50
    return x, y, (0, 0x120, 0x240, 0x360)[direction], battle


def write_region_colours(root):
    lines = [";**** какие палитры использовать на карте регионов (выбор 4-ех из 6-ти).",
             ";**** 0-EARTH, 1-HARK, 2-ATREIDES, 3-ORDOS, 4-SARDAUKAR,5-FREMEN", "",
             "palettes_to_use:"]
    for house, letter in enumerate(HOUSE_LETTERS):
        lines.append(";SPalettes_to_use:" + letter)
        for mission in range(1, 10):
            lines.append("\t\tdc.b " + ",".join(str(v) for v in palette_choice(house, mission)))
        lines += [";EPalettes_to_use:" + letter, ""]
    lines += ["", ";*** покраска регионов (частей) карты, одним из четырех цветов, которые заданы"
                  " в palettes_to_use.",
              ";*** Указываются индексы (номера) цветов - значения от 0 до 3.", ""]
    for letter in LABEL_ORDER:
        house = HOUSE_LETTERS.index(letter)
        lines += ["region_color_%s:" % letter, ";SRegion_color:" + letter]
        for mission in range(1, 11):
            lines.append("\t\tdc.w " + ", ".join(str(v) for v in region_slots(house, mission)))
        lines += [";ERegion_color:" + letter, ""]
    lines += ["", ";*** arrow_X_pos, arrow_Y_pos, arrow_base (UDLR), region part ID.",
              ";*** позиция спрайта стрелки-указателя X, Y, направление, номер части региона на"
              " каком будет бой.",
              ";*** значения для направления: 0-UP, $120-RIGHT, $240-DOWN, $360-LEFT.", ""]
    for letter in LABEL_ORDER:
        house = HOUSE_LETTERS.index(letter)
        lines += ["region_map_%s:" % letter, ";SRegion_map:" + letter]
        for mission in range(1, 10):
            x, y, base, battle = arrow(house, mission)
            lines.append("\t\tdc.w %s, %s, %s, %d" % (hx(x), hx(y), hx(base), battle))
        lines.append(";ERegion_map:" + letter)
        if letter != LABEL_ORDER[-1]:
            lines.append("")
    write_text(root, "misc\\region_colors.asm", lines)


def main_into(root):
    write_palettes(root)
    write_parts(root)
    write_region_colours(root)


def main():
    main_into(os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUTPUT))


if __name__ == "__main__":
    main()
