#!/usr/bin/python3
"""Makes resources/pictures/<number>.png (or .bmp): every picture the program loads at start-up,
at its number and size, drawn here with our own code and Debian's free Liberation fonts.
Developer tool; its output is committed."""

import math
import os
import shutil

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "pictures")
FONT_DIR = "/usr/share/fonts/truetype/liberation"

SAND = (222, 184, 116)
SPICE = (214, 112, 44)
DARK = (44, 38, 34)
INK = (24, 20, 18)
LIGHT = (250, 240, 214)
BLUE = (70, 110, 170)
GREEN = (70, 150, 80)
RED = (190, 50, 40)


def font(size, bold=True, narrow=True):
    name = "LiberationSans%s-%s.ttf" % ("Narrow" if narrow else "", "Bold" if bold else "Regular")
    return ImageFont.truetype(os.path.join(FONT_DIR, name), size)


def fit_text(draw, text, box, colour, max_size=12, min_size=7, narrow=True, bold=True):
    """Draws text centred in box, as large as fits; several lines split at '\\n'."""
    x0, y0, x1, y1 = box
    for size in range(max_size, min_size - 1, -1):
        f = font(size, bold, narrow)
        lines = text.split("\n")
        widths = [draw.textlength(line, font=f) for line in lines]
        height = size * len(lines) + (len(lines) - 1)
        if max(widths) <= x1 - x0 and height <= y1 - y0 + 2:
            break
    y = y0 + (y1 - y0 - height) / 2 - 1
    for line, w in zip(lines, widths):
        draw.text((x0 + (x1 - x0 - w) / 2, y), line, font=f, fill=colour)
        y += size + 1


def gradient(img, top, bottom):
    d = ImageDraw.Draw(img)
    w, h = img.size
    for y in range(h):
        t = y / max(1, h - 1)
        d.line([(0, y), (w, y)], fill=tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)))
    return d


# ---- icons, drawn into a box (x0, y0, x1, y1) ----------------------------------------------

def icon_units(d, b, c):
    x0, y0, x1, y1 = b
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    d.rounded_rectangle([x0 + 2, cy, x1 - 2, y1 - 2], 3, fill=c)              # tracks
    d.rectangle([x0 + 5, cy - 5, x1 - 5, cy + 2], fill=c)                      # hull
    d.ellipse([cx - 6, cy - 10, cx + 6, cy - 1], fill=c)                       # turret
    d.rectangle([cx + 4, cy - 7, x1, cy - 5], fill=c)                          # gun
    for k in range(4):
        x = x0 + 6 + k * (x1 - x0 - 12) / 3
        d.ellipse([x - 2, y1 - 7, x + 2, y1 - 3], fill=DARK)


def icon_buildings(d, b, c):
    x0, y0, x1, y1 = b
    d.rectangle([x0 + 3, y0 + 8, x0 + 16, y1 - 1], fill=c)
    d.rectangle([x0 + 18, y0 + 2, x1 - 3, y1 - 1], fill=c)
    d.polygon([(x0 + 18, y0 + 2), (x1 - 3, y0 + 2), ((x0 + x1) / 2 + 9, y0 - 2)], fill=c)
    for yy in range(y0 + 5, y1 - 4, 5):
        d.rectangle([x0 + 22, yy, x0 + 24, yy + 2], fill=DARK)
        d.rectangle([x1 - 8, yy, x1 - 6, yy + 2], fill=DARK)
    d.rectangle([x0 + 8, y1 - 8, x0 + 11, y1 - 1], fill=DARK)


def icon_dialogs(d, b, c):
    x0, y0, x1, y1 = b
    d.rounded_rectangle([x0 + 2, y0, x1 - 2, y1 - 6], 5, fill=c)
    d.polygon([(x0 + 10, y1 - 7), (x0 + 8, y1), (x0 + 18, y1 - 7)], fill=c)
    for k in range(3):
        yy = y0 + 5 + k * 5
        d.line([(x0 + 7, yy), (x1 - 7 - 6 * (k == 2), yy)], fill=DARK, width=2)


