"""Canal: the Watercourse and its Main Channel, the canals down to the Kernel: wet blue-grey
masonry with capstones, dark brick behind streaked by seeping water, algae; sluice gates,
drain grates, outflow pipes pouring, mooring posts, a bridge with rails, lanterns, chains
and rings, steps and a moored boat."""
import math

from core import T, Pic, h2, mix, ramp, tex_pic, blocks, planks
from output import Tileset
from shared import Style, build_shared
import props as P

NAME = 'Canal'
DESCRIPTION = 'the canals: wet blue-grey masonry, sluices, grates, outflows'

STONE = ramp('18202c', '283646', '384a5c', '4a5e72', '607a8c', '7c96a6')
BACK = ramp('10161e', '151d26', '1a242e', '202c36')
CAP = ramp('384a5c', '8ca4b0', 'aec0c8', 'd0dce0')
ALGAE = ramp('1e4a34', '2e6c44', '4c9c58', '7cc070')
WATER = ramp('1c3c6c', '2e64a8', '7cb4e4', 'd8f0ff')
WOOD = ramp('2a1a18', '5a3a28', '8a5a3c', 'a87044', 'c08a50')
STEEL = ramp('1c1420', '3a3c4c', '5c6474', '9ca4b4', 'd8dce4')
RUST = ramp('4a2418', '7a3c20', 'a05a30')
FIRE = ramp('c83c30', 'e85c20', 'f8a040', 'ffe890')
WHITE = (0xff, 0xff, 0xff)

BLOCKS = [(0, 0, 11, 7), (11, 0, 5, 7), (0, 7, 6, 9), (6, 7, 10, 9)]
BACK_BRICKS = [(0, 0, 8, 4), (8, 0, 8, 4), (4, 4, 8, 4), (12, 4, 8, 4), (0, 8, 8, 4),
               (8, 8, 8, 4), (4, 12, 8, 4), (12, 12, 8, 4)]


class CanalStyle(Style):
    def __init__(self):
        super().__init__(seed=1103)
        self.solid = blocks(91, STONE, STONE[0], BLOCKS, chip=0.06)
        self.back = blocks(92, BACK + [BACK[3]], BACK[0], BACK_BRICKS, chip=0.03)
        self.planks = planks(93, WOOD, WOOD[0], widths=(4, 4, 4, 4))
        self.bricks = blocks(94, STONE, STONE[0], BACK_BRICKS)
        self.edge_dark = STONE[0]
        self.edge_light = STONE[5]
        self.edge_shade = STONE[1]
        self.top = [CAP[0], CAP[1], CAP[2], CAP[3]]
        self.top_depth = (3, 3)
        self.top_drips = False
        self.under = [STONE[0], mix(STONE[0], STONE[1], 0.5)]
        self.water = WATER
        self.spike = [STEEL[1], STEEL[3], STEEL[4], STONE[0]]
        self.back_edge = [STONE[0], STONE[2], STONE[4]]
        self.back_edge_organic = False
        self.block = [STONE[0], STONE[3], STONE[5], STONE[1]]
        self.door = [STONE[1], STONE[3], STONE[5], (0x08, 0x0c, 0x12), FIRE[3]]

    def feature(self, t):
        # algae grown over the stone where the water stood
        for x in range(2, 14):
            d = 2 + int(h2(x, 2, 5) * 3)
            for k in range(d):
                t.set(x, 9 + k, ALGAE[1] if k < d - 1 else ALGAE[0])
            t.set(x, 8, ALGAE[2] if x % 3 else ALGAE[3])

    def hollow(self, t):
        # a wet streak down the bricks
        for y in range(T):
            t.set(7, y, mix(t.get(7, y), WATER[1], 0.3))
            t.set(8, y, mix(t.get(8, y), WATER[2], 0.2))
        t.set(8, 15, WATER[2])

    def deco_hanging(self):
        # weed trailing from a ledge
        t = Pic()
        for x, n in ((3, 6), (6, 10), (7, 4), (11, 8)):
            for y in range(n):
                t.set(x + (y % 5 == 4), y, ALGAE[2] if y < n - 2 else ALGAE[1])
        return t

    def deco_plant(self):
        # reeds
        t = Pic()
        for x, hgt in ((3, 9), (5, 12), (7, 7), (10, 11), (12, 8)):
            t.vline(x, 15 - hgt, 15, ALGAE[2])
            t.set(x, 15 - hgt, ALGAE[3])
            if hgt > 10:
                t.rect(x, 16 - hgt + 1, x, 16 - hgt + 3, WOOD[2])
        return t

    def deco_bones(self):
        # a rope coil
        t = Pic()
        for r in (5, 3.5, 2):
            for a in range(0, 360, 12):
                x = 8 + r * math.cos(math.radians(a)) * 1.2
                y = 12.5 + r * math.sin(math.radians(a)) * 0.5
                t.set(int(x), int(y), WOOD[3] if a < 180 else WOOD[2])
        return t

    def deco_glint(self):
        t = Pic()
        P.sparkle(t, 8, 8, WHITE, WATER[2])
        t.set(4, 12, WATER[3]); t.set(12, 5, WATER[2])
        return t


