"""Dune: the Dunefield, where the marrow went first and the sand came over the old farms, the
Crown's outpost on it and the Empty House: layered sandstone under drifts of sand, old farm
walls behind; buried fence posts and a cart wheel, dry shrubs, great bleached ribs, a dry
well and pump; the outpost's sandbags, awning, watchtower, flag and ammunition crates; the
Empty House's dusty window and cobwebs."""
import math

from core import T, Pic, h2, mix, ramp, tex_pic, strata, blocks, planks, stones
from output import Tileset
from shared import Style, build_shared
import props as P

NAME = 'Dune'
DESCRIPTION = 'the sand over the old farms: sandstone, drifts, ribs, the outpost'

SAND = ramp('4a3018', '8a6434', 'b08848', 'cca460', 'e0c07c', 'f0d89c')
DRIFT = ramp('a88450', 'd8b878', 'ecd294', 'fcecc0')
BACK = ramp('24180e', '2e2012', '382818', '42301c')
WOOD = ramp('3a2818', '6a5030', '8a6c44', 'a88c60', 'c8ac80')
BONE = ramp('5e5040', '8a7a5c', 'b8a884', 'e0d4b0', 'f8f0d8')
STEEL = ramp('1c1420', '3a3c4c', '5c6474', '9ca4b4', 'd8dce4')
CANVAS = ramp('4a4030', '7a6c4c', 'a8986c', 'd0c090')
CROWN = ramp('5a1c30', '8c2c48', 'b84860')
GOLD = ramp('b07c20', 'f0c040', 'ffe890')
SHRUB = ramp('4a4020', '7a6a30', 'a8944c')
WHITE = (0xff, 0xff, 0xff)


class DuneStyle(Style):
    def __init__(self):
        super().__init__(seed=907)
        self.solid = strata(71, SAND, bands=(0, 4, 7, 11, 14), amp=0.9, pebbles=4,
                            pebble=SAND[5])
        self.back = blocks(72, BACK + [BACK[3]], BACK[0], [(0, 0, 9, 6), (9, 0, 7, 6),
                                                            (4, 6, 12, 5), (0, 6, 4, 5),
                                                            (0, 11, 7, 5), (7, 11, 9, 5)],
                           chip=0.08)
        self.planks = planks(73, WOOD, WOOD[0], widths=(4, 4, 4, 4), grain=0.2)
        self.bricks = blocks(74, SAND, SAND[0], [(0, 0, 8, 5), (8, 0, 8, 5), (4, 5, 8, 5),
                                                 (12, 5, 8, 5), (0, 10, 8, 6), (8, 10, 8, 6)])
        self.edge_dark = SAND[0]
        self.edge_light = SAND[5]
        self.edge_shade = SAND[1]
        self.top = [DRIFT[0], DRIFT[1], DRIFT[2], DRIFT[3]]
        self.top_depth = (3, 6)
        self.under = [SAND[0], mix(SAND[0], SAND[1], 0.5)]
        self.water = ramp('243c7c', '3c78c8', '8cc8f0', 'e0f0ff')
        self.spike = [BONE[1], BONE[3], BONE[4], SAND[1]]
        self.back_edge = [BACK[0], mix(BACK[3], SAND[2], 0.4)]
        self.block = [SAND[0], SAND[3], SAND[5], SAND[1]]
        self.door = [WOOD[1], WOOD[2], WOOD[4], (0x14, 0x0c, 0x06), GOLD[2]]

    def feature(self, t):
        # a fossil shell in the stone
        for k in range(14):
            a = k * 0.55
            r = 0.4 + k * 0.28
            t.set(int(8 + r * math.cos(a)), int(8 + r * math.sin(a)), SAND[1])
        t.set(8, 8, SAND[5])

    def deco_hanging(self):
        # dry roots trailing from above
        t = Pic()
        for x0, n in ((3, 7), (8, 11), (12, 5)):
            x = x0
            for y in range(n):
                if y % 3 == 2:
                    x += 1 if (x0 + y) % 2 else -1
                t.set(x, y, SHRUB[1] if y < n - 2 else SHRUB[0])
        return t

    def deco_plant(self):
        # a dry shrub
        t = Pic()
        for a in (-60, -35, -10, 15, 40, 65):
            r = math.radians(a - 90)
            for k in range(2, 8 + (a % 3)):
                t.set(int(8 + k * math.cos(r)), int(15 + k * math.sin(r)), SHRUB[1] if k < 6 else SHRUB[2])
        t.hline(5, 10, 15, SHRUB[0])
        return t

    def deco_glint(self):
        t = Pic()
        P.sparkle(t, 8, 9, WHITE, DRIFT[3])
        t.set(4, 12, WHITE); t.set(12, 6, DRIFT[3])
        return t


