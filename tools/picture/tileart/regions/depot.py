"""Depot: the Dune Depot, the Crown's store on the edge of the dunes whose lift goes down to
the Mosslands: corrugated iron and steel girders, a concrete floor with warning stripes,
crates, barrels and sacks on shelving, the lift's cage, cables and winch, lamps, the loading
door and a stack of the Crown's goods."""
import math

from core import T, Pic, h2, mix, ramp, tex_pic, planks, blocks
from output import Tileset
from shared import Style, build_shared
import props as P

NAME = 'Depot'
DESCRIPTION = "the Crown's depot: corrugated iron, girders, crates, the lift"

IRON = ramp('1e1c24', '3a3640', '4e4a54', '625e66', '7a767c', '948e90')
RUST = ramp('4a2418', '7a3c20', 'a05a30', 'c07840')
BACK = ramp('18161c', '1e1c24', '24222a', '2a2830')
CONC = ramp('2c2a2e', '464448', '5c5a5c', '72706e', '8a8682')
HAZ = ramp('1c1420', 'b07c20', 'f0c040')
WOOD = ramp('3a2818', '6a4c30', '8a6a44', 'ac8c60', 'c8a878')
STEEL = ramp('1c1420', '3a3c4c', '5c6474', '9ca4b4', 'd8dce4')
CROWN = ramp('5a1c30', '8c2c48', 'b84860')
GOLD = ramp('b07c20', 'f0c040', 'ffe890')
LAMP = ramp('b07c20', 'f8d060', 'fff4c0')
WHITE = (0xff, 0xff, 0xff)


def corrugated(base):
    g = [[None] * T for _ in range(T)]
    for y in range(T):
        for x in range(T):
            k = x % 4
            c = base[3] if k == 0 else base[2] if k == 1 else base[1] if k == 2 else base[0]
            if y == 0:
                c = base[min(len(base) - 1, 4)]
            g[y][x] = c
    return g


def girder_grid():
    g = [[None] * T for _ in range(T)]
    for y in range(T):
        for x in range(T):
            if y in (0, 15):
                c = IRON[5] if y == 0 else IRON[0]
            elif y in (1, 14):
                c = IRON[3]
            else:
                d = min(abs(x - y), abs(x - (15 - y)))
                c = IRON[4] if d == 0 else IRON[2] if d == 1 else BACK[1]
            g[y][x] = c
    for x, y in ((1, 1), (14, 1), (1, 14), (14, 14)):
        g[y][x] = IRON[5]
    return g


class DepotStyle(Style):
    def __init__(self):
        super().__init__(seed=1009)
        self.solid = concrete()
        self.back = corrugated(BACK + [BACK[3]])
        self.planks = planks(81, WOOD, WOOD[0], widths=(4, 4, 4, 4))
        self.bricks = girder_grid()
        self.edge_dark = CONC[0]
        self.edge_light = CONC[4]
        self.edge_shade = CONC[1]
        self.top = [HAZ[0], HAZ[1], HAZ[2]]
        self.top_depth = (3, 3)
        self.top_drips = False
        self.under = [CONC[0], mix(CONC[0], CONC[1], 0.5)]
        self.water = ramp('243c7c', '3c78c8', '8cc8f0', 'e0f0ff')
        self.spike = [STEEL[1], STEEL[3], STEEL[4], CONC[0]]
        self.back_edge = [IRON[0], IRON[2], IRON[4]]
        self.back_edge_organic = False
        self.block = [CONC[0], CONC[2], CONC[4], CONC[0]]
        self.door = [IRON[1], IRON[3], IRON[5], (0x0c, 0x0a, 0x10), LAMP[1]]
        self.door_on_back = True

    def feature(self, t):
        # a rust stain under a bolt
        t.set(6, 3, STEEL[4]); t.set(7, 4, STEEL[1])
        for y in range(5, 12):
            t.set(6 + (y > 8), y, RUST[1] if y < 10 else RUST[0])
            t.set(7, y, RUST[2] if y < 7 else RUST[1])

    def hollow(self, t):
        # a dent in the iron
        t.ellipse(8, 8, 3, 2, BACK[0]); t.hline(6, 10, 6, BACK[3])

    def deco_hanging(self):
        return P.hanging_lamp([STEEL[1], STEEL[2], STEEL[3]], [LAMP[0], LAMP[1], LAMP[2]], 4)

    def deco_plant(self):
        # a traffic cone
        t = Pic()
        for y in range(6, 15):
            w = (y - 5) // 2
            t.hline(8 - w, 7 + w, y, (0xe8, 0x5c, 0x20) if y not in (9, 10) else WHITE)
        t.hline(3, 12, 15, (0x7c, 0x20, 0x28))
        return t

    def deco_bones(self):
        # a spilled sack of grain
        t = Pic()
        S = ramp('5e5040', '8a7a5c', 'b8a884', 'e0d4b0')
        for y in range(9, 16):
            w = 4 - abs(y - 12) // 2
            t.hline(3 - w + 3, 3 + w + 3, y, S[2])
        t.hline(3, 8, 9, S[3])
        for x in range(9, 15):
            t.set(x, 15, GOLD[1] if x % 2 else GOLD[0])
            if x < 12:
                t.set(x, 14, GOLD[1])
        return t


