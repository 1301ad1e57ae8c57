"""Tiles, colours, textures and shading for the tileset generator.

A tile is 16 x 16 pixels; a pixel is an (r, g, b) tuple or None (transparent). Textures are
periodic over 16 pixels both ways, so a texture's tiles join without seams whatever their
order, and features added inside a tile (cracks, pebbles, moss) never touch its border.
"""
import math
import random

T = 16


def hx(s):
    s = s.strip().lstrip('#')
    return (int(s[0:2], 16), int(s[2:4], 16), int(s[4:6], 16))


def ramp(*codes):
    return [hx(c) for c in codes]


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def h2(x, y, s=0):
    """A repeatable hash of a position and a seed, 0 <= h < 1."""
    n = (x * 374761393 + y * 668265263 + s * 982451653 + 12345) & 0xffffffff
    n = ((n ^ (n >> 13)) * 1274126177) & 0xffffffff
    n = (n ^ (n >> 16)) & 0xffffffff
    return n / 4294967296.0


class Pic:
    """A picture of w x h pixels; a tile is a 16 x 16 one."""

    def __init__(self, fill=None, w=T, h=T):
        self.w, self.h = w, h
        self.p = [[fill] * w for _ in range(h)]

    def copy(self):
        t = Pic(w=self.w, h=self.h)
        t.p = [row[:] for row in self.p]
        return t

    def inb(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def get(self, x, y):
        return self.p[y][x] if self.inb(x, y) else None

    def set(self, x, y, c):
        if c is not None and self.inb(x, y):
            self.p[y][x] = c

    def clear(self, x, y):
        if self.inb(x, y):
            self.p[y][x] = None

    def filled(self, x, y):
        return self.get(x, y) is not None

    def over(self, other, dx=0, dy=0):
        """Draws `other` over this picture at (dx, dy); its transparent pixels leave ours."""
        for y in range(other.h):
            for x in range(other.w):
                c = other.p[y][x]
                if c is not None:
                    self.set(x + dx, y + dy, c)
        return self

    def mirror(self):
        t = self.copy()
        t.p = [row[::-1] for row in self.p]
        return t

    def flip(self):
        t = self.copy()
        t.p = [row[:] for row in self.p[::-1]]
        return t

    def mask(self, keep):
        """Keeps the pixels where keep(x, y) is true."""
        for y in range(self.h):
            for x in range(self.w):
                if not keep(x, y):
                    self.p[y][x] = None
        return self

    def count(self):
        return sum(1 for row in self.p for c in row if c is not None)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)
        return self

    def hline(self, x0, x1, y, c):
        return self.rect(min(x0, x1), y, max(x0, x1), y, c)

    def vline(self, x, y0, y1, c):
        return self.rect(x, min(y0, y1), x, max(y0, y1), c)

    def line(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.set(x0, y0, c)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy
        return self

    def ellipse(self, cx, cy, rx, ry, c):
        for y in range(self.h):
            for x in range(self.w):
                if ((x - cx) / (rx + 0.5)) ** 2 + ((y - cy) / (ry + 0.5)) ** 2 <= 1.0:
                    self.set(x, y, c)
        return self

    def cut(self, x0, y0, w=T, h=T):
        """The w x h piece at (x0, y0)."""
        t = Pic(w=w, h=h)
        for y in range(h):
            for x in range(w):
                t.p[y][x] = self.get(x0 + x, y0 + y)
        return t

    def tiles(self):
        """The picture cut into tiles, row by row."""
        return [[self.cut(tx * T, ty * T) for tx in range(self.w // T)]
                for ty in range(self.h // T)]


Tile = Pic


def tex_pic(grid, w=T, h=T, ox=0, oy=0):
    """A picture of a periodic texture grid, from world offset (ox, oy)."""
    t = Pic(w=w, h=h)
    for y in range(h):
        for x in range(w):
            t.p[y][x] = grid[(y + oy) % T][(x + ox) % T]
    return t


# ---------------------------------------------------------------------------------------------
# Periodic textures. Each returns a 16 x 16 grid of colours that tiles with itself.

def torus_d(ax, ay, bx, by, sx=1.0, sy=1.0, period=T):
    dx = abs(ax - bx)
    dx = min(dx, period - dx)
    dy = abs(ay - by)
    dy = min(dy, period - dy)
    return math.hypot(dx * sx, dy * sy), dx, dy


def wrap(v, period=T):
    """The signed shortest offset on the torus."""
    v = v % period
    return v - period if v > period / 2 else v


def stones(seed, rmp, n=6, squash=(1.0, 1.25), crack=None, bevel=1.6, speckle=0.06):
    """Cobbles: a Voronoi tiling of the 16-torus. rmp is dark -> light (at least 4 colours);
    the cracks take rmp[0] (or `crack`), each stone one of the middle shades, lit on its upper
    left rim and shaded on its lower right."""
    rnd = random.Random(seed)
    seeds = []
    tries = 0
    while len(seeds) < n and tries < 500:
        tries += 1
        p = (rnd.uniform(0, T), rnd.uniform(0, T))
        if all(torus_d(p[0], p[1], q[0], q[1])[0] > 4.2 for q in seeds):
            seeds.append(p)
    shade = [rnd.choice([1, 2, 2, 2, 3]) if len(rmp) > 4 else rnd.choice([1, 2]) for _ in seeds]
    crack = crack or rmp[0]
    g = [[None] * T for _ in range(T)]
    for y in range(T):
        for x in range(T):
            px, py = x + 0.5, y + 0.5
            ds = sorted((torus_d(px, py, s[0], s[1], squash[0], squash[1])[0], i)
                        for i, s in enumerate(seeds))
            (d1, i1), (d2, _) = ds[0], ds[1]
            if d2 - d1 < 0.9:
                g[y][x] = crack
                continue
            s = seeds[i1]
            vx, vy = wrap(px - s[0]), wrap(py - s[1])
            lvl = shade[i1]
            near = d2 - d1 < bevel + 0.9
            if near and vx + vy < -0.5:
                lvl += 1
            elif near and vx + vy > 0.5:
                lvl -= 1
            if h2(x, y, seed) < speckle:
                lvl += -1 if h2(y, x, seed + 7) < 0.5 else 1
            lvl = max(1, min(len(rmp) - 1, lvl))
            g[y][x] = rmp[lvl]
    return g


def bricks(seed, rmp, mortar, rows=((0, 4, 0), (4, 4, 8), (8, 4, 4), (12, 4, 12)), width=8,
           chip=0.05, mortar_shadow=None):
    """Running-bond masonry: rows of (top, height, offset); bricks `width` wide (a divisor of 16).
    rmp: dark -> light, at least 4; the top and left of each brick are lit, the bottom right
    shaded."""
    g = [[None] * T for _ in range(T)]
    for top, hgt, off in rows:
        for x in range(T):
            bx = (x - off) % T
            k = bx // width
            lx = bx % width
            base = 1 + int(h2(k, top, seed) * (len(rmp) - 3))
            for dy in range(hgt):
                y = top + dy
                if dy == hgt - 1 or lx == width - 1:
                    g[y][x] = mortar
                    continue
                lvl = base
                if dy == 0 or lx == 0:
                    lvl = base + 1
                elif dy == hgt - 2 or lx == width - 2:
                    lvl = base - 1 if base > 1 else base
                if h2(x, y, seed + 3) < chip:
                    lvl = max(0, lvl - 1)
                g[y][x] = rmp[max(0, min(len(rmp) - 1, lvl))]
    if mortar_shadow:
        for y in range(T):
            for x in range(T):
                if g[y][x] == mortar and g[(y - 1) % T][x] not in (mortar, mortar_shadow) \
                        and h2(x, y, seed + 9) < 0.5:
                    pass
    return g


def blocks(seed, rmp, mortar, layout, chip=0.04):
    """Masonry of explicit blocks: layout is a list of (x, y, w, h) rectangles on the torus
    (they may wrap). Each block is lit top-left, shaded bottom-right; joints are `mortar`."""
    g = [[mortar] * T for _ in range(T)]
    for k, (bx, by, bw, bh) in enumerate(layout):
        base = 1 + int(h2(k, bx + by * 3, seed) * (len(rmp) - 3))
        for dy in range(bh - 1):
            for dx in range(bw - 1):
                x, y = (bx + dx) % T, (by + dy) % T
                lvl = base
                if dy == 0 or dx == 0:
                    lvl += 1
                elif dy == bh - 2 or dx == bw - 2:
                    lvl -= 1
                if h2(x, y, seed + 5) < chip:
                    lvl -= 1
                g[y][x] = rmp[max(0, min(len(rmp) - 1, lvl))]
    return g


def planks(seed, rmp, gap, vertical=False, widths=(4, 4, 4, 4), grain=0.12, nails=True,
           stagger=True):
    """Boards side by side; rmp dark -> light. Each board has grain streaks and its own shade;
    a joint crosses each board once in 16 pixels so long runs do not look painted."""
    g = [[None] * T for _ in range(T)]
    pos = 0
    for k, w in enumerate(widths):
        base = 1 + int(h2(k, 1, seed) * (len(rmp) - 3))
        joint = int(h2(k, 2, seed) * T) if stagger else -1
        for a in range(T):          # along the board
            for b in range(w):      # across it
                if b == w - 1:
                    c = gap
                elif a == joint:
                    c = gap
                else:
                    lvl = base
                    if b == 0:
                        lvl += 1
                    elif b == w - 2:
                        lvl -= 1
                    if h2(a // 3, pos + b, seed + 11) < grain:
                        lvl -= 1
                    if nails and b == 1 and (a == (joint + 2) % T or a == (joint - 2) % T) \
                            and w >= 4:
                        lvl = 0
                    c = rmp[max(0, min(len(rmp) - 1, lvl))]
                x, y = (pos + b, a) if vertical else (a, pos + b)
                g[y][x] = c
        pos += w
    return g


def strata(seed, rmp, bands=(0, 5, 9, 13), amp=1.0, pebbles=6, pebble=None):
    """Layered ground: bands whose borders wave with a period of 16; pebbles scattered."""
    rnd = random.Random(seed)
    phases = [rnd.uniform(0, 2 * math.pi) for _ in bands]
    shades = [1 + (i * 2 + rnd.randint(0, 1)) % (len(rmp) - 2) for i in range(len(bands))]
    g = [[None] * T for _ in range(T)]
    for x in range(T):
        edges = [(b + amp * math.sin(2 * math.pi * x / T + phases[i])) for i, b in
                 enumerate(bands)]
        for y in range(T):
            # which band: the last edge at or above y (on the torus)
            best, bi = None, 0
            for i, e in enumerate(edges):
                d = (y - e) % T
                if best is None or d < best:
                    best, bi = d, i
            lvl = shades[bi]
            if best < 1.0:
                lvl = max(1, lvl - 1) if bi % 2 else min(len(rmp) - 1, lvl + 1)
            if h2(x, y, seed) < 0.07:
                lvl = max(1, lvl - 1)
            g[y][x] = rmp[lvl]
    for _ in range(pebbles):
        px, py = rnd.randrange(T), rnd.randrange(T)
        col = pebble or rmp[-1]
        g[py][px] = col
        g[py][(px + 1) % T] = rmp[0]
    return g


def dither(seed, a, b, density=0.5):
    g = [[None] * T for _ in range(T)]
    for y in range(T):
        for x in range(T):
            g[y][x] = b if h2(x, y, seed) < density else a
    return g


# ---------------------------------------------------------------------------------------------
# Shading of shapes.

def shade_shape(tile, inside, rmp, outline=None, light=(-1, -1), rim=1):
    """Fills the pixels where inside(x, y) with rmp (dark -> light, 3 or more): the middle
    shade, the lightest on the edges facing the light, the darkest on the others, and an
    outline round it when given."""
    n = len(rmp)
    mid = n // 2
    lx, ly = light
    for y in range(tile.h):
        for x in range(tile.w):
            if not inside(x, y):
                continue
            lvl = mid
            toward = not inside(x + lx, y + ly) or not inside(x + lx * rim, y + ly * rim)
            away = not inside(x - lx, y - ly) or not inside(x - lx * rim, y - ly * rim)
            if toward and not away:
                lvl = n - 1
            elif away and not toward:
                lvl = 0 if outline is None else 1
            tile.set(x, y, rmp[lvl])
    if outline is not None:
        for y in range(tile.h):
            for x in range(tile.w):
                if inside(x, y):
                    continue
                if any(inside(x + dx, y + dy) and tile.inb(x + dx, y + dy)
                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    tile.set(x, y, outline)
    return tile


def outline_tile(tile, colour, diagonal=False):
    """Adds an outline round every opaque shape of the tile, inside the tile."""
    src = tile.copy()
    nb = ((1, 0), (-1, 0), (0, 1), (0, -1))
    if diagonal:
        nb += ((1, 1), (-1, 1), (1, -1), (-1, -1))
    for y in range(tile.h):
        for x in range(tile.w):
            if src.p[y][x] is None and any(src.get(x + dx, y + dy) is not None for dx, dy in nb):
                tile.p[y][x] = colour
    return tile


def recolour(tile, table):
    t = tile.copy()
    for y in range(t.h):
        for x in range(t.w):
            c = t.p[y][x]
            if c in table:
                t.p[y][x] = table[c]
    return t


def darken(tile, amount, toward=(0x14, 0x10, 0x20)):
    t = tile.copy()
    for y in range(t.h):
        for x in range(t.w):
            c = t.p[y][x]
            if c is not None:
                t.p[y][x] = mix(c, toward, amount)
    return t


def tint(tile, colour, amount):
    return darken(tile, amount, colour)