def icon_sounds(d, b, c):
    x0, y0, x1, y1 = b
    cx = (x0 + x1) / 2
    d.ellipse([cx - 12, y1 - 8, cx - 4, y1 - 1], fill=c)
    d.ellipse([cx + 4, y1 - 11, cx + 12, y1 - 4], fill=c)
    d.line([(cx - 5, y1 - 5), (cx - 5, y0 + 4)], fill=c, width=2)
    d.line([(cx + 11, y1 - 8), (cx + 11, y0 + 1)], fill=c, width=2)
    d.polygon([(cx - 6, y0 + 3), (cx + 12, y0), (cx + 12, y0 + 5), (cx - 6, y0 + 8)], fill=c)


def icon_about(d, b, c):
    x0, y0, x1, y1 = b
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    r = min(x1 - x0, y1 - y0) / 2 - 1
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=c)
    d.ellipse([cx - 2, cy - r + 3, cx + 2, cy - r + 7], fill=DARK)
    d.rectangle([cx - 2, cy - r + 9, cx + 2, cy + r - 3], fill=DARK)


def icon_language(d, b, c):
    x0, y0, x1, y1 = b
    r = (y1 - y0) / 2 - 1
    cx, cy = x0 + r + 2, (y0 + y1) / 2
    d.ellipse([cx - r, cy - r, cx + r, cy + r], outline=c, width=2)
    d.ellipse([cx - r / 2.5, cy - r, cx + r / 2.5, cy + r], outline=c, width=1)
    d.line([(cx - r, cy), (cx + r, cy)], fill=c)
    f = font(10)
    d.text((cx + r + 3, y0 - 1), "EN", font=f, fill=c)
    d.text((cx + r + 3, cy), "RU", font=f, fill=c)


def icon_options(d, b, c):
    x0, y0, x1, y1 = b
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    r = min(x1 - x0, y1 - y0) / 2 - 1
    pts = []
    for k in range(16):
        a = k * math.pi / 8
        rr = r if k % 2 == 0 else r * 0.72
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d.polygon(pts, fill=c)
    d.ellipse([cx - r * 0.32, cy - r * 0.32, cx + r * 0.32, cy + r * 0.32], fill=DARK)


def icon_map(d, b, c):
    x0, y0, x1, y1 = b
    d.polygon([(x0 + 2, y0 + 3), (x0 + 14, y0), (x0 + 26, y0 + 3), (x1 - 2, y0),
               (x1 - 2, y1 - 3), (x0 + 26, y1), (x0 + 14, y1 - 3), (x0 + 2, y1)], fill=c)
    d.line([(x0 + 14, y0), (x0 + 14, y1 - 3)], fill=DARK)
    d.line([(x0 + 26, y0 + 3), (x0 + 26, y1)], fill=DARK)
    d.line([(x0 + 5, y1 - 6), (x0 + 12, y0 + 10), (x0 + 20, y0 + 12), (x1 - 6, y0 + 5)],
           fill=RED, width=2)


def icon_screens(d, b, c):
    x0, y0, x1, y1 = b
    d.ellipse([x0 + 2, y0 + 1, x0 + 14, y0 + 13], fill=c)                     # mentat head
    d.rectangle([x0 + 1, y0 + 13, x0 + 15, y1], fill=c)
    d.rectangle([x0 + 19, y0 + 1, x1 - 2, y1 - 2], outline=c, width=2)       # screen
    d.polygon([(x0 + 22, y1 - 5), (x0 + 28, y0 + 8), (x0 + 33, y1 - 5)], fill=c)
    d.ellipse([x1 - 10, y0 + 4, x1 - 5, y0 + 9], fill=SPICE)