def concrete():
    g = [[None] * T for _ in range(T)]
    for y in range(T):
        for x in range(T):
            v = h2(x, y, 91)
            c = CONC[2] if v < 0.7 else CONC[1] if v < 0.88 else CONC[3]
            if x == 0 or y == 8:
                c = CONC[1]
            if x == 1 or y == 9:
                c = CONC[3] if c != CONC[1] else c
            g[y][x] = c
    return g


def on_back(t, w=16, h=16):
    return tex_pic(DepotStyle().back, w, h).over(t)


def crate_stack():
    return P.crate([WOOD[0], WOOD[1], WOOD[2], WOOD[3]], nail=STEEL[3])


def crown_crate():
    t = P.crate([WOOD[0], WOOD[1], WOOD[2], WOOD[3]], nail=STEEL[3], cross=False)
    t.rect(4, 5, 11, 10, CROWN[1]); t.hline(4, 11, 5, CROWN[2])
    P.crown_emblem(GOLD[2], GOLD[0])(t, 7, 8)
    return t


def drum():
    return on_back(P.barrel([IRON[0], (0x2c, 0x48, 0x3c), (0x3c, 0x64, 0x50), (0x5c, 0x88, 0x6c)],
                            [IRON[1], IRON[3], IRON[4]], y0=2))


def shelving():
    t = on_back(Pic())
    for y in (5, 14):
        t.rect(0, y, 15, y + 1, IRON[4]); t.hline(0, 15, y + 1, IRON[1])
    t.vline(0, 0, 15, IRON[3]); t.vline(15, 0, 15, IRON[1])
    S = ramp('5e5040', '8a7a5c', 'b8a884', 'e0d4b0')
    for x0 in (2, 8):
        t.rect(x0, 9, x0 + 4, 13, S[2]); t.hline(x0, x0 + 4, 9, S[3]); t.vline(x0 + 4, 9, 13, S[1])
    t.rect(2, 1, 6, 4, WOOD[2]); t.hline(2, 6, 1, WOOD[3]); t.rect(9, 2, 13, 4, STEEL[3])
    return t


