"""Painting by masks, for the pictures of bosses 5-9: masks (ellipses, polygons, rectangles,
strokes, and their unions and differences), pillow shading of a mask over a colour ramp from a
light at the upper left, and the palette of content/pictures/README.md as ramps. Outlines, the
hurt flash and writing are draw.py's. Pictures are tileart's `Pic`."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'tileart'))

from core import Pic, hx, ramp, mix, h2  # noqa: E402,F401
import draw  # noqa: E402
from draw import outline  # noqa: E402,F401

# ---- The palette (content/pictures/README.md) -----------------------------------------------
OUTLINE = hx('1C1420')
SHADOW = hx('2A2238')
VIOLET_DARK = ramp('1C1420', '2A2238', '4A3C5C', '6E5E84')
BONE = ramp('5E5040', '8A7A5C', 'B8A884', 'E0D4B0', 'F8F0D8')
SKIN = ramp('C88A64', 'F0C098')
RED = ramp('7C2028', 'C83C30', 'F06A48')
TEAL = ramp('1E5A64', '2E8C8C', '5CC4B4')
BROWN = ramp('5A3A28', '8A5A3C')
GOLD = ramp('B07C20', 'F0C040', 'FFE890')
FIRE = ramp('E85C20', 'F8A040')
WATER = ramp('243C7C', '3C78C8', '8CC8F0')
GREEN = ramp('2C5C30', '4C9C48', '9CDC70')
VIOLET = ramp('8C4CC8', 'C08CF0')
STEEL = ramp('5C6474', '9CA4B4')
WHITE = hx('FFFFFF')


# ---- Masks ----------------------------------------------------------------------------------

class Mask:
    """A set of pixels of a w x h picture."""

    def __init__(self, w, h, pixels=None):
        self.w, self.h = w, h
        self.px = set(pixels or ())

    def __contains__(self, xy):
        return xy in self.px

    def inside(self, x, y):
        return (x, y) in self.px

    def __or__(self, other):
        return Mask(self.w, self.h, self.px | other.px)

    def __sub__(self, other):
        return Mask(self.w, self.h, self.px - other.px)

    def __and__(self, other):
        return Mask(self.w, self.h, self.px & other.px)

    def shifted(self, dx, dy):
        return Mask(self.w, self.h, ((x + dx, y + dy) for x, y in self.px
                                     if 0 <= x + dx < self.w and 0 <= y + dy < self.h))

    def mirrored(self):
        return Mask(self.w, self.h, ((self.w - 1 - x, y) for x, y in self.px))

    def edge(self):
        """The pixels of the mask with a 4-neighbour outside it."""
        return Mask(self.w, self.h, (p for p in self.px if any(
            (p[0] + dx, p[1] + dy) not in self.px for dx, dy in ((1, 0), (-1, 0), (0, 1),
                                                                  (0, -1)))))


def ellipse(w, h, cx, cy, rx, ry):
    m = Mask(w, h)
    for y in range(h):
        for x in range(w):
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0:
                m.px.add((x, y))
    return m


def rect(w, h, x0, y0, x1, y1):
    """Pixels x0..x1, y0..y1 inclusive."""
    return Mask(w, h, ((x, y) for y in range(max(0, y0), min(h, y1 + 1))
                       for x in range(max(0, x0), min(w, x1 + 1))))


def polygon(w, h, points):
    """The pixels whose centres lie inside the polygon (even-odd rule)."""
    m = Mask(w, h)
    n = len(points)
    for y in range(h):
        py = y + 0.5
        xs = []
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            if (ay <= py < by) or (by <= py < ay):
                xs.append(ax + (py - ay) * (bx - ax) / (by - ay))
        xs.sort()
        for a, b in zip(xs[0::2], xs[1::2]):
            for x in range(max(0, int(math.ceil(a - 0.5))), min(w, int(math.floor(b - 0.5)) + 1)):
                m.px.add((x, y))
    return m


def thick_line(w, h, x0, y0, x1, y1, r):
    """A stroke of radius r from (x0, y0) to (x1, y1)."""
    m = Mask(w, h)
    dx, dy = x1 - x0, y1 - y0
    ln2 = dx * dx + dy * dy or 1e-9
    for y in range(h):
        for x in range(w):
            px, py = x + 0.5, y + 0.5
            t = max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / ln2))
            qx, qy = x0 + t * dx, y0 + t * dy
            if (px - qx) ** 2 + (py - qy) ** 2 <= r * r:
                m.px.add((x, y))
    return m


# ---- Painting -------------------------------------------------------------------------------

def fill(pic, mask, colour):
    for x, y in mask.px:
        pic.set(x, y, colour)
    return pic


def depth_map(mask, cap):
    """Each pixel's distance (in 4-steps) to the outside of the mask, capped."""
    d = {}
    frontier = [p for p in mask.px if any((p[0] + a, p[1] + b) not in mask.px
                                          for a, b in ((1, 0), (-1, 0), (0, 1), (0, -1)))]
    for p in frontier:
        d[p] = 1
    level = 1
    while frontier and level < cap:
        level += 1
        nxt = []
        for x, y in frontier:
            for a, b in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                q = (x + a, y + b)
                if q in mask.px and q not in d:
                    d[q] = level
                    nxt.append(q)
        frontier = nxt
    for p in mask.px:
        d.setdefault(p, cap)
    return d