def icon_tiles(d, b, c):
    x0, y0, x1, y1 = b
    s = (y1 - y0) // 3
    left = (x0 + x1) // 2 - s * 3 // 2 - 4
    for ty in range(3):
        for tx in range(4):
            colour = c if (tx + ty) % 2 == 0 else SPICE
            d.rectangle([left + tx * (s + 1), y0 + ty * (s + 1), left + tx * (s + 1) + s - 1,
                         y0 + ty * (s + 1) + s - 1], fill=colour)


def icon_palette(d, b, c):
    x0, y0, x1, y1 = b
    d.ellipse([x0 + 2, y0, x1 - 2, y1], fill=c)
    for k, colour in enumerate([RED, GREEN, BLUE, SPICE, DARK]):
        a = math.pi * (0.9 + k * 0.3)
        cx = (x0 + x1) / 2 + (x1 - x0) / 3.2 * math.cos(a)
        cy = (y0 + y1) / 2 + (y1 - y0) / 3.2 * math.sin(a)
        d.ellipse([cx - 3, cy - 3, cx + 3, cy + 3], fill=colour)


def icon_build(d, b, c):
    x0, y0, x1, y1 = b
    d.rounded_rectangle([x0 + 4, y0 + 4, x1 - 4, y1 - 2], 3, fill=c)           # cartridge
    d.rectangle([x0 + 9, y0 + 8, x1 - 9, y1 - 9], fill=DARK)
    for k in range(6):
        x = x0 + 9 + k * (x1 - x0 - 18) / 5
        d.line([(x, y1 - 6), (x, y1 - 2)], fill=DARK)


def icon_save(d, b, c):
    x0, y0, x1, y1 = b
    d.rectangle([x0 + 4, y0, x1 - 4, y1], fill=c)
    d.rectangle([x0 + 9, y0, x1 - 9, y0 + 9], fill=DARK)
    d.rectangle([x0 + 8, y1 - 11, x1 - 8, y1 - 2], fill=LIGHT)


def icon_house(letter, colour):
    def draw(d, b, c):
        x0, y0, x1, y1 = b
        cx = (x0 + x1) / 2
        d.polygon([(cx - 13, y0), (cx + 13, y0), (cx + 13, y1 - 9), (cx, y1), (cx - 13, y1 - 9)],
                  fill=colour, outline=c)
        fit_text(d, letter, (cx - 12, y0 + 2, cx + 12, y1 - 6), LIGHT, 18, 10)
    return draw


# ---- picture kinds -------------------------------------------------------------------------

def button(size, icon, label, highlighted):
    w, h = size
    img = Image.new("RGB", size)
    if highlighted:
        d = gradient(img, (250, 214, 140), (214, 150, 70))
        border, ink = (255, 250, 220), INK
    else:
        d = gradient(img, (116, 96, 74), (70, 58, 46))
        border, ink = (150, 130, 104), LIGHT
    d.rectangle([0, 0, w - 1, h - 1], outline=border)
    d.rectangle([1, 1, w - 2, h - 2], outline=border if highlighted else (90, 76, 60))
    label_height = 16 if "\n" not in label else 19
    icon(d, (w / 2 - 19, 4, w / 2 + 19, h - label_height - 3), ink)
    fit_text(d, label, (2, h - label_height - 2, w - 3, h - 2), ink, 11, 7)
    return img


def icon_picture(size, icon, background=LIGHT, colour=INK):
    img = Image.new("RGB", size, background)
    d = ImageDraw.Draw(img)
    w, h = size
    icon(d, (1, 1, w - 2, h - 2), colour)
    return img


def labelled(size, text, top, bottom, colour=INK, frame=True):
    img = Image.new("RGB", size)
    d = gradient(img, top, bottom)
    w, h = size
    if frame:
        d.rectangle([0, 0, w - 1, h - 1], outline=DARK)
    fit_text(d, text, (3, 3, w - 4, h - 4), colour, 28, 6)
    return img


