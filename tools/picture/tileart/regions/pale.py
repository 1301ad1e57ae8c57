"""Pale: the Isle's Underside, climbed through the storm at the end of the secret path: pale
bleached stone of the island's keel in the fog, white roots hanging from it, pale crystals,
the keel's old iron ribs and the storm's rain and lightning-lit edges."""
import math

from core import T, Pic, h2, mix, ramp, tex_pic, stones, blocks, planks
from output import Tileset
from shared import Style, build_shared
import props as P

NAME = 'Pale'
DESCRIPTION = "the Isle's underside in the storm: pale stone, white roots, crystals"

STONE = ramp('3a3a4c', '5e6074', '7e8296', 'a0a4b6', 'c0c4d2', 'e0e2ec')
BACK = ramp('242634', '2a2c3a', '303242', '363848')
ROOT = ramp('8a8478', 'b8b0a0', 'dcd4c4', 'f4f0e8')
MOSS = ramp('4a5c5c', '6c8480', '94aca4', 'c4d8cc')
CRYST = ramp('3a3a6c', '7c8cd8', 'b4c4f4', 'f0f4ff')
IRON = ramp('141420', '2a2a38', '40424e', '5c6070', '7c8294', 'a0a8b8')
RAIN = ramp('8c9cbc', 'c8d4ec')
WHITE = (0xff, 0xff, 0xff)


class PaleStyle(Style):
    def __init__(self):
        super().__init__(seed=2039)
        self.solid = stones(176, STONE, n=4, squash=(1.1, 1.1), bevel=1.6)
        self.back = stones(172, BACK + [BACK[3]], n=4, bevel=1.0, speckle=0.02)
        self.planks = planks(173, [IRON[0], IRON[1], IRON[2], IRON[3], IRON[4]], IRON[0],
                             widths=(4, 4, 4, 4), grain=0.05)
        self.bricks = blocks(174, STONE, STONE[0], [(0, 0, 8, 5), (8, 0, 8, 5), (4, 5, 8, 5),
                                                    (12, 5, 8, 5), (0, 10, 8, 6), (8, 10, 8, 6)])
        self.edge_dark = STONE[0]
        self.edge_light = STONE[5]
        self.edge_shade = STONE[1]
        self.top = [MOSS[0], MOSS[1], MOSS[2], MOSS[3]]
        self.top_depth = (2, 4)
        self.under = [STONE[0], mix(STONE[0], STONE[1], 0.5)]
        self.water = ramp('2c3c5c', '4c6c9c', '9cb8dc', 'e8f0ff')
        self.spike = [CRYST[0], CRYST[1], CRYST[3], STONE[0]]
        self.back_edge = [BACK[0], mix(BACK[3], STONE[3], 0.4)]
        self.block = [STONE[0], STONE[3], STONE[5], STONE[1]]
        self.door = [IRON[1], IRON[3], IRON[5], (0x10, 0x10, 0x1a), CRYST[3]]

    def deco_hanging(self):
        t = Pic()
        for x0, n in ((2, 11), (6, 15), (9, 7), (13, 12)):
            x = x0
            for y in range(n):
                if y % 4 == 3:
                    x += 1 if (x0 + y) % 2 else -1
                t.set(x, y, ROOT[2] if y < n - 3 else ROOT[1]); t.set(x + 1, y, ROOT[1] if y < n - 3 else ROOT[0])
        return t

    def deco_plant(self):
        t = Pic()
        for x, hgt in ((3, 4), (5, 6), (8, 3), (10, 5), (12, 4)):
            t.vline(x, 16 - hgt, 15, MOSS[2]); t.set(x, 16 - hgt, MOSS[3])
        return t

    def deco_bones(self):
        t = Pic()
        t.ellipse(5, 13, 3, 2, STONE[3]); t.set(4, 12, STONE[5]); t.ellipse(11, 14, 2, 1.5, STONE[2])
        t.hline(1, 14, 15, STONE[1])
        return t

    def deco_glint(self):
        t = Pic()
        P.sparkle(t, 8, 7, WHITE, CRYST[2])
        t.set(4, 11, CRYST[3]); t.set(12, 4, WHITE)
        return t


