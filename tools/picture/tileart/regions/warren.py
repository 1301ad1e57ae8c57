"""Warren: the mining warren and its lettered galleries, the miners' camp, the infirmary ruins,
the rockfall chamber: brown rock veined with ore under gravel, dark rock behind, timber props
and beams, rails and a minecart, lanterns, ore crates, picks and shovels, tents, cots, the
galleries' lettered plaques, rockfall debris and ore crystals."""
import math

from core import T, Pic, h2, mix, ramp, tex_pic, stones, planks, strata
from output import Tileset
from shared import Style, build_shared
import props as P

NAME = 'Warren'
DESCRIPTION = 'the mining warren: brown rock with ore, timber props, rails, lanterns'

ROCK = ramp('24160f', '4a2e1c', '603c24', '7a4e2e', '96653a', 'b4824c')
BACK = ramp('140e0c', '1c1410', '241a14', '2c2018')
GRAVEL = ramp('4a2e1c', '8a6a48', 'b49470', 'd8bc94')
TIMBER = ramp('2a1a10', '5a3a20', '7c5430', '9c7040', 'bc8c54')
STEEL = ramp('1c1420', '3a3c4c', '5c6474', '9ca4b4', 'd8dce4')
ORE = ramp('1e5a64', '2e8c8c', '5cc4b4', 'c8f0e0')
GOLD = ramp('b07c20', 'f0c040', 'ffe890')
FIRE = ramp('c83c30', 'e85c20', 'f8a040', 'ffe890')
CANVAS = ramp('5e5040', '8a7a5c', 'b8a884', 'e0d4b0')
RED = ramp('7c2028', 'c83c30', 'f06a48')
WHITE = (0xff, 0xff, 0xff)


class WarrenStyle(Style):
    def __init__(self):
        super().__init__(seed=809)
        self.solid = stones(62, ROCK, n=6, squash=(1.0, 1.3), bevel=1.6)
        self.back = stones(52, BACK + [BACK[3]], n=4, squash=(0.8, 1.4), bevel=1.0, speckle=0.02)
        self.planks = planks(53, TIMBER, TIMBER[0], widths=(5, 5, 6))
        self.bricks = strata(54, ROCK, bands=(0, 4, 9, 12), amp=1.2, pebbles=5, pebble=GRAVEL[3])
        self.edge_dark = ROCK[0]
        self.edge_light = ROCK[5]
        self.edge_shade = ROCK[1]
        self.top = [GRAVEL[0], GRAVEL[1], GRAVEL[2], GRAVEL[3]]
        self.top_depth = (2, 4)
        self.under = [ROCK[0], mix(ROCK[0], ROCK[1], 0.5)]
        self.water = ramp('1c3040', '2e5c78', '6c9cb8', 'c8e0ec')
        self.spike = [ROCK[2], GRAVEL[2], GRAVEL[3], ROCK[0]]
        self.back_edge = [BACK[0], mix(BACK[3], ROCK[3], 0.5)]
        self.block = [ROCK[0], ROCK[3], ROCK[5], ROCK[1]]
        self.door = [TIMBER[1], TIMBER[2], TIMBER[4], (0x0c, 0x08, 0x06), FIRE[3]]

    def feature(self, t):
        # a vein of ore
        pts = [(2, 11), (5, 9), (8, 9), (10, 6), (13, 4)]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            t.line(x0, y0, x1, y1, ORE[1])
            t.line(x0, y0 - 1, x1, y1 - 1, ORE[2])
        t.set(8, 8, ORE[3]); t.set(10, 5, WHITE)

    def deco_hanging(self):
        # a lantern on a hook
        t = P.hanging_lamp([STEEL[1], STEEL[2], STEEL[3]], [FIRE[1], FIRE[2], FIRE[3]], 3)
        return t

    def deco_plant(self):
        # a pick leaning
        t = Pic()
        t.line(4, 15, 10, 4, TIMBER[3]); t.line(5, 15, 11, 4, TIMBER[1])
        for x, y in ((6, 3), (7, 3), (8, 3), (9, 3), (10, 3), (11, 3), (12, 4), (13, 5), (5, 4), (4, 5)):
            t.set(x + 1, y, STEEL[3])
        t.set(14, 6, STEEL[2]); t.set(3, 6, STEEL[2])
        return t

    def deco_bones(self):
        # rocks and a miner's helmet
        t = Pic()
        t.ellipse(4, 13, 3, 2, ROCK[3]); t.set(3, 12, ROCK[5]); t.hline(1, 7, 15, ROCK[1])
        t.ellipse(11, 13, 3, 2, GOLD[1]); t.hline(7, 15, 15, GOLD[0]); t.set(10, 12, GOLD[2])
        t.set(13, 13, WHITE)
        return t

    def deco_glint(self):
        return ore_crystal(small=True)


