"""Drawing for the boss pictures: shaded round bodies, polygons, lines, outlines and the
palette of content/pictures/README.md. Pictures are tileart's Pic (pixels (r, g, b) or None)."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tileart'))

from core import Pic, hx, mix  # noqa: E402
import output  # noqa: E402

OUTLINE = hx('1C1420')
SHADOW = hx('2A2238')
VIOLET = [hx(c) for c in ('2A2238', '4A3C5C', '6E5E84', 'C08CF0')]
BONE = [hx(c) for c in ('5E5040', '8A7A5C', 'B8A884', 'E0D4B0', 'F8F0D8')]
BROWN = [hx(c) for c in ('5A3A28', '8A5A3C', 'B8A884')]
SAND = [hx(c) for c in ('5A3A28', '8A5A3C', 'B07C20', 'F0C040', 'FFE890')]
RED = [hx(c) for c in ('7C2028', 'C83C30', 'F06A48')]
GREEN = [hx(c) for c in ('2C5C30', '4C9C48', '9CDC70')]
TEAL = [hx(c) for c in ('1E5A64', '2E8C8C', '5CC4B4')]
STEEL = [hx(c) for c in ('2A2238', '5C6474', '9CA4B4', 'F8F0D8')]
GOLD = [hx(c) for c in ('B07C20', 'F0C040', 'FFE890')]
FIRE = [hx(c) for c in ('E85C20', 'F8A040', 'FFE890')]
WATER = [hx(c) for c in ('243C7C', '3C78C8', '8CC8F0')]
WHITE = hx('FFFFFF')

# The light comes from the upper left, a little in front.
LIGHT = (-0.45, -0.65, 0.62)
_BAYER = ((0, 2), (3, 1))


def shade_level(nx, ny, nz, n, x, y, bias=0.0):
    """The ramp index (0..n-1) for a surface normal, dithered between two levels."""
    lx, ly, lz = LIGHT
    d = max(0.0, nx * lx + ny * ly + nz * lz) + bias
    v = min(0.999, max(0.0, d)) * n
    base = int(v)
    frac = v - base
    if frac > (_BAYER[y & 1][x & 1] + 0.5) / 4.0 and base < n - 1:
        base += 1
    return min(n - 1, base)


def blob(pic, cx, cy, rx, ry, ramp, bias=0.0, clip=None):
    """A shaded ellipse centred on (cx, cy) with radii rx, ry; clip(x, y) limits it."""
    n = len(ramp)
    for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
        for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
            nx = (x + 0.5 - cx) / rx
            ny = (y + 0.5 - cy) / ry
            r2 = nx * nx + ny * ny
            if r2 > 1.0 or (clip is not None and not clip(x, y)):
                continue
            nz = math.sqrt(1.0 - r2)
            pic.set(x, y, ramp[shade_level(nx, ny, nz, n, x, y, bias)])


def inside_ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0


def polygon(pic, pts, colour):
    """Fills a polygon (a list of (x, y)) with one colour, even-odd rule on pixel centres."""
    ys = [p[1] for p in pts]
    for y in range(int(min(ys)), int(max(ys)) + 1):
        yc = y + 0.5
        xs = []
        for i in range(len(pts)):
            (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % len(pts)]
            if (y0 <= yc < y1) or (y1 <= yc < y0):
                xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
        xs.sort()
        for a, b in zip(xs[0::2], xs[1::2]):
            for x in range(int(math.ceil(a - 0.5)), int(math.floor(b - 0.5)) + 1):
                pic.set(x, y, colour)


def inside_polygon(pts):
    def inside(x, y):
        xc, yc = x + 0.5, y + 0.5
        c = False
        for i in range(len(pts)):
            (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % len(pts)]
            if (y0 <= yc < y1) or (y1 <= yc < y0):
                if xc < x0 + (yc - y0) * (x1 - x0) / (y1 - y0):
                    c = not c
        return c
    return inside


def shaded(pic, inside, ramp, box, bias=0.0):
    """Fills the shape inside(x, y) within box (x0, y0, x1, y1): lighter towards its upper left
    edge and at the top, darker at the lower right, like a rounded solid."""
    x0, y0, x1, y1 = box
    n = len(ramp)
    for y in range(y0, y1):
        for x in range(x0, x1):
            if not inside(x, y):
                continue
            # The distance to the edge towards the light and away from it, up to 4 pixels.
            toward = next((k for k in range(1, 5) if not inside(x - k, y - k)), 5)
            away = next((k for k in range(1, 5) if not inside(x + k, y + k)), 5)
            t = 0.5 + (away - toward) * 0.11 - (y - y0) / max(1, y1 - y0) * 0.25 + bias
            lvl = int(max(0.0, min(0.999, t)) * n)
            frac = max(0.0, min(0.999, t)) * n - lvl
            if frac > (_BAYER[y & 1][x & 1] + 0.5) / 4.0 and lvl < n - 1:
                lvl += 1
            pic.set(x, y, ramp[lvl])


def line(pic, x0, y0, x1, y1, colour, width=1):
    steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
    for i in range(steps + 1):
        t = i / steps
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t
        for dy in range(width):
            for dx in range(width):
                pic.set(int(round(x)) + dx, int(round(y)) + dy, colour)


def outline(pic, colour=OUTLINE, diagonal=False):
    src = pic.copy()
    nb = [(1, 0), (-1, 0), (0, 1), (0, -1)]
    if diagonal:
        nb += [(1, 1), (-1, 1), (1, -1), (-1, -1)]
    for y in range(pic.h):
        for x in range(pic.w):
            if src.p[y][x] is None and any(src.get(x + dx, y + dy) is not None for dx, dy in nb):
                pic.p[y][x] = colour
    return pic


def recolour(pic, fn):
    """Every opaque pixel through fn(colour)."""
    t = pic.copy()
    for y in range(t.h):
        for x in range(t.w):
            if t.p[y][x] is not None:
                t.p[y][x] = fn(t.p[y][x])
    return t


def lit(pic, amount=0.55, colour=WHITE):
    """The hurt flash: every colour pulled towards white, the outline kept."""
    return recolour(pic, lambda c: c if c == OUTLINE else mix(c, colour, amount))


def crop(pic, x0, y0, x1, y1):
    t = Pic(w=x1 - x0, h=y1 - y0)
    for y in range(y0, y1):
        for x in range(x0, x1):
            t.p[y - y0][x - x0] = pic.get(x, y)
    return t


def write(pic, folder, name, what):
    os.makedirs(folder, exist_ok=True)
    assert any(c is not None for row in pic.p for c in row), name + ' has no art'
    output.write_pixel_art(pic, os.path.join(folder, name + '.txt'),
                           ['# ' + what, '# Made by tools/picture/bossart/make.py.'])


def png(pic, path, zoom=4):
    output.write_png(pic, path, zoom)