def loose_sand():
    """Loose sand, solid (to fill a drift)."""
    t = Pic()
    for y in range(T):
        for x in range(T):
            v = h2(x, y, 81)
            c = DRIFT[2] if v < 0.55 else DRIFT[1] if v < 0.9 else DRIFT[3]
            t.set(x, y, c)
        # ripples
    for y0 in (3, 9, 14):
        for x in range(T):
            yy = y0 + int(1.2 * math.sin(2 * math.pi * x / 16 + y0))
            t.set(x, yy, DRIFT[0]); t.set(x, yy - 1, DRIFT[3])
    return t


def sand_top():
    t = loose_sand()
    for x in range(T):
        t.set(x, 0, DRIFT[3])
    return t


def fence_post():
    t = Pic()
    t.rect(6, 3, 9, 15, WOOD[2]); t.vline(6, 3, 15, WOOD[3]); t.vline(9, 3, 15, WOOD[1])
    t.hline(6, 9, 3, WOOD[4])
    t.line(0, 6, 6, 8, WOOD[2]); t.line(9, 8, 15, 10, WOOD[2])
    for x in range(2, 14):
        hgt = 3 + int(2 * math.sin(x / 13 * math.pi))
        for k in range(hgt):
            t.set(x, 15 - k, DRIFT[2] if k < hgt - 1 else DRIFT[3])
    return t


def cart_wheel():
    t = Pic()
    for y in range(T):
        for x in range(T):
            d = math.hypot(x - 7.5, y - 10)
            if 6 < d < 7.6:
                t.set(x, y, WOOD[2] if x + y < 18 else WOOD[1])
            elif d < 1.6:
                t.set(x, y, WOOD[3])
    for k in range(8):
        a = k * math.pi / 4
        for r in range(2, 7):
            t.set(int(7.5 + r * math.cos(a)), int(10 + r * math.sin(a)), WOOD[2])
    for x in range(0, 16):
        hgt = 4 + int(h2(x, 4, 2) * 2)
        for k in range(hgt):
            t.set(x, 15 - k, DRIFT[2] if k < hgt - 1 else DRIFT[3])
    return t


def ribs():
    """Great bleached ribs half in the sand (2 x 2)."""
    p = Pic(w=32, h=32)
    for i, x0 in enumerate((3, 11, 19, 26)):
        top = 4 + i * 2
        for y in range(top, 30):
            k = (y - top) / (30 - top)
            x = int(x0 + 6 * math.sin(k * 2.4) - 2)
            p.set(x, y, BONE[4]); p.set(x + 1, y, BONE[3]); p.set(x + 2, y, BONE[1])
    p.rect(0, 2, 31, 4, BONE[3]); p.hline(0, 31, 2, BONE[4]); p.hline(0, 31, 4, BONE[1])
    for x in range(0, 32, 5):
        p.set(x, 3, BONE[1])
    for x in range(32):
        hgt = 4 + int(2 * math.sin(x / 5))
        for k in range(hgt):
            p.set(x, 31 - k, DRIFT[2] if k < hgt - 1 else DRIFT[3])
    return p


def dry_well():
    p = Pic(w=32, h=32)
    st = tex_pic(DuneStyle().bricks, 32, 32)
    for y in range(16, 32):
        for x in range(2, 30):
            p.set(x, y, st.get(x, y))
    p.rect(1, 15, 30, 17, SAND[4]); p.hline(1, 30, 15, SAND[5]); p.hline(1, 30, 17, SAND[1])
    for x in (3, 27):
        p.rect(x, 0, x + 2, 14, WOOD[2]); p.vline(x, 0, 14, WOOD[3]); p.vline(x + 2, 0, 14, WOOD[1])
    p.rect(1, 0, 30, 2, WOOD[3]); p.hline(1, 30, 0, WOOD[4]); p.hline(1, 30, 2, WOOD[1])
    p.vline(16, 3, 9, CANVAS[2])
    p.rect(14, 9, 18, 13, WOOD[2]); p.hline(14, 18, 9, WOOD[4]); p.hline(14, 18, 13, WOOD[0])
    return p


def pump():
    t = Pic()
    t.rect(6, 4, 9, 15, STEEL[2]); t.vline(6, 4, 15, STEEL[3]); t.vline(9, 4, 15, STEEL[1])
    t.rect(9, 6, 13, 7, STEEL[2]); t.set(13, 8, STEEL[1])
    t.line(6, 4, 1, 1, STEEL[3]); t.set(1, 2, STEEL[1])
    t.rect(5, 3, 10, 4, STEEL[3])
    t.hline(3, 12, 15, SAND[1])
    for x, y in ((12, 9), (11, 11)):
        t.set(x, y, SAND[3])
    return t


def sandbags():
    t = Pic()
    for row, y0 in enumerate((10, 5, 0)):
        off = 0 if row % 2 == 0 else 4
        for k in range(-1, 3):
            x0 = k * 8 + off
            for y in range(y0, y0 + 6):
                for x in range(x0, x0 + 8):
                    if 0 <= x < 16:
                        edge = y in (y0, y0 + 5) or x in (x0, x0 + 7)
                        c = CANVAS[1] if edge else CANVAS[3] if y == y0 + 1 else CANVAS[2]
                        t.set(x, y, c)
    t.hline(0, 15, 15, CANVAS[0])
    return t


