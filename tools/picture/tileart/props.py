"""Pieces several regions draw in their own colours: windows, lamps, chains, pipes, crates,
barrels, posts and beams, grates, railings, banners, plants and crystals. Each takes the
colours it needs and returns a picture (transparent where it does not cover)."""
import math

from core import T, Pic, h2, mix, shade_shape, outline_tile

WHITE = (0xff, 0xff, 0xff)
OUTLINE = (0x1c, 0x14, 0x20)


def window(frame, glass, glint=WHITE, w=16, h=16, panes=(2, 2), sill=None, x0=3, y0=2,
           x1=12, y1=12):
    """A framed window: frame [dark, mid, light], glass [dark, light]."""
    t = Pic(w=w, h=h)
    t.rect(x0, y0, x1, y1, frame[1])
    t.hline(x0, x1, y0, frame[2]); t.vline(x0, y0, y1, frame[2])
    t.hline(x0, x1, y1, frame[0]); t.vline(x1, y0, y1, frame[0])
    gx0, gy0, gx1, gy1 = x0 + 1, y0 + 1, x1 - 1, y1 - 1
    t.rect(gx0, gy0, gx1, gy1, glass[0])
    # a diagonal sheen
    for k in range(gx1 - gx0 + 1):
        xx = gx0 + k
        yy = gy0 + (gy1 - gy0) - k
        if gy0 <= yy <= gy1:
            t.set(xx, yy, glass[1])
            if yy - 1 >= gy0:
                t.set(xx, yy - 1, glass[1] if k % 3 else glass[0])
    px, py = panes
    for i in range(1, px):
        xx = gx0 + (gx1 - gx0 + 1) * i // px
        t.vline(xx, gy0, gy1, frame[1])
    for i in range(1, py):
        yy = gy0 + (gy1 - gy0 + 1) * i // py
        t.hline(gx0, gx1, yy, frame[1])
    t.set(gx0 + 1, gy0 + 1, glint)
    if sill:
        t.hline(x0 - 1, x1 + 1, y1 + 1, sill[1])
        t.hline(x0 - 1, x1 + 1, y1 + 2, sill[0])
    return t


def hanging_lamp(metal, glow, chain_len=5, cx=8):
    """A lamp on a chain from the top of the tile: metal [dark, mid, light], glow [deep,
    mid, bright]."""
    t = Pic()
    for y in range(chain_len):
        t.set(cx, y, metal[1] if y % 2 else metal[0])
    y = chain_len
    t.hline(cx - 2, cx + 1, y, metal[2]); t.hline(cx - 3, cx + 2, y + 1, metal[1])
    t.rect(cx - 3, y + 2, cx + 2, y + 5, glow[1])
    t.rect(cx - 2, y + 2, cx + 1, y + 4, glow[2])
    t.vline(cx - 3, y + 2, y + 5, metal[1]); t.vline(cx + 2, y + 2, y + 5, metal[0])
    t.hline(cx - 3, cx + 2, y + 6, metal[0])
    t.set(cx - 1, y + 7, metal[0])
    t.set(cx - 1, y + 3, WHITE)
    return t


def chain_v(metal, cx=8, phase=0):
    """A chain hanging down the whole tile: links alternate face-on and edge-on."""
    t = Pic()
    d, m, l = metal
    for y0 in range(-4 + phase, 16, 8):
        # face-on link: an oval ring 4 wide, 6 tall
        for y in range(y0, y0 + 6):
            if y0 < y < y0 + 5:
                t.set(cx - 2, y, l); t.set(cx + 1, y, d)
        t.hline(cx - 1, cx, y0, l); t.hline(cx - 1, cx, y0 + 5, d)
        # edge-on link between
        for y in range(y0 + 4, y0 + 10):
            t.set(cx, y, m)
            t.set(cx - 1, y, l if y == y0 + 6 else m)
    return t


def chain_h(metal, cy=8, phase=0):
    return rot90(chain_v(metal, cx=cy, phase=phase))


def rot90(t):
    """Turned a quarter clockwise (square pictures)."""
    r = Pic(w=t.h, h=t.w)
    for y in range(t.h):
        for x in range(t.w):
            r.p[x][t.h - 1 - y] = t.p[y][x]
    return r


def pipe_h(rmp, y0=4, thick=8, band=None, bands=(7,)):
    """A horizontal pipe across the tile: rmp [outline, dark, mid, light, shine]."""
    t = Pic()
    o, d, m, l, s = rmp
    for x in range(T):
        for k in range(thick):
            y = y0 + k
            if k == 0 or k == thick - 1:
                c = o
            elif k == 1:
                c = l
            elif k == 2:
                c = s if x % 8 in (2, 3, 4) else l
            elif k >= thick - 3:
                c = d
            else:
                c = m
            t.set(x, y, c)
    for bx in bands:
        bc = band or rmp
        for k in range(thick + 2):
            y = y0 - 1 + k
            c = bc[0] if k in (0, thick + 1) else bc[3] if k < thick // 2 else bc[1]
            t.set(bx, y, c)
            t.set(bx + 1, y, bc[0] if k in (0, thick + 1) else bc[2])
    return t