def ore_crystal(small=False):
    t = Pic()
    if small:
        t.over(P.crystal([ROCK[0], ORE[0], ORE[1], ORE[3]], cx=7, hgt=6, w=2))
        t.over(P.crystal([ROCK[0], ORE[0], ORE[1], ORE[3]], cx=11, hgt=4, w=1))
        return t
    t.over(P.crystal([ROCK[0], ORE[0], ORE[1], ORE[3]], cx=5, hgt=10, w=2, lean=-2))
    t.over(P.crystal([ROCK[0], ORE[0], ORE[1], ORE[3]], cx=9, hgt=13, w=3))
    t.over(P.crystal([ROCK[0], ORE[0], ORE[1], ORE[3]], cx=13, hgt=7, w=2, lean=2))
    P.sparkle(t, 8, 4, WHITE, ORE[3])
    return t


def prop_post():
    return P.post([TIMBER[0], TIMBER[1], TIMBER[2], TIMBER[4]], x0=5, w=4)


def prop_beam(plate=False):
    """A timber beam as tall as the tile (what stops the player is what shows)."""
    t = P.beam([TIMBER[0], TIMBER[1], TIMBER[2], TIMBER[4]], y0=0, hgt=14, bolts=STEEL[3])
    if plate:
        t.rect(5, 5, 10, 10, STEEL[2]); t.hline(5, 10, 5, STEEL[3]); t.hline(5, 10, 10, STEEL[1])
        t.set(6, 6, STEEL[4]); t.set(9, 9, STEEL[4])
    return t


def prop_joint():
    """The top of a prop under a beam, braced to it on both sides."""
    t = prop_post()
    for k in range(6):
        t.set(4 - k, 5 - k, TIMBER[3]); t.set(4 - k, 6 - k, TIMBER[1])
        t.set(11 + k, 5 - k, TIMBER[3]); t.set(11 + k, 6 - k, TIMBER[1])
    return t


def rails():
    """Gravel floor with a rail track on it (solid)."""
    from shared import edged
    t = edged(WarrenStyle(), top=True)
    for x in range(T):
        t.set(x, 0, STEEL[4]); t.set(x, 1, STEEL[2])
        if x % 8 in (1, 2, 3):
            t.set(x, 2, TIMBER[3]); t.set(x, 3, TIMBER[1])
    return t


def minecart():
    p = Pic(w=32, h=16)
    p.rect(2, 2, 29, 11, STEEL[2]); p.hline(1, 30, 2, STEEL[4]); p.hline(2, 29, 11, STEEL[0])
    p.vline(2, 2, 11, STEEL[3]); p.vline(29, 2, 11, STEEL[1])
    for x in range(5, 28, 6):
        p.vline(x, 4, 9, STEEL[1])
    # ore heaped in it
    for x in range(3, 29):
        hgt = 2 + int(3 * math.sin((x - 3) / 25 * math.pi)) + int(h2(x, 1, 3) * 2)
        for k in range(hgt):
            p.set(x, 1 - k, ROCK[3] if (x + k) % 3 else ROCK[4])
    p.set(10, -1, ORE[2]); p.set(18, 0, ORE[3]); p.set(14, -2, ORE[2])
    for cx in (8, 23):
        p.ellipse(cx, 13, 2, 2, STEEL[1]); p.set(cx, 13, STEEL[3])
    return p


