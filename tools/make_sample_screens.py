#!/usr/bin/env python3
"""The build-tree side of the sample tree's thirteen full-screen pictures: per screen its tile
maps (64 x 28 name-table words, big-endian), the tile files its include list names, its palette
files; the house cursor's sprite definition and tiles; misc\\camps.asm.

Every picture is drawn here from simple shapes (bands, discs, frames, bars), so each screen is
recognisable at a glance. Called by make_sample_tree.py; run alone it writes into sample-tree/.
"""

import os
import sys

import make_sample_graphics as graphics

PLANE_COLUMNS = 64
SCREEN_COLUMNS = 40
ROWS = 28
WIDTH = SCREEN_COLUMNS * 8
HEIGHT = ROWS * 8


# ---- pictures -------------------------------------------------------------------------------

def canvas(fill=0):
    return [[fill] * WIDTH for _ in range(HEIGHT)]


def bands(img, top, bottom, first, last):
    """Rows top..bottom-1 in colour bands from `first` to `last`, one band per 8 rows."""
    rows = max(1, (bottom - top) // 8)
    for y in range(top, bottom):
        band = min(rows - 1, (y - top) // 8)
        colour = first + (last - first) * band // max(1, rows - 1)
        img[y] = [colour] * WIDTH


def disc(img, cx, cy, r, colour):
    for y in range(max(0, cy - r), min(HEIGHT, cy + r + 1)):
        for x in range(max(0, cx - r), min(WIDTH, cx + r + 1)):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                img[y][x] = colour


def rect(img, x0, y0, x1, y1, colour):
    for y in range(max(0, y0), min(HEIGHT, y1)):
        for x in range(max(0, x0), min(WIDTH, x1)):
            img[y][x] = colour


def frame(img, x0, y0, x1, y1, colour, width=8):
    rect(img, x0, y0, x1, y0 + width, colour)
    rect(img, x0, y1 - width, x1, y1, colour)
    rect(img, x0, y0, x0 + width, y1, colour)
    rect(img, x1 - width, y0, x1, y1, colour)


def dunes(img, base, colour, wave=16):
    """Cell-aligned dunes: a stepped skyline, so the tiles repeat."""
    for cx in range(SCREEN_COLUMNS):
        top = base - 8 * (abs((cx % wave) - wave // 2) // 2)
        rect(img, cx * 8, top, cx * 8 + 8, HEIGHT, colour)


def text_bars(img, x, y, count, colour):
    """A line of "letters": 8 x 8 blocks with gaps, as a stand-in for a caption."""
    for i in range(count):
        if i % 4 != 3:
            rect(img, x + i * 8 + 1, y + 1, x + i * 8 + 7, y + 7, colour)


# Each screen draws its own picture; `variant` changes it for the Russian maps and the four
# victory and defeat pictures.

def herbs_back(variant):
    img = canvas()
    bands(img, 0, HEIGHT, 1, 5)
    dunes(img, 160, 6)
    frame(img, 0, 0, WIDTH, HEIGHT, 9)
    text_bars(img, 80 if variant == 0 else 96, 8, 20 if variant == 0 else 16, 14)
    return img


def herbs_front(variant):
    img = canvas()
    for n, (x, y) in enumerate([(216, 32), (40, 32), (128, 32), (80, 128), (176, 128)]):
        disc(img, x + 32, y + 32, 24, 10 + n)
    text_bars(img, 32, 208, 30 if variant == 0 else 26, 15)
    return img


def title_picture(variant):
    img = canvas()
    bands(img, 0, 224, 1, 8)
    disc(img, 160 if variant < 2 else 120, 100, 56, 12)
    text_bars(img, 64, 184, 24 if variant % 2 == 0 else 20, 15)
    return img


def logos_picture(variant):
    img = canvas()
    bands(img, 0, HEIGHT, 1, 3)
    for i in range(60):
        x, y = (i * 53) % WIDTH, (i * 97) % 180
        rect(img, x, y, x + 2, y + 2, 15)
    disc(img, 240 - 120 * variant, 150, 60, 7)
    disc(img, 220 - 120 * variant, 130, 20, 9)
    return img


def room_picture(colours):
    """A menu room: wall bands, a floor, a framed panel on the right."""
    def draw(variant):
        img = canvas()
        bands(img, 0, 160, colours[0], colours[1])
        rect(img, 0, 160, WIDTH, HEIGHT, colours[2])
        frame(img, 200, 24, 312, 152, colours[3])
        text_bars(img, 16, 16, 20, 15)
        text_bars(img, 16, 40 + 16 * variant, 16, 14)
        return img
    return draw


def stats_picture(bars):
    def draw(variant):
        img = canvas()
        bands(img, 0, 224, 1, 4)
        for i, height in enumerate(bars):
            rect(img, 40 + i * 48, 200 - height, 72 + i * 48, 200, 9 + i)
        text_bars(img, 40, 16, 24, 15)
        return img
    return draw


def ending_picture(sun_colour, ground_colour):
    def draw(variant):
        img = canvas()
        bands(img, 0, HEIGHT, 1, 6)
        disc(img, 64 + 64 * variant, 72, 32, sun_colour)
        dunes(img, 176, ground_colour, wave=12)
        return img
    return draw


def final_picture(variant):
    img = canvas()
    bands(img, 0, 224, 8, 1)
    disc(img, 160, 112, 80, 11)
    disc(img, 160, 112, 48, 13)
    text_bars(img, 96, 200, 16, 15)
    return img


# ---- tiles, maps and files -------------------------------------------------------------------

class TileSet:
    """Tiles in first-use order; tile 0 is the blank tile the game keeps at video address 0."""

    def __init__(self):
        self.tiles = [bytes(32)]
        self.index = {bytes(32): 0}

    def add(self, data):
        if data not in self.index:
            self.index[data] = len(self.tiles)
            self.tiles.append(data)
        return self.index[data]


def cell_bytes(img, cx, cy):
    out = bytearray()
    for y in range(cy * 8, cy * 8 + 8):
        for x in range(cx * 8, cx * 8 + 8, 2):
            out.append((img[y][x] << 4) | img[y][x + 1])
    return bytes(out)


def tile_map(img, tiles, line, rows=range(ROWS)):
    """Name-table words of the picture's rows, 64 words a row (columns 40..63 blank)."""
    out = bytearray()
    for cy in rows:
        for cx in range(PLANE_COLUMNS):
            tile = tiles.add(cell_bytes(img, cx, cy)) if cx < SCREEN_COLUMNS else 0
            out += ((line << 13) | tile).to_bytes(2, "big")
    return bytes(out)


def split_tiles(tiles, files):
    """The tile set cut into the given tile files (names), the last one taking the rest."""
    per = max(1, -(-len(tiles.tiles) // len(files)))
    return [(name, b"".join(tiles.tiles[i * per:(i + 1) * per])) for i, name in enumerate(files)]


def md_palette(levels):
    """A palette file from 16 (r, g, b) levels 0..7; colour 0 written as 0."""
    words = [0] + [(b << 9) | (g << 5) | (r << 1) for r, g, b in levels[1:]]
    return b"".join(w.to_bytes(2, "big") for w in words)


def ramp(start, end):
    """16 colours from `start` to `end` (levels 0..7), colour 0 unused."""
    return [(0, 0, 0)] + [tuple(round(s + (e - s) * i / 14) for s, e in zip(start, end))
                          for i in range(15)]


SAND = ramp((1, 0, 0), (7, 7, 5))
SKY = ramp((0, 0, 2), (6, 7, 7))
NIGHT = ramp((0, 0, 0), (5, 5, 7))
STEEL = ramp((0, 1, 1), (6, 7, 7))
EMBER = ramp((1, 0, 0), (7, 5, 1))


def write_screen(root, folder, include, maps, palette_files, tile_names):
    """One screen: `maps` is a list of (tree path, picture, palette line, rows); all maps share
    one tile set, written as `tile_names` in `folder` and listed by `include`."""
    tiles = TileSet()
    written = []
    for path, picture, line, rows in maps:
        written.append((path, tile_map(picture, tiles, line, rows)))
    for path, data in written:
        graphics.write_bytes(root, path, data)
    for name, data in split_tiles(tiles, tile_names):
        graphics.write_bytes(root, folder + "\\" + name, data)
    graphics.write_text(root, include, ["; tiles of the screen, in video memory order"] +
                        ["\t\tincbin\t%s\\%s" % (folder, name) for name in tile_names])
    for path, levels in palette_files:
        graphics.write_bytes(root, path, md_palette(levels))
    return tiles


def write_herbs(root):
    for suffix, language, variant in [("", "eng", 0), ("_rus", "rus", 1)]:
        write_screen(root, "gfx\\herbs", "gfx\\herbs\\1_gfxinclude_%s.asm" % language,
                     [("gfx\\herbs\\herbsmap1%s.bin" % suffix, herbs_back(variant), 0, range(ROWS)),
                      ("gfx\\herbs\\herbsmap2%s.bin" % suffix, herbs_front(variant), 1, range(ROWS))],
                     [("gfx\\herbs\\pal%d.bin" % k, levels)
                      for k, levels in enumerate([SAND, SKY, EMBER, STEEL], 1)],
                     ["herbs%s_1.smd" % suffix, "herbs%s_2.smd" % suffix])


def joined_map(left, right, tiles, line, rows):
    """Two pictures side by side as one 128-column map, as the export joins a screen's two
    layers: each row the left picture's 64 words, then the right one's."""
    out = bytearray()
    for cy in rows:
        out += tile_map(left, tiles, line, [cy]) + tile_map(right, tiles, line, [cy])
    return bytes(out)


def write_title(root):
    # Each title map pair holds two pictures side by side (128 columns), cut into a top and a
    # bottom half that the editor joins again into one plane.
    upper, lower = range(0, ROWS // 2), range(ROWS // 2, ROWS)
    tiles = TileSet()
    files = []
    for suffix, variant in [("", 0), ("_ru", 1)]:
        left, right = title_picture(variant), title_picture(variant + 2)
        files.append(("gfx\\title\\title_tilemap1%s.bin" % suffix,
                      joined_map(left, right, tiles, 0, upper)))
        files.append(("gfx\\title\\title_tilemap2%s.bin" % suffix,
                      joined_map(left, right, tiles, 0, lower)))
    logos, stars = logos_picture(0), logos_picture(1)
    files.append(("gfx\\title\\logos_tilemap1.bin", joined_map(logos, stars, tiles, 1, upper)))
    files.append(("gfx\\title\\logos_tilemap2.bin", joined_map(logos, stars, tiles, 1, lower)))
    for path, data in files:
        graphics.write_bytes(root, path, data)
    names = ["title_1.smd", "title_2.smd", "title_3.smd"]
    for name, data in split_tiles(tiles, names):
        graphics.write_bytes(root, "gfx\\title\\" + name, data)
    for include in ["gfx\\title\\1_gfxinclude_eng.asm", "gfx\\title\\1_gfxinclude_rus.asm"]:
        graphics.write_text(root, include, ["; tiles of the title and the logos"] +
                            ["\t\tincbin\tgfx\\title\\%s" % n for n in names])
    for path, levels in [("gfx\\title\\titlescr_pal1.bin", SKY),
                         ("gfx\\title\\intrmain_pal2.bin", NIGHT),
                         ("gfx\\title\\intrmain_pal3.bin", SAND),
                         ("gfx\\title\\intrmain_pal4.bin", EMBER)]:
        graphics.write_bytes(root, path, md_palette(levels))


def write_single(root, folder, map_name, picture, line, palettes, stem):
    write_screen(root, folder, folder + "\\1_gfxinclude.asm",
                 [(folder + "\\" + map_name, picture(0), line, range(ROWS))],
                 [(folder + "\\" + name, levels) for name, levels in palettes],
                 [stem + "_1.smd", stem + "_2.smd"])


def write_four(root, folder, stem, picture, palettes, tiles_stem):
    write_screen(root, folder, folder + "\\1_gfxinclude.asm",
                 [("%s\\%s%d.bin" % (folder, stem, k + 1), picture(k), 0, range(ROWS))
                  for k in range(4)],
                 [(folder + "\\" + name, levels) for name, levels in palettes],
                 [tiles_stem + "_1.smd", tiles_stem + "_2.smd"])


def write_camps(root):
    first = [1, 1, 1, 0, 0]
    last = [9, 9, 9, 0, 0]
    positions = [(24, 40), (120, 40), (216, 40), (72, 136), (168, 136)]
    lines = ["; ZOQ sample tree: the campaign of each house on the house selection screen", ""]
    lines += ["house_first_mission:"] + ["\t\tdc.b\t%d\t; %s" % (v, h) for v, h in
                                          zip(first, HOUSE_NAMES)]
    lines += ["house_last_mission:"] + ["\t\tdc.b\t%d\t; %s" % (v, h) for v, h in
                                         zip(last, HOUSE_NAMES)]
    lines += ["\t\teven", "cursor_house_id:"] + ["\t\tdc.w\t%d\t; %s" % (i, h) for i, h in
                                                  enumerate(HOUSE_NAMES)]
    lines += ["cursor_house_pos:"] + ["\t\tdc.l\t$%04X%04X\t; %s" % (x, y, h) for (x, y), h in
                                       zip(positions, HOUSE_NAMES)]
    graphics.write_text(root, "misc\\camps.asm", lines)


HOUSE_NAMES = ["harkonnen", "atreides", "ordos", "fremen", "corrino"]


def write_cursor(root):
    """The game's house cursor: a 32 x 16 corner piece, a 16 x 16 middle and the corner again
    mirrored; tiles in sprite order (columns of two)."""
    px = [[0] * 32 for _ in range(16)]
    for x in range(32):
        px[0][x] = px[1][x] = px[14][x] = px[15][x] = 1
    for y in range(16):
        px[y][0] = px[y][1] = 1
    out = bytearray()
    for tx in range(4):
        for ty in range(2):
            for y in range(ty * 8, ty * 8 + 8):
                for x in range(tx * 8, tx * 8 + 8, 2):
                    out.append((px[y][x] << 4) | px[y][x + 1])
    graphics.write_bytes(root, "gfx\\sprites_gfx\\hselcurs.smd", out)
    graphics.write_text(root, "gfx\\sprites_gfx\\9_bigcrs_spr_cfg.asm", [
        "; the house selection cursor",
        "bigcrs_spr_cfg:",
        "\t\tdc.w\t2",
        "\t\tdc.w\t$20,\t$10,\t0,\tspr4x2,\t$E7BC,\t0",
        "\t\tdc.w\t$10,\t$10,\t0,\tspr2x2,\t$E7C0,\t$20",
        "\t\tdc.w\t$20,\t$10,\t0,\tspr4x2,\t$EFBC,\t$30"])


def write_screens(root):
    write_herbs(root)
    write_title(root)
    write_single(root, "gfx\\final", "final_tilemap.bin", final_picture, 0,
                 [("finalscr_pal%d.bin" % k, lv) for k, lv in enumerate([EMBER, SKY, SAND, NIGHT], 1)],
                 "final")
    write_single(root, "gfx\\menu\\building", "bmenu_map.bin", room_picture((1, 6, 3, 11)), 2,
                 [("builmenu_pal3.bin", STEEL)], "bmenu")
    write_single(root, "gfx\\menu\\starport", "starport.bin", room_picture((2, 8, 4, 12)), 2,
                 [("starport_pal3.bin", SKY)], "starport")
    write_single(root, "gfx\\menu\\options", "options.bin", room_picture((1, 5, 2, 9)), 0,
                 [("optsmenu_pal1.bin", STEEL)], "options")
    write_single(root, "gfx\\menu\\password", "password.bin", room_picture((3, 7, 1, 13)), 0,
                 [("passmenu_pal1.bin", EMBER)], "password")
    write_four(root, "gfx\\win_lose\\winpic", "winpmap", ending_picture(14, 6),
               [("winpic_pal%d.bin" % k, lv) for k, lv in enumerate([SKY, SAND, EMBER], 1)],
               "winpic")
    write_four(root, "gfx\\win_lose\\losepic", "lospmap", ending_picture(12, 8),
               [("losepic_pal%d.bin" % k, lv) for k, lv in enumerate([NIGHT, EMBER, STEEL], 1)],
               "losepic")
    for n, bars in [(1, (120, 80, 40, 100, 60)), (2, (40, 140, 90, 70, 110)),
                    (3, (150, 30, 60, 120, 90))]:
        folder = "gfx\\win_lose\\scorescr%d" % n
        write_single(root, folder, "scormap%d.bin" % n, stats_picture(bars), 0,
                     [("scorescr%d_pal1.bin" % n, SAND)], "scorescr%d" % n)
    write_camps(root)
    write_cursor(root)


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else graphics.DEFAULT_OUTPUT)
    write_screens(root)


if __name__ == "__main__":
    main()
