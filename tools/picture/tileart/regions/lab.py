"""Lab: the Crown's old laboratory, shown in the ending: pale green glazed tiles, a dark tiled
wall behind; benches with glassware, tanks with what the Crown grew in them, shelves of
flasks, a machine with dials, cables, a chalkboard of marrow sums and broken glass."""
import math

from core import T, Pic, h2, mix, ramp, tex_pic, planks
from output import Tileset
from shared import Style, build_shared
import props as P

NAME = 'Lab'
DESCRIPTION = "the Crown's old laboratory: glazed tiles, tanks, benches, flasks"

TILE = ramp('1e2a28', '385450', '4e706a', '6a908a', '8cb0a8', 'b0d0c8')
BACK = ramp('101816', '141e1c', '182422', '1c2a28')
STEEL = ramp('1c1420', '3a3c4c', '5c6474', '9ca4b4', 'd8dce4')
GLASS = ramp('1e5a64', '2e8c8c', '5cc4b4', 'c8f0e0')
WOOD = ramp('2a1a18', '5a3a28', '8a5a3c', 'a87044', 'c08a50')
FLASK = {'red': ramp('7c2028', 'c83c30', 'f06a48'), 'gold': ramp('b07c20', 'f0c040', 'ffe890'),
         'violet': ramp('4a2c6c', '8c4cc8', 'c08cf0')}
MARROW = ramp('8a6a30', 'd0a850', 'f8e090', 'fff8d8')
WHITE = (0xff, 0xff, 0xff)