def dunes(size, label="", seed=0):
    w, h = size
    img = Image.new("RGB", size)
    d = gradient(img, (120, 160, 210), (236, 206, 160))
    for k in range(4):
        base = h * (0.45 + k * 0.15)
        pts = [(x, base + math.sin(x / (18 + 7 * k) + seed + k) * (5 + 2 * k)) for x in range(0, w + 4, 4)]
        pts += [(w, h), (0, h)]
        shade = tuple(max(0, c - 22 * k) for c in SAND)
        d.polygon(pts, fill=shade)
    if label:
        fit_text(d, label, (4, 4, w - 5, h // 3), INK, 40, 7, narrow=False)
    return img


def portrait(size, seed, label):
    w, h = size
    img = Image.new("RGB", size)
    d = gradient(img, (90 + seed * 9 % 60, 80, 120), (30, 28, 40))
    cx = w / 2
    skin = (214 - seed * 5 % 40, 170 - seed * 7 % 40, 130)
    d.ellipse([cx - w * 0.22, h * 0.16, cx + w * 0.22, h * 0.56], fill=skin)
    d.pieslice([cx - w * 0.42, h * 0.55, cx + w * 0.42, h * 1.35], 180, 360, fill=(60 + seed * 13 % 120, 70, 90))
    d.ellipse([cx - w * 0.1, h * 0.31, cx - w * 0.05, h * 0.35], fill=INK)
    d.ellipse([cx + w * 0.05, h * 0.31, cx + w * 0.1, h * 0.35], fill=INK)
    fit_text(d, label, (2, h - 16, w - 3, h - 2), LIGHT, 12, 7)
    return img


def splash():
    img = dunes((370, 169), "ZOQ", 1.2)
    d = ImageDraw.Draw(img)
    fit_text(d, "Mega Drive build tree editor", (10, 125, 360, 150), INK, 16, 8, narrow=False)
    return img


def splash_part(size, k):
    w, h = size
    img = Image.new("RGBA", size, (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    colours = [SPICE, SAND, (200, 160, 90), (160, 120, 70)]
    d.polygon([(0, h), (w * 0.3, h * 0.35), (w * 0.55, h * 0.6), (w * 0.8, h * 0.25), (w, h)],
              fill=colours[k % 4] + (255,))
    return img


def splash_frame(k):
    """A worm rising out of the sand, six steps."""
    img = Image.new("RGBA", (85, 90), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    rise = 12 + k * 12
    d.rounded_rectangle([30, 90 - rise, 55, 95], 10, fill=(150, 120, 90, 255))
    for y in range(90 - rise + 8, 90, 8):
        d.line([(31, y), (54, y)], fill=(110, 86, 60, 255))
    d.ellipse([33, 90 - rise + 3, 52, 90 - rise + 13], fill=(60, 30, 20, 255))
    d.polygon([(0, 90), (20, 78), (42, 84), (65, 76), (85, 90)], fill=SAND + (255,))
    return img


def bands_flag(colours):
    """A flag of horizontal bands, top to bottom."""
    def draw(d, box, alpha):
        x0, y0, x1, y1 = box
        for k, c in enumerate(colours):
            d.rounded_rectangle([x0, y0 + k * (y1 - y0) // len(colours), x1,
                                 y0 + (k + 1) * (y1 - y0) // len(colours)], 6, fill=c + (alpha,))
    return draw


def cross_flag(field, cross):
    """A flag with a centred upright cross over its field."""
    def draw(d, box, alpha):
        x0, y0, x1, y1 = box
        d.rounded_rectangle(box, 6, fill=field + (alpha,))
        arm = (y1 - y0) // 5
        cx, cy = (x0 + x1) // 2, (y0 + y1) // 2
        d.rectangle([cx - arm // 2, y0, cx + arm // 2, y1], fill=cross + (alpha,))
        d.rectangle([x0, cy - arm // 2, x1, cy + arm // 2], fill=cross + (alpha,))
    return draw


def language_picture(size, text, flag, highlighted):
    w, h = size
    img = Image.new("RGBA", size, (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    alpha = 255 if highlighted else 150
    flag(d, (10, 10, w - 10, h - 80), alpha)
    d.rounded_rectangle([10, h - 72, w - 10, h - 12], 10, fill=(40, 34, 30, alpha))
    fit_text(d, text, (16, h - 68, w - 16, h - 16), (255, 245, 220, 255), 40, 10, narrow=False)
    return img


def arrow(size, direction):
    """The campaign map's arrow: drawn over the map through its alpha, so the ground is clear."""
    w, h = size
    pts = [(w / 2, 1), (w - 2, h / 2), (w / 2 + 3, h / 2), (w / 2 + 3, h - 2), (w / 2 - 3, h - 2),
           (w / 2 - 3, h / 2), (1, h / 2)]
    img = Image.new("RGBA", size, (0, 0, 0, 0))
    ImageDraw.Draw(img).polygon(pts, fill=(240, 40, 30, 255), outline=INK + (255,))
    return img.rotate(-90 * direction)


def paste_with_palette(greyed):
    """The Icon Editor's paste-with-palette button: a clipboard, a plus and colour squares."""
    w, h = 42, 16
    img = Image.new("RGB", (w, h), LIGHT)
    d = ImageDraw.Draw(img)
    ink = (150, 150, 150) if greyed else INK
    d.rectangle([0, 0, w - 1, h - 1], outline=(120, 110, 100))
    d.rectangle([3, 3, 12, 13], fill=(200, 200, 200) if greyed else SAND, outline=ink)
    d.rectangle([6, 2, 9, 4], fill=ink)
    d.line([(15, 8), (21, 8)], fill=ink, width=2)
    d.line([(18, 5), (18, 11)], fill=ink, width=2)
    colours = [RED, GREEN, BLUE, SPICE]
    for k, c in enumerate(colours):
        fill = (170 + 10 * k,) * 3 if greyed else c
        d.rectangle([24 + 4 * k, 4 + 4 * (k % 2), 27 + 4 * k, 7 + 4 * (k % 2)], fill=fill)
    return img


def copy_template(size, picture, boxes_y):
    """The Icon Editor's copy sheet: the picture goes at (44, 6) inside a white and violet border,
    an arrow points to the larger view, the colours go in two rows of 11 x 10 boxes at boxes_y,
    and a note tells how to copy the picture back."""
    w, h = size
    pw, ph = picture
    img = Image.new("RGB", size, (255, 255, 255))
    d = ImageDraw.Draw(img)
    violet = (255, 0, 255)
    d.rectangle([42, 4, 44 + pw + 1, 6 + ph + 1], outline=violet)
    d.rectangle([41, 3, 44 + pw + 2, 6 + ph + 2], outline=(255, 255, 255))
    d.rectangle([40, 2, 44 + pw + 3, 6 + ph + 3], outline=violet)
    # The arrow to the larger view under the colour boxes, clear of them on the right.
    top = boxes_y + 40
    ax = w - 12
    d.line([(44 + pw + 4, 6 + ph // 2), (ax, 6 + ph // 2), (ax, top + 4)], fill=INK, width=2)
    d.polygon([(ax - 5, top + 2), (ax + 5, top + 2), (ax, top + 10)], fill=INK)
    big_w, big_h = min(w - 40, pw * 2), min(ph * 2, 100)
    d.rectangle([20, top + 12, 20 + big_w, top + 12 + big_h], outline=violet, width=2)
    fit_text(d, "x2", (32, top + 14, 30 + big_w - 2, top + 10 + big_h), (180, 180, 180), 28, 8)
    for k in range(16):
        x = (2 if pw == 32 else 3) + 15 * (k % 8)
        y = boxes_y + 16 * (k // 8)
        d.rectangle([x - 1, y - 1, x + 11, y + 10], outline=(150, 150, 150))
    d.text((6 + 15 * 0, boxes_y - 9), "*", font=font(9), fill=INK)
    # A pipette labelled "use" beside the boxes.
    px = 124 if pw == 32 else 125
    d.line([(px, boxes_y + 20), (px + 10, boxes_y + 4)], fill=INK, width=2)
    d.ellipse([px + 8, boxes_y, px + 14, boxes_y + 6], fill=INK)
    d.text((px + 16, boxes_y + 8), "use", font=font(10), fill=INK)
    d.text((2, boxes_y + 28), "* transparent | прозрачный", font=font(8, False), fill=INK)
    note = ("To paste back into the editor,\nselect the picture along its\nwhite and violet "
            "border\nat the largest zoom.\n\nЧтобы вставить картинку\nобратно, выделите её по\n"
            "бело-фиолетовой рамке\nпри наибольшем увеличении.")
    fit_text(d, note, (4, top + big_h + 18, w - 4, h - 4), INK, 12, 7, bold=False)
    return img


def send_arrow():
    """The send button's picture: two arrow heads stacked, pointing up, on a clear ground."""
    img = Image.new("RGBA", (7, 10), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for top in (0, 5):
        for k in range(4):
            d.line([(3 - k, top + k), (3 + k, top + k)], fill=INK + (255,))
    return img


GROUND = (150, 108, 66)
GROUND_DARK = (110, 76, 44)
SHOT_RED = (220, 30, 20)


def bullet_hit(kind):
    """The surfaces editor's bullet pictures (79 x 28): a bullet on the left flies along a red
    arrow at a block of ground in the middle; "pass" goes through it, "stop" ends in a burst on
    it, "weaken" goes through with 100 before the block and 50 after it."""
    img = Image.new("RGB", (79, 28), (236, 236, 228))
    d = ImageDraw.Draw(img)
    y = 19
    # The block of ground, with a few darker stones.
    d.rectangle([34, 3, 45, 26], fill=GROUND, outline=GROUND_DARK)
    for sx, sy in [(37, 6), (41, 11), (36, 16), (42, 22)]:
        d.ellipse([sx - 1, sy - 1, sx + 1, sy + 1], fill=GROUND_DARK)
    # The bullet: a brass case and a grey point.
    d.rectangle([2, y - 2, 7, y + 2], fill=(200, 160, 60), outline=(120, 90, 30))
    d.polygon([(8, y - 2), (11, y), (8, y + 2)], fill=(130, 130, 130))
    end = 31 if kind == "stop" else 72
    d.line([(13, y), (end, y)], fill=SHOT_RED, width=2)
    if kind == "stop":
        points = []
        for k in range(16):
            r = 7 if k % 2 == 0 else 3
            a = math.pi * k / 8
            points.append((33 + r * math.cos(a), y + r * math.sin(a)))
        d.polygon(points, fill=SHOT_RED, outline=(250, 170, 40))
    else:
        d.polygon([(72, y - 4), (77, y), (72, y + 4)], fill=SHOT_RED)
    if kind == "weaken":
        fit_text(d, "100", (12, 1, 32, 12), INK, 11, 7)
        fit_text(d, "50", (50, 1, 70, 12), INK, 11, 7)
    return img


def box(size, colour):
    return Image.new("RGB", size, colour)


def save(number, img, bmp=False):
    if bmp:
        img.convert("RGB").save(os.path.join(OUT, "%d.bmp" % number), format="BMP")
    else:
        img.save(os.path.join(OUT, "%d.png" % number), format="PNG", optimize=True)


PAGE_BUTTONS = [
    (129, 130, icon_units, "Units"),
    (131, 132, icon_buildings, "Buildings"),
    (421, 422, icon_dialogs, "Dialogs"),
    (451, 452, icon_sounds, "Sounds"),
    (548, 549, icon_about, "About"),
    (605, 606, icon_language, "Language"),
    (812, 813, icon_options, "Options"),
    (1133, 1134, icon_map, "Map Editor"),
    (1477, 1478, icon_screens, "Mentats Herbs\nScreens Regions"),
    (30, 31, icon_tiles, "Metatile Editor"),
    (916, 917, icon_palette, "Palette Editor"),
]

HOUSES = [("H", (150, 40, 40)), ("A", (50, 90, 170)), ("O", (60, 140, 70)),
          ("F", (170, 130, 60)), ("S", (110, 60, 130))]
HOUSE_NAMES = ["Harkonnen", "Atreides", "Ordos", "Fremen", "Sardaukar"]


def small_tool(kind, size=(16, 16)):
    w, h = size
    img = Image.new("RGB", size, LIGHT)
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, w - 1, h - 1], outline=(120, 110, 100))
    if kind == "pencil":
        d.line([(3, h - 4), (w - 4, 3)], fill=INK, width=3)
        d.point([(2, h - 3)], fill=RED)
    elif kind == "fill":
        d.polygon([(3, 7), (8, 2), (13, 7), (8, 12)], fill=BLUE, outline=INK)
        d.line([(13, 8), (13, 13)], fill=BLUE, width=2)
    elif kind == "copy":
        d.rectangle([2, 2, 9, 9], outline=INK)
        d.rectangle([6, 6, 13, 13], outline=INK, fill=SAND)
    elif kind == "paste":
        d.rectangle([3, 3, 12, 13], fill=SAND, outline=INK)
        d.rectangle([6, 1, 9, 4], fill=DARK)
    elif kind == "move":
        c = w / 2, h / 2
        d.line([(c[0], 2), (c[0], h - 3)], fill=INK, width=2)
        d.line([(2, c[1]), (w - 3, c[1])], fill=INK, width=2)
        for p in [[(c[0] - 3, 5), (c[0], 1), (c[0] + 3, 5)], [(c[0] - 3, h - 6), (c[0], h - 2),
                                                               (c[0] + 3, h - 6)]]:
            d.polygon(p, fill=INK)
    elif kind == "undo":
        d.arc([3, 3, 13, 13], 200, 90, fill=INK, width=2)
        d.polygon([(1, 6), (6, 6), (3, 10)], fill=INK)
    elif kind == "clipboard":
        d.rectangle([3, 3, 12, 14], fill=SAND, outline=INK)
        d.rectangle([6, 1, 9, 4], fill=DARK)
        d.line([(5, 8), (10, 8)], fill=INK)
        d.line([(5, 11), (10, 11)], fill=INK)
    elif kind == "mirror_lr":
        d.polygon([(2, h / 2), (7, 3), (7, h - 4)], fill=INK)
        d.polygon([(w - 3, h / 2), (w - 8, 3), (w - 8, h - 4)], fill=(150, 150, 150))
        d.line([(w / 2, 2), (w / 2, h - 3)], fill=RED)
    elif kind == "mirror_ud":
        d.polygon([(w / 2, 2), (3, 7), (w - 4, 7)], fill=INK)
        d.polygon([(w / 2, h - 3), (3, h - 8), (w - 4, h - 8)], fill=(150, 150, 150))
        d.line([(2, h / 2), (w - 3, h / 2)], fill=RED)
    elif kind == "grid":
        for k in range(0, max(w, h), 4):
            d.line([(k, 0), (k, h)], fill=(150, 140, 130))
            d.line([(0, k), (w, k)], fill=(150, 140, 130))
    elif kind == "eye":
        d.ellipse([2, h / 2 - 4, w - 3, h / 2 + 4], outline=INK)
        d.ellipse([w / 2 - 2, h / 2 - 2, w / 2 + 2, h / 2 + 2], fill=INK)
    elif kind == "mouth":
        d.arc([3, 2, w - 4, h - 6], 20, 160, fill=RED, width=2)
    else:
        fit_text(d, kind, (1, 1, w - 2, h - 2), INK, 11, 6)
    return img


def main():
    if os.path.isdir(OUT):
        shutil.rmtree(OUT)
    os.makedirs(OUT)
    for hi, lo, icon, label in PAGE_BUTTONS:
        save(hi, button((64, 48), icon, label, True))
        save(lo, button((64, 48), icon, label, False))
    save(839, button((65, 48), icon_build, "Build rom", True))
    for k, (letter, colour) in enumerate(HOUSES):
        save(423 + k, button((64, 48), icon_house(letter, colour), HOUSE_NAMES[k], False))
    save(428, button((64, 48), icon_save, "Save", False))
    about = dunes((702, 657), "ZOQ", 0.4)
    d = ImageDraw.Draw(about)
    fit_text(d, "an editor for a Mega Drive game's build tree", (40, 230, 662, 270), INK, 26, 10,
             narrow=False)
    save(564, about)
    for k in range(12):
        w = 100 + (k * 37) % 101
        save(552 + k, portrait((w, 120 + (k * 23) % 60), k, "crew %d" % (k + 1)))
    save(591, splash())
    for k, w in enumerate([85, 85, 85, 70]):
        save(593 + k, splash_part((w, 90), k))
    for k in range(6):
        save(597 + k, splash_frame(k))
    english = cross_flag((245, 245, 245), RED)
    save(607, language_picture((288, 357), "English", english, True))
    save(608, language_picture((288, 357), "English", english, False))
    russian = bands_flag([(245, 245, 245), BLUE, RED])
    save(611, language_picture((276, 343), "Русский", russian, True))
    save(612, language_picture((276, 343), "Русский", russian, False))
    save(914, send_arrow())
    for number, kind, size in [(898, "fill", (16, 16)), (899, "pencil", (16, 16)),
                               (900, "copy", (16, 16)), (901, "paste", (16, 16)),
                               (902, "move", (17, 23)), (26, "undo", (16, 16)),
                               (1947, "clipboard", (16, 16)), (1861, "clipboard", (16, 16)),
                               (1428, "mirror_lr", (17, 19)), (1430, "mirror_ud", (17, 19)),
                               (1571, "eye", (21, 26)), (1573, "mouth", (21, 26)),
                               (1799, "grid", (16, 16)), (1158, "units", (16, 16)),
                               (1160, "spawn", (16, 16)), (32, "ZOQ", (32, 32))]:
        save(number, small_tool(kind, size))
    for k in range(4):
        save(2060 + k, arrow((16, 16), k))
    save(1810, labelled((80, 16), "button maker", (200, 230, 200), (120, 170, 120)))
    save(1944, box((16, 16), (255, 255, 255)))
    save(1945, box((16, 16), (0, 0, 0)))
    save(1946, box((16, 16), (255, 0, 255)))
    save(903, paste_with_palette(False))
    save(904, paste_with_palette(True))
    save(905, copy_template((187, 359), (32, 24), 43))
    save(906, copy_template((187, 398), (96, 56), 84))
    strip = labelled((187, 398), "sprite copy", LIGHT, SAND)
    save(1425, strip)
    save(1426, strip)
    screens = ["herbs", "title", "logos", "final", "menu", "starport", "options", "password",
               "victory", "stats 1", "lose", "stats 2", "stats 3"]
    for k, name in enumerate(screens):
        save(1746 + k, labelled((58, 40), name, (90, 120, 170), (40, 50, 80), LIGHT), bmp=k >= 8)
    save(33, labelled((241, 102), "ZOQ options", LIGHT, SAND))
    save(2248, dunes((32, 32), "", 0.2), bmp=True)
    rocky = Image.new("RGB", (32, 32), (120, 90, 60))
    ImageDraw.Draw(rocky).ellipse([8, 8, 24, 24], fill=(60, 44, 30))
    save(2249, rocky, bmp=True)
    for k, kind in enumerate(["pass", "stop", "weaken"]):
        save(2262 + k, bullet_hit(kind), bmp=True)


if __name__ == "__main__":
    main()
