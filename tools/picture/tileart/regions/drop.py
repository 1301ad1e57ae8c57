"""Drop: the sky Halden falls through (the Fall, and the sky scene of the ending): chunks of
the Crown's rock lit warm from the side, grass on their tops and roots and stones hanging
under them; broken pieces of the city's masonry with its gold trim, torn chains, clouds to
drift past and streaks of the wind."""
import math

from core import T, Pic, h2, mix, ramp, tex_pic, stones, blocks, planks
from output import Tileset
from shared import Style, build_shared
import props as P

NAME = 'Drop'
DESCRIPTION = 'the sky Halden falls through: floating rock, broken masonry, clouds'

ROCK = ramp('2a1e2a', '46323e', '62464e', '7e5c60', '9c7470', 'bc9480')
BACK = ramp('1e1624', '261c2c', '2e2234', '36283c')
GRASS = ramp('2c5c30', '4c9c48', '7cc060', 'b4e880')
MASON = ramp('3a3448', '6e6680', '9a92aa', 'c4bcd0', 'e4e0ec')
GOLD = ramp('b07c20', 'f0c040', 'ffe890')
IRON = ramp('141420', '2a2a38', '40424e', '5c6070', '7c8294', 'a0a8b8')
CLOUD = ramp('8c9cbc', 'b8c4dc', 'dce4f0', 'ffffff')
ROOT = ramp('3a2418', '5a3a28', '8a5a3c')
WHITE = (0xff, 0xff, 0xff)


class DropStyle(Style):
    def __init__(self):
        super().__init__(seed=1721)
        self.solid = stones(141, ROCK, n=5, squash=(1.0, 1.35), bevel=1.7)
        self.back = stones(142, BACK + [BACK[3]], n=4, bevel=1.0, speckle=0.02)
        self.planks = planks(143, [ROOT[0], ROOT[1], ROOT[2], (0xa8, 0x70, 0x44), (0xc0, 0x8a, 0x50)],
                             ROOT[0], widths=(4, 4, 4, 4))
        self.bricks = blocks(144, MASON, MASON[0], [(0, 0, 8, 4), (8, 0, 8, 4), (4, 4, 8, 4),
                                                    (12, 4, 8, 4), (0, 8, 8, 4), (8, 8, 8, 4),
                                                    (4, 12, 8, 4), (12, 12, 8, 4)])
        self.edge_dark = ROCK[0]
        self.edge_light = ROCK[5]
        self.edge_shade = ROCK[1]
        self.top = [GRASS[0], GRASS[1], GRASS[2], GRASS[3]]
        self.top_depth = (3, 5)
        self.under = [ROCK[0], mix(ROCK[0], ROCK[1], 0.5)]
        self.water = ramp('243c7c', '3c78c8', '8cc8f0', 'e0f0ff')
        self.spike = [MASON[1], MASON[3], MASON[4], ROCK[0]]
        self.back_edge = [BACK[0], mix(BACK[3], ROCK[3], 0.5)]
        self.block = [MASON[0], MASON[2], MASON[4], MASON[1]]
        self.door = [MASON[1], MASON[2], MASON[4], (0x10, 0x0c, 0x18), GOLD[2]]

    def feature(self, t):
        for x, y in ((4, 5), (5, 5), (6, 6), (9, 9), (10, 10), (11, 10)):
            t.set(x, y, ROCK[0])
        t.set(5, 4, ROCK[5])

    def deco_hanging(self):
        t = Pic()
        for x0, n in ((3, 9), (7, 13), (11, 7)):
            x = x0
            for y in range(n):
                if y % 4 == 3:
                    x += 1 if (x0 + y) % 2 else -1
                t.set(x, y, ROOT[2] if y < n - 2 else ROOT[1])
        t.ellipse(7, 13, 1.5, 1.5, ROCK[3]); t.set(6, 12, ROCK[5])
        return t

    def deco_plant(self):
        t = Pic()
        for x, hgt in ((3, 4), (4, 6), (6, 3), (9, 7), (10, 4), (12, 5)):
            t.vline(x, 16 - hgt, 15, GRASS[1]); t.set(x, 16 - hgt, GRASS[3])
        return t

    def deco_bones(self):
        # a fallen piece of masonry with its gold trim
        t = Pic()
        t.rect(3, 10, 12, 15, MASON[2]); t.hline(3, 12, 10, MASON[4]); t.vline(12, 11, 15, MASON[0])
        t.hline(3, 12, 12, GOLD[1]); t.set(2, 15, MASON[1]); t.set(14, 15, MASON[2])
        return t

    def deco_glint(self):
        t = Pic()
        P.sparkle(t, 8, 7, WHITE, GOLD[2])
        t.set(4, 11, WHITE); t.set(12, 4, GOLD[2])
        return t


