"""Cabin: the wooden houses of the hollows and beyond (the Keeper's Cabin whole and wrecked,
the Gathering Hall, the Moss Hut, the outpost's Small Room, the Little House, the Watercourse
Cabin, the Crown's prefab quarters). Log walls to stand on, dark plank walls behind, a hearth,
furniture set against the back wall (drawn on it, so it can stand on the wall), a roof and
chimney for the outside under the night sky."""
from core import T, Pic, h2, mix, ramp, hx, tex_pic, bricks, planks
from output import Tileset
from shared import Style, build_shared
import props as P

NAME = 'Cabin'
DESCRIPTION = 'wooden houses: log walls, plank walls behind, hearth and furniture'

LOG = ramp('2a1a18', '5a3a28', '7a4e32', '8a5a3c', 'a87044', 'c89058')
BACK = ramp('261c2a', '30243a', '3a2c42', '44344c')
FLOOR = ramp('3a2418', '6a4430', '8a5a3c', 'a87044', 'c08a50')
STONE = ramp('2a2238', '4a3c5c', '5e5070', '6e5e84', '8a7c9c')
CLOTH_RED = ramp('7c2028', 'c83c30', 'f06a48')
CLOTH_TEAL = ramp('1e5a64', '2e8c8c', '5cc4b4')
BONE = ramp('5e5040', '8a7a5c', 'b8a884', 'e0d4b0', 'f8f0d8')
GOLD = ramp('b07c20', 'f0c040', 'ffe890')
FIRE = ramp('c83c30', 'e85c20', 'f8a040', 'ffe890')
STEEL = ramp('2a2238', '5c6474', '9ca4b4', 'd8dce4')
NIGHT = ramp('141c3c', '243c7c')
WOOD4 = [LOG[0], LOG[1], LOG[3], LOG[5]]
WHITE = (0xff, 0xff, 0xff)


