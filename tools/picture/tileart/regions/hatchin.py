"""HatchIn: inside the Hatchery's numbered cells, where the hatchlings are kept warm: walls of
baked ochre brick, straw underfoot, dark boards behind, heat lamps, nest boxes, pens with
bars, hay bales, buckets and the Crown's notices."""
from core import T, Pic, h2, mix, ramp, tex_pic, blocks, planks, stones
from output import Tileset
from shared import Style, build_shared
import props as P
from regions.hatch import EGG, STRAW, BRASS, STEEL, RED, GLASS, bars, plaque, trough, nest

NAME = 'HatchIn'
DESCRIPTION = "inside the Hatchery's cells: ochre brick, straw, pens and heat lamps"

BRICK = ramp('2a1a14', '5a3424', '7c4c30', '9a6438', 'b87c44', 'd09858')
BACK = ramp('1e1618', '281c1c', '322420', '3a2a24')
WHITE = (0xff, 0xff, 0xff)
HEAT = ramp('7c2028', 'e85c20', 'f8a040', 'ffe890')


class HatchInStyle(Style):
    def __init__(self):
        super().__init__(seed=307)
        self.solid = blocks(11, BRICK, BRICK[0], [(0, 0, 8, 5), (8, 0, 8, 5), (4, 5, 8, 5),
                                                  (12, 5, 8, 5), (0, 10, 6, 6), (6, 10, 10, 6)],
                            chip=0.07)
        self.back = planks(12, BACK + [BACK[3]], BACK[0], vertical=True, widths=(5, 3, 4, 4),
                           grain=0.15, nails=False)
        self.planks = planks(13, [STRAW[0], STRAW[1], STRAW[2], STRAW[3], (0xf0, 0xd8, 0x90)],
                             STRAW[0], widths=(4, 4, 4, 4), grain=0.3, nails=False)
        self.bricks = blocks(14, BRICK, BRICK[0], [(0, 0, 8, 4), (8, 0, 8, 4), (4, 4, 8, 4),
                                                   (12, 4, 8, 4), (0, 8, 8, 4), (8, 8, 8, 4),
                                                   (4, 12, 8, 4), (12, 12, 8, 4)])
        self.edge_dark = BRICK[0]
        self.edge_light = BRICK[5]
        self.edge_shade = BRICK[1]
        self.top = [STRAW[0], STRAW[2], STRAW[3], (0xf0, 0xd8, 0x90)]
        self.top_depth = (2, 4)
        self.under = [BRICK[0], mix(BRICK[0], BRICK[1], 0.5)]
        self.water = ramp('243c7c', '3c78c8', '8cc8f0', 'e0f0ff')
        self.spike = [EGG[0], EGG[2], EGG[3], BRICK[0]]
        self.back_edge = [BRICK[0], BRICK[3], BRICK[5]]
        self.back_edge_organic = False
        self.block = [BRICK[0], BRICK[3], BRICK[5], BRICK[1]]
        self.door = [STEEL[1], STEEL[2], STEEL[3], (0x10, 0x0c, 0x0c), HEAT[2]]
        self.door_on_back = True
        self.deco_on_back = True

    def deco_hanging(self):
        t = Pic()
        for x, n in ((3, 5), (4, 8), (9, 6), (12, 4)):
            for y in range(n):
                t.set(x + (y % 3 == 2), y, STRAW[2] if y < n - 1 else STRAW[1])
        t.hline(2, 13, 0, STRAW[3])
        return t

    def deco_plant(self):
        # a tuft of straw
        t = Pic()
        for x in range(2, 14):
            hgt = 2 + int(h2(x, 2, 9) * 5)
            t.line(x, 15, x + (1 if x % 3 == 0 else -1 if x % 3 == 1 else 0), 15 - hgt,
                   STRAW[2] if x % 2 else STRAW[3])
        t.hline(1, 14, 15, STRAW[1])
        return t

    def deco_bones(self):
        t = Pic()
        for x0 in (2, 9):
            for x in range(x0, x0 + 5):
                hgt = 3 + (x in (x0 + 1, x0 + 3))
                for y in range(16 - hgt, 16):
                    t.set(x, y, EGG[3] if x == x0 else EGG[2] if y < 15 else EGG[1])
        return t

    def deco_glint(self):
        t = Pic()
        P.sparkle(t, 8, 7, WHITE, HEAT[3])
        t.set(4, 11, HEAT[3]); t.set(12, 4, HEAT[2])
        return t

    def feature(self, t):
        for x, y in ((4, 3), (5, 3), (6, 4), (10, 11), (11, 11)):
            t.set(x, y, STRAW[2])

    def block_tile(self):
        return hay_bale()

    def rubble(self):
        t = Pic()
        for x in range(1, 15):
            hgt = 1 + int(h2(x, 4, 7) * 4)
            for y in range(16 - hgt, 16):
                t.set(x, y, STRAW[2] if (x + y) % 3 else STRAW[1])
            t.set(x, 16 - hgt, STRAW[3])
        return t