def post_lantern():
    t = prop_post()
    t.over(P.hanging_lamp([STEEL[1], STEEL[2], STEEL[3]], [FIRE[1], FIRE[2], FIRE[3]], 1, cx=12)
           .mask(lambda x, y: y < 10))
    t.hline(8, 13, 1, STEEL[2])
    return t


def ore_crate():
    t = P.crate([TIMBER[0], TIMBER[1], TIMBER[2], TIMBER[4]], nail=STEEL[3], cross=False,
                y0=4)
    for x in range(1, 15):
        hgt = 1 + int(h2(x, 2, 8) * 3)
        for k in range(hgt):
            t.set(x, 3 - k, ROCK[4] if (x + k) % 3 else ORE[2] if x % 5 == 0 else ROCK[3])
    return t


def shovel():
    t = Pic()
    t.line(9, 0, 7, 11, TIMBER[3]); t.line(10, 0, 8, 11, TIMBER[1])
    t.hline(7, 11, 0, TIMBER[4])
    t.rect(5, 11, 10, 15, STEEL[3]); t.vline(10, 12, 15, STEEL[1]); t.hline(6, 9, 15, STEEL[2])
    return t


def tent():
    p = Pic(w=32, h=32)
    for y in range(4, 32):
        half = (y - 3) * 15 // 28
        for x in range(16 - half, 16 + half):
            rel = (x - (16 - half)) / max(1, 2 * half)
            c = CANVAS[3] if rel < 0.3 else CANVAS[2] if rel < 0.6 else CANVAS[1]
            if y >= 30:
                c = CANVAS[0]
            p.set(x, y, c)
    for y in range(14, 30):
        half = (y - 13) * 5 // 16
        for x in range(16 - half, 16 + half + 1):
            p.set(x, y, (0x1c, 0x12, 0x0c))
    p.vline(16, 1, 4, TIMBER[3]); p.set(16, 0, RED[2]); p.set(17, 0, RED[1]); p.set(17, 1, RED[1])
    return p


def cot():
    p = Pic(w=32, h=16)
    p.rect(1, 9, 30, 10, CANVAS[3]); p.hline(1, 30, 11, CANVAS[1])
    for x in (2, 15, 28):
        p.line(x, 12, x + 2, 15, TIMBER[2]); p.line(x + 2, 12, x, 15, TIMBER[1])
    p.rect(2, 7, 7, 8, WHITE); p.rect(8, 7, 29, 8, RED[1]); p.hline(8, 29, 7, RED[2])
    return p


def plaque(letter):
    """A gallery's board with its letter, on a post's top."""
    F = {'I': ['111', '010', '010', '010', '111'], 'H': ['101', '101', '111', '101', '101'],
         'W': ['101', '101', '101', '111', '101'], 'O': ['111', '101', '101', '101', '111'],
         'D': ['110', '101', '101', '101', '110'], 'B': ['110', '101', '110', '101', '110'],
         'S': ['111', '100', '111', '001', '111'], 'M': ['101', '111', '111', '101', '101'],
         'A': ['010', '101', '111', '101', '101']}
    t = Pic()
    t.rect(3, 2, 12, 10, TIMBER[3]); t.hline(3, 12, 2, TIMBER[4]); t.hline(3, 12, 10, TIMBER[0])
    t.vline(12, 3, 10, TIMBER[1])
    for yy, row in enumerate(F[letter]):
        for xx, v in enumerate(row):
            if v == '1':
                t.rect(5 + xx * 2, 3 + yy + (yy > 0) * 0, 5 + xx * 2 + 1, 3 + yy, GOLD[2])
    t.vline(7, 11, 15, TIMBER[2]); t.vline(8, 11, 15, TIMBER[1])
    return t


def debris():
    t = Pic()
    for cx, cy, r in ((4, 12, 3), (10, 13, 2.5), (13, 14, 1.5), (7, 9, 2)):
        t.ellipse(cx, cy, r, r * 0.8, ROCK[3])
        t.set(int(cx - r / 2), int(cy - r / 2), ROCK[5])
    t.hline(0, 15, 15, ROCK[1])
    return t


