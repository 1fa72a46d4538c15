#!/usr/bin/env python3
"""Writes the mentats of sample-tree/: for each of the six mentat folders its palette, the three
face parts, the five eyes frames and the five mouth frames as 4-bit tile files in band order,
and gfx\\mentat\\mentat.asm with the standard Fremen mentat chosen.

The faces are our own drawing: a head with hair, a collar in the house's colour, and eyes and
mouth frames that blink, look aside, open and smile, drawn where gfx\\mentat\\face_pos.asm puts
them. Run it from anywhere:

    tools/make_sample_mentats.py [output folder]
"""

import os
import struct
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DEFAULT_OUTPUT = os.path.join(ROOT, "sample-tree")

SIDE = 144
EYES_W, EYES_H = 48, 24
MOUTH_W, MOUTH_H = 56, 40

# Palette slots.
CLEAR, BACK, SKIN, SKIN_SHADE, SKIN_DARK, HAIR, HAIR_SHADE, WHITE, IRIS, MOUTH, LIPS, \
    CLOTH, CLOTH_SHADE, OUTLINE, HIGHLIGHT, BROW = range(16)

# Folder, stem, (eyes, mouth) positions as in face_pos.asm, and the colour words ($0BGR) of
# slots 1..15. Slot 0 is each file's own word for the transparent colour.
MENTATS = [
    ("harkonnen", "harkonnen", (16, 8), (20, 24), 0x0000,
     [0x200, 0x8AE, 0x68C, 0x46A, 0x222, 0x000, 0xEEE, 0x22C, 0x002, 0x24A,
      0x00A, 0x006, 0x000, 0xCEE, 0x111]),
    ("atreides", "atreides", (16, 6), (20, 22), 0x0E0E,
     [0x420, 0x8CE, 0x6AC, 0x48A, 0x046, 0x024, 0xEEE, 0xA40, 0x002, 0x46A,
      0x820, 0x600, 0x000, 0xCEE, 0x024]),
    ("ordos", "ordos", (14, 8), (18, 26), 0x0E0E,
     [0x020, 0x8AC, 0x68A, 0x468, 0x8AA, 0x688, 0xEEE, 0x080, 0x002, 0x468,
      0x0A0, 0x060, 0x000, 0xCEE, 0x466]),
    ("fremen", "fremen", (16, 10), (20, 24), 0x0E0E,
     [0x024, 0x6AC, 0x48A, 0x268, 0x222, 0x000, 0xEEE, 0xE42, 0x002, 0x248,
      0x46A, 0x248, 0x000, 0xACE, 0x000]),
    ("fremen2", "fremen", (16, 10), (20, 24), 0x0E0E,
     [0x402, 0x8AC, 0x68A, 0x468, 0x888, 0x666, 0xECE, 0xE80, 0x002, 0x268,
      0x68A, 0x468, 0x000, 0xCEE, 0x444]),
    ("sardaukar", "sardaukar", (18, 8), (22, 22), 0x0E0E,
     [0x202, 0x7AD, 0x58B, 0x369, 0x111, 0x000, 0xEEE, 0x444, 0x002, 0x248,
      0x606, 0x404, 0x000, 0xBDE, 0x000]),
]


def new_picture(width, height, slot):
    return [[slot] * height for _ in range(width)]  # [x][y], column-major like the program


def inside_ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def draw_face(eyes, mouth):
    """The whole face: head, hair, neck and collar, with the first eyes and mouth frames."""
    pic = new_picture(SIDE, SIDE, CLEAR)
    for x in range(SIDE):
        for y in range(SIDE):
            if y >= 112 and abs(x - 72) < 64 - (143 - y) // 2:
                pic[x][y] = CLOTH_SHADE if (x + y) % 9 == 0 else CLOTH
            elif y >= 96 and abs(x - 72) < 18:
                pic[x][y] = SKIN_SHADE
            elif inside_ellipse(x, y, 72, 66, 42, 54):
                if y < 30 or (y < 44 and abs(x - 72) > 30):
                    pic[x][y] = HAIR_SHADE if (x * 3 + y) % 7 == 0 else HAIR
                elif x < 46:
                    pic[x][y] = SKIN_SHADE
                else:
                    pic[x][y] = SKIN
            elif inside_ellipse(x, y, 72, 66, 44, 56):
                pic[x][y] = OUTLINE
            elif y > 30:
                pic[x][y] = BACK
    # The nose between the eyes and the mouth.
    for y in range(66, 84):
        pic[70][y] = SKIN_DARK
    pic[68][84] = pic[69][84] = pic[71][84] = SKIN_DARK
    paste(pic, eyes_frame(1), 32 + eyes[0], 32 + eyes[1])
    paste(pic, mouth_frame(1), 24 + mouth[0], 56 + mouth[1])
    return pic