def pipe_v(rmp, x0=4, thick=8, band=None, bands=(7,)):
    return rot90(pipe_h(rmp, y0=x0, thick=thick, band=band, bands=bands)).mirror()


def pipe_elbow(rmp, corner, x0=4, thick=8):
    """A bend joining two sides of the tile: corner 'dr' joins the bottom and the right..."""
    t = Pic()
    o, d, m, l, s = rmp
    cx = {'dr': 16, 'dl': -1, 'ur': 16, 'ul': -1}[corner]
    cy = {'dr': 16, 'dl': 16, 'ur': -1, 'ul': -1}[corner]
    r0, r1 = 16 - x0 - thick, 16 - x0
    for y in range(T):
        for x in range(T):
            dist = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if r0 <= dist < r1:
                k = int(dist - r0)
                k = thick - 1 - k
                if k == 0 or k == thick - 1:
                    c = o
                elif k == 1:
                    c = l
                elif k >= thick - 3:
                    c = d
                else:
                    c = m
                t.set(x, y, c)
    return t


def crate(wood, nail=None, x0=0, y0=0, x1=15, y1=15, cross=True):
    """A wooden crate: wood [outline, dark, mid, light]."""
    o, d, m, l = wood
    t = Pic()
    t.rect(x0, y0, x1, y1, m)
    for y in range(y0 + 2, y1 - 1):
        if (y - y0) % 4 == 1:
            t.hline(x0 + 2, x1 - 2, y, d)
    t.rect(x0, y0, x1, y0 + 1, l); t.rect(x0, y1 - 1, x1, y1, d)
    t.rect(x0, y0, x0 + 1, y1, l); t.rect(x1 - 1, y0, x1, y1, d)
    if cross:
        t.line(x0 + 2, y0 + 2, x1 - 2, y1 - 2, l)
        t.line(x0 + 2, y0 + 3, x1 - 3, y1 - 2, d)
    t.hline(x0, x1, y0, o); t.hline(x0, x1, y1, o); t.vline(x0, y0, y1, o); t.vline(x1, y0, y1, o)
    if nail:
        for (x, y) in ((x0 + 1, y0 + 1), (x1 - 1, y0 + 1), (x0 + 1, y1 - 1), (x1 - 1, y1 - 1)):
            t.set(x, y, nail)
    return t


def barrel(wood, hoop, x0=3, x1=12, y0=2, y1=15):
    o, d, m, l = wood
    t = Pic()
    for y in range(y0, y1 + 1):
        bulge = 1 if y0 + 3 <= y <= y1 - 3 else 0
        a, b = x0 - bulge, x1 + bulge
        for x in range(a, b + 1):
            rel = (x - a) / max(1, b - a)
            c = l if rel < 0.3 else m if rel < 0.7 else d
            if (x - a) % 3 == 2 and 0.1 < rel < 0.9:
                c = mix(c, d, 0.5)
            t.set(x, y, c)
        t.set(a - 1, y, o); t.set(b + 1, y, o)
    t.hline(x0, x1, y0 - 1, o); t.hline(x0, x1, y1, o)
    t.hline(x0, x1, y0, l)
    for y in (y0 + 2, y1 - 2):
        bulge = 1 if y0 + 3 <= y <= y1 - 3 else 0
        t.hline(x0 - bulge, x1 + bulge, y, hoop[1])
        t.hline(x0 - bulge, x0 + 2, y, hoop[2])
    return t


