"""Orchard: the Crown's orchard, where the taken burrowers tend the marrow-fruit trees: rich
dark soil under lush grass, old terrace walls behind; trunks, boughs and leafy crowns with
their pale fruit, trellises of vines, fences, baskets and crates of fruit, wooden platforms,
flowers, an irrigation channel and the overseers' posts."""
import math

from core import T, Pic, h2, mix, ramp, tex_pic, stones, blocks, planks
from output import Tileset
from shared import Style, build_shared
import props as P

NAME = 'Orchard'
DESCRIPTION = "the Crown's orchard: rich soil, lush grass, fruit trees, trellises"

SOIL = ramp('1c120e', '34221a', '4a3224', '5e4230', '74543c', '8c6a4c')
BACK = ramp('161a16', '1c221c', '222a22', '283228')
GRASS = ramp('2c5c30', '4c9c48', '7cc060', 'b4e880')
LEAF = ramp('1a3a20', '2c5c30', '4c9c48', '7cc060')
BARK = ramp('2a1a10', '4a3020', '6a4630', '8a5e40')
FRUIT = ramp('b07c20', 'f0c040', 'ffe890', 'fffce0')
WOOD = ramp('2a1a18', '5a3a28', '8a5a3c', 'a87044', 'c08a50')
STONE = ramp('222a26', '3a463e', '4e5c52', '647468', '7c8c7e')
FLOWER = ramp('8c4cc8', 'c08cf0', 'f06a48', 'ffffff')
WATER = ramp('243c7c', '3c78c8', '8cc8f0', 'e0f0ff')
WHITE = (0xff, 0xff, 0xff)


class OrchardStyle(Style):
    def __init__(self):
        super().__init__(seed=1511)
        self.solid = stones(121, SOIL, n=7, squash=(1.0, 1.1), crack=SOIL[1], bevel=1.2,
                            speckle=0.08)
        self.back = blocks(122, BACK + [BACK[3]], BACK[0], [(0, 0, 9, 6), (9, 0, 7, 6),
                                                            (4, 6, 12, 5), (0, 6, 4, 5),
                                                            (0, 11, 7, 5), (7, 11, 9, 5)],
                           chip=0.04)
        self.planks = planks(123, WOOD, WOOD[0], widths=(4, 4, 4, 4))
        self.bricks = blocks(124, STONE, STONE[0], [(0, 0, 9, 6), (9, 0, 7, 6), (4, 6, 12, 5),
                                                    (0, 6, 4, 5), (0, 11, 7, 5), (7, 11, 9, 5)])
        self.edge_dark = SOIL[0]
        self.edge_light = SOIL[5]
        self.edge_shade = SOIL[1]
        self.top = [GRASS[0], GRASS[1], GRASS[2], GRASS[3]]
        self.top_depth = (3, 5)
        self.under = [SOIL[0], mix(SOIL[0], SOIL[1], 0.5)]
        self.water = WATER
        self.spike = [BARK[1], BARK[3], (0xb4, 0x94, 0x70), SOIL[0]]
        self.back_edge = [BACK[0], mix(BACK[3], STONE[3], 0.5)]
        self.block = [SOIL[0], SOIL[3], SOIL[5], SOIL[1]]
        self.door = [WOOD[1], WOOD[2], WOOD[4], (0x0c, 0x0a, 0x08), FRUIT[2]]

    def feature(self, t):
        # a root and a buried stone
        t.line(2, 4, 7, 7, BARK[2]); t.line(7, 7, 10, 6, BARK[2]); t.line(2, 5, 7, 8, BARK[1])
        t.ellipse(11, 11, 2, 1.5, STONE[3]); t.set(10, 10, STONE[4])

    def deco_hanging(self):
        # a bough's tip hanging with leaves and a fruit
        t = Pic()
        P.leaves(t, LEAF, 1, 0, 14, 7, 5)
        t.ellipse(9, 9, 1.5, 1.5, FRUIT[1]); t.set(8, 8, FRUIT[3]); t.set(9, 7, BARK[2])
        return t

    def deco_plant(self):
        # flowers
        t = Pic()
        for x, hgt, c in ((3, 6, 0), (6, 9, 2), (9, 5, 1), (12, 8, 0)):
            t.vline(x, 16 - hgt, 15, GRASS[1])
            t.set(x, 15 - hgt, FLOWER[c]); t.set(x - 1, 16 - hgt, FLOWER[c]); t.set(x + 1, 16 - hgt, FLOWER[c])
            t.set(x, 16 - hgt, FRUIT[2])
        t.set(5, 13, GRASS[2]); t.set(10, 12, GRASS[2])
        return t

    def deco_bones(self):
        # fallen fruit
        t = Pic()
        for cx, cy in ((4, 13.5), (8, 14), (11, 13.5)):
            t.ellipse(cx, cy, 1.6, 1.5, FRUIT[1]); t.set(int(cx) - 1, int(cy) - 1, FRUIT[3])
            t.set(int(cx), int(cy) + 1, FRUIT[0])
        return t

    def deco_glint(self):
        t = Pic()
        P.sparkle(t, 8, 7, WHITE, FRUIT[2])
        t.set(4, 11, FRUIT[3]); t.set(12, 4, FRUIT[2])
        return t


