#!/usr/bin/env python3
"""Writes the map side of sample-tree/: the map lists maps_64.asm and maps_128.asm, the 45 maps
and missions of both builds (maps\\, missions\\ and x128\\maps\\, x128\\missions\\) with their
spawn-point files, misc\\surfaces.asm with the two fix files, and misc\\upgrades.asm.

A few missions are laid out by hand (bases, units, spice and spawn points); the rest come from a
small seeded generator. Called by make_sample_tree.py; also runs alone:

    tools/make_sample_maps.py [output folder]

Terrain uses the sample tile set's metatile numbers (tools/make_sample_graphics.py); the ones the
maps need are named in one place below.
"""

import os
import random
import struct
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DEFAULT_OUTPUT = os.path.join(ROOT, "sample-tree")

# Metatiles of the sample tile set, with their block types.
SAND = 127                    # type 0; also the border
DUNES = range(60, 100)        # type 0
RIPPLES = range(224, 256)     # type 0
EARTH = 143                   # type 4
ROCK = range(118, 127)        # type 5: the only building ground
MOUNTAIN = range(160, 168)    # type 6
SPICE = 191                   # type 8
THICK_SPICE = 207             # type 9

HOUSES = [("atr", "a"), ("ord", "o"), ("hrk", "h"), ("srd", "s"), ("frm", "f")]
# House number of each list group (atr, ord, hrk, srd, frm) and the mission-file house codes.
GROUP_HOUSE = [1, 2, 0, 4, 3]
HOUSE_CODE = [2, 3, 4, 11, 5]

# Building types (game order) and their footprint size codes.
B_SLAB, B_SLABX4, B_PALACE, B_LIGHT, B_HEAVY, B_HITECH, B_IX, B_WOR, B_CYARD, B_WINDTRAP, \
    B_BARRACKS, B_STARPORT, B_REFINERY, B_REPAIR, B_WALL, B_TURRET, B_RTURRET, B_SILO, \
    B_OUTPOST = range(19)
SIZE_CODE = [0, 1, 3, 1, 2, 2, 1, 1, 1, 1, 1, 3, 2, 2, 0, 0, 0, 1, 1]
FOOTPRINT = {0: (1, 1), 1: (2, 2), 2: (3, 2), 3: (3, 3)}

# Unit types (game order) used by the missions.
U_INFANTRY, U_TROOPERS, U_LAUNCHER, U_TANK, U_HEAVY, U_TRIKE, U_QUAD, U_HARVESTER, U_MCV, \
    U_SANDWORM = 2, 3, 7, 9, 10, 13, 15, 16, 17, 25
# The types the missions place, starport stock and reinforcements included.
PLACED_UNIT_TYPES = (U_INFANTRY, U_TROOPERS, U_LAUNCHER, U_TANK, U_HEAVY, U_TRIKE, U_QUAD,
                     U_HARVESTER, U_SANDWORM)

# Facings a unit's sprite can show, by game type: infantry four (even ones), bullets and the
# sandworm one. Missions store them so, as the editor's save writes them back.
EVEN_FACINGS = {2, 3, 4, 5, 6}
ONE_FACING = {23, 24, 25}

WSA = {1: b"LOSTBILD.WSA\0\0", 2: b"WIN1.WSA\0W", 6: b"HEADQRTS.WSA\0\0", 5: b"WIN2.WSA\0W"}


# --------------------------------------------------------------------------------------------
# Files

def lines(rows):
    return "".join(row + "\r\n" for row in rows).encode("cp1251")