def hay_bale():
    t = Pic(STRAW[2])
    for y in range(T):
        for x in range(T):
            v = h2(x, y // 2, 21)
            t.set(x, y, STRAW[3] if v < 0.25 else STRAW[1] if v > 0.85 else STRAW[2])
    t.hline(0, 15, 0, (0xf0, 0xd8, 0x90)); t.vline(0, 0, 15, (0xf0, 0xd8, 0x90))
    t.hline(0, 15, 15, STRAW[0]); t.vline(15, 0, 15, STRAW[0])
    for x in (4, 11):
        t.vline(x, 0, 15, (0x7c, 0x20, 0x28)); t.vline(x + 1, 0, 15, (0x5a, 0x18, 0x20))
    return t


def on_back(t):
    b = tex_pic(HatchInStyle().back)
    return b.over(t)


def heat_lamp():
    t = P.hanging_lamp([STEEL[1], STEEL[2], STEEL[3]], [HEAT[0], HEAT[1], HEAT[2]],
                       chain_len=4)
    return on_back(t)


def nest_box():
    t = on_back(Pic())
    t.rect(1, 5, 14, 14, BRICK_WOOD[2]); t.rect(3, 7, 12, 13, (0x1a, 0x10, 0x10))
    t.hline(1, 14, 5, BRICK_WOOD[3]); t.hline(1, 14, 14, BRICK_WOOD[0])
    t.vline(1, 5, 14, BRICK_WOOD[3]); t.vline(14, 5, 14, BRICK_WOOD[1])
    for x in range(3, 13):
        t.set(x, 12 - (x % 3 == 0), STRAW[2]); t.set(x, 13, STRAW[1])
    t.ellipse(7.5, 10.5, 2, 1.5, EGG[2]); t.set(7, 10, EGG[3])
    t.vline(3, 15, 15, BRICK_WOOD[1]); t.vline(12, 15, 15, BRICK_WOOD[1])
    return t


BRICK_WOOD = ramp('3a2418', '6a4430', '8a5a3c', 'a87044')


def bucket():
    t = on_back(Pic())
    t.rect(4, 8, 11, 15, STEEL[2]); t.vline(4, 8, 15, STEEL[3]); t.vline(11, 8, 15, STEEL[1])
    t.hline(3, 12, 8, STEEL[4]); t.hline(5, 10, 9, GLASS[2])
    t.hline(4, 11, 11, STEEL[1]); t.hline(4, 11, 14, STEEL[1])
    for x, y in ((4, 7), (5, 5), (7, 4), (9, 4), (11, 5), (12, 7)):
        t.set(x, y, STEEL[1])
    return t


def notice():
    t = on_back(Pic())
    t.rect(3, 2, 12, 13, EGG[3]); t.hline(3, 12, 13, EGG[1]); t.vline(12, 2, 13, EGG[1])
    t.set(7, 1, BRASS[2]); t.set(8, 1, BRASS[2])
    P.crown_emblem((0x8c, 0x2c, 0x48), (0x5a, 0x1c, 0x30))(t, 7, 5)
    for y in (8, 10, 12):
        t.hline(5, 10 - (y == 12) * 2, y, EGG[0])
    return t


def high_window():
    t = on_back(Pic())
    t.rect(3, 2, 12, 9, BRICK[3]); t.rect(4, 3, 11, 8, (0x14, 0x1c, 0x3c))
    t.set(6, 4, WHITE)
    for x in (5, 8, 10):
        t.vline(x, 3, 8, STEEL[3])
    t.hline(2, 13, 10, BRICK[5]); t.hline(2, 13, 11, BRICK[1])
    # a bar of moonlight on the boards
    for y in range(12, 16):
        for x in range(4 + (y - 12), 12 + (y - 12)):
            if x < 16:
                t.set(x, y, mix(t.get(x, y), (0x8c, 0xc8, 0xf0), 0.12))
    return t


def pen_gate():
    """A pen's gate of boards, drawn on the back wall behind the hatchlings."""
    t = on_back(Pic())
    for x in (1, 14):
        t.rect(x - 1, 3, x, 15, BRICK_WOOD[2]); t.vline(x - 1, 3, 15, BRICK_WOOD[3])
    for y in (5, 11):
        t.rect(0, y, 15, y + 1, BRICK_WOOD[3]); t.hline(0, 15, y + 1, BRICK_WOOD[1])
    t.line(1, 11, 14, 6, BRICK_WOOD[2]); t.line(1, 12, 14, 7, BRICK_WOOD[0])
    return t


def egg_crate():
    t = P.crate([BRICK_WOOD[0], BRICK_WOOD[1], BRICK_WOOD[2], BRICK_WOOD[3]], cross=False)
    for cx in (4, 8, 12):
        t.ellipse(cx - 0.5, 3, 1.5, 2, EGG[2]); t.set(cx - 1, 2, EGG[3])
    t.rect(1, 4, 14, 5, STRAW[2])
    return t


def chained_door():
    p = Pic(w=16, h=32)
    p.over(tex_pic(HatchInStyle().back, 16, 32))
    p.rect(1, 4, 14, 31, STEEL[2]); p.vline(1, 4, 31, STEEL[3]); p.vline(14, 4, 31, STEEL[1])
    p.hline(1, 14, 4, STEEL[4])
    for y in (8, 16, 24):
        p.hline(2, 13, y, STEEL[1])
    for x, y in ((3, 6), (12, 6), (3, 29), (12, 29)):
        p.set(x, y, STEEL[4])
    ch = P.chain_h([STEEL[0], STEEL[2], STEEL[4]], cy=17)
    p.over(ch, 0, 0)
    p.rect(6, 19, 9, 23, BRASS[2]); p.hline(6, 9, 19, BRASS[3]); p.set(7, 21, BRASS[0])
    return p


def build():
    s = HatchInStyle()
    ts = Tileset(NAME, DESCRIPTION)
    build_shared(ts, s)
    ts.put(49, heat_lamp(), 0x01, 'heat lamp')
    ts.put(50, nest_box(), 0x01, 'nest box')
    ts.put(51, on_back(nest()), 0x01, 'nest of eggs')
    ts.put(52, on_back(trough()), 0x01, 'feeding trough')
    ts.put(53, bucket(), 0x01, 'water bucket')
    ts.put(54, notice(), 0x01, "the Crown's notice")
    ts.put(55, high_window(), 0x01, 'barred window')
    ts.put(56, pen_gate(), 0x01, 'pen gate')
    ts.put(57, hay_bale(), 0x41, 'hay bale')
    ts.put(58, egg_crate(), 0x41, 'egg crate')
    ts.put(59, bars(top=True), 0x40, 'bars, top (in front)')
    ts.put(60, bars(), 0x40, 'bars (in front)')
    ts.put(61, bars(bottom=True), 0x40, 'bars, foot (in front)')
    ts.put(62, plaque('06', s.back), 0x01, 'cell plaque 06')
    ts.put(63, plaque('01', s.back), 0x01, 'cell plaque 01')
    ts.put_pic(112, chained_door(), 0x01, 'chained door (1 x 2)')
    ts.put(65, on_back(bars(top=True)), 0x01, 'bars on the back wall, top')
    ts.put(66, on_back(bars()), 0x01, 'bars on the back wall')
    ts.put(67, on_back(bars(bottom=True)), 0x01, 'bars on the back wall, foot')
    return ts


SCENE = """
1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4
5   5   49  5   5   5   55  5   5   5   49  5   5   5   5   62  5   5   5   49  5   5   55  5   5   5
5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5
5   54  5   5   50  50  5   5   5   65  65  65  5   5   5   112 5   5   8   5   5   50  5   5   5   5
5   5   5   5   5   5   5   5   5   66  66  66  5   5   5   128 5   5   5   5   5   5   5   5   5   5
5   5   53  52  56  56  51  5   5   67  67  67  5   5   58  5   5   5   57  57  5   56  56  10  5   5
3   3   3   3   3   3   3   3   3   3   3   3   3   14  14  3   3   3   3   3   3   3   3   3   3   3
1   1   1   2   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   2   1   1   1   1
1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
"""
SHOT_STAGE = 4
PLAYER = (3, 6)
WALK = 100