def log_wall(seed):
    """Two logs to a tile, rounded: lit above, shaded below, with grain."""
    g = [[None] * T for _ in range(T)]
    for y in range(T):
        k = y % 8
        for x in range(T):
            if k == 7:
                c = LOG[0]
            elif k == 0:
                c = LOG[4] if h2(x, y, seed) > 0.15 else LOG[3]
            elif k == 1:
                c = LOG[5] if h2(x // 2, y, seed + 1) > 0.6 else LOG[4]
            elif k in (2, 3):
                c = LOG[3] if h2(x // 3, y, seed + 2) > 0.15 else LOG[2]
            elif k == 4:
                c = LOG[2] if h2(x // 4, y, seed + 3) > 0.3 else LOG[3]
            elif k == 5:
                c = LOG[2]
            else:
                c = LOG[1]
            g[y][x] = c
    return g


class CabinStyle(Style):
    def __init__(self):
        super().__init__(seed=101)
        self.solid = log_wall(3)
        self.back = planks(7, BACK + [BACK[3]], BACK[0], vertical=True, widths=(4, 4, 4, 4),
                           grain=0.10, nails=False)
        self.planks = planks(8, FLOOR, FLOOR[0], vertical=False, widths=(4, 4, 4, 4),
                             grain=0.12)
        self.bricks = bricks(9, STONE, STONE[0], width=8)
        self.edge_dark = LOG[0]
        self.edge_light = LOG[5]
        self.edge_shade = LOG[1]
        self.top = [FLOOR[1], FLOOR[3], FLOOR[4], mix(FLOOR[4], GOLD[2], 0.35)]
        self.top_depth = (3, 3)
        self.top_drips = False
        self.under = [LOG[0], mix(LOG[0], LOG[1], 0.5)]
        self.water = ramp('243c7c', '3c78c8', '8cc8f0', 'e0f0ff')
        self.spike = [STEEL[1], STEEL[2], STEEL[3], STEEL[0]]
        self.back_edge = [LOG[0], LOG[3], LOG[5]]
        self.back_edge_organic = False
        self.block = [FLOOR[0], FLOOR[2], FLOOR[4], FLOOR[0]]
        self.door = [LOG[1], LOG[3], LOG[5], mix(BACK[0], (0x10, 0x0c, 0x18), 0.5), GOLD[2]]
        self.door_on_back = True
        self.deco_on_back = True

    def feature(self, t):
        # a knot in the upper log
        t.ellipse(9, 3, 2, 1, LOG[1])
        t.set(9, 3, LOG[0]); t.set(8, 2, LOG[4]); t.set(10, 4, LOG[2])
        t.hline(5, 7, 3, LOG[2]); t.hline(11, 13, 3, LOG[2])

    def hollow(self, t):
        # a knot-hole and a crack between boards
        t.ellipse(7, 7, 1.5, 2, BACK[0])
        t.set(7, 7, (0x10, 0x0c, 0x18)); t.set(6, 6, BACK[3])
        t.vline(11, 9, 13, BACK[0])

    def deco_hanging(self):
        # drying herbs on a string
        t = Pic()
        t.hline(1, 14, 1, LOG[1])
        for x, n in ((3, 6), (7, 8), (11, 5)):
            t.vline(x, 2, 3, LOG[3])
            for y in range(4, 4 + n):
                w = 1 if y < 4 + n - 2 else 0
                t.hline(x - w, x + w, y, (0x4c, 0x9c, 0x48) if y % 2 else (0x2c, 0x5c, 0x30))
            t.set(x, 4, (0x9c, 0xdc, 0x70))
        return t

    def deco_plant(self):
        # a potted plant
        t = Pic()
        for x, y0 in ((6, 5), (8, 3), (10, 6), (7, 7), (9, 8)):
            t.vline(x, y0, 10, (0x4c, 0x9c, 0x48))
            t.set(x, y0, (0x9c, 0xdc, 0x70))
        t.rect(5, 11, 11, 15, FLOOR[3]); t.hline(4, 12, 11, FLOOR[4])
        t.vline(11, 12, 15, FLOOR[1]); t.hline(5, 11, 15, FLOOR[1])
        return t

    def deco_glint(self):
        # a candle on a dish
        t = Pic()
        t.rect(7, 8, 8, 13, BONE[3]); t.vline(8, 8, 13, BONE[2])
        t.set(7, 6, FIRE[3]); t.set(7, 7, FIRE[2]); t.set(8, 7, FIRE[1]); t.set(7, 5, FIRE[2])
        t.hline(5, 10, 14, GOLD[0]); t.hline(4, 11, 15, GOLD[1])
        return t

    def block_tile(self):
        # a crate
        return P.crate([FLOOR[0], FLOOR[1], FLOOR[3], FLOOR[4]], nail=STEEL[2])

    def rubble(self):
        t = Pic()
        w = [FLOOR[0], FLOOR[1], FLOOR[3], FLOOR[4]]
        t.line(1, 15, 6, 12, w[2]); t.line(1, 14, 6, 11, w[3]); t.line(2, 15, 7, 12, w[1])
        t.rect(8, 13, 13, 15, w[2]); t.hline(8, 13, 13, w[3]); t.vline(13, 13, 15, w[1])
        t.line(10, 12, 14, 10, w[3]); t.line(10, 13, 14, 11, w[1])
        t.set(4, 15, w[3]); t.set(15, 15, w[2])
        return t


def on_back(style, t):
    b = tex_pic(style.back)
    b.over(t)
    return b


def fireplace(style):
    """A stone hearth two tiles wide and two high, with its fire."""
    p = Pic(w=32, h=32)
    p.over(tex_pic(style.back, 32, 32))
    st = tex_pic(style.bricks, 32, 32)
    for y in range(2, 32):
        for x in range(1, 31):
            p.set(x, y, st.get(x, y))
    # mantel
    p.rect(0, 0, 31, 3, LOG[3]); p.hline(0, 31, 0, LOG[5]); p.hline(0, 31, 3, LOG[0])
    p.hline(0, 31, 4, LOG[1])
    # opening
    for y in range(12, 32):
        for x in range(8, 24):
            if y > 14 or (x - 15.5) ** 2 / 64 + (y - 15) ** 2 / 9 < 1:
                p.set(x, y, (0x1a, 0x10, 0x14))
    # logs and flames
    p.rect(10, 28, 21, 29, LOG[2]); p.hline(10, 21, 28, LOG[4]); p.hline(9, 22, 30, STONE[0])
    for x in range(10, 22):
        hgt = 4 + int(6 * h2(x, 0, 3)) + (3 if 13 <= x <= 18 else 0)
        for k in range(hgt):
            y = 27 - k
            c = FIRE[3] if k < hgt // 3 and 12 <= x <= 19 else FIRE[2] if k < 2 * hgt // 3 \
                else FIRE[1] if k < hgt - 1 else FIRE[0]
            p.set(x, y, c)
    p.hline(8, 23, 31, STONE[1])
    # a pot hook
    p.vline(15, 12, 16, STEEL[2]); p.set(16, 16, STEEL[2])
    return p


def shelf(style, items):
    t = on_back(style, Pic())
    t.hline(1, 14, 11, FLOOR[4]); t.hline(1, 14, 12, FLOOR[1])
    t.set(2, 13, FLOOR[1]); t.set(13, 13, FLOOR[1])
    items(t)
    return t


def jars(t):
    for x0, c, hgt in ((2, CLOTH_TEAL, 5), (6, GOLD, 6), (10, CLOTH_RED, 4)):
        t.rect(x0, 11 - hgt, x0 + 2, 10, c[1]); t.vline(x0, 11 - hgt, 10, c[2])
        t.hline(x0, x0 + 2, 11 - hgt - 1, BONE[2])
    t.rect(13, 8, 14, 10, BONE[3])


def books(t):
    cols = [CLOTH_RED, CLOTH_TEAL, GOLD, CLOTH_RED, STONE[1:4], CLOTH_TEAL]
    x = 2
    for i, c in enumerate(cols):
        hgt = 6 + (i * 3) % 3
        w = 2 if i != 4 else 1
        t.rect(x, 11 - hgt, x + w - 1, 10, c[1]); t.vline(x, 11 - hgt, 10, c[2])
        t.set(x, 11 - hgt + 2, GOLD[2])
        x += w + (1 if i == 2 else 0)
    t.line(x + 1, 10, x + 4, 6, CLOTH_TEAL[1]); t.line(x + 2, 10, x + 5, 6, CLOTH_TEAL[0])


def bed(style):
    p = on_back(style, Pic(w=32, h=16)) if False else Pic(w=32, h=16)
    p.over(tex_pic(style.back, 32, 16))
    # frame
    p.rect(1, 4, 3, 15, LOG[3]); p.vline(1, 4, 15, LOG[5]); p.vline(3, 4, 15, LOG[1])
    p.rect(0, 3, 4, 3, LOG[4])
    p.rect(28, 8, 30, 15, LOG[3]); p.vline(28, 8, 15, LOG[5]); p.vline(30, 8, 15, LOG[1])
    p.rect(4, 10, 29, 13, LOG[2]); p.hline(4, 29, 10, LOG[4]); p.hline(4, 29, 13, LOG[0])
    # mattress, pillow, blanket
    p.rect(4, 8, 28, 9, BONE[3])
    p.rect(5, 6, 10, 8, BONE[4]); p.hline(5, 10, 8, BONE[2])
    for x in range(11, 29):
        for y in range(6, 10):
            c = CLOTH_RED[1] if (x // 3 + y // 2) % 2 else CLOTH_RED[2]
            if y == 9:
                c = CLOTH_RED[0]
            p.set(x, y, c)
    p.hline(11, 28, 6, CLOTH_RED[2])
    return p


def table(style):
    t = on_back(style, Pic())
    t.rect(0, 7, 15, 8, FLOOR[4]); t.hline(0, 15, 9, FLOOR[1])
    t.rect(2, 10, 3, 15, FLOOR[2]); t.rect(12, 10, 13, 15, FLOOR[2])
    t.vline(3, 10, 15, FLOOR[1]); t.vline(13, 10, 15, FLOOR[1])
    # a bowl and a cup
    t.rect(4, 5, 8, 6, BONE[2]); t.hline(3, 9, 4, BONE[3]); t.hline(5, 7, 4, FIRE[2])
    t.rect(11, 4, 12, 6, STONE[3]); t.set(13, 5, STONE[3])
    return t


def chair(style):
    t = on_back(style, Pic())
    t.rect(4, 2, 5, 15, FLOOR[3]); t.vline(5, 2, 15, FLOOR[1])
    t.rect(4, 9, 12, 10, FLOOR[4]); t.hline(4, 12, 11, FLOOR[1])
    t.rect(11, 11, 12, 15, FLOOR[2])
    t.hline(5, 5, 4, FLOOR[1]); t.hline(4, 5, 2, FLOOR[4])
    t.set(6, 4, FLOOR[2]); t.set(6, 6, FLOOR[2])
    return t


def stool_barrel(style):
    t = on_back(style, Pic())
    t.over(P.barrel(WOOD4, [STEEL[0], STEEL[1], STEEL[2]], y0=4))
    return t


def map_stone(style):
    """The keeper's map stone on its stand."""
    t = on_back(style, Pic())
    t.rect(5, 12, 10, 15, LOG[3]); t.hline(4, 11, 12, LOG[5]); t.vline(10, 13, 15, LOG[1])
    t.ellipse(7.5, 7, 4, 4.5, STONE[3])
    t.ellipse(7, 6.5, 3, 3.5, STONE[4])
    for x, y in ((6, 5), (7, 6), (8, 6), (9, 8), (6, 8)):
        t.set(x, y, (0x5c, 0xc4, 0xb4))
    t.set(5, 4, WHITE)
    return t


def roof(style):
    """The outside: a roof of shingles three tiles wide with eaves, for the night sky."""
    p = Pic(w=48, h=16)
    R = ramp('3a1a20', '7c2028', 'a03030', 'c83c30', 'e05a40')
    for y in range(16):
        a = 15 - y
        for x in range(a, 48 - a):
            row = y // 3
            off = 0 if row % 2 else 2
            c = R[3] if (x + off) % 4 else R[1]
            if y % 3 == 2:
                c = R[1]
            if y % 3 == 0 and (x + off) % 4 == 1:
                c = R[4]
            p.set(x, y, c)
        p.set(a, y, R[0]); p.set(47 - a, y, R[0])
    p.hline(0, 47, 15, R[0])
    for x in range(16, 32):
        p.set(x, 0, R[4])
    return p


def chimney(style):
    t = Pic()
    st = tex_pic(style.bricks)
    for y in range(3, 16):
        for x in range(4, 12):
            t.set(x, y, st.get(x, y))
    t.rect(3, 2, 12, 3, STONE[3]); t.hline(3, 12, 2, STONE[4]); t.hline(3, 12, 4, STONE[0])
    for x, y in ((7, 0), (8, 1), (6, 1), (9, 0)):
        t.set(x, y, (0x9c, 0xa4, 0xb4))
    return t


def outer_wall(style, window):
    """The log wall seen from outside (back layer, for a house's face over the sky)."""
    t = tex_pic(log_wall(5))
    for y in range(T):
        for x in range(T):
            t.set(x, y, mix(t.get(x, y), BACK[1], 0.35))
    if window:
        t.over(P.window([LOG[0], LOG[2], LOG[4]], [GOLD[1], GOLD[2]], GOLD[2],
                        x0=4, y0=3, x1=11, y1=11))
    return t


def night_window(style):
    t = on_back(style, Pic())
    t.over(P.window([LOG[1], LOG[3], LOG[5]], NIGHT, WHITE, x0=3, y0=2, x1=12, y1=12,
                    sill=[LOG[0], LOG[4]]))
    t.set(5, 5, WHITE); t.set(10, 8, (0x8c, 0xc8, 0xf0))
    return t


def curtain_window(style):
    p = Pic(w=32, h=16)
    p.over(tex_pic(style.back, 32, 16))
    p.over(P.window([LOG[1], LOG[3], LOG[5]], NIGHT, WHITE, w=32, x0=4, y0=2, x1=27, y1=12,
                    panes=(3, 2), sill=[LOG[0], LOG[4]]))
    p.set(9, 4, WHITE); p.set(20, 7, (0x8c, 0xc8, 0xf0)); p.set(16, 5, (0x8c, 0xc8, 0xf0))
    p.rect(2, 0, 29, 1, LOG[2]); p.hline(2, 29, 0, LOG[4])
    for side in (0, 1):
        for y in range(2, 15):
            w = 3 + (1 if y > 9 else 0)
            for k in range(w):
                x = 2 + k if side == 0 else 29 - k
                c = CLOTH_RED[2] if k == 0 else CLOTH_RED[1] if k < w - 1 else CLOTH_RED[0]
                if (y + k) % 4 == 0 and k:
                    c = CLOTH_RED[0]
                p.set(x, y, c)
    return p


def lamp(style):
    t = on_back(style, Pic())
    t.over(P.hanging_lamp([STEEL[0], STEEL[1], STEEL[2]], [FIRE[1], FIRE[2], FIRE[3]]))
    return t


def sconce(style):
    t = on_back(style, Pic())
    t.rect(6, 9, 9, 10, STEEL[2]); t.hline(7, 8, 11, STEEL[1]); t.vline(7, 12, 13, STEEL[1])
    t.rect(7, 6, 8, 8, BONE[3]); t.set(7, 5, FIRE[2]); t.set(7, 4, FIRE[3]); t.set(8, 5, FIRE[1])
    # warm light on the boards
    for y in range(1, 14):
        for x in range(2, 14):
            if (x - 7.5) ** 2 + (y - 5) ** 2 < 22 and t.get(x, y) in style_back_colours(style):
                t.set(x, y, mix(t.get(x, y), FIRE[2], 0.18))
    return t


def style_back_colours(style):
    return {c for row in style.back for c in row}


def beam_h(style):
    return P.beam([LOG[0], LOG[1], LOG[3], LOG[5]], y0=0, hgt=14, bolts=STEEL[2])


def post_v(style):
    t = on_back(style, Pic())
    t.over(P.post([LOG[0], LOG[1], LOG[3], LOG[5]], x0=5, w=4))
    return t


def brace(style, mirror=False):
    t = on_back(style, Pic())
    for k in range(16):
        for w in range(3):
            c = LOG[4] if w == 0 else LOG[3] if w == 1 else LOG[1]
            t.set(k, 15 - k + w - 1, c)
    t.line(0, 13, 13, 0, LOG[0])
    return t.mirror() if mirror else t


def rug(style):
    t = on_back(style, Pic())
    for x in range(T):
        t.set(x, 13, CLOTH_TEAL[2] if x % 4 else GOLD[1])
        t.set(x, 14, CLOTH_TEAL[1] if (x // 2) % 2 else CLOTH_RED[1])
        t.set(x, 15, CLOTH_TEAL[0])
    return t


def portrait(style):
    t = on_back(style, Pic())
    t.rect(3, 2, 12, 12, GOLD[1]); t.hline(3, 12, 2, GOLD[2]); t.vline(3, 2, 12, GOLD[2])
    t.hline(3, 12, 12, GOLD[0]); t.vline(12, 2, 12, GOLD[0])
    t.rect(4, 3, 11, 11, (0x1e, 0x5a, 0x64))
    # a small island in the sky: Halden
    t.hline(5, 10, 8, BONE[2]); t.hline(6, 9, 9, STONE[2]); t.set(7, 10, STONE[1])
    t.set(6, 7, BONE[3]); t.set(8, 6, BONE[4]); t.set(9, 7, BONE[3])
    t.hline(4, 11, 11, (0x2e, 0x8c, 0x8c))
    return t


def hooks(style):
    t = on_back(style, Pic())
    t.hline(2, 13, 2, LOG[3]); t.hline(2, 13, 3, LOG[1])
    for x in (4, 11):
        t.set(x, 4, STEEL[2]); t.set(x + 1, 5, STEEL[2])
    # a cloak on the left hook, a satchel on the right
    for y in range(5, 14):
        w = 1 + (y - 5) // 3
        t.hline(4 - w, 4 + w, y, CLOTH_TEAL[1])
        t.set(4 - w, y, CLOTH_TEAL[2]); t.set(4 + w, y, CLOTH_TEAL[0])
    t.rect(9, 7, 13, 11, FLOOR[3]); t.hline(9, 13, 7, FLOOR[4]); t.hline(9, 13, 11, FLOOR[1])
    t.line(10, 5, 9, 7, FLOOR[1]); t.line(12, 5, 13, 7, FLOOR[1]); t.set(11, 8, GOLD[1])
    return t


def crate_solid(style):
    return P.crate([LOG[0], FLOOR[1], FLOOR[2], FLOOR[4]], nail=STEEL[2], cross=False)


def sack(style):
    t = on_back(style, Pic())
    S = ramp('5e5040', '8a7a5c', 'b8a884', 'e0d4b0')
    for y in range(5, 16):
        w = 3 + min(y - 5, 3)
        for x in range(8 - w, 8 + w):
            rel = (x - (8 - w)) / (2 * w)
            t.set(x, y, S[3] if rel < 0.25 else S[2] if rel < 0.7 else S[1])
    t.hline(6, 9, 4, S[1]); t.hline(6, 9, 5, S[0]); t.set(7, 3, S[2]); t.set(8, 3, S[2])
    t.hline(3, 12, 15, S[0])
    return t


def pot(style):
    t = on_back(style, Pic())
    t.ellipse(8, 11, 5, 4, STONE[1]); t.ellipse(7, 10, 3, 2, STONE[2])
    t.hline(3, 13, 7, STONE[3]); t.hline(4, 12, 6, STONE[0])
    t.set(5, 5, (0x9c, 0xa4, 0xb4)); t.set(9, 4, (0x9c, 0xa4, 0xb4)); t.set(7, 3, (0x9c, 0xa4, 0xb4))
    t.rect(5, 15, 6, 15, STONE[0]); t.rect(10, 15, 11, 15, STONE[0])
    return t


# --- the wrecked cabin -----------------------------------------------------------------------

def broken_back(style):
    """Boards torn away: the dark behind shows through."""
    t = tex_pic(style.back)
    hole = [(x, y) for y in range(3, 14) for x in range(3, 13)
            if (x - 7.5) ** 2 / 20 + (y - 8) ** 2 / 28 < 1 + 0.4 * h2(x, y, 41)]
    for x, y in hole:
        t.set(x, y, (0x12, 0x0e, 0x1a))
    for x, y in hole:
        for dx, dy in ((0, -1), (-1, 0)):
            if (x + dx, y + dy) not in hole:
                t.set(x + dx, y + dy, BACK[3])
    t.line(4, 12, 2, 15, BACK[3]); t.line(11, 3, 13, 0, BACK[0])
    return t


def splintered_floor(style):
    t = edged(style)
    for x in range(4, 12):
        d = 2 + int(h2(x, 1, 5) * 3)
        for y in range(d):
            t.clear(x, y)
        t.set(x, d, FLOOR[4])
    t.set(6, 2, FLOOR[3]); t.set(9, 1, FLOOR[3])
    return t


def edged(style):
    from shared import edged as e
    return e(style, top=True)


def debris(style):
    t = on_back(style, Pic())
    w = [FLOOR[0], FLOOR[1], FLOOR[3], FLOOR[4]]
    t.line(0, 15, 9, 9, w[3]); t.line(0, 14, 9, 8, w[2]); t.line(1, 15, 10, 9, w[1])
    t.line(6, 15, 15, 11, w[3]); t.line(6, 14, 15, 10, w[2])
    t.rect(10, 13, 13, 15, STONE[2]); t.hline(10, 13, 13, STONE[3])
    t.set(3, 12, BONE[3]); t.set(13, 9, BONE[2])
    return t


def broken_shelf(style):
    t = on_back(style, Pic())
    t.line(1, 9, 14, 13, FLOOR[4]); t.line(1, 10, 14, 14, FLOOR[1])
    t.set(2, 11, FLOOR[1])
    t.rect(9, 14, 11, 15, CLOTH_TEAL[1]); t.set(12, 15, CLOTH_TEAL[2])
    t.rect(4, 15, 6, 15, GOLD[1])
    return t


def claw_marks(style):
    t = tex_pic(style.back)
    for k, x0 in enumerate((4, 7, 10)):
        t.line(x0, 2 + k, x0 + 3, 13 + k // 2, (0x12, 0x0e, 0x1a))
        t.line(x0 + 1, 2 + k, x0 + 4, 13 + k // 2, BACK[3])
    return t


def broken_window(style):
    t = night_window(style)
    for x, y in ((5, 4), (6, 5), (7, 5), (6, 7), (9, 6), (8, 8), (10, 9)):
        t.set(x, y, WHITE if (x + y) % 3 else (0x8c, 0xc8, 0xf0))
    t.line(4, 3, 8, 7, (0x8c, 0xc8, 0xf0)); t.line(11, 4, 8, 7, (0x8c, 0xc8, 0xf0))
    t.line(8, 7, 7, 11, (0x8c, 0xc8, 0xf0))
    return t


def overturned_table(style):
    t = on_back(style, Pic())
    t.rect(1, 11, 14, 12, FLOOR[4]); t.hline(1, 14, 13, FLOOR[1])
    t.line(3, 10, 1, 4, FLOOR[2]); t.line(12, 10, 14, 4, FLOOR[2])
    t.rect(5, 14, 7, 15, BONE[2]); t.set(9, 15, BONE[3])
    return t


def fallen_beam(style):
    t = on_back(style, Pic())
    for k in range(16):
        for w in range(5):
            y = 11 - k // 2 + w
            c = LOG[5] if w == 0 else LOG[3] if w < 3 else LOG[1] if w == 3 else LOG[0]
            t.set(k, y, c)
    t.set(15, 4, LOG[4]); t.set(14, 5, LOG[4])
    return t


# --- the hall, the prefab quarters and the boat cabin -----------------------------------------

def bench(style):
    p = Pic(w=32, h=16)
    p.over(tex_pic(style.back, 32, 16))
    p.rect(0, 9, 31, 10, FLOOR[4]); p.hline(0, 31, 11, FLOOR[1])
    for x in (2, 14, 27):
        p.rect(x, 12, x + 2, 15, FLOOR[2]); p.vline(x + 2, 12, 15, FLOOR[1])
    return p


def long_table(style):
    t = on_back(style, Pic())
    t.rect(0, 6, 15, 7, FLOOR[4]); t.hline(0, 15, 8, FLOOR[1])
    t.rect(0, 9, 15, 9, FLOOR[2])
    t.rect(6, 10, 9, 15, FLOOR[2]); t.vline(9, 10, 15, FLOOR[1]); t.vline(6, 10, 15, FLOOR[3])
    t.rect(2, 4, 4, 5, BONE[3]); t.rect(11, 3, 12, 5, STONE[3]); t.hline(10, 13, 5, STONE[2])
    return t


def hall_banner(style):
    t = on_back(style, Pic())
    t.over(P.banner(CLOTH_TEAL, [GOLD[0], GOLD[1]], None))
    # the burrowers' mark: a lamp flame
    t.set(7, 5, FIRE[3]); t.set(8, 5, FIRE[3]); t.set(7, 6, FIRE[2]); t.set(8, 6, FIRE[2])
    t.set(7, 4, FIRE[2]); t.hline(6, 9, 7, GOLD[1]); t.hline(6, 9, 8, GOLD[0])
    return t


def notice_board(style):
    t = on_back(style, Pic())
    t.rect(1, 2, 14, 12, LOG[3]); t.rect(2, 3, 13, 11, FLOOR[2])
    t.hline(1, 14, 2, LOG[5]); t.hline(1, 14, 12, LOG[0])
    for (x0, y0, x1, y1) in ((3, 4, 6, 8), (8, 4, 12, 7), (7, 8, 10, 10)):
        t.rect(x0, y0, x1, y1, BONE[4]); t.hline(x0, x1, y1, BONE[2])
        t.set(x0 + 1, y0, CLOTH_RED[1])
    t.hline(4, 5, 6, BONE[1]); t.hline(9, 11, 5, BONE[1])
    t.vline(4, 13, 15, LOG[1]); t.vline(11, 13, 15, LOG[1])
    return t


def stove(style):
    t = on_back(style, Pic())
    t.rect(3, 6, 12, 14, STEEL[1]); t.hline(3, 12, 6, STEEL[2]); t.vline(12, 7, 14, STEEL[0])
    t.rect(5, 9, 10, 12, (0x1a, 0x10, 0x14)); t.hline(6, 9, 11, FIRE[2]); t.hline(6, 9, 12, FIRE[1])
    t.set(7, 10, FIRE[3])
    t.rect(7, 0, 8, 5, STEEL[1]); t.vline(7, 0, 5, STEEL[2])
    t.set(3, 15, STEEL[0]); t.set(12, 15, STEEL[0])
    return t


PREFAB = ramp('2a2238', '4a4c5c', '5c6474', '7c8494', '9ca4b4')


def prefab_wall(style, variant):
    """The Crown's prefabricated panels: riveted sheets (back layer)."""
    t = Pic(PREFAB[2])
    t.hline(0, 15, 0, PREFAB[3]); t.vline(0, 0, 15, PREFAB[3])
    t.hline(0, 15, 15, PREFAB[1]); t.vline(15, 0, 15, PREFAB[1])
    for x, y in ((2, 2), (13, 2), (2, 13), (13, 13)):
        t.set(x, y, PREFAB[4]); t.set(x + 1, y + 1, PREFAB[1])
    t = darken(t, 0.45)
    if variant == 1:
        t.rect(4, 4, 11, 10, mix(PREFAB[0], NIGHT[0], 0.5))
        t.hline(4, 11, 4, PREFAB[1]); t.rect(5, 5, 10, 9, NIGHT[1]); t.set(6, 6, WHITE)
        t.line(5, 9, 9, 5, (0x3c, 0x78, 0xc8))
    elif variant == 2:
        t.hline(3, 12, 7, PREFAB[1]); t.hline(3, 12, 8, PREFAB[3])
        t.hline(3, 12, 10, PREFAB[1]); t.hline(3, 12, 11, PREFAB[3])
    return t


def darken(t, a):
    from core import darken as d
    return d(t, a)


def locker(style):
    t = on_back(style, Pic())
    t.rect(3, 1, 12, 15, PREFAB[2]); t.hline(3, 12, 1, PREFAB[4]); t.vline(12, 1, 15, PREFAB[1])
    t.vline(3, 1, 15, PREFAB[3])
    for y in (3, 5, 7):
        t.hline(5, 10, y, PREFAB[1])
    t.set(10, 10, GOLD[1]); t.vline(8, 9, 14, PREFAB[1])
    return t


def bunk(style, top):
    p = Pic(w=32, h=16)
    p.over(tex_pic(style.back, 32, 16))
    p.rect(0, 0, 1, 15, PREFAB[3]); p.rect(30, 0, 31, 15, PREFAB[3])
    p.vline(1, 0, 15, PREFAB[1]); p.vline(31, 0, 15, PREFAB[1])
    y = 10
    p.rect(2, y, 29, y + 1, PREFAB[2]); p.hline(2, 29, y + 2, PREFAB[1])
    p.rect(2, y - 2, 29, y - 1, BONE[3]); p.rect(3, y - 4, 8, y - 2, BONE[4])
    for x in range(9, 30):
        p.set(x, y - 3, CLOTH_TEAL[2] if x % 5 else CLOTH_TEAL[1])
        p.set(x, y - 2, CLOTH_TEAL[1])
    if top:
        p.hline(0, 31, 0, PREFAB[4])
    return p


def net_oars(style):
    t = on_back(style, Pic())
    t.line(2, 15, 9, 0, FLOOR[4]); t.line(3, 15, 10, 0, FLOOR[1])
    t.rect(9, 0, 11, 3, FLOOR[3])
    for y in range(4, 14, 2):
        for x in range(6, 15, 2):
            t.set(x + (y // 2) % 2, y, BONE[2])
    t.hline(6, 15, 4, BONE[3])
    return t


SCENE = """
.   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .   .   .   77  .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .   .   74  75  75  75  75  75  75  75  75  75  75  75  75  76  .   .   .   .   .   .   .
.   .   .   .   .   .   .   .   82  67  67  67  67  67  67  67  67  67  67  67  67  67  67  83  .   .   .   .   .   .
.   .   .   .   .   .   .   .   80  5   52  5   62  49  5   5   69  5   5   62  5   52  5   81  .   .   .   .   .   .
.   .   .   .   .   .   .   .   84  5   5   5   62  5   53  5   5   5   120 121 5   5   5   81  .   .   .   .   .   .
.   .   .   .   .   .   .   .   99  12  54  55  62  70  61  58  59  5   136 137 72  73  71  81  .   .   .   .   .   .
.   .   .   .   .   .   9   .   99  13  5   56  57  5   68  68  68  68  68  68  68  60  71  81  .   .   .   .   .   .
3   3   3   3   3   3   3   3   3   14  14  14  14  14  14  14  14  14  14  14  14  14  14  3   3   19  18  .   .   .
1   1   1   1   2   1   1   1   1   1   1   1   1   1   1   1   1   2   1   1   1   1   1   1   1   1   1   3   3   3
1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4
.   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
"""
SHOT_STAGE = 1
PLAYER = (4, 9)
WALK = 80


def scene_background():
    import os
    from output import read_pixel_art
    return read_pixel_art(os.path.join(os.path.dirname(__file__), '..', '..', '..', '..',
                                       'content', 'stages', 'backgrounds', 'bkblue_pixels.txt'))


def build():
    s = CabinStyle()
    ts = Tileset(NAME, DESCRIPTION)
    build_shared(ts, s)
    ts.put(49, night_window(s), 0x01, 'window, night outside')
    ts.put_pic(50, curtain_window(s), 0x01, 'wide window with curtains (2 x 1)')
    ts.put(52, lamp(s), 0x01, 'hanging lamp')
    ts.put(53, sconce(s), 0x01, 'candle sconce')
    ts.put(54, shelf(s, jars), 0x01, 'shelf with jars')
    ts.put(55, shelf(s, books), 0x01, 'shelf with books')
    ts.put_pic(56, bed(s), 0x01, 'bed (2 x 1)')
    ts.put(58, table(s), 0x01, 'table')
    ts.put(59, chair(s), 0x01, 'chair')
    ts.put(60, stool_barrel(s), 0x01, 'barrel')
    ts.put(61, map_stone(s), 0x01, "the keeper's map stone")
    ts.put(62, post_v(s), 0x01, 'post')
    ts.put(63, brace(s), 0x01, 'brace, rising right')
    ts.put_pic(120, fireplace(s), 0x01, 'hearth (2 x 2)')
    ts.put(66, brace(s, mirror=True), 0x01, 'brace, rising left')
    ts.put(67, beam_h(s), 0x41, 'beam')
    ts.put(68, rug(s), 0x01, 'rug on the floor')
    ts.put(69, portrait(s), 0x01, 'picture of the Crown')
    ts.put(70, hooks(s), 0x01, 'cloak and satchel on hooks')
    ts.put(71, crate_solid(s), 0x41, 'crate')
    ts.put(72, sack(s), 0x01, 'sack')
    ts.put(73, pot(s), 0x01, 'cooking pot')
    ts.put_pic(74, roof(s), 0x00, 'roof (3 x 1, outside)')
    ts.put(77, chimney(s), 0x00, 'chimney (outside)')
    ts.put(78, outer_wall(s, False), 0x01, 'outer log wall')
    ts.put(79, outer_wall(s, True), 0x01, 'outer log wall with a lit window')
    # the wrecked cabin
    ts.put(101, broken_back(s), 0x01, 'broken boards')
    ts.put(102, splintered_floor(s), 0x41, 'splintered floor')
    ts.put(103, debris(s), 0x01, 'debris')
    ts.put(104, broken_shelf(s), 0x01, 'broken shelf')
    ts.put(105, claw_marks(s), 0x01, 'claw marks')
    ts.put(106, broken_window(s), 0x01, 'broken window')
    ts.put(107, overturned_table(s), 0x01, 'overturned table')
    ts.put(108, fallen_beam(s), 0x01, 'fallen beam')
    # the hall, the prefab quarters, the boat cabin
    ts.put_pic(112, bench(s), 0x01, 'bench (2 x 1)')
    ts.put(114, long_table(s), 0x01, 'long table')
    ts.put(115, hall_banner(s), 0x01, "the burrowers' banner")
    ts.put(116, notice_board(s), 0x01, 'notice board')
    ts.put(117, stove(s), 0x01, 'iron stove')
    ts.put(118, net_oars(s), 0x01, 'oar and net')
    ts.put(128, prefab_wall(s, 0), 0x01, 'prefab panel')
    ts.put(129, prefab_wall(s, 1), 0x01, 'prefab panel with a port')
    ts.put(130, prefab_wall(s, 2), 0x01, 'prefab panel with vents')
    ts.put(131, locker(s), 0x01, 'locker')
    ts.put_pic(132, bunk(s, True), 0x01, 'bunk (2 x 1)')
    return ts
