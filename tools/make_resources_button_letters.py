#!/usr/bin/python3
"""Makes the button maker's pictures in resources/pictures/: the letter pictures 2085..2142
(10 pixels high, as wide as the letter's advance, three opaque colours on a transparent ground)
and the empty button 2143 (80 x 16). The letters are Debian's Liberation Sans, drawn large and
boxed down to the letter's pixels. Developer tool; run after make_resources_pictures.py (which
empties the folder); its output is committed."""

import os

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "pictures")
FONT = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"

HEIGHT = 10
DARK = (72, 36, 0, 255)
MID = (145, 72, 0, 255)
WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)

DIGIT_WIDTHS = [8, 5, 7, 7, 8, 7, 7, 7, 7, 7]
LATIN_WIDTHS = {"G": 8, "I": 5, "L": 8, "M": 8, "N": 8, "W": 11}
# The Cyrillic capitals that have pictures of their own: picture number, letter, width.
CYRILLIC = [(2122, "Ч", 7), (2123, "Б", 7), (2124, "Ц", 8), (2125, "Д", 9), (2126, "Э", 7),
            (2127, "Ф", 9), (2128, "Г", 6), (2129, "И", 8), (2130, "Й", 8), (2131, "Л", 8),
            (2132, "Ь", 7), (2133, "П", 7), (2134, "Ш", 9), (2135, "Щ", 11), (2136, "Ъ", 8),
            (2137, "У", 7), (2138, "Ы", 10), (2139, "Я", 7), (2140, "Ю", 10), (2141, "З", 7),
            (2142, "Ж", 8)]

BIG = 200
TOP_ROW = 1   # the cap height spans rows 1..7, the outline rows 0 and 8; descenders reach row 8
CAP_ROWS = 7


def letters():
    yield 2085, " ", 7
    for d in range(10):
        yield 2086 + d, str(d), DIGIT_WIDTHS[d]
    for k in range(26):
        c = chr(ord("A") + k)
        yield 2096 + k, c, LATIN_WIDTHS.get(c, 7)
    yield from CYRILLIC


def ink_mask(ch, font):
    img = Image.new("L", (BIG * 2, BIG * 2), 0)
    ImageDraw.Draw(img).text((BIG // 2, BIG // 2), ch, font=font, fill=255)
    return img


def cap_box(font):
    """Top and bottom of the capitals in the big drawing (from H)."""
    box = ink_mask("H", font).getbbox()
    return box[1], box[3]


def body(ch, font, width, cap_top, cap_bottom):
    """The letter's pixels as a set of (x, y), fitted into width - 2 columns."""
    mask = ink_mask(ch, font)
    box = mask.getbbox()
    scale = CAP_ROWS / (cap_bottom - cap_top)
    top = min(box[1], cap_top)
    if ch == "Й":
        # Its breve would leave the picture: squeeze the whole letter into rows 0..7.
        first_row, rows = 0, CAP_ROWS + 1
    else:
        first_row = TOP_ROW
        rows = max(CAP_ROWS, round((box[3] - cap_top) * scale))
        rows = min(rows, HEIGHT - TOP_ROW)
        top = cap_top
    bottom = top + (box[3] - top if rows != CAP_ROWS else cap_bottom - top)
    cut = mask.crop((box[0], top, box[2], bottom))
    small = cut.resize((width - 2, rows), Image.BOX)
    pixels = set()
    for y in range(rows):
        for x in range(width - 2):
            if small.getpixel((x, y)) >= 80:
                pixels.add((x + 1, y + first_row))
    return pixels


def letter_picture(ch, width, font, cap_top, cap_bottom):
    img = Image.new("RGBA", (width, HEIGHT), CLEAR)
    if ch == " ":
        return img
    inside = body(ch, font, width, cap_top, cap_bottom)
    for (x, y) in inside:
        img.putpixel((x, y), WHITE if y <= 4 else MID)
    for y in range(HEIGHT):
        for x in range(width):
            if (x, y) in inside:
                continue
            near = [(x + dx, y + dy) in inside for dx in (-1, 0, 1) for dy in (-1, 0, 1)]
            if any(near):
                img.putpixel((x, y), DARK)
    return img


def empty_button():
    w, h = 80, 16
    img = Image.new("RGB", (w, h), (92, 96, 110))
    d = ImageDraw.Draw(img)
    for y in range(2, h - 2):
        t = (y - 2) / (h - 5)
        c = tuple(int(a + (b - a) * t) for a, b in zip((120, 124, 140), (70, 72, 84)))
        d.line([(2, y), (w - 3, y)], fill=c)
    d.line([(0, 0), (w - 1, 0)], fill=(210, 212, 222))
    d.line([(0, 0), (0, h - 1)], fill=(210, 212, 222))
    d.line([(1, 1), (w - 2, 1)], fill=(160, 164, 178))
    d.line([(1, 1), (1, h - 2)], fill=(160, 164, 178))
    d.line([(0, h - 1), (w - 1, h - 1)], fill=(24, 24, 30))
    d.line([(w - 1, 0), (w - 1, h - 1)], fill=(24, 24, 30))
    d.line([(1, h - 2), (w - 2, h - 2)], fill=(48, 50, 60))
    d.line([(w - 2, 1), (w - 2, h - 2)], fill=(48, 50, 60))
    return img


def main():
    font = ImageFont.truetype(FONT, BIG)
    cap_top, cap_bottom = cap_box(font)
    for number, ch, width in letters():
        img = letter_picture(ch, width, font, cap_top, cap_bottom)
        img.save(os.path.join(OUT, "%d.png" % number), format="PNG", optimize=True)
    empty_button().save(os.path.join(OUT, "2143.png"), format="PNG", optimize=True)


if __name__ == "__main__":
    main()