def trunk(part):
    """A fruit tree's trunk: 'mid', 'foot' (roots spread on the ground) or 'fork' (boughs)."""
    t = Pic()
    for y in range(T):
        for x in range(5, 11):
            c = BARK[3] if x == 5 else BARK[2] if x < 9 else BARK[1]
            if (y * 3 + x) % 7 == 0:
                c = BARK[1]
            t.set(x, y, c)
        t.set(4, y, BARK[0]); t.set(11, y, BARK[0])
    if part == 'foot':
        for k in range(5):
            t.hline(4 - k, 4, 11 + k, BARK[2]); t.hline(11, 11 + k, 11 + k, BARK[1])
        t.hline(0, 15, 15, BARK[0])
    if part == 'fork':
        for k in range(8):
            t.set(4 - k // 2 - 1, 7 - k, BARK[2]); t.set(4 - k // 2, 7 - k, BARK[3])
            t.set(11 + k // 2 + 1, 7 - k, BARK[1]); t.set(11 + k // 2, 7 - k, BARK[2])
    return t


def crown_of_leaves():
    """A tree's leafy crown (3 x 2) with its fruit; stands on a trunk's fork."""
    p = Pic(w=48, h=32)
    P.leaves(p, LEAF, 1, 3, 46, 30, 7, density=0.9)
    P.leaves(p, LEAF, 8, 0, 40, 20, 8, density=0.9)
    for cx, cy in ((12, 18), (22, 10), (33, 16), (40, 22), (27, 24), (17, 27)):
        p.ellipse(cx, cy, 1.8, 1.8, FRUIT[1]); p.set(cx - 1, cy - 1, FRUIT[3]); p.set(cx, cy + 1, FRUIT[0])
    return p


def trellis():
    t = Pic()
    for k in range(-16, 16, 6):
        t.line(k, 15, k + 15, 0, WOOD[3]); t.line(k + 15, 15, k, 0, WOOD[2])
    # vines climbing it
    for y in range(T):
        x = int(7 + 3 * math.sin(y / 2.5))
        t.set(x, y, LEAF[2]); t.set(x + 1, y, LEAF[1])
        if y % 4 == 1:
            t.set(x + 2, y, LEAF[3]); t.set(x - 1, y + 1, LEAF[2])
    t.set(10, 6, FRUIT[1]); t.set(4, 12, FRUIT[1])
    return t


def fence():
    t = Pic()
    for x in (2, 12):
        t.rect(x, 4, x + 1, 15, WOOD[3]); t.vline(x + 1, 4, 15, WOOD[1]); t.set(x, 3, WOOD[4])
    for y in (6, 11):
        t.hline(0, 15, y, WOOD[3]); t.hline(0, 15, y + 1, WOOD[1])
    return t


def basket():
    t = Pic()
    for y in range(8, 16):
        for x in range(2, 14):
            t.set(x, y, WOOD[3] if (x + y) % 3 else WOOD[2])
    t.hline(1, 14, 8, WOOD[4]); t.hline(2, 13, 15, WOOD[1])
    for cx in (4, 7, 10, 12):
        t.ellipse(cx, 7, 1.6, 1.6, FRUIT[1]); t.set(cx - 1, 6, FRUIT[3])
    t.ellipse(6, 5, 1.5, 1.5, FRUIT[2])
    return t


def fruit_crate():
    t = P.crate([WOOD[0], WOOD[1], WOOD[2], WOOD[3]], cross=False, y0=3)
    for cx in (3, 6, 9, 12):
        t.ellipse(cx, 2.5, 1.6, 1.6, FRUIT[1]); t.set(cx - 1, 1, FRUIT[3])
    return t


def platform():
    t = Pic()
    t.rect(0, 0, 15, 3, WOOD[3]); t.hline(0, 15, 0, WOOD[4]); t.hline(0, 15, 3, WOOD[0])
    t.vline(4, 1, 2, WOOD[2]); t.vline(11, 1, 2, WOOD[2])
    t.rect(1, 4, 2, 15, WOOD[2]); t.rect(13, 4, 14, 15, WOOD[2])
    t.line(2, 5, 13, 13, WOOD[1])
    return t


def channel():
    """An irrigation channel cut in the ground, water in it (water)."""
    t = Pic(WATER[1])
    for x in range(T):
        t.set(x, 0, GRASS[2]); t.set(x, 1, GRASS[1])
        t.set(x, 3, WATER[2] if x % 5 else WATER[3])
    return t


def overseer_post():
    t = Pic()
    t.rect(6, 4, 9, 15, STONE[3]); t.vline(6, 4, 15, STONE[4]); t.vline(9, 4, 15, STONE[1])
    t.rect(4, 1, 11, 4, STONE[2]); t.hline(4, 11, 1, STONE[4])
    P.crown_emblem((0x8c, 0x2c, 0x48), (0x5a, 0x1c, 0x30))(t, 7, 8)
    return t


def build():
    s = OrchardStyle()
    ts = Tileset(NAME, DESCRIPTION)
    build_shared(ts, s)
    ts.put(49, trunk('mid'), 0x00, 'trunk')
    ts.put(50, trunk('foot'), 0x00, 'trunk, its roots')
    ts.put(51, trunk('fork'), 0x00, 'trunk, its fork')
    ts.put(52, trellis(), 0x00, 'trellis with vines')
    ts.put(53, fence(), 0x00, 'fence')
    ts.put(54, basket(), 0x00, 'basket of fruit')
    ts.put(55, fruit_crate(), 0x41, 'crate of fruit')
    ts.put(56, platform(), 0x41, 'wooden platform')
    ts.put(57, channel(), 0x02, 'irrigation channel (water)')
    ts.put(58, overseer_post(), 0x00, "the overseers' post")
    ts.put_pic(112, crown_of_leaves(), 0x00, "a tree's crown with fruit (3 x 2)")
    return ts


SCENE = """
.   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
.   .   .   .   112 113 114 .   .   .   .   .   .   .   .   .   .   .   112 113 114 .   .   .   .   .   .   .   .   .
.   .   .   .   128 129 130 .   .   .   .   .   .   .   .   8   .   .   128 129 130 .   .   .   .   .   .   .   .   .
.   .   .   .   .   51  .   .   .   .   .   56  56  56  .   .   .   .   .   51  .   .   .   .   .   .   .   .   .   .
.   .   .   .   .   49  .   .   .   .   .   .   .   .   .   .   .   .   .   49  .   .   .   .   .   .   .   .   .   .
.   .   9   .   .   50  .   10  53  53  .   52  52  .   54  55  .   58  .   50  .   11  .   .   9   .   .   .   .   .
3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   57  57  3   3   3   3   3   3   3   3   3   3   3
1   1   1   2   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   2   1   1   1   1   1   1
1   1   1   1   1   1   1   1   1   1   1   15  15  15  15  1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
"""
SHOT_STAGE = 56
PLAYER = (2, 6)
WALK = 160