def put(root, tree_path, data):
    path = os.path.join(root, *tree_path.split("\\"))
    os.makedirs(os.path.dirname(path) or root, exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def maps_list(prefix):
    """The list file as the start-up repair carries it (one line uses a blank, not a tab)."""
    rows = []
    for pos, (h, _) in enumerate(HOUSES):
        for k in range(1, 10):
            nn = 9 * pos + k - 1
            rows.append("map_%02d:" % nn)
            sep = " " if nn == 21 else "\t"
            rows.append(" incbin%s%smaps\\%s\\map_%02d.bin" % (sep, prefix, h, nn + 1))
        rows.append("")
    rows.append("")
    for pos, (h, c) in enumerate(HOUSES):
        for k in range(1, 10):
            rows.append("scen%s00%d:" % (c, k))
            rows.append(" incbin\t%smissions\\%s\\scen%s00%d.bin" % (prefix, h, c, k))
        if pos < len(HOUSES) - 1:
            rows.append("")
    return lines(rows)


# --------------------------------------------------------------------------------------------
# Surfaces

SURFACE_LABELS = ["sand", "earth_part", "zore", "zore", "earth", "earth", "mountain",
                  "mountain_part", "spice_low", "spice_high", "slab", "wall", "struct",
                  "brkn_wl/sctr", "bloom", "new1", "new2", "new3", "new4"]


def surface_row(label):
    """name id, unk, six speeds, shake, building, sand flag, slab, spice, holes, radar, bullet,
    reserved."""
    speeds = [200, 255, 200, 230, 255, 160]
    shake, building, sand, slab, spice, holes, bullet = 0, 0, 0, 0, 0, 1, 0
    if label in ("sand", "spice_low", "spice_high", "bloom"):
        sand = 1
        spice = {"spice_low": 1, "spice_high": 2}.get(label, 0)
    if label in ("earth", "earth_part"):
        slab, building, holes = 1, int(label == "earth"), 2
    if label in ("mountain", "mountain_part"):
        speeds = [120, 0, 0, 0, 255, 0]
        bullet = 1 if label == "mountain" else -1
    if label == "zore":
        shake = 1
    if label in ("wall", "struct"):
        speeds, bullet, holes = [0, 0, 0, 0, 255, 0], 1, 0
    if label in ("slab", "brkn_wl/sctr"):
        speeds, holes = [255, 255, 255, 255, 255, 0], 0
    return [SURFACE_LABELS.index(label), 0] + speeds + [shake, building, sand, slab, spice, holes,
                                                        SURFACE_LABELS.index(label), bullet, 0]


def surfaces_asm():
    rows = ["; свойства разных поверхностей (земля, песок, дюны, спайс, горы).",
            "COUNT = %d" % len(SURFACE_LABELS), "",
            "; \t\t\t\t* - not used. name id, spice value, radar colors", "",
            "; \t\t\t\tnameid*\tunk\t" + "\tfooted\thrvstr\twinged\tshake\t" +
            "\tsand flag\t\t\tspice*\t\t\t" + "radar*\t\t\treserved",
            "; \t\t\t\t\t\t\t\t" + "tracked\twheeled\tslither\t\tbuilding" +
            "\t\t\tslab\t\t\tholes\t" + "\t\tbullet"]
    for label in SURFACE_LABELS:
        v = surface_row(label)
        words = v[0:2] + [v[2] * 256 + v[3], v[4] * 256 + v[5], v[6] * 256 + v[7]] + v[8:]
        rows.append("; %s:" % label)
        rows.append("\t\tdc.w\t" + ", \t".join("$%X" % (w & 0xFFFF) for w in words))
    return lines(rows)


def shtt_asm():
    """The crater kinds as the start-up repair writes them: earth craters for surfaces 4 and 5."""
    return lines([
        "\t\t; surfaces holes types table", "\t\t; 0 sand, 1 earth", "",
        "\t\t;\t\tsand\t\t\tdune\t\t\tearth\t\t\tmountain\t\tspice_low\t\tslab\t\t\tstruct\t\t\t"
        "bloom\t\t\tnew2\t\t\tnew4",
        "\t\t;\t\t\t\tearth_part\t\tdune\t\t\tearth\t\t\tmountain_part\tspice_high\t\twall\t\t\t"
        "brkn_wl/sctr\tnew1\t\t\tnew3",
        "\t\tdc.b\t" + ",\t\t".join(["0", "0", "0", "0", "1", "1"] + ["0"] * 14)])


# --------------------------------------------------------------------------------------------
# Upgrades

def upgrades_asm():
    suffix = ["-hark", "-atr", "-ordos", "-frem", "-sard"]
    head = "\t\t;\t   lf, hf, hth, ix,wor, cy,wnd,brk"

    def table(level):
        rows = []
        for mission in range(1, 10):
            for k in range(5):
                values = [min(3, level(mission, k, col)) for col in range(8)]
                rows.append("\t\tdc.b\t" + "".join("%d,\t" % v for v in values[:7]) +
                            "%d\t; mission%d%s" % (values[7], mission, suffix[k]))
            rows.append("")
        return rows

    rule = "; " + "-" * 75
    return lines(["; Сколько апгрейдов даётся игроку изначально: дом, миссия, здание.",
                  "PL_upgrades_tbl:", head] +
                 table(lambda m, k, c: (m - 1) // 3 if c < 6 else 0) +
                 [rule, "; До какого уровня апгрейда можно повышать максимум:  дом, миссия, здание.",
                  "PL_upgrades_max:", head] +
                 table(lambda m, k, c: (m + 1) // 2 if c < 6 else 1) +
                 [rule, "; ИИ не умеет апгрейдить здания, а получает готовые апгрейды, уровень "
                  "апгрейдов ИИ:  дом, миссия, здание.", "AI_upgrades_tbl:", head] +
                 table(lambda m, k, c: (m + k) // 3 if c < 6 else 1))


# --------------------------------------------------------------------------------------------
# Maps and missions

class Map:
    """Terrain and objects of one map; cells are 1-based (col, row) as the editor counts them."""

    def __init__(self, cells, seed):
        self.cells = cells
        self.stride = 128 if cells == 128 else 64
        self.rng = random.Random(seed)
        self.terrain = [[SAND] * (cells + 1) for _ in range(cells + 1)]
        self.used = set()          # cells covered by structures
        self.structures = []       # (type, house, health, col, row)
        self.units = []            # (house, type, health, col, row, facing, command)
        self.blooms = []
        self.spawns = []
        self.start = (cells // 2, cells // 2)
        self.view = (1, 1)
        self.houses = {}           # house -> (human, credits, spice limit, max units)
        self.starport, self.groups, self.reinforcements = [], [], []
        self.map_number = 1
        self.win, self.lose = 0b1, 0b1
        self.timer = 0

    def inside(self, col, row):
        return 1 <= col <= self.cells and 1 <= row <= self.cells

    def set(self, col, row, metatile):
        if self.inside(col, row):
            self.terrain[row][col] = metatile

    def ellipse(self, cx, cy, rx, ry, pick):
        for row in range(cy - ry, cy + ry + 1):
            for col in range(cx - rx, cx + rx + 1):
                if ((col - cx) / max(rx, 1)) ** 2 + ((row - cy) / max(ry, 1)) ** 2 <= 1.0:
                    self.set(col, row, pick(col, row))

    def rock_plateau(self, cx, cy, rx, ry):
        self.ellipse(cx, cy, rx + 1, ry + 1, lambda c, r: EARTH)
        self.ellipse(cx, cy, rx, ry, lambda c, r: ROCK[(c * 7 + r * 3) % len(ROCK)])

    def spice_field(self, cx, cy, r):
        self.ellipse(cx, cy, r, r, lambda c, rr: SPICE)
        self.ellipse(cx, cy, max(1, r // 2), max(1, r // 2), lambda c, rr: THICK_SPICE)

    def sand_texture(self):
        for row in range(1, self.cells + 1):
            for col in range(1, self.cells + 1):
                roll = self.rng.random()
                if roll < 0.06:
                    self.terrain[row][col] = DUNES[self.rng.randrange(len(DUNES))]
                elif roll < 0.10:
                    self.terrain[row][col] = RIPPLES[self.rng.randrange(len(RIPPLES))]

    def margin(self):
        return {32: 0, 64: 1, 128: 2}[self.cells]

    def site_ok(self, btype, col, row):
        w, h = FOOTPRINT[SIZE_CODE[btype]]
        m = self.margin()
        if col <= m or row <= m or col + w - 1 > self.cells - m or row + h - 1 > self.cells - m:
            return False
        cells = [(c, r) for r in range(row, row + h) for c in range(col, col + w)]
        return all(self.terrain[r][c] in ROCK and (c, r) not in self.used for c, r in cells)

    def build(self, btype, house, col, row, health=256):
        if not self.site_ok(btype, col, row):
            return False
        w, h = FOOTPRINT[SIZE_CODE[btype]]
        if btype == B_SLABX4:
            w, h = 2, 2
        self.used.update((c, r) for r in range(row, row + h) for c in range(col, col + w))
        self.structures.append((btype, house, health, col, row))
        return True

    def unit(self, house, utype, col, row, facing=0, command=3, health=256):
        ring = self.cells > 32 and (col in (1, self.cells) or row in (1, self.cells))
        t = self.terrain[row][col] if self.inside(col, row) else None
        if ring or t is None or t in MOUNTAIN or (col, row) in self.used:
            return False
        if any(u[3] == col and u[4] == row for u in self.units):
            return False
        if utype in ONE_FACING:
            facing = 0
        elif utype in EVEN_FACINGS:
            facing &= ~1
        self.units.append((house, utype, health, col, row, facing, command))
        return True

    def base(self, house, cx, cy, kinds):
        """Places the listed buildings on the plateau around (cx, cy), nearest sites first."""
        sites = sorted(((c, r) for r in range(cy - 6, cy + 7) for c in range(cx - 6, cx + 7)),
                       key=lambda p: (abs(p[0] - cx) + abs(p[1] - cy), p[1], p[0]))
        for btype in kinds:
            for col, row in sites:
                if self.build(btype, house, col, row):
                    break

    def scatter_units(self, house, cx, cy, types, command=3):
        for k, utype in enumerate(types):
            for _ in range(40):
                col = cx + self.rng.randint(-7, 7)
                row = cy + self.rng.randint(-7, 7)
                if self.unit(house, utype, col, row, (k * 3) % 8, command):
                    break

    def map_bytes(self):
        return bytes(self.terrain[r][c] & 0xFF for r in range(1, self.cells + 1)
                     for c in range(1, self.cells + 1))

    def pos(self, col, row):
        return (row - 1) * self.stride + (col - 1)

    def mission_bytes(self):
        w = lambda v: struct.pack(">H", v & 0xFFFF)
        out = bytearray()
        for item, entry in enumerate((1, 2, 6)):
            out += w(item) + w(len(WSA[entry])) + WSA[entry]
        vc = self.view[0] + 3 if self.view[0] <= self.cells - 3 else self.view[0]
        vr = self.view[1] + 2 if self.view[1] <= self.cells - 1 else self.view[1]
        scale = 1 if self.cells == 32 else 0
        out += w(3) + w(self.timer) + w(4) + w(scale)
        out += w(5) + w(self.start[1] * self.stride + self.start[0])
        out += w(6) + w(vr * self.stride + vc) + w(7) + w(self.lose) + w(8) + w(self.win)
        out += bytes([1, ord("S")]) + w(self.map_number)
        if self.blooms:
            out += bytes([1, ord("B")]) + w(len(self.blooms))
            for col, row in sorted(self.blooms, key=lambda p: (p[1], p[0])):
                out += w(self.pos(col, row))
        for house in sorted(self.houses):
            human, credits, spice, max_units = self.houses[house]
            code = HOUSE_CODE[house]
            out += bytes([code, ord("Q")]) + w(spice) + bytes([code, ord("C")]) + w(credits)
            out += bytes([code, ord("B")]) + w(ord("H") if human else ord("C"))
            out += bytes([code, ord("M")]) + w(max_units)
        for utype, count in self.starport:
            out += bytes([6, utype]) + w(count)
        for n, (house, mode, move, lo, hi) in enumerate(self.groups, 1):
            out += bytes([7, n]) + w(house) + w(ord(mode)) + w(ord(move)) + w(lo) + w(hi)
        for n, (house, utype, where, time, repeat) in enumerate(self.reinforcements, 1):
            out += bytes([10, n]) + w(house) + w(utype) + w(where) + bytes([time, repeat - 1])
        units = sorted(self.units, key=lambda u: (u[4], u[3]))
        for n, (house, utype, health, col, row, facing, command) in enumerate(units, 1):
            out += bytes([8, n]) + w(house) + w(utype) + w(health) + w(self.pos(col, row))
            out += w(facing * 32) + w(command)
        plain = sorted(self.structures, key=lambda s: (s[4], s[3]))
        for btype, house, health, col, row in plain:
            if btype in (B_SLAB, B_SLABX4, B_WALL):
                out += bytes([9, ord("G")]) + w(self.pos(col, row)) + w(house) + w(btype)
        order = 0
        for btype, house, health, col, row in self.structures:
            if btype not in (B_SLAB, B_SLABX4, B_WALL):
                order += 1
                out += bytes([9, ord("I")]) + w(order) + w(house) + w(btype) + w(health)
                out += w(self.pos(col, row))
        return bytes(out + b"\xff\xff")

    def spawn_bytes(self):
        if not self.spawns:
            return None
        return lines(["[SPAWNPOINTS]"] + ["%d:%d" % p for p in sorted(self.spawns,
                                                                       key=lambda p: (p[1], p[0]))])


PLAYER_BASE = [B_CYARD, B_WINDTRAP, B_REFINERY, B_WINDTRAP, B_BARRACKS, B_LIGHT, B_SILO,
               B_TURRET, B_SLABX4, B_SLAB]
ENEMY_BASE = [B_CYARD, B_WINDTRAP, B_REFINERY, B_HEAVY, B_WINDTRAP, B_RTURRET, B_TURRET,
              B_OUTPOST, B_WALL, B_WALL, B_PALACE]


def hand_map_32():
    """Atreides 1: a small map, one base against an enemy outpost."""
    m = Map(32, 1)
    m.sand_texture()
    m.rock_plateau(9, 9, 6, 5)
    m.rock_plateau(24, 23, 5, 5)
    m.ellipse(27, 6, 2, 2, lambda c, r: MOUNTAIN[(c + r) % 8])
    m.spice_field(22, 10, 3)
    m.spice_field(8, 24, 2)
    for btype, col, row in [(B_CYARD, 7, 7), (B_WINDTRAP, 10, 7), (B_REFINERY, 7, 10),
                            (B_BARRACKS, 11, 10), (B_SLABX4, 5, 8), (B_SLAB, 13, 8),
                            (B_TURRET, 13, 11)]:
        assert m.build(btype, 1, col, row), btype
    for btype, col, row in [(B_CYARD, 23, 22), (B_WINDTRAP, 25, 22), (B_WALL, 22, 25),
                            (B_WALL, 23, 25), (B_RTURRET, 26, 25)]:
        assert m.build(btype, 0, col, row), btype
    for args in [(1, U_TRIKE, 14, 14, 2, 3), (1, U_QUAD, 15, 14, 2, 4), (1, U_INFANTRY, 5, 13, 4, 8),
                 (1, U_HARVESTER, 19, 10, 6, 5), (0, U_TANK, 20, 20, 6, 11),
                 (0, U_TROOPERS, 21, 19, 5, 4), (0, U_SANDWORM, 16, 27, 0, 8)]:
        assert m.unit(*args), args
    m.blooms = [(20, 12), (9, 22)]
    m.spawns = [(3, 30), (30, 3)]
    m.start, m.view = (9, 9), (1, 2)
    m.houses = {1: (True, 1200, 1000, 25), 0: (False, 800, 0, 20)}
    m.starport = [(U_TRIKE, 3), (U_QUAD, 2)]
    m.groups = [(0, "N", "W", 2, 4)]
    m.reinforcements = [(0, U_TRIKE, 6, 30, 2), (1, U_QUAD, 7, 45, 1)]
    return m


def generated_map(cells, seed, houses, human, mission):
    """Sand with dunes, two rock plateaus with a base each, mountains, spice fields, units."""
    m = Map(cells, seed)
    rng = m.rng
    m.sand_texture()
    n = cells
    corners = [(n // 4, n // 4), (3 * n // 4, 3 * n // 4), (3 * n // 4, n // 4), (n // 4, 3 * n // 4)]
    rng.shuffle(corners)
    size = max(5, n // 8)
    for k in range(max(2, n // 16)):
        m.ellipse(rng.randint(4, n - 4), rng.randint(4, n - 4), rng.randint(1, 3),
                  rng.randint(1, 3), lambda c, r: MOUNTAIN[(c * 3 + r) % 8])
    for k in range(max(2, n // 12)):
        m.spice_field(rng.randint(5, n - 5), rng.randint(5, n - 5), rng.randint(2, max(2, n // 16)))
    enemy = houses[1]
    for (cx, cy), house in zip(corners, (human, enemy)):
        m.rock_plateau(cx, cy, size, size - 1)
        m.ellipse(cx + size - 2, cy - size + 2, 1, 1, lambda c, r: MOUNTAIN[0])
    m.base(human, *corners[0], PLAYER_BASE[:4 + mission % 6])
    m.base(enemy, *corners[1], ENEMY_BASE[:5 + mission % 6])
    m.scatter_units(human, *corners[0], [U_TRIKE, U_QUAD, U_INFANTRY, U_HARVESTER, U_TANK][:2 + mission % 4])
    m.scatter_units(enemy, *corners[1], [U_TANK, U_LAUNCHER, U_HEAVY, U_TROOPERS][:1 + mission % 4], 11)
    if mission % 3 == 0:
        m.scatter_units(enemy, n // 2, n // 2, [U_SANDWORM], 8)
    for k in range(1 + mission % 3):
        col, row = rng.randint(3, n - 3), rng.randint(3, n - 3)
        if m.terrain[row][col] in (SAND,) + tuple(DUNES) + tuple(RIPPLES):
            m.blooms.append((col, row))
    if mission % 2 == 1:
        m.spawns = [(2, 2), (n - 1, n - 1), (n // 2, 2)]
    m.start = corners[0]
    m.view = (max(1, corners[0][0] - 10), max(1, corners[0][1] - 7))
    m.houses = {human: (True, 1000 + 250 * mission, 500 * mission, 20 + mission)}
    for k, house in enumerate(houses[1:]):
        m.houses[house] = (False, 1000 + 100 * mission, 0, 20)
    m.starport = [(U_TRIKE, 2 + mission % 3), (U_QUAD, 1)] if mission > 2 else []
    m.groups = [(enemy, "N" if mission % 2 else "K", "TWF"[mission % 3], 1, 2 + mission % 4)]
    m.reinforcements = [(enemy, U_TANK, 6, 20 + mission, 1 + mission % 2)] if mission > 1 else []
    m.map_number = mission
    m.win = [0b1, 0b10, 0b100][mission % 3]
    m.lose = 0b1 | (0b1000 if mission % 4 == 0 else 0)
    # A time-out condition needs a time, or the editor refuses to save the mission.
    m.timer = 600 if mission % 4 == 0 else 0
    return m


def slot_names(slot, prefix):
    h, c = HOUSES[slot // 9]
    k = slot % 9 + 1
    return ("%smaps\\%s\\map_%02d.bin" % (prefix, h, slot + 1),
            "%smissions\\%s\\scen%s00%d.bin" % (prefix, h, c, k))


def mission_map(slot, expanded):
    group, k = slot // 9, slot % 9 + 1
    human = GROUP_HOUSE[group]
    if slot == 0 and not expanded:
        return hand_map_32()
    if expanded:
        cells = 128 if k <= 3 else 64
    else:
        cells = 32 if k == 1 else 64
    enemies = [h for h in (0, 1, 2, 4, 3) if h != human]
    houses = [human] + enemies[:1 + min(2, k // 4)]
    return generated_map(cells, 1000 * int(expanded) + slot, houses, human, k)


def write_maps(root):
    put(root, "maps_64.asm", maps_list(""))
    put(root, "maps_128.asm", maps_list("x128\\"))
    for expanded in (False, True):
        prefix = "x128\\" if expanded else ""
        for slot in range(45):
            m = mission_map(slot, expanded)
            map_path, mission_path = slot_names(slot, prefix)
            put(root, map_path, m.map_bytes())
            put(root, mission_path, m.mission_bytes())
            spawn = m.spawn_bytes()
            spawn_path = os.path.join(root, *(mission_path + ".toyaml").split("\\"))
            if spawn is not None:
                put(root, mission_path + ".toyaml", spawn)
            elif os.path.exists(spawn_path):
                os.remove(spawn_path)


def write_surfaces(root):
    put(root, "misc\\surfaces.asm", surfaces_asm())
    put(root, "plugins\\fixes\\shtt.asm", shtt_asm())
    put(root, "plugins\\fixes\\harvesternewsurfaces.asm", b"")


def main_into(root):
    os.makedirs(root, exist_ok=True)
    write_maps(root)
    write_surfaces(root)
    put(root, "misc\\upgrades.asm", upgrades_asm())


def main():
    main_into(os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUTPUT))


if __name__ == "__main__":
    main()
