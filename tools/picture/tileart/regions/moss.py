"""Moss: the Mosslands' damp caves, the Crown's resin works and the windy cave: teal cobbled
rock under thick moss, ferns and hanging moss, mushrooms, dripping water; the resin works'
amber vats, pipes and spouts, plank walkways and resin puddles."""
from core import T, Pic, h2, mix, ramp, tex_pic, stones, planks, blocks
from output import Tileset
from shared import Style, build_shared
import props as P

NAME = 'Moss'
DESCRIPTION = 'damp moss caves and the resin works: teal rock, thick moss, amber vats'

ROCK = ramp('16242a', '223a40', '2e4e52', '3e6462', '527c74', '6c968a')
BACK = ramp('101a1e', '142226', '18282c', '1e3034')
MOSS = ramp('2c5c30', '4c9c48', '7cc060', '9cdc70')
RESIN = ramp('5a2c10', '9a5418', 'd08420', 'f0b440', 'ffe890')
WOOD = ramp('2a1a18', '5a3a28', '8a5a3c', 'b07848')
STEEL = ramp('1c1420', '3a3c4c', '5c6474', '9ca4b4', 'd8dce4')
CAP = ramp('5a2c10', 'c83c30', 'f06a48', 'f8c0a0')
PALE = ramp('5e5040', 'b8a884', 'e0d4b0', 'f8f0d8')
WATER = ramp('1e4a5a', '2e7c88', '6cc0c0', 'd0f0e8')
WHITE = (0xff, 0xff, 0xff)