def post(wood, x0=6, w=4, cap=False):
    """A vertical post the height of the tile."""
    o, d, m, l = wood
    t = Pic()
    for y in range(T):
        t.set(x0, y, o); t.set(x0 + w + 1, y, o)
        t.set(x0 + 1, y, l)
        for x in range(x0 + 2, x0 + w):
            t.set(x, y, m if h2(x, y // 3, 5) > 0.2 else d)
        t.set(x0 + w, y, d)
    if cap:
        t.rect(x0 - 1, 0, x0 + w + 2, 2, m)
        t.hline(x0 - 1, x0 + w + 2, 0, l)
        t.hline(x0 - 1, x0 + w + 2, 2, o)
    return t


def beam(wood, y0=4, hgt=6, bolts=None):
    """A horizontal beam across the tile."""
    o, d, m, l = wood
    t = Pic()
    for x in range(T):
        t.set(x, y0, o); t.set(x, y0 + hgt + 1, o)
        t.set(x, y0 + 1, l)
        for y in range(y0 + 2, y0 + hgt):
            t.set(x, y, m if h2(x // 3, y, 9) > 0.2 else d)
        t.set(x, y0 + hgt, d)
    if bolts:
        t.set(3, y0 + 3, bolts); t.set(12, y0 + 3, bolts)
    return t


def grate(metal, hole, x0=0, y0=0, x1=15, y1=15, step=4):
    """A lattice of bars: metal [outline, dark, mid, light]; hole may be None (see through)."""
    o, d, m, l = metal
    t = Pic()
    if hole:
        t.rect(x0, y0, x1, y1, hole)
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if (x - x0) % step == 0 or (y - y0) % step == 0:
                t.set(x, y, l if (y - y0) % step == 0 else m)
            if (x - x0) % step == 1 and (y - y0) % step != 0:
                t.set(x, y, d)
    return t


def railing(metal, y_top=4, posts=(1, 8), foot=True):
    """A railing with a top bar and posts; stands on the bottom of the tile."""
    o, d, m, l = metal
    t = Pic()
    t.hline(0, 15, y_top, l); t.hline(0, 15, y_top + 1, d)
    t.hline(0, 15, y_top + 6, m)
    for px in posts:
        t.vline(px, y_top, 15, m); t.vline(px + 1, y_top, 15, d)
    if foot:
        t.hline(0, 15, 15, d)
    return t


def banner(cloth, trim, emblem, x0=3, x1=12, y0=0, y1=14):
    """A hanging banner with a notched foot and an emblem: cloth [dark, mid, light]."""
    d, m, l = cloth
    t = Pic()
    t.rect(x0, y0, x1, y1, m)
    t.vline(x0, y0, y1, l); t.vline(x1, y0, y1, d)
    t.hline(x0 - 1, x1 + 1, y0, trim[1]); t.hline(x0 - 1, x1 + 1, y0 + 1, trim[0])
    mid = (x0 + x1) // 2
    for k in range(3):
        t.clear(mid - k + 0, y1 - 2 + k)
        t.clear(mid + 1 + k - 0, y1 - 2 + k)
    for k in range(0, 3):
        t.clear(mid, y1 - k)
        t.clear(mid + 1, y1 - k)
    if emblem:
        emblem(t, mid, (y0 + y1) // 2)
    t.hline(x0, x1, y1 - 3, trim[1])
    return t


def crown_emblem(colour, shade):
    """The Crown's mark: a small three-pointed crown."""
    def draw(t, cx, cy):
        t.hline(cx - 2, cx + 3, cy + 1, colour)
        t.hline(cx - 2, cx + 3, cy + 2, shade)
        for x in (cx - 2, cx + 0, cx + 1, cx + 3):
            t.set(x, cy, colour)
        t.set(cx - 2, cy - 1, colour); t.set(cx + 3, cy - 1, colour)
        t.set(cx, cy - 2, colour); t.set(cx + 1, cy - 2, colour)
    return draw


def crystal(rmp, base_y=15, cx=8, hgt=10, w=3, lean=0):
    """A crystal shard standing on base_y: rmp [outline, dark, mid, light]."""
    o, d, m, l = rmp
    t = Pic()
    for k in range(hgt):
        y = base_y - k
        half = w if k < hgt - 3 else max(0, w - (k - (hgt - 4)))
        off = (lean * k) // hgt
        for x in range(cx - half + off, cx + half + off + 1):
            rel = x - (cx + off)
            c = l if rel < 0 else m if rel == 0 else d
            t.set(x, y, c)
    outline_tile(t, o)
    return t


def sparkle(t, x, y, c1, c2):
    t.set(x, y, c1)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        t.set(x + dx, y + dy, c2)


def leaves(t, rmp, x0, y0, x1, y1, seed, density=0.8):
    """A clump of leaves filling an oval: rmp [outline, dark, mid, light]."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    rx, ry = (x1 - x0) / 2 + 0.5, (y1 - y0) / 2 + 0.5
    inside = lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1 and \
        h2(x, y, seed) < density + 0.3 * (1 - ((x - cx) / rx) ** 2 - ((y - cy) / ry) ** 2)
    for y in range(t.h):
        for x in range(t.w):
            if inside(x, y):
                up = inside(x - 1, y - 1)
                dn = inside(x + 1, y + 1)
                c = rmp[3] if not up else rmp[1] if not dn else rmp[2]
                if h2(x, y, seed + 1) < 0.12:
                    c = rmp[1]
                t.set(x, y, c)
