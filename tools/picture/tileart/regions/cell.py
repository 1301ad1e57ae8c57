"""Cell: the Orchard's cell blocks, the freed burrowers' hideaway and rest area, and the Final
Hollow far below where the marrow rises from its source: dark basalt shared by both, cold
masonry for the cells (with its own top, underside and sides) and their dark walls behind;
bars, bunks, buckets, chains and slot windows; blankets, candles, a table and benches for the
freed; rock split by glowing embers, the source's crystals and flames for the Hollow."""
import math

from core import T, Pic, h2, mix, ramp, tex_pic, stones, blocks, planks
from output import Tileset
from shared import Style, build_shared, draw_top, draw_under, draw_side
import props as P

NAME = 'Cell'
DESCRIPTION = 'the cell blocks and the Final Hollow: basalt, cold masonry, bars, embers'

BASALT = ramp('141218', '221e28', '302a36', '3e3746', '4e4658', '62586c')
MASON = ramp('1e2224', '343a3c', '485052', '5c6466', '727a7a', '8a9290')
BACK = ramp('121416', '171a1c', '1c2022', '222628')
EMBER = ramp('5a1410', 'a02c14', 'e85c20', 'f8a040', 'ffe890')
CRYST = ramp('3a1410', 'c83c30', 'f8a040', 'fff4c0')
STEEL = ramp('1c1420', '3a3c4c', '5c6474', '9ca4b4', 'd8dce4')
WOOD = ramp('2a1a18', '5a3a28', '8a5a3c', 'a87044', 'c08a50')
CLOTH = ramp('1e5a64', '2e8c8c', '5cc4b4')
BONE = ramp('5e5040', '8a7a5c', 'b8a884', 'e0d4b0', 'f8f0d8')
FIRE = ramp('c83c30', 'e85c20', 'f8a040', 'ffe890')
WHITE = (0xff, 0xff, 0xff)

MASON_BLOCKS = [(0, 0, 8, 5), (8, 0, 8, 5), (4, 5, 8, 5), (12, 5, 8, 5), (0, 10, 8, 6),
                (8, 10, 8, 6)]


class CellStyle(Style):
    def __init__(self):
        super().__init__(seed=1613)
        self.solid = stones(131, BASALT, n=5, squash=(1.1, 1.2), bevel=1.5)
        self.back = blocks(132, BACK + [BACK[3]], BACK[0], MASON_BLOCKS, chip=0.03)
        self.planks = planks(133, WOOD, WOOD[0], widths=(4, 4, 4, 4))
        self.bricks = blocks(134, MASON, MASON[0], MASON_BLOCKS, chip=0.05)
        self.edge_dark = BASALT[0]
        self.edge_light = BASALT[5]
        self.edge_shade = BASALT[1]
        self.top = [BASALT[2], BASALT[4], BASALT[5], mix(BASALT[5], WHITE, 0.25)]
        self.top_depth = (2, 3)
        self.under = [BASALT[0], mix(BASALT[0], BASALT[1], 0.5)]
        self.water = ramp('1c2c44', '2c4c70', '6c8cb0', 'd0e0f0')
        self.spike = [STEEL[1], STEEL[3], STEEL[4], BASALT[0]]
        self.back_edge = [MASON[0], MASON[2], MASON[4]]
        self.back_edge_organic = False
        self.block = [MASON[0], MASON[3], MASON[5], MASON[1]]
        self.door = [STEEL[1], STEEL[2], STEEL[3], (0x08, 0x0a, 0x0a), FIRE[3]]

    def feature(self, t):
        # an ember crack
        pts = [(3, 3), (6, 5), (7, 8), (10, 9), (12, 12)]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            t.line(x0, y0, x1, y1, EMBER[1])
        t.set(7, 8, EMBER[3]); t.set(6, 5, EMBER[2])

    def deco_hanging(self):
        t = P.chain_v([STEEL[1], STEEL[2], STEEL[3]], cx=5)
        t.over(P.chain_v([STEEL[1], STEEL[2], STEEL[3]], cx=11, phase=3).mask(lambda x, y: y < 9))
        t.rect(9, 9, 13, 10, STEEL[3])
        return t

    def deco_plant(self):
        # a candle
        t = Pic()
        t.rect(6, 10, 9, 15, BONE[3]); t.vline(9, 10, 15, BONE[1])
        t.set(7, 8, FIRE[3]); t.set(7, 9, FIRE[2]); t.set(8, 9, FIRE[1]); t.set(7, 7, FIRE[2])
        t.hline(4, 11, 15, BONE[1])
        return t

    def deco_glint(self):
        t = Pic()
        P.sparkle(t, 8, 7, WHITE, EMBER[3])
        t.set(4, 11, EMBER[4]); t.set(12, 4, EMBER[3])
        return t