def underside(kind):
    """The underside of a floating chunk tapering to a point: 'left', 'mid', 'right' in the
    row below a chunk, and 'tip' below the middle (all solid, rock to the edge)."""
    s = DropStyle()
    t = tex_pic(s.solid)
    for x in range(T):
        if kind == 'mid':
            b = 15 - int(3 * h2(x, 5, 3))
        elif kind == 'left':
            b = int(4 + x * 0.7 + 2 * h2(x, 6, 3))
        elif kind == 'right':
            b = int(4 + (15 - x) * 0.7 + 2 * h2(x, 7, 3))
        else:
            b = int(15 - abs(x - 7.5) * 1.8)
        for y in range(b + 1, T):
            t.clear(x, y)
        if 0 <= b < T:
            t.set(x, b, ROCK[0])
            if b > 0:
                t.set(x, b - 1, ROCK[1])
    return t


def cloud():
    """A cloud to drift past (3 x 2), drawn behind."""
    p = Pic(w=48, h=32)
    for cx, cy, r in ((12, 20, 8), (24, 14, 11), (36, 19, 8), (20, 22, 8), (30, 23, 8)):
        for y in range(32):
            for x in range(48):
                d = math.hypot(x - cx, (y - cy) * 1.2)
                if d < r:
                    lvl = 3 if (x - cx) + (y - cy) < -r * 0.4 else 2 if d < r * 0.8 else 1
                    if p.get(x, y) is None or lvl > CLOUD.index(p.get(x, y)):
                        p.set(x, y, CLOUD[lvl])
    for x in range(6, 44):
        for y in range(26, 32):
            if p.get(x, y) is not None and y > 27:
                p.set(x, y, CLOUD[0])
    return p


def small_cloud():
    t = Pic()
    for cx, cy, r in ((5, 9, 4), (9, 7, 5), (12, 10, 3)):
        for y in range(T):
            for x in range(T):
                if math.hypot(x - cx, (y - cy) * 1.3) < r:
                    t.set(x, y, CLOUD[3] if y < cy - 1 else CLOUD[2])
    for x in range(2, 15):
        if t.get(x, 12) is not None:
            t.set(x, 12, CLOUD[1])
    return t


def wind():
    t = Pic()
    for y0, x0, n in ((3, 1, 9), (8, 5, 10), (12, 0, 6)):
        for i in range(n):
            t.set(x0 + i, y0 + (1 if i > n - 3 else 0), CLOUD[3] if i < n // 2 else CLOUD[2])
    return t


def masonry_chunk(trim):
    s = DropStyle()
    t = tex_pic(s.bricks)
    if trim:
        t.hline(0, 15, 0, MASON[4]); t.rect(0, 1, 15, 3, GOLD[1]); t.hline(0, 15, 1, GOLD[2])
        t.hline(0, 15, 4, GOLD[0])
    return t


def torn_chain():
    t = P.chain_v([IRON[1], IRON[3], IRON[5]], cx=8)
    t.mask(lambda x, y: y < 12)
    t.set(7, 12, IRON[5]); t.set(9, 13, IRON[3]); t.set(8, 14, IRON[5])
    return t


def build():
    s = DropStyle()
    ts = Tileset(NAME, DESCRIPTION)
    build_shared(ts, s)
    ts.put(49, underside('left'), 0x41, 'underside, left')
    ts.put(50, underside('mid'), 0x41, 'underside')
    ts.put(51, underside('right'), 0x41, 'underside, right')
    ts.put(52, underside('tip'), 0x41, 'underside, its point')
    ts.put(53, masonry_chunk(True), 0x41, "the city's masonry with its gold trim")
    ts.put(54, masonry_chunk(False), 0x41, "the city's masonry")
    ts.put(55, P.chain_v([IRON[1], IRON[3], IRON[5]]), 0x00, 'chain')
    ts.put(56, torn_chain(), 0x00, 'torn chain')
    ts.put(57, small_cloud(), 0x00, 'small cloud')
    ts.put(58, wind(), 0x00, 'wind')
    ts.put_pic(112, cloud(), 0x00, 'cloud (3 x 2)')
    return ts


SCENE = """
.   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .   .   .   112 113 114 .   .   .   .   .   .   .   .   .   57  .   .   .   .   .   .   .
.   .   .   .   58  .   .   .   .   .   128 129 130 .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   53  53  53  .   .   .   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   54  54  54  .   .   .   .   .   58  .   .   .   .
.   .   9   .   .   .   .   .   .   .   .   .   .   .   .   .   .   49  50  51  .   .   .   .   .   .   .   .   .   .
82  3   3   3   3   3   83  .   .   .   .   .   .   82  3   83  .   .   52  .   .   .   82  3   3   3   3   3   3   3
49  1   2   1   1   1   51  .   .   .   .   .   .   49  50  51  .   .   .   .   .   .   49  1   1   1   1   2   1   1
.   49  50  50  50  51  .   .   .   .   .   .   .   .   52  .   .   .   .   .   .   .   .   49  50  50  1   1   1   1
.   .   50  52  50  .   .   .   .   .   .   .   .   .   8   .   .   .   .   .   .   .   .   .   52  49  50  50  50  50
.   .   8   .   8   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   50  52  50  51
"""
SHOT_STAGE = 71
PLAYER = (2, 6)
WALK = 60