def glazed(seed, base, grout):
    g = [[None] * T for _ in range(T)]
    for y in range(T):
        for x in range(T):
            if x % 8 == 7 or y % 8 == 7:
                c = grout
            elif x % 8 == 0 or y % 8 == 0:
                c = base[4]
            elif x % 8 == 6 or y % 8 == 6:
                c = base[2]
            else:
                c = base[3]
                if (x % 8) + (y % 8) == 3:
                    c = base[5]
            if h2(x // 8, y // 8, seed) < 0.2 and c == base[3]:
                c = base[2]
            g[y][x] = c
    return g


class LabStyle(Style):
    def __init__(self):
        super().__init__(seed=1931)
        self.solid = glazed(1, TILE, TILE[0])
        self.back = glazed(2, [BACK[0], BACK[1], BACK[2], BACK[3], mix(BACK[3], TILE[1], 0.3),
                               mix(BACK[3], TILE[2], 0.3)], BACK[0])
        self.planks = planks(161, WOOD, WOOD[0], widths=(4, 4, 4, 4))
        self.bricks = glazed(3, [STEEL[0], STEEL[1], STEEL[1], STEEL[2], STEEL[3], STEEL[4]], STEEL[0])
        self.edge_dark = TILE[0]
        self.edge_light = TILE[5]
        self.edge_shade = TILE[1]
        self.top = [STEEL[1], STEEL[2], STEEL[3], STEEL[4]]
        self.top_depth = (2, 2)
        self.top_drips = False
        self.under = [TILE[0], mix(TILE[0], TILE[1], 0.5)]
        self.water = [GLASS[0], GLASS[1], GLASS[2], GLASS[3]]
        self.spike = [STEEL[1], STEEL[3], STEEL[4], TILE[0]]
        self.back_edge = [STEEL[0], STEEL[2], STEEL[3]]
        self.back_edge_organic = False
        self.block = [TILE[0], TILE[3], TILE[5], TILE[1]]
        self.door = [STEEL[1], STEEL[2], STEEL[3], (0x08, 0x0c, 0x0c), GLASS[3]]
        self.door_on_back = True
        self.deco_on_back = True

    def feature(self, t):
        # a cracked tile
        t.line(2, 2, 5, 5, TILE[0]); t.line(5, 5, 4, 6, TILE[0]); t.line(5, 5, 6, 3, TILE[0])

    def deco_hanging(self):
        t = Pic()
        for x0, sag, c in ((1, 5, STEEL[2]), (5, 8, FLASK['red'][1]), (9, 4, GLASS[1])):
            for x in range(x0, x0 + 7):
                y = int(sag * (1 - ((x - x0 - 3) / 3.5) ** 2))
                t.set(x, max(0, y), c)
        return t

    def deco_plant(self):
        # a flask on a stand
        t = Pic()
        t.rect(7, 3, 8, 7, GLASS[3]); t.ellipse(7.5, 10, 3, 2.5, GLASS[2])
        t.ellipse(7.5, 10.5, 2.5, 1.5, FLASK['violet'][1]); t.set(6, 9, WHITE)
        t.hline(4, 11, 14, STEEL[3]); t.vline(5, 13, 15, STEEL[1]); t.vline(10, 13, 15, STEEL[1])
        return t

    def deco_bones(self):
        t = Pic()
        for (x0, y0, x1, y1) in ((2, 15, 4, 11), (5, 15, 6, 13), (9, 15, 12, 12), (13, 15, 14, 14)):
            t.line(x0, y0, x1, y1, GLASS[3]); t.line(x0 + 1, y0, x1 + 1, y1 + 1, GLASS[1])
        return t

    def deco_glint(self):
        t = Pic()
        P.sparkle(t, 8, 7, WHITE, GLASS[3])
        t.set(4, 11, MARROW[3])
        return t


def on_back(t, w=16, h=16):
    return tex_pic(LabStyle().back, w, h).over(t)


def bench():
    p = on_back(Pic(w=32, h=16), 32, 16)
    p.rect(0, 7, 31, 9, STEEL[3]); p.hline(0, 31, 7, STEEL[4]); p.hline(0, 31, 10, STEEL[0])
    p.rect(1, 11, 12, 15, WOOD[2]); p.hline(1, 12, 11, WOOD[3]); p.rect(6, 12, 7, 13, STEEL[3])
    p.rect(28, 11, 29, 15, STEEL[2])
    # glassware
    p.rect(3, 3, 4, 6, GLASS[3]); p.rect(2, 5, 5, 6, FLASK['red'][1])
    p.ellipse(10, 5, 2, 1.5, GLASS[2]); p.vline(10, 1, 3, GLASS[3]); p.set(10, 5, FLASK['gold'][1])
    p.rect(16, 2, 17, 6, GLASS[3]); p.rect(19, 3, 20, 6, GLASS[3]); p.rect(16, 5, 17, 6, FLASK['violet'][1])
    p.line(17, 2, 24, 0, GLASS[2]); p.rect(24, 2, 27, 6, STEEL[2]); p.set(25, 3, MARROW[3])
    return p


def tank(grown):
    p = on_back(Pic(w=16, h=32), 16, 32)
    p.rect(1, 0, 14, 3, STEEL[2]); p.hline(1, 14, 0, STEEL[4]); p.hline(1, 14, 3, STEEL[0])
    for y in range(4, 26):
        for x in range(2, 14):
            c = GLASS[1] if 4 <= x <= 11 else GLASS[0]
            if x == 3:
                c = GLASS[2]
            p.set(x, y, c)
    if grown:
        # a curled shape asleep in the tank
        for y in range(11, 22):
            for x in range(4, 12):
                if ((x - 7.5) / 3.5) ** 2 + ((y - 16.5) / 5) ** 2 < 1:
                    p.set(x, y, MARROW[1] if (x + y) % 4 else MARROW[0])
        p.ellipse(7, 12.5, 2, 1.8, MARROW[2]); p.set(6, 12, STEEL[0])
    for k in range(5):
        p.set(5 + k * 2 % 7, 6 + k * 4, GLASS[3])
    p.rect(0, 26, 15, 31, STEEL[2]); p.hline(0, 15, 26, STEEL[4]); p.hline(0, 15, 31, STEEL[0])
    p.set(4, 28, MARROW[3]); p.set(7, 28, FLASK['red'][2]); p.set(10, 28, GLASS[3])
    return p


def flask_shelf():
    t = on_back(Pic())
    for y in (6, 14):
        t.hline(0, 15, y, WOOD[4]); t.hline(0, 15, y + 1, WOOD[1])
    for x0, key, hgt in ((1, 'red', 4), (5, 'gold', 5), (9, 'violet', 3), (12, 'red', 4)):
        c = FLASK[key]
        t.rect(x0, 6 - hgt, x0 + 2, 5, c[1]); t.vline(x0, 6 - hgt, 5, c[2])
        t.set(x0 + 1, 6 - hgt - 1, GLASS[3])
    for x0 in (2, 8, 12):
        t.ellipse(x0 + 1, 12, 1.5, 1.5, GLASS[2]); t.vline(x0 + 1, 9, 10, GLASS[3])
    return t


def machine():
    p = on_back(Pic(w=32, h=32), 32, 32)
    p.rect(2, 4, 29, 31, STEEL[2]); p.hline(2, 29, 4, STEEL[4]); p.vline(29, 5, 31, STEEL[0])
    p.vline(2, 5, 31, STEEL[3])
    for cx in (9, 22):
        p.ellipse(cx, 12, 4, 4, STEEL[1]); p.ellipse(cx, 12, 3, 3, WHITE)
        p.line(cx, 12, cx + 2, 10, FLASK['red'][1])
    p.rect(5, 20, 26, 24, (0x08, 0x0c, 0x0c))
    for x in range(6, 26):
        y = 22 + int(1.8 * math.sin(x / 1.5))
        p.set(x, y, GLASS[2])
    for x in range(5, 27, 4):
        p.set(x, 27, (FLASK['red'][2], FLASK['gold'][2], GLASS[2])[x % 3])
    p.rect(12, 0, 19, 3, STEEL[3]); p.vline(15, 0, 3, STEEL[1])
    return p


def cables():
    t = Pic()
    for x0, c in ((3, STEEL[2]), (7, FLASK['red'][1]), (11, GLASS[1])):
        for y in range(T):
            x = x0 + (1 if (y // 4) % 2 else 0)
            t.set(x, y, c); t.set(x + 1, y, mix(c, (0, 0, 0x10), 0.4))
    return t


def chalkboard():
    p = on_back(Pic(w=32, h=16), 32, 16)
    p.rect(1, 1, 30, 14, WOOD[2]); p.rect(2, 2, 29, 13, (0x1c, 0x2c, 0x24))
    chalk = (0xd0, 0xdc, 0xd4)
    for y, x0, x1 in ((4, 4, 12), (7, 5, 16), (10, 4, 10), (4, 18, 26), (8, 20, 27)):
        for x in range(x0, x1):
            if h2(x, y, 3) < 0.75:
                p.set(x, y, chalk)
    p.ellipse(14, 10, 2, 2, None)
    for a in range(0, 360, 30):
        p.set(int(24 + 2.5 * math.cos(math.radians(a))), int(10 + 2 * math.sin(math.radians(a))), chalk)
    p.hline(3, 28, 15, WOOD[1])
    return p


def build():
    s = LabStyle()
    ts = Tileset(NAME, DESCRIPTION)
    build_shared(ts, s)
    ts.put_pic(49, tank(True), 0x01, 'tank with what the Crown grew (1 x 2)')
    ts.put_pic(50, tank(False), 0x01, 'empty tank (1 x 2)')
    ts.put_pic(51, bench(), 0x01, 'bench with glassware (2 x 1)')
    ts.put(53, flask_shelf(), 0x01, 'shelf of flasks')
    ts.put(54, on_back(cables()), 0x01, 'cables down the wall')
    ts.put_pic(55, chalkboard(), 0x01, 'chalkboard of marrow sums (2 x 1)')
    ts.put_pic(112, machine(), 0x01, 'machine with dials (2 x 2)')
    return ts


SCENE = """
1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4
5   5   8   5   5   5   5   55  56  5   5   5   5   54  5   5   5   5   8   5   5   5   5   5
5   53  5   5   49  50  49  5   5   5   112 113 5   54  5   53  5   12  5   5   49  5   5   5
5   5   5   5   65  66  65  5   51  52  128 129 5   54  9   5   5   13  5   11  65  5   10  5
3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3
1   1   1   2   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
"""
SHOT_STAGE = 89
PLAYER = (2, 4)
WALK = 160