def mason(top=False, bottom=False, left=False, right=False):
    """The cells' masonry with exposed sides."""
    s = CellStyle()
    t = tex_pic(s.bricks)
    if top:
        for x in range(T):
            t.set(x, 0, MASON[5]); t.set(x, 1, MASON[4]); t.set(x, 2, MASON[1])
    if bottom:
        for x in range(T):
            t.set(x, 15, MASON[0]); t.set(x, 14, MASON[1])
    if left:
        for y in range(T):
            t.set(0, y, MASON[0]); t.set(1, y, MASON[5] if not (top and y < 3) else t.get(1, y))
    if right:
        for y in range(T):
            t.set(15, y, MASON[0]); t.set(14, y, MASON[1])
    return t


def ember_rock(kind):
    """Basalt split by glowing embers (solid): plain, with a top, with the underside."""
    s = CellStyle()
    t = tex_pic(s.solid)
    rnd = [(h2(k, 1, 7), h2(k, 2, 7)) for k in range(3)]
    for k, (a, b) in enumerate(rnd):
        x = 2 + int(a * 10)
        y = 2 + int(b * 10)
        for i in range(6):
            t.set(x + i // 2, y + i, EMBER[1 + (i % 3 == 1)])
        t.set(x + 1, y + 2, EMBER[3])
    # the cracks between stones glow faintly
    for y in range(T):
        for x in range(T):
            if t.get(x, y) == BASALT[0] and h2(x, y, 9) < 0.35:
                t.set(x, y, EMBER[0])
    if kind == 'top':
        for x in range(T):
            d = 2 + int(h2(x, 0, 4) * 2)
            for k in range(d):
                t.set(x, k, EMBER[4] if k == 0 else EMBER[3] if k == 1 else EMBER[2])
    if kind == 'under':
        for x in range(T):
            t.set(x, 15, BASALT[0]); t.set(x, 14, EMBER[0])
    return t


def ember_back():
    t = tex_pic(stones(135, [BACK[0], BACK[1], BACK[2], BACK[3], mix(BACK[3], BASALT[2], 0.5)],
                       n=4, bevel=1.0, speckle=0.02))
    for y in range(T):
        for x in range(T):
            if t.get(x, y) == BACK[0] and h2(x, y, 19) < 0.5:
                t.set(x, y, mix(EMBER[0], BACK[0], 0.4))
    return t


def source_crystal():
    t = Pic()
    t.over(P.crystal([BASALT[0], CRYST[1], CRYST[2], CRYST[3]], cx=5, hgt=9, w=2, lean=-2))
    t.over(P.crystal([BASALT[0], CRYST[1], CRYST[2], CRYST[3]], cx=9, hgt=13, w=3))
    t.over(P.crystal([BASALT[0], CRYST[1], CRYST[2], CRYST[3]], cx=13, hgt=6, w=2, lean=2))
    P.sparkle(t, 9, 4, WHITE, CRYST[3])
    return t


def flames():
    t = Pic()
    for x in range(1, 15):
        hgt = 4 + int(h2(x, 3, 5) * 6) + (3 if 5 <= x <= 10 else 0)
        for k in range(hgt):
            t.set(x, 15 - k, FIRE[3] if k < hgt // 3 and 4 <= x <= 11 else FIRE[2] if k < 2 * hgt // 3
                  else FIRE[1] if k < hgt - 1 else FIRE[0])
    return t


def on_back(t, w=16, h=16):
    return tex_pic(CellStyle().back, w, h).over(t)


def bars(top=False, bottom=False):
    t = Pic()
    for x in range(1, 16, 4):
        t.vline(x, 0, 15, STEEL[3]); t.vline(x + 1, 0, 15, STEEL[1])
    if top:
        t.rect(0, 0, 15, 2, STEEL[2]); t.hline(0, 15, 0, STEEL[4])
    if bottom:
        t.rect(0, 13, 15, 15, STEEL[2]); t.hline(0, 15, 13, STEEL[4])
    return t


def bunk():
    p = on_back(Pic(w=32, h=16), 32, 16)
    p.rect(1, 9, 30, 10, WOOD[3]); p.hline(1, 30, 11, WOOD[1])
    for x in (2, 28):
        p.rect(x, 12, x + 1, 15, WOOD[2])
    p.over(P.chain_v([STEEL[1], STEEL[2], STEEL[3]], cx=3).mask(lambda x, y: y < 9))
    p.over(P.chain_v([STEEL[1], STEEL[2], STEEL[3]], cx=28).mask(lambda x, y: y < 9))
    p.rect(3, 7, 9, 8, BONE[2]); p.rect(10, 7, 29, 8, (0x5e, 0x50, 0x40)); p.hline(10, 29, 7, (0x8a, 0x7a, 0x5c))
    return p


def bucket():
    t = on_back(Pic())
    t.rect(5, 9, 10, 15, WOOD[2]); t.vline(5, 9, 15, WOOD[3]); t.vline(10, 9, 15, WOOD[1])
    t.hline(4, 11, 9, WOOD[4]); t.hline(5, 10, 12, STEEL[2])
    t.line(4, 9, 7, 6, STEEL[2]); t.line(11, 9, 8, 6, STEEL[2])
    return t


def slot_window():
    t = on_back(Pic())
    t.rect(4, 3, 11, 6, MASON[0]); t.rect(5, 4, 10, 5, (0x24, 0x3c, 0x7c))
    for x in (6, 8, 10):
        t.vline(x, 4, 5, STEEL[3])
    for y in range(7, 16):
        for x in range(4 + (y - 7) // 2, 12 + (y - 7) // 2):
            if x < 16:
                t.set(x, y, mix(t.get(x, y), (0x8c, 0xc8, 0xf0), 0.10))
    return t


def blanket_nest():
    p = on_back(Pic(w=32, h=16), 32, 16)
    for x in range(1, 31):
        top = 10 + int(2 * math.sin(x / 3.0))
        for y in range(top, 16):
            p.set(x, y, CLOTH[1] if (x // 4 + y) % 3 else CLOTH[2])
        p.set(x, top, CLOTH[2])
    p.rect(3, 9, 9, 11, BONE[3]); p.hline(3, 9, 9, BONE[4])
    return p


def table_benches():
    p = on_back(Pic(w=32, h=16), 32, 16)
    p.rect(6, 6, 25, 7, WOOD[4]); p.hline(6, 25, 8, WOOD[1])
    p.rect(8, 9, 9, 15, WOOD[2]); p.rect(22, 9, 23, 15, WOOD[2])
    for x0 in (0, 27):
        p.rect(x0, 10, x0 + 4, 11, WOOD[3]); p.rect(x0 + 1, 12, x0 + 1, 15, WOOD[1]); p.rect(x0 + 3, 12, x0 + 3, 15, WOOD[1])
    p.rect(12, 3, 14, 5, BONE[2]); p.rect(18, 4, 19, 5, STEEL[3]); p.set(16, 4, FIRE[3]); p.set(16, 5, BONE[3])
    return p


def cell_door():
    p = on_back(Pic(w=16, h=32), 16, 32)
    p.rect(1, 2, 14, 31, STEEL[2]); p.vline(1, 2, 31, STEEL[3]); p.vline(14, 2, 31, STEEL[1])
    p.hline(1, 14, 2, STEEL[4])
    p.rect(4, 6, 11, 10, (0x08, 0x0a, 0x0a))
    for x in (5, 7, 9):
        p.vline(x, 6, 10, STEEL[3])
    for y in (14, 24):
        p.hline(2, 13, y, STEEL[1])
    p.rect(11, 17, 12, 19, STEEL[4])
    return p


def build():
    s = CellStyle()
    ts = Tileset(NAME, DESCRIPTION)
    build_shared(ts, s)
    ts.put(49, mason(top=True), 0x41, 'masonry, its top')
    ts.put(50, mason(bottom=True), 0x41, 'masonry, its underside')
    ts.put(51, mason(left=True), 0x41, 'masonry, left side')
    ts.put(52, mason(right=True), 0x41, 'masonry, right side')
    ts.put(53, mason(top=True, left=True), 0x41, 'masonry, top left')
    ts.put(54, mason(top=True, right=True), 0x41, 'masonry, top right')
    ts.put(55, bars(top=True), 0x40, 'bars, top (in front)')
    ts.put(56, bars(), 0x40, 'bars (in front)')
    ts.put(57, bars(bottom=True), 0x40, 'bars, foot (in front)')
    ts.put(58, on_back(bars(top=True)), 0x01, 'bars on the back wall, top')
    ts.put(59, on_back(bars()), 0x01, 'bars on the back wall')
    ts.put(60, on_back(bars(bottom=True)), 0x01, 'bars on the back wall, foot')
    ts.put(61, bucket(), 0x01, 'bucket')
    ts.put(62, slot_window(), 0x01, 'slot window')
    ts.put_pic(63, cell_door(), 0x01, 'cell door (1 x 2)')
    ts.put(64, mason(), 0x41, 'masonry')
    ts.put(65, mason(bottom=True, left=True), 0x41, 'masonry, bottom left')
    ts.put(66, mason(bottom=True, right=True), 0x41, 'masonry, bottom right')
    # the Final Hollow
    ts.put(101, ember_rock('plain'), 0x41, 'ember rock')
    ts.put(102, ember_rock('top'), 0x41, 'ember rock, glowing top')
    ts.put(103, ember_rock('under'), 0x41, 'ember rock, underside')
    ts.put(104, ember_back(), 0x01, 'ember back wall')
    ts.put(105, source_crystal(), 0x00, "the source's crystals")
    ts.put(106, flames(), 0x00, 'flames')
    ts.put_pic(112, bunk(), 0x01, 'bunk on chains (2 x 1)')
    ts.put_pic(114, blanket_nest(), 0x01, 'blankets (2 x 1)')
    ts.put_pic(116, table_benches(), 0x01, 'table and benches (2 x 1)')
    return ts


SCENE = """
1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
50  50  50  50  50  50  50  50  50  50  50  50  50  50  50  50  4   4   4   4   4   4   4   4   4   4   4   4   4   4
5   62  5   5   58  58  58  5   5   62  5   5   5   5   62  5   .   .   .   8   .   .   .   .   .   .   .   .   .   .
5   5   5   5   59  59  59  5   5   5   5   5   5   5   5   5   .   .   .   .   .   .   .   .   .   .   .   .   .   .
5   5   63  5   59  59  59  5   112 113 5   5   116 117 5   5   .   .   .   .   .   .   .   .   .   .   .   .   .   .
5   5   79  5   60  60  60  61  5   9   5   5   5   5   5   5   .   105 .   .   106 106 .   .   102 102 .   .   .   .
49  49  49  49  49  49  49  49  49  49  49  49  49  49  49  49  3   3   3   3   102 102 3   3   101 101 3   3   3   3
64  64  64  64  64  64  64  64  64  64  64  64  64  64  64  64  1   1   2   1   101 101 1   1   101 101 1   1   2   1
"""
SHOT_STAGE = 57
PLAYER = (3, 5)
WALK = 220