def paste(pic, frame, left, top):
    for x, column in enumerate(frame):
        for y, slot in enumerate(column):
            pic[left + x][top + y] = slot


def eyes_frame(k):
    """Eyes frame k: 1 open, 2 half shut, 3 shut, 4 looking left, 5 looking right."""
    pic = new_picture(EYES_W, EYES_H, SKIN)
    for cx in (12, 36):
        for x in range(cx - 9, cx + 10):
            pic[x][4] = BROW
            pic[x][5] = BROW
        for x in range(EYES_W):
            for y in range(EYES_H):
                if not inside_ellipse(x, y, cx, 13, 9, 5):
                    continue
                if k == 3 or (k == 2 and y < 12):
                    pic[x][y] = SKIN_SHADE
                    continue
                pic[x][y] = WHITE
                look = {4: -4, 5: 4}.get(k, 0)
                if inside_ellipse(x, y, cx + look, 13, 3, 4):
                    pic[x][y] = IRIS
        for x in range(cx - 8, cx + 9):
            pic[x][18] = SKIN_DARK
    return pic


def mouth_frame(k):
    """Mouth frame k: 1 shut, 2 a little open, 3 open, 4 wide open, 5 smiling."""
    pic = new_picture(MOUTH_W, MOUTH_H, SKIN)
    opening = {1: 0, 2: 2, 3: 4, 4: 7, 5: 1}[k]
    for x in range(10, 46):
        bend = ((x - 28) ** 2) // 60 if k == 5 else 0
        top = 18 - opening - (2 if k == 5 else 0) + (0 if k != 5 else -bend)
        bottom = 20 + opening - bend
        for y in range(top, bottom + 1):
            pic[x][y] = MOUTH if top < y < bottom else LIPS
    for x in range(16, 40):
        pic[x][34] = SKIN_SHADE
    return pic


def band_tiles(pic, first_row, rows):
    """The tile bytes of rows first_row .. first_row + rows - 1 in band order."""
    out = bytearray()
    width = len(pic)
    band = first_row
    while band < first_row + rows:
        band_end = min(band + 32, first_row + rows)
        for left in range(0, width, 8):
            for top in range(band, band_end, 8):
                for y in range(top, top + 8):
                    for x in range(left, left + 8, 2):
                        out.append(pic[x][y] << 4 | pic[x + 1][y])
        band = band_end
    return bytes(out)


def write_bytes(root, tree_path, data):
    path = os.path.join(root, *tree_path.split("\\"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def write_mentats(root):
    for folder, stem, eyes, mouth, transparent, words in MENTATS:
        base = "gfx\\mentat\\%s\\%s" % (folder, stem)
        write_bytes(root, base + "_pal.bin", struct.pack(">16H", transparent, *words))
        face = draw_face(eyes, mouth)
        for part, (first_row, rows) in enumerate([(0, 56), (56, 56), (112, 32)]):
            write_bytes(root, "%s_tors_p%d.smd" % (base, part + 1),
                        band_tiles(face, first_row, rows))
        write_bytes(root, base + "_eye.smd",
                    b"".join(band_tiles(eyes_frame(k), 0, EYES_H) for k in range(1, 6)))
        write_bytes(root, base + "_rot.smd",
                    b"".join(band_tiles(mouth_frame(k), 0, MOUTH_H) for k in range(1, 6)))
    lines = ["; доп. настройка ментата фремена - использовать альтернативный шаблон.",
             "mentat_fremen_alt_cfg:\tdc.b\t0",
             "mentat_fremen_use_alt_cfg\tequ\t0"]
    write_bytes(root, "gfx\\mentat\\mentat.asm",
                "".join(line + "\r\n" for line in lines).encode("cp1251"))


def main():
    output = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUTPUT)
    write_mentats(output)


if __name__ == "__main__":
    main()
