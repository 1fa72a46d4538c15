#!/usr/bin/python3
"""Makes resources/cursors/<n>/: the five animated canvas cursors, as PNG frames and a cursor.txt
with the hotspot and the frame delays (format in resources/README.md). Developer tool; its output
is committed."""

import math
import os
import shutil

from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "cursors")
SIZE = 32
INK = (20, 20, 20, 255)
WHITE = (255, 255, 255, 255)
ACCENT = [(230, 60, 40, 255), (240, 150, 40, 255), (240, 220, 60, 255), (240, 150, 40, 255)]


def outlined(draw_shape):
    """Draws a shape twice: a white outline under a black body, so it shows on any picture."""
    img = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    draw_shape(d, WHITE, 3)
    draw_shape(d, INK, 1)
    return img, d


def crosshair(k):
    def shape(d, c, w):
        d.line([(15, 2), (15, 12)], fill=c, width=w)
        d.line([(15, 18), (15, 28)], fill=c, width=w)
        d.line([(2, 15), (12, 15)], fill=c, width=w)
        d.line([(18, 15), (28, 15)], fill=c, width=w)
    img, d = outlined(shape)
    r = 3 + k
    d.ellipse([15 - r, 15 - r, 15 + r, 15 + r], outline=ACCENT[k])
    return img, (15, 15)


def pencil(k):
    def shape(d, c, w):
        d.line([(3, 28), (24, 7)], fill=c, width=w + 4)
    img, d = outlined(shape)
    d.line([(5, 26), (23, 8)], fill=ACCENT[k], width=3)
    d.point([(2, 29)], fill=INK)
    return img, (2, 29)


def bucket(k):
    def shape(d, c, w):
        d.polygon([(6, 14), (15, 5), (25, 15), (16, 24)], outline=c, width=w)
    img, d = outlined(shape)
    drop = 18 + k * 2
    d.ellipse([24, drop, 28, drop + 4], fill=ACCENT[k])
    d.polygon([(9, 14), (15, 8), (22, 15)], fill=ACCENT[k])
    return img, (26, 29)


def picker(k):
    def shape(d, c, w):
        d.line([(3, 28), (20, 11)], fill=c, width=w + 2)
        d.ellipse([18, 3, 28, 13], outline=c, width=w)
    img, d = outlined(shape)
    d.ellipse([20, 5, 26, 11], fill=ACCENT[k])
    return img, (3, 28)


def mover(k):
    def shape(d, c, w):
        d.line([(15, 3), (15, 27)], fill=c, width=w)
        d.line([(3, 15), (27, 15)], fill=c, width=w)
        for a in range(4):
            ang = a * math.pi / 2
            tip = (15 + 13 * math.cos(ang), 15 + 13 * math.sin(ang))
            left = (15 + 9 * math.cos(ang) - 4 * math.sin(ang), 15 + 9 * math.sin(ang) + 4 * math.cos(ang))
            right = (15 + 9 * math.cos(ang) + 4 * math.sin(ang), 15 + 9 * math.sin(ang) - 4 * math.cos(ang))
            d.polygon([tip, left, right], fill=c)
    img, d = outlined(shape)
    d.rectangle([13, 13, 17, 17], fill=ACCENT[k])
    return img, (15, 15)


CURSORS = [(1, crosshair), (2, pencil), (3, bucket), (4, picker), (5, mover)]


def main():
    if os.path.isdir(OUT):
        shutil.rmtree(OUT)
    for number, make in CURSORS:
        folder = os.path.join(OUT, str(number))
        os.makedirs(folder)
        rows = ["# canvas cursor %d: hotspot x y, then one frame per line: file, delay in ms" % number]
        for k in range(4):
            img, hotspot = make(k)
            img.save(os.path.join(folder, "%d.png" % (k + 1)), format="PNG", optimize=True)
            if k == 0:
                rows.append("hotspot %d %d" % hotspot)
            rows.append("frame %d.png 150" % (k + 1))
        with open(os.path.join(folder, "cursor.txt"), "w", newline="\n") as f:
            f.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