def lift_cage():
    """The lift's cage (2 x 2): a platform to stand on under its frame and cables."""
    p = Pic(w=32, h=32)
    p.vline(15, 0, 5, STEEL[3]); p.vline(16, 0, 5, STEEL[1])
    p.rect(1, 5, 30, 7, IRON[4]); p.hline(1, 30, 5, IRON[5]); p.hline(1, 30, 7, IRON[1])
    for x in (1, 30):
        p.rect(x, 8, x, 27, IRON[4])
    for x in range(4, 30, 4):
        p.vline(x, 8, 27, IRON[2])
    p.hline(1, 30, 17, IRON[3])
    p.rect(0, 28, 31, 31, HAZ[2])
    for x in range(0, 32):
        if (x // 3) % 2:
            p.vline(x, 28, 31, HAZ[0])
    p.hline(0, 31, 28, HAZ[2])
    return p


def cable():
    t = Pic()
    t.vline(7, 0, 15, STEEL[3]); t.vline(8, 0, 15, STEEL[1])
    for y in range(0, 16, 3):
        t.set(7, y, STEEL[4])
    return t


def winch():
    p = Pic(w=32, h=16)
    p.rect(2, 10, 29, 15, IRON[3]); p.hline(2, 29, 10, IRON[5]); p.hline(2, 29, 15, IRON[0])
    for y in range(16):
        for x in range(32):
            d = math.hypot(x - 15.5, y - 7)
            if d < 6.5:
                p.set(x, y, STEEL[3] if d > 5 else STEEL[2] if (x + y) % 3 else STEEL[1])
    p.ellipse(15.5, 7, 1.5, 1.5, GOLD[1])
    p.rect(24, 3, 26, 9, RUST[2]); p.rect(23, 2, 27, 3, RUST[3])
    return p


def loading_door():
    p = Pic(w=32, h=32)
    p.over(on_back(Pic(w=32, h=32), 32, 32))
    p.rect(1, 1, 30, 31, IRON[1])
    for y in range(3, 31):
        c = IRON[4] if y % 3 == 0 else IRON[3] if y % 3 == 1 else IRON[2]
        p.hline(3, 28, y, c)
    p.rect(0, 0, 31, 2, HAZ[2])
    for x in range(0, 32, 4):
        p.rect(x, 0, x + 1, 2, HAZ[0])
    p.rect(13, 27, 18, 29, IRON[5])
    return p


def warning_floor():
    from shared import edged
    t = edged(DepotStyle())
    for y in range(4):
        for x in range(T):
            t.set(x, y, HAZ[2] if ((x + y) // 3) % 2 == 0 else HAZ[0])
    t.hline(0, 15, 4, CONC[0])
    return t


def girder_h():
    t = Pic()
    t.rect(0, 0, 15, 2, IRON[4]); t.hline(0, 15, 0, IRON[5]); t.hline(0, 15, 2, IRON[2])
    t.rect(0, 10, 15, 12, IRON[3]); t.hline(0, 15, 12, IRON[0])
    for x in range(T):
        y = 3 + (x % 8 if x % 16 < 8 else 7 - x % 8)
        t.set(x, y, IRON[4]); t.set(x, y + 1, IRON[1])
    return t


def lamp_post():
    t = Pic()
    t.rect(7, 4, 8, 15, IRON[3]); t.vline(8, 4, 15, IRON[1])
    t.rect(4, 1, 11, 3, IRON[4]); t.rect(5, 3, 10, 4, LAMP[2])
    t.hline(5, 10, 15, IRON[1])
    return t


def build():
    s = DepotStyle()
    ts = Tileset(NAME, DESCRIPTION)
    build_shared(ts, s)
    ts.put(49, crate_stack(), 0x41, 'crate')
    ts.put(50, crown_crate(), 0x41, "the Crown's crate")
    ts.put(51, drum(), 0x01, 'drum')
    ts.put(52, shelving(), 0x01, 'shelving with goods')
    ts.put(53, cable(), 0x00, 'lift cable')
    ts.put(54, warning_floor(), 0x41, 'floor with warning stripes')
    ts.put(55, girder_h(), 0x41, 'girder')
    ts.put(56, lamp_post(), 0x00, 'lamp post')
    ts.put_pic(57, winch(), 0x01, 'winch (2 x 1)')
    ts.put_pic(112, lift_cage(), 0x00, 'lift cage (2 x 2)')
    ts.put_pic(114, loading_door(), 0x01, 'loading door (2 x 2)')
    # the lift's platform to stand on: the cage's foot as a solid piece
    return ts


SCENE = """
1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4
.   8   .   .   55  55  55  55  55  55  .   .   8   .   .   .   53  .   .   .   8   .   .   .   .   .   .
.   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   53  .   .   .   .   .   .   .   .   .   .
97  97  97  97  97  97  97  97  97  97  97  97  97  .   .   .   53  .   .   .   .   .   .   .   .   .   .
5   5   52  52  5   57  58  5   114 115 5   5   5   .   .   .   53  .   .   .   .   .   .   .   .   .   .
5   5   5   5   5   5   5   5   130 131 5   51  5   .   .   112 113 .   .   .   .   .   .   .   .   .   .
5   6   5   5   5   50  49  9   5   5   5   51  10  .   .   128 129 .   .   .   56  .   .   .   49  49  .
3   3   3   3   3   3   3   3   3   3   3   3   3   3   54  54  54  54  3   3   3   3   3   3   3   3   3
1   1   1   1   2   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   2   1   1   1   1
"""
SHOT_STAGE = 35
PLAYER = (1, 7)
WALK = 160