def cracked_ceiling():
    """Rock cracked and about to fall (solid)."""
    from shared import edged
    t = edged(WarrenStyle(), bottom=True)
    for (x0, y0, x1, y1) in ((3, 15, 6, 8), (6, 8, 5, 3), (6, 8, 10, 6), (11, 15, 10, 10)):
        t.line(x0, y0, x1, y1, ROCK[0])
    t.set(4, 14, (0x0c, 0x08, 0x06))
    return t


def bandages():
    t = Pic()
    t.rect(2, 8, 13, 15, CANVAS[3]); t.hline(2, 13, 8, WHITE); t.hline(2, 13, 15, CANVAS[1])
    t.rect(6, 10, 9, 13, RED[1]); t.rect(5, 11, 10, 12, RED[1])
    t.vline(13, 9, 15, CANVAS[1])
    return t


def scaffold():
    """A timber scaffold platform to stand on (solid at its top)."""
    t = Pic()
    t.rect(0, 0, 15, 3, TIMBER[3]); t.hline(0, 15, 0, TIMBER[4]); t.hline(0, 15, 3, TIMBER[0])
    for x in (0, 6, 11):
        t.vline(x + 1, 1, 2, TIMBER[2])
    t.line(1, 4, 14, 15, TIMBER[2]); t.line(14, 4, 1, 15, TIMBER[1])
    t.vline(0, 4, 15, TIMBER[2]); t.vline(15, 4, 15, TIMBER[1])
    return t


def build():
    s = WarrenStyle()
    ts = Tileset(NAME, DESCRIPTION)
    build_shared(ts, s)
    ts.put(49, prop_post(), 0x00, 'timber prop')
    ts.put(50, prop_beam(), 0x41, 'timber beam')
    ts.put(51, prop_joint(), 0x00, 'prop braced to the beam above')
    ts.put(63, prop_beam(plate=True), 0x41, 'timber beam with an iron plate')
    ts.put(52, rails(), 0x41, 'gravel with rails')
    ts.put_pic(53, minecart(), 0x00, 'minecart with ore (2 x 1)')
    ts.put(55, post_lantern(), 0x00, 'prop with a lantern')
    ts.put(56, ore_crate(), 0x41, 'crate of ore')
    ts.put(57, shovel(), 0x00, 'shovel')
    ts.put(58, ore_crystal(), 0x00, 'ore crystals')
    ts.put(59, debris(), 0x00, 'rockfall debris')
    ts.put(60, cracked_ceiling(), 0x41, 'cracked rock overhead')
    ts.put(61, bandages(), 0x00, 'box of bandages')
    ts.put(62, scaffold(), 0x41, 'scaffold')
    for i, letter in enumerate('IHWODBSMA'):
        ts.put(64 + i, plaque(letter), 0x00, 'gallery board %s' % letter)
    ts.put_pic(112, tent(), 0x00, "the miners' tent (2 x 2)")
    ts.put_pic(114, cot(), 0x00, 'cot (2 x 1)')
    return ts


SCENE = """
1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
4   4   4   4   4   4   60  4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4
.   8   .   .   .   .   .   .   50  50  63  50  50  50  63  50  50  .   .   .   .   .   8   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .   .   .   51  .   .   .   51  .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .   .   .   49  .   .   .   49  .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .   .   .   49  .   .   .   49  .   .   .   .   .   .   62  62  62  .   .   .   .   .   .
.   .   .   .   .   .   .   .   .   .   49  .   .   .   55  .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
.   .   .   64  .   .   112 113 .   .   49  .   .   .   49  .   56  .   .   .   .   .   .   .   .   .   .   .   .   .
.   .   .   .   .   .   128 129 .   9   49  .   53  54  49  57  56  56  10  59  .   114 115 .   58  .   11  .   .   .
3   3   3   3   3   3   3   3   3   3   3   52  52  52  52  52  3   3   3   3   3   3   3   3   3   3   3   3   3   3
1   1   1   2   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   2   1   1   1   1   1   1   1   1   1
1   1   1   1   1   1   1   1   15  15  15  1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
"""
SHOT_STAGE = 38
PLAYER = (2, 8)
WALK = 160