class MossStyle(Style):
    def __init__(self):
        super().__init__(seed=601)
        self.solid = stones(31, ROCK, n=6, squash=(1.0, 1.3))
        self.back = stones(32, BACK + [BACK[3]], n=4, squash=(1.0, 1.2), bevel=1.0, speckle=0.03)
        self.planks = planks(33, [WOOD[0], WOOD[1], WOOD[2], WOOD[3], mix(WOOD[3], RESIN[3], 0.3)],
                             WOOD[0], widths=(4, 4, 4, 4))
        self.bricks = blocks(34, ROCK, ROCK[0], [(0, 0, 8, 5), (8, 0, 8, 5), (4, 5, 8, 5),
                                                 (12, 5, 8, 5), (0, 10, 8, 6), (8, 10, 8, 6)])
        self.edge_dark = ROCK[0]
        self.edge_light = ROCK[5]
        self.edge_shade = ROCK[1]
        self.top = [MOSS[0], MOSS[1], MOSS[2], MOSS[3]]
        self.top_depth = (4, 6)
        self.under = [ROCK[0], mix(ROCK[0], ROCK[1], 0.5)]
        self.water = WATER
        self.spike = [PALE[0], PALE[1], PALE[3], ROCK[0]]
        self.back_edge = [BACK[0], mix(BACK[3], ROCK[3], 0.5)]
        self.block = [ROCK[0], ROCK[3], ROCK[5], ROCK[1]]
        self.door = [WOOD[1], WOOD[2], WOOD[3], (0x0a, 0x10, 0x12), RESIN[3]]

    def feature(self, t):
        # a patch of moss in a cleft
        for x, y in ((5, 6), (6, 6), (7, 7), (6, 7), (8, 7), (9, 8), (5, 7)):
            t.set(x, y, MOSS[1])
        t.set(6, 5, MOSS[3]); t.set(8, 6, MOSS[2])

    def deco_hanging(self):
        t = Pic()
        for x, n in ((2, 8), (4, 12), (5, 6), (8, 14), (9, 9), (12, 10), (13, 5)):
            for y in range(n):
                w = 1 if y < n // 3 else 0
                t.hline(x - w, x, y, MOSS[1] if y < n - 2 else MOSS[0])
                if y % 4 == 1:
                    t.set(x + 1, y, MOSS[2])
            t.set(x, 0, MOSS[3])
        return t

    def deco_plant(self):
        # a fern
        t = Pic()
        for side in (-1, 1):
            for k in range(4):
                x0, y0 = 8, 14 - k * 3
                for i in range(5 - k):
                    t.set(x0 + side * (i + 1), y0 - i // 2, MOSS[2] if i < 3 else MOSS[3])
        t.vline(8, 4, 15, MOSS[1]); t.set(8, 3, MOSS[3])
        return t

    def deco_bones(self):
        # mushrooms
        t = Pic()
        for cx, hgt, r in ((5, 6, 3), (11, 4, 2)):
            t.vline(cx, 15 - hgt + r, 15, PALE[2]); t.vline(cx + 1, 15 - hgt + r, 15, PALE[1])
            for y in range(15 - hgt, 15 - hgt + r):
                w = r - (15 - hgt + r - 1 - y) // 2 + 1
                t.hline(cx - w + 1, cx + w, y, CAP[1])
            t.set(cx - 1, 15 - hgt, CAP[2]); t.set(cx, 15 - hgt, CAP[3])
            t.set(cx + 1, 15 - hgt + 1, PALE[3])
        return t

    def deco_glint(self):
        # a drip
        t = Pic()
        t.set(8, 0, WATER[2]); t.set(8, 1, WATER[2]); t.set(8, 5, WATER[3]); t.set(8, 6, WATER[2])
        t.set(7, 6, WATER[1]); t.set(9, 6, WATER[1]); t.set(8, 7, WATER[1])
        P.sparkle(t, 4, 11, WHITE, WATER[2])
        return t


def vat():
    """A resin vat, two tiles wide and two high: a banded wooden tub brimming with amber."""
    p = Pic(w=32, h=32)
    for y in range(4, 32):
        for x in range(1, 31):
            rel = (x - 1) / 30
            c = WOOD[3] if rel < 0.15 else WOOD[2] if rel < 0.75 else WOOD[1]
            if (x - 1) % 5 == 4:
                c = WOOD[1]
            p.set(x, y, c)
        p.set(0, y, WOOD[0]); p.set(31, y, WOOD[0])
    for y in (8, 20, 29):
        p.hline(0, 31, y, STEEL[2]); p.hline(0, 31, y + 1, STEEL[1]); p.set(3, y, STEEL[4])
    p.rect(0, 2, 31, 4, WOOD[3]); p.hline(0, 31, 2, mix(WOOD[3], RESIN[4], 0.4))
    # resin brimming and running over
    p.hline(2, 29, 1, RESIN[3]); p.hline(4, 27, 0, RESIN[4]); p.rect(2, 2, 29, 3, RESIN[2])
    for x0, n in ((6, 9), (22, 14)):
        for y in range(3, 3 + n):
            p.set(x0, y, RESIN[2]); p.set(x0 + 1, y, RESIN[1])
        p.set(x0, 3 + n, RESIN[3])
    p.hline(0, 31, 31, WOOD[0])
    return p


def resin_pipe():
    R = [RESIN[0], RESIN[1], RESIN[2], RESIN[3], RESIN[4]]
    B = [STEEL[0], STEEL[1], STEEL[2], STEEL[3]]
    return {'h': P.pipe_h([STEEL[0], STEEL[1], STEEL[2], STEEL[3], STEEL[4]], y0=5, thick=6,
                          band=[RESIN[0], RESIN[1], RESIN[2], RESIN[3]], bands=(3, 11)),
            'v': P.pipe_v([STEEL[0], STEEL[1], STEEL[2], STEEL[3], STEEL[4]], x0=5, thick=6,
                          band=[RESIN[0], RESIN[1], RESIN[2], RESIN[3]], bands=(3, 11)),
            'dr': P.pipe_elbow([STEEL[0], STEEL[1], STEEL[2], STEEL[3], STEEL[4]], 'dr', 5, 6),
            'dl': P.pipe_elbow([STEEL[0], STEEL[1], STEEL[2], STEEL[3], STEEL[4]], 'dl', 5, 6)}


def spout():
    t = resin_pipe()['h'].copy()
    t.mask(lambda x, y: x < 10)
    t.rect(9, 4, 11, 11, STEEL[3]); t.vline(11, 4, 11, STEEL[1])
    for y in range(12, 16):
        t.set(10, y, RESIN[2]); t.set(9, y, RESIN[3])
    return t


def walkway():
    """A plank walkway on posts, to stand on (solid)."""
    t = Pic()
    t.rect(0, 0, 15, 3, WOOD[2]); t.hline(0, 15, 0, WOOD[3]); t.hline(0, 15, 3, WOOD[0])
    for x in (0, 5, 10):
        t.set(x, 1, WOOD[1]); t.set(x + 2, 2, WOOD[1])
    t.rect(2, 4, 3, 15, WOOD[2]); t.vline(3, 4, 15, WOOD[1])
    t.rect(12, 4, 13, 15, WOOD[2]); t.vline(13, 4, 15, WOOD[1])
    t.line(3, 12, 12, 5, WOOD[1])
    return t


def puddle():
    t = Pic()
    t.hline(2, 13, 14, RESIN[2]); t.hline(1, 14, 15, RESIN[1]); t.hline(4, 9, 14, RESIN[3])
    t.set(6, 13, RESIN[4]); t.set(11, 13, RESIN[2])
    return t


def resin_rock():
    """Rock seeping resin (solid)."""
    t = tex_pic(MossStyle().solid)
    for x0, y0, n in ((4, 2, 7), (10, 6, 6)):
        for k in range(n):
            t.set(x0 + (k > 3), y0 + k, RESIN[2]); t.set(x0 + 1 + (k > 3), y0 + k, RESIN[1])
        t.set(x0, y0, RESIN[4])
        t.set(x0 + 1, y0 + n, RESIN[3])
    return t


def glow_moss():
    t = Pic()
    for x in range(1, 15):
        hgt = 2 + int(h2(x, 3, 4) * 3)
        for y in range(16 - hgt, 16):
            t.set(x, y, MOSS[1] if (x + y) % 3 else MOSS[2])
        t.set(x, 16 - hgt, MOSS[3])
    for x, y in ((3, 10), (7, 8), (12, 9)):
        P.sparkle(t, x, y, (0xe0, 0xff, 0xb0), MOSS[3])
    return t


def tinker_sign():
    t = Pic()
    t.rect(2, 2, 13, 9, WOOD[2]); t.hline(2, 13, 2, WOOD[3]); t.hline(2, 13, 9, WOOD[0])
    t.vline(7, 10, 15, WOOD[1]); t.vline(8, 10, 15, WOOD[0])
    # a cog painted on it
    t.ellipse(7.5, 5.5, 2.5, 2.5, RESIN[3]); t.ellipse(7.5, 5.5, 1, 1, WOOD[2])
    for x, y in ((7, 2), (8, 2), (4, 5), (11, 5), (7, 9), (8, 9)):
        t.set(x, y, RESIN[3])
    return t


def roots():
    t = Pic()
    for x0, sway in ((3, 1), (8, -1), (12, 1)):
        x = x0
        for y in range(16):
            if y % 5 == 4:
                x += sway
            t.set(x, y, WOOD[2]); t.set(x + 1, y, WOOD[1])
    return t


def build():
    s = MossStyle()
    ts = Tileset(NAME, DESCRIPTION)
    build_shared(ts, s)
    rp = resin_pipe()
    ts.put_pic(49, vat(), 0x00, 'resin vat (2 x 2)')
    ts.put(51, rp['h'], 0x00, 'resin pipe across')
    ts.put(52, rp['v'], 0x00, 'resin pipe down')
    ts.put(53, rp['dr'], 0x00, 'resin pipe bend, down and right')
    ts.put(54, rp['dl'], 0x00, 'resin pipe bend, down and left')
    ts.put(55, spout(), 0x00, 'spout pouring resin')
    ts.put(56, walkway(), 0x41, 'plank walkway on posts')
    ts.put(57, puddle(), 0x00, 'resin puddle')
    ts.put(58, resin_rock(), 0x41, 'rock seeping resin')
    ts.put(59, glow_moss(), 0x00, 'glowing moss')
    ts.put(60, tinker_sign(), 0x00, "the tinker's sign")
    ts.put(61, roots(), 0x00, 'roots')
    return ts


SCENE = """
1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
4   4   4   88  1   1   89  4   4   4   4   4   4   4   4   4   4   4   88  1   1   1   89  4   4   4   4   4   4   4
.   8   .   80  1   1   81  .   61  .   8   .   .   .   .   .   61  .   80  1   1   1   81  8   .   .   .   11  8   .
.   .   .   84  4   4   85  .   .   .   .   .   .   .   .   .   .   .   84  4   4   4   85  .   .   .   .   .   .   .
.   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .   53  51  51  51  51  55  .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .   52  .   .   .   .   .   .   .   60  .   .   .   94  93  93  95  .   .   .   .   .   .
.   .   .   .   .   .   9   .   52  .   .   .   .   57  .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .   49  50  .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   10  .   .   .   .
.   .   59  .   .   .   .   .   65  66  .   .   56  56  56  56  .   .   .   .   .   .   .   .   19  18  .   .   .   .
3   3   3   3   3   3   3   3   3   3   3   3   1   1   1   1   3   3   3   3   3   3   3   3   1   1   18  32  32  32
1   1   1   2   1   1   58  1   1   1   1   1   1   1   1   1   1   1   2   1   1   1   1   1   1   1   1   24  33  33
1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   25  38
1   1   1   1   1   1   1   1   1   2   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   35
1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
"""
SHOT_STAGE = 6
PLAYER = (2, 9)
WALK = 160
