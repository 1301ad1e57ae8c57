"""Shared pieces of the character art generator: the palette of letters the sprites are drawn
with, pictures from rows of letters, outlines, strips of frames, and the files written."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'tileart'))

from core import Pic, hx  # noqa: E402
from output import write_pixel_art, write_png  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, '..', '..', '..'))
OUT = os.path.join(ROOT, 'content', 'stages', 'npc')

# One letter per colour of the shared palette (content/pictures/README.md), '.' transparent.
PALETTE = {
    'k': '1C1420', 'x': '2A2238', 'v': '4A3C5C', 'V': '6E5E84',    # outline, violet shades
    'b': 'F8F0D8', 'e': 'E0D4B0', 'B': 'B8A884', 'm': '8A7A5C', 'M': '5E5040',  # bone
    'z': 'F0C098', 'Z': 'C88A64',                                  # skin
    'o': 'F06A48', 'r': 'C83C30', 'R': '7C2028',                   # red
    't': '5CC4B4', 'T': '2E8C8C', 'u': '1E5A64',                   # teal
    'n': '8A5A3C', 'N': '5A3A28',                                  # brown
    'y': 'FFE890', 'g': 'F0C040', 'G': 'B07C20',                   # gold
    'f': 'F8A040', 'F': 'E85C20',                                  # fire
    'c': '8CC8F0', 'C': '3C78C8', 'q': '243C7C',                   # water
    'h': '9CDC70', 'H': '4C9C48', 'j': '2C5C30',                   # green
    'p': 'C08CF0', 'P': '8C4CC8',                                  # violet
    's': '9CA4B4', 'S': '5C6474',                                  # steel
    'w': 'FFFFFF',                                                 # white
    'i': '1A1428', 'I': '2C2444',                                  # box interior
}


def pic(rows, palette=None):
    """A picture from rows of palette letters ('.' and ' ' transparent)."""
    pal = dict(PALETTE)
    if palette:
        pal.update(palette)
    w = max(len(r) for r in rows)
    p = Pic(w=w, h=len(rows))
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch not in '. ':
                p.p[y][x] = hx(pal[ch])
    return p


def blank(w, h):
    return Pic(w=w, h=h)


def outline(p, colour='k'):
    """Adds an outline in `colour` round every drawn pixel (the four neighbours)."""
    c = hx(PALETTE.get(colour, colour))
    q = p.copy()
    for y in range(p.h):
        for x in range(p.w):
            if p.p[y][x] is None and any(
                    p.get(x + dx, y + dy) is not None for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                q.p[y][x] = c
    return q


def recolour(p, table):
    """Swaps palette letters for others: {'r': 'c', ...}."""
    m = {hx(PALETTE[a]): hx(PALETTE[b]) for a, b in table.items()}
    q = p.copy()
    for row in q.p:
        for i, c in enumerate(row):
            if c in m:
                row[i] = m[c]
    return q


def shift(p, dx, dy):
    q = Pic(w=p.w, h=p.h)
    return q.over(p, dx, dy)


def strip(frames, columns=None):
    """Frames of one size side by side (in rows of `columns` when given)."""
    fw, fh = frames[0].w, frames[0].h
    cols = columns or len(frames)
    rows = (len(frames) + cols - 1) // cols
    s = Pic(w=fw * cols, h=fh * rows)
    for i, f in enumerate(frames):
        assert (f.w, f.h) == (fw, fh), 'frames of one strip share a size'
        s.over(f, (i % cols) * fw, (i // cols) * fh)
    return s


def write(sheet, name, picture, note):
    """content/stages/npc/SHEET/NAME.txt, with `note` as its comment."""
    folder = os.path.join(OUT, sheet)
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, name + '.txt')
    head = ['# ' + line for line in note.split('\n')]
    head.append('# Made by tools/picture/npcart/make.py; edit the module, not this file.')
    write_pixel_art(picture.copy(), path, head)
    return path


def preview(picture, path, zoom=4):
    write_png(picture, path, zoom, back=(0x40, 0x30, 0x38))


def rotate(p, quarter_turns):
    """Turned clockwise by quarter turns (square pictures)."""
    q = p
    for _ in range(quarter_turns % 4):
        r = Pic(w=q.h, h=q.w)
        for y in range(q.h):
            for x in range(q.w):
                r.p[x][q.h - 1 - y] = q.p[y][x]
        q = r
    return q


def mirror(p):
    return p.mirror()


def flip(p):
    return p.flip()


def over(*layers):
    """Layers drawn over one another, the first at the bottom."""
    base = layers[0].copy()
    for layer in layers[1:]:
        base.over(layer)
    return base


def noise(x, y, seed=0):
    n = (x * 374761393 + y * 668265263 + seed * 982451653 + 12345) & 0xffffffff
    n = ((n ^ (n >> 13)) * 1274126177) & 0xffffffff
    return ((n ^ (n >> 16)) & 0xffffffff) / 4294967296.0


def colour(c):
    return hx(PALETTE.get(c, c)) if isinstance(c, str) else c


def shaded_ellipse(p, cx, cy, rx, ry, ramp, light=(-0.45, -0.55)):
    """An ellipse lit from the upper left: ramp is (highlight, mid, shadow) letters."""
    hi, mid, lo = (colour(c) for c in ramp)
    for y in range(p.h):
        for x in range(p.w):
            dx, dy = (x - cx) / (rx + 0.5), (y - cy) / (ry + 0.5)
            d = dx * dx + dy * dy
            if d <= 1.0:
                lit = dx * light[0] + dy * light[1]
                c = hi if lit > 0.35 else lo if lit < -0.3 or d > 0.8 and lit < 0.0 else mid
                p.set(x, y, c)
    return p


def shaded_rect(p, x0, y0, x1, y1, ramp):
    """A box lit from the upper left: its top and left edges light, bottom and right dark."""
    hi, mid, lo = (colour(c) for c in ramp)
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            c = mid
            if y == y0 or x == x0:
                c = hi
            if y == y1 or x == x1:
                c = lo
            p.set(x, y, c)
    return p


def dot(p, x, y, c):
    p.set(x, y, colour(c))
    return p


def line(p, x0, y0, x1, y1, c):
    return p.line(x0, y0, x1, y1, colour(c))


def fill(p, x0, y0, x1, y1, c):
    return p.rect(x0, y0, x1, y1, colour(c))