def sluice(bottom=False):
    """A sluice gate of iron-bound boards between stone jambs (solid)."""
    t = Pic()
    t.rect(0, 0, 2, 15, STONE[3]); t.vline(0, 0, 15, STONE[5]); t.vline(2, 0, 15, STONE[1])
    t.rect(13, 0, 15, 15, STONE[3]); t.vline(13, 0, 15, STONE[5]); t.vline(15, 0, 15, STONE[1])
    for x in range(3, 13):
        for y in range(T):
            t.set(x, y, WOOD[2] if (x - 3) % 5 else WOOD[1])
    for y in (2, 9):
        t.rect(3, y, 12, y + 1, STEEL[2]); t.hline(3, 12, y, STEEL[3])
        t.set(5, y, STEEL[4]); t.set(10, y, STEEL[4])
    if bottom:
        t.rect(3, 14, 12, 15, STEEL[1])
    return t


def sluice_wheel():
    t = Pic()
    for y in range(T):
        for x in range(T):
            d = math.hypot(x - 7.5, y - 7.5)
            if 5.2 < d < 7:
                t.set(x, y, STEEL[3] if x + y < 15 else STEEL[1])
            elif d < 1.6:
                t.set(x, y, RUST[2])
    for k in range(4):
        a = k * math.pi / 2 + math.pi / 4
        for r in range(2, 6):
            t.set(int(7.5 + r * math.cos(a)), int(7.5 + r * math.sin(a)), STEEL[2])
    return t


def drain_grate():
    t = tex_pic(CanalStyle().back)
    t.rect(2, 3, 13, 13, STONE[3]); t.rect(3, 4, 12, 12, (0x06, 0x0a, 0x10))
    for x in range(4, 12, 2):
        t.vline(x, 4, 12, STEEL[2])
    t.hline(3, 12, 4, STEEL[3])
    t.hline(2, 13, 3, CAP[2]); t.hline(2, 13, 13, STONE[1])
    return t


def outflow():
    """A pipe's mouth in the wall pouring water."""
    t = tex_pic(CanalStyle().back)
    t.ellipse(7.5, 5, 5, 4, STEEL[2]); t.ellipse(7.5, 5, 4, 3, RUST[1]); t.ellipse(7.5, 5, 3, 2, (0x06, 0x0a, 0x10))
    for y in range(7, 16):
        for x in range(5, 11):
            t.set(x, y, WATER[2] if (x + y) % 3 else WATER[3])
    return t


def falling_water():
    t = Pic()
    for y in range(T):
        for x in range(5, 11):
            t.set(x, y, WATER[2] if (x * 2 + y) % 5 else WATER[3])
        t.set(4, y, WATER[1]); t.set(11, y, WATER[1])
    return t


def splash():
    t = Pic()
    for x in range(3, 13):
        t.set(x, 14, WATER[3] if x % 2 else WATER[2])
    for x, y in ((2, 12), (4, 10), (6, 11), (9, 10), (11, 11), (13, 12), (7, 9)):
        t.set(x, y, WATER[3])
    for y in range(0, 13):
        for x in range(5, 11):
            t.set(x, y, WATER[2] if (x * 2 + y) % 5 else WATER[3])
    return t


def mooring_post():
    t = Pic()
    t.rect(5, 4, 10, 15, WOOD[2]); t.vline(5, 4, 15, WOOD[3]); t.vline(10, 4, 15, WOOD[1])
    t.rect(4, 2, 11, 4, WOOD[3]); t.hline(4, 11, 2, WOOD[4])
    t.hline(5, 10, 8, WOOD[0]); t.hline(5, 10, 9, WOOD[3])
    return t


def bridge():
    """A plank bridge's deck at the top of the tile, its trusses below (solid)."""
    t = Pic()
    t.rect(0, 0, 15, 3, WOOD[2]); t.hline(0, 15, 0, WOOD[4]); t.hline(0, 15, 3, WOOD[0])
    for x in range(0, 16, 4):
        t.vline(x, 1, 2, WOOD[1])
    t.rect(0, 4, 15, 5, WOOD[1])
    t.line(0, 6, 7, 13, WOOD[2]); t.line(15, 6, 8, 13, WOOD[2])
    t.line(1, 6, 8, 13, WOOD[1]); t.line(14, 6, 7, 13, WOOD[1])
    return t