def pillow(pic, mask, rmp, light=(-0.55, -0.83), depth=5, ambient=0.1, bias=0.0, seed=None):
    """Fills the mask with the ramp (dark -> light), shaded as a cushion lit from `light` (the
    direction towards the light, up and to the left by default): the rim facing the light is
    the lightest, the flat middle a middle shade, the far rim the darkest. With a seed, the
    band edges are dithered."""
    d = depth_map(mask, depth)
    lx, ly, lz = light[0], light[1], 0.75
    ll = math.sqrt(lx * lx + ly * ly + lz * lz)
    lx, ly, lz = lx / ll, ly / ll, lz / ll
    n = len(rmp)

    def height(p):
        return math.sqrt(d.get(p, 0) / depth)

    for (x, y) in mask.px:
        gx = height((x + 1, y)) - height((x - 1, y))
        gy = height((x, y + 1)) - height((x, y - 1))
        nz = 0.7
        ln = math.sqrt(gx * gx + gy * gy + nz * nz)
        nx, ny, nz = -gx / ln, -gy / ln, nz / ln
        lit = ambient + (1 - ambient) * max(0.0, nx * lx + ny * ly + nz * lz) + bias
        lit = max(0.0, min(0.999, lit))
        v = lit * n
        if seed is not None and (h2(x, y, seed) < (v - int(v)) * 0.5):
            v += 0.5
        pic.set(x, y, rmp[max(0, min(n - 1, int(v)))])
    return pic


def inline(pic, mask, colour):
    """Paints the mask's own edge pixels."""
    return fill(pic, mask.edge(), colour)


def speckle(pic, mask, colour, density, seed):
    for x, y in mask.px:
        if h2(x, y, seed) < density:
            pic.set(x, y, colour)
    return pic


def hurt(pic, amount=0.55, colour=hx('F8F0D8')):
    """The hurt form: draw.py's flash, towards a pale bone by default."""
    return draw.lit(pic, amount, colour)


def strip(pics):
    """Pictures side by side, left to right."""
    w = sum(p.w for p in pics)
    h = max(p.h for p in pics)
    s = Pic(w=w, h=h)
    x = 0
    for p in pics:
        s.over(p, x, 0)
        x += p.w
    return s


def stack(pics):
    """Pictures one under another."""
    w = max(p.w for p in pics)
    h = sum(p.h for p in pics)
    s = Pic(w=w, h=h)
    y = 0
    for p in pics:
        s.over(p, 0, y)
        y += p.h
    return s


def save(pic, folder, name, what):
    """Writes content/stages/npc/bosses/NAME.txt."""
    draw.write(pic, folder, name, what)