def crystals(hanging=False):
    t = Pic()
    t.over(P.crystal([STONE[0], CRYST[1], CRYST[2], CRYST[3]], cx=5, hgt=8, w=2, lean=-1))
    t.over(P.crystal([STONE[0], CRYST[1], CRYST[2], CRYST[3]], cx=10, hgt=12, w=3, lean=1))
    P.sparkle(t, 10, 5, WHITE, CRYST[3])
    return t.flip() if hanging else t


def iron_rib(part):
    """The keel's old iron ribs: 'v' down, 'h' across, 'x' where they cross."""
    t = Pic()
    if part in ('v', 'x'):
        t.rect(5, 0, 10, 15, IRON[3]); t.vline(5, 0, 15, IRON[5]); t.vline(10, 0, 15, IRON[1])
        for y in (3, 11):
            t.set(7, y, IRON[5]); t.set(8, y + 1, IRON[1])
    if part in ('h', 'x'):
        t.rect(0, 5, 15, 10, IRON[3]); t.hline(0, 15, 5, IRON[5]); t.hline(0, 15, 10, IRON[1])
        for x in (3, 11):
            t.set(x, 7, IRON[5]); t.set(x + 1, 8, IRON[1])
    if part == 'x':
        t.rect(4, 4, 11, 11, IRON[4]); t.rect(5, 5, 10, 10, IRON[2]); t.set(7, 7, IRON[5])
    return t


def rain():
    t = Pic()
    for k in range(6):
        x = int(h2(k, 1, 5) * 16)
        y = int(h2(k, 2, 5) * 12)
        t.set(x, y, RAIN[1]); t.set((x + 1) % 16, y + 1, RAIN[0]); t.set((x + 2) % 16, y + 2, RAIN[0])
    return t


def storm_edge():
    """Pale stone lit along its top by the lightning (solid)."""
    from shared import edged
    t = edged(PaleStyle(), top=True)
    for x in range(T):
        t.set(x, 0, WHITE if h2(x, 1, 9) < 0.5 else CRYST[3])
    return t


def build():
    s = PaleStyle()
    ts = Tileset(NAME, DESCRIPTION)
    build_shared(ts, s)
    ts.put(49, crystals(), 0x00, 'pale crystals')
    ts.put(50, crystals(True), 0x00, 'pale crystals, hanging')
    ts.put(51, iron_rib('v'), 0x00, 'iron rib, down')
    ts.put(52, iron_rib('h'), 0x41, 'iron rib, across (to stand on)')
    ts.put(53, iron_rib('x'), 0x41, 'iron ribs crossing')
    ts.put(54, rain(), 0x00, 'rain')
    ts.put(55, storm_edge(), 0x41, 'stone lit by the lightning')
    return ts


SCENE = """
1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
4   4   4   4   4   4   4   4   4   4   4   53  4   4   4   4   4   4   4   4   4   4   53  4   4   4   4   4   4   4
.   8   .   50  .   .   .   8   .   .   .   51  .   .   8   .   .   50  .   .   .   .   51  .   .   .   8   .   .   .
.   .   .   .   .   .   .   .   .   .   .   51  .   .   .   .   .   .   .   .   .   .   51  .   .   .   .   .   .   .
.   .   .   .   54  .   .   .   .   54  .   51  .   .   .   .   54  .   .   .   .   .   51  .   .   54  .   .   .   .
.   .   .   .   .   .   .   .   .   .   .   53  52  52  52  52  53  .   .   .   .   .   51  .   .   .   .   .   .   .
.   .   .   .   .   .   .   .   .   .   .   51  .   .   .   .   .   .   .   94  93  95  51  .   .   .   .   .   .   .
.   .   9   .   .   49  .   .   10  .   .   51  .   .   .   .   .   .   .   .   .   .   51  .   .   .   49  .   .   .
3   3   3   3   3   3   3   3   3   3   3   3   3   3   55  55  55  3   3   3   3   3   3   3   3   3   3   3   3   3
1   1   1   2   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   2   1   1   1   1   1   1   1   1
"""
SHOT_STAGE = 97
PLAYER = (2, 7)
WALK = 160