def bridge_rail():
    """The bridge's rail, set in the row above the deck."""
    t = Pic()
    t.hline(0, 15, 6, WOOD[4]); t.hline(0, 15, 7, WOOD[1])
    t.hline(0, 15, 11, WOOD[3])
    t.vline(1, 6, 15, WOOD[3]); t.vline(2, 6, 15, WOOD[1])
    t.vline(9, 6, 15, WOOD[3]); t.vline(10, 6, 15, WOOD[1])
    return t


def ring():
    t = tex_pic(CanalStyle().solid)
    t.rect(6, 3, 9, 4, STEEL[2])
    for a in range(0, 360, 20):
        x = 7.5 + 3 * math.cos(math.radians(a))
        y = 8 + 3 * math.sin(math.radians(a))
        t.set(int(x), int(y), RUST[2] if a > 180 else STEEL[3])
    return t


def lantern_post():
    t = Pic()
    t.rect(7, 6, 8, 15, STEEL[2]); t.vline(8, 6, 15, STEEL[1]); t.hline(5, 10, 15, STEEL[1])
    t.rect(5, 1, 10, 5, STEEL[1]); t.rect(6, 2, 9, 4, FIRE[2]); t.set(7, 3, FIRE[3])
    t.hline(4, 11, 0, STEEL[3])
    return t


def boat():
    p = Pic(w=32, h=16)
    for x in range(32):
        top = 6 if 3 <= x <= 28 else 6 + (3 - x if x < 3 else x - 28)
        bot = 13 - abs(x - 15.5) // 5
        for y in range(top, int(bot) + 1):
            c = WOOD[3] if y == top else WOOD[2] if y < top + 3 else WOOD[1]
            p.set(x, y, c)
    p.hline(0, 31, 6, WOOD[4])
    p.rect(9, 3, 11, 5, WOOD[2]); p.rect(20, 3, 22, 5, WOOD[2])
    p.line(14, 0, 24, 5, WOOD[3])
    return p


def build():
    s = CanalStyle()
    ts = Tileset(NAME, DESCRIPTION)
    build_shared(ts, s)
    ts.put(49, sluice(), 0x41, 'sluice gate')
    ts.put(50, sluice(bottom=True), 0x41, 'sluice gate, foot')
    ts.put(51, sluice_wheel(), 0x00, "the sluice's wheel")
    ts.put(52, drain_grate(), 0x01, 'drain grate')
    ts.put(53, outflow(), 0x01, 'outflow pouring')
    ts.put(54, falling_water(), 0x00, 'falling water')
    ts.put(55, splash(), 0x00, 'falling water, its foot')
    ts.put(56, mooring_post(), 0x00, 'mooring post')
    ts.put(57, bridge(), 0x41, 'bridge deck')
    ts.put(62, bridge_rail(), 0x00, 'bridge rail (above the deck)')
    ts.put(58, ring(), 0x41, 'stone with a mooring ring')
    ts.put(59, lantern_post(), 0x00, 'lantern post')
    ts.put_pic(60, boat(), 0x00, 'boat (2 x 1)')
    return ts


SCENE = """
1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4
.   .   .   .   .   .   .   99  97  97  100 .   .   49  .   .   8   .   .   .   .   .   .   99  97  97  100 .   .   .
.   .   .   .   .   .   .   99  53  52  100 .   51  49  .   .   .   .   .   .   .   .   .   99  53  5   100 .   .   .
.   .   .   .   .   .   .   99  54  6   100 .   .   49  .   .   .   .   .   .   .   .   .   99  54  5   100 .   .   .
.   9   59  .   .   .   .   99  54  5   100 .   .   49  .   .   .   .   .   56  .   62  62  98  54  98  .   .   .   .
3   3   3   3   3   3   3   58  55  60  61  .   .   50  .   .   .   .   3   3   3   57  57   3   55  3   3   3   3   3
1   1   1   2   1   1   1   32  32  32  32  32  32  32  32  32  32  32  1   1   1   1   1   1   32  1   2   1   1   1
1   1   1   1   1   1   1   33  34  33  33  42  33  34  33  33  33  34  1   1   1   1   1   1   33  1   1   1   1   1
1   1   1   1   1   1   1   35  35  35  35  35  35  35  35  35  35  35  1   1   1   1   1   1   35  1   1   1   1   1
"""
SHOT_STAGE = 48
PLAYER = (2, 5)
WALK = 160