def awning():
    p = Pic(w=32, h=16)
    for x in range(32):
        for y in range(0, 6 + (x % 8 < 4)):
            c = CROWN[1] if (x // 4) % 2 else CANVAS[3]
            if y == 0:
                c = CROWN[2] if (x // 4) % 2 else WHITE
            p.set(x, y, c)
    for x in (1, 30):
        p.rect(x, 6, x + 1, 15, WOOD[2])
    return p


def tower_legs():
    t = Pic()
    t.vline(2, 0, 15, WOOD[2]); t.vline(3, 0, 15, WOOD[1])
    t.vline(12, 0, 15, WOOD[2]); t.vline(13, 0, 15, WOOD[1])
    t.line(3, 1, 12, 14, WOOD[3]); t.line(12, 1, 3, 14, WOOD[1])
    return t


def tower_deck():
    t = Pic()
    t.rect(0, 0, 15, 3, WOOD[3]); t.hline(0, 15, 0, WOOD[4]); t.hline(0, 15, 3, WOOD[0])
    t.vline(2, 4, 15, WOOD[2]); t.vline(3, 4, 15, WOOD[1])
    t.vline(12, 4, 15, WOOD[2]); t.vline(13, 4, 15, WOOD[1])
    t.line(3, 5, 12, 15, WOOD[3])
    return t


def crown_flag():
    t = Pic()
    t.vline(3, 0, 15, STEEL[3]); t.vline(4, 0, 15, STEEL[1]); t.set(3, 0, GOLD[2])
    for y in range(1, 9):
        w = 10 - abs(y - 4)
        for x in range(5, 5 + w):
            t.set(x, y + (1 if x > 10 and x % 2 else 0), CROWN[1] if y > 1 else CROWN[2])
    P.crown_emblem(GOLD[2], GOLD[0])(t, 9, 5)
    return t


def ammo_crate():
    t = P.crate([STEEL[0], (0x3c, 0x44, 0x2c), (0x54, 0x60, 0x3c), (0x74, 0x80, 0x54)],
                nail=GOLD[1], cross=False)
    t.rect(5, 6, 10, 9, GOLD[1]); t.hline(5, 10, 6, GOLD[2])
    return t


def dusty_window():
    t = tex_pic(DuneStyle().back)
    t.over(P.window([WOOD[1], WOOD[2], WOOD[3]], [(0x2a, 0x24, 0x28), (0x4a, 0x40, 0x3c)],
                    BONE[3], x0=3, y0=2, x1=12, y1=12))
    t.line(5, 4, 9, 9, (0x1c, 0x14, 0x20)); t.line(9, 4, 7, 8, (0x1c, 0x14, 0x20))
    return t


def cobweb():
    t = Pic()
    c = BONE[2]
    for k in range(0, 12, 3):
        t.line(0, k, k, 0, c)
    t.line(0, 0, 12, 12, c); t.line(0, 0, 14, 5, c); t.line(0, 0, 5, 14, c)
    return t


def build():
    s = DuneStyle()
    ts = Tileset(NAME, DESCRIPTION)
    build_shared(ts, s)
    ts.put(49, sand_top(), 0x41, 'loose sand, its top')
    ts.put(50, loose_sand(), 0x41, 'loose sand')
    ts.put(51, fence_post(), 0x00, 'buried fence post')
    ts.put(52, cart_wheel(), 0x00, 'cart wheel in the sand')
    ts.put(53, pump(), 0x00, 'dry pump')
    ts.put(54, sandbags(), 0x41, 'sandbags')
    ts.put(55, tower_deck(), 0x41, 'watchtower deck')
    ts.put(56, tower_legs(), 0x00, 'watchtower legs')
    ts.put(57, crown_flag(), 0x00, "the Crown's flag")
    ts.put(58, ammo_crate(), 0x41, 'ammunition crate')
    ts.put(59, dusty_window(), 0x01, 'dusty window')
    ts.put(60, cobweb(), 0x00, 'cobweb')
    ts.put_pic(61, awning(), 0x00, 'awning (2 x 1)')
    ts.put_pic(112, ribs(), 0x00, 'great ribs in the sand (2 x 2)')
    ts.put_pic(114, dry_well(), 0x00, 'dry well (2 x 2)')
    return ts


SCENE = """
.   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   57  .   .   .   .   .   .   .
.   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   55  55  55  .   .   .   .   .   .
.   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   56  .   56  .   .   .   .   .   .
.   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   56  .   56  61  62  .   .   .   .
.   .   .   .   .   .   .   112 113 .   .   .   .   114 115 .   .   .   .   .   .   56  .   56  .   .   .   .   .   .
.   .   9   .   51  .   52  128 129 .   53  .   .   130 131 .   18  19  3   16  17  56  54  56  58  .   .   .   .   .
3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   1   1   1   1   1   3   3   3   3   3   3   3   3   3
1   1   1   2   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   2   1   1   1   1
1   1   1   1   1   1   1   1   1   1   2   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
"""
SHOT_STAGE = 10
PLAYER = (2, 8)
WALK = 160
