"""Kernel: the pump-heart deep in the rock that drives the marrow up to the Crown: dark violet
iron bound with bone, the marrow glowing pale gold in its veins and pipes; the shutters the
Seer closed (open and shut), ribs of bone, valves and gauges, the heart's housing and the
channels the flood breaks through."""
import math

from core import T, Pic, h2, mix, ramp, tex_pic, blocks, stones
from output import Tileset
from shared import Style, build_shared
import props as P

NAME = 'Kernel'
DESCRIPTION = 'the pump-heart: violet iron bound with bone, marrow glowing in its veins'

IRON = ramp('140e1c', '221a30', '30263f', '403450', '524466', '6a5a80')
BACK = ramp('0e0a14', '130e1a', '181220', '1e1628')
BONE = ramp('5e5040', '8a7a5c', 'b8a884', 'e0d4b0', 'f8f0d8')
MARROW = ramp('8a6a30', 'd0a850', 'f8e090', 'fff8d8')
STEEL = ramp('1c1420', '3a3c4c', '5c6474', '9ca4b4', 'd8dce4')
WATER = ramp('1c2c5c', '2c4c98', '6c9cdc', 'd0e8ff')
RED = ramp('7c2028', 'c83c30', 'f06a48')
WHITE = (0xff, 0xff, 0xff)


def plates(seed):
    g = [[None] * T for _ in range(T)]
    for y in range(T):
        for x in range(T):
            c = IRON[3]
            if y in (0, 8):
                c = IRON[5]
            elif y in (7, 15):
                c = IRON[0]
            elif y in (1, 9):
                c = IRON[4]
            elif y in (6, 14):
                c = IRON[1]
            elif x == (0 if y < 8 else 8):
                c = IRON[1]
            elif x == (1 if y < 8 else 9):
                c = IRON[4]
            elif h2(x, y, seed) < 0.06:
                c = IRON[2]
            g[y][x] = c
    for x, y in ((4, 3), (12, 3), (0, 11), (8, 11)):
        g[y][(x + 2) % 16] = IRON[5]
    return g


def veins():
    """The back wall: dark iron with marrow veins running in it."""
    g = [[BACK[2]] * T for _ in range(T)]
    for y in range(T):
        for x in range(T):
            c = BACK[2] if h2(x // 2, y // 2, 7) > 0.2 else BACK[1]
            if y in (0, 8):
                c = BACK[3]
            if y in (7, 15):
                c = BACK[0]
            g[y][x] = c
    for x in range(T):
        y = int(11.5 + 2.5 * math.sin(2 * math.pi * x / 16))
        g[y][x] = mix(MARROW[0], BACK[2], 0.6 if x % 5 else 0.4)
        g[(y + 1) % 16][x] = mix(MARROW[1], BACK[2], 0.8)
    return g


class KernelStyle(Style):
    def __init__(self):
        super().__init__(seed=1201)
        self.solid = plates(5)
        self.back = veins()
        self.planks = grate()
        self.bricks = stones(101, [BONE[0], BONE[1], BONE[2], BONE[3], BONE[4]], n=5,
                             crack=BONE[0], bevel=1.4)
        self.edge_dark = IRON[0]
        self.edge_light = IRON[5]
        self.edge_shade = IRON[1]
        self.top = [BONE[0], BONE[2], BONE[3], BONE[4]]
        self.top_depth = (3, 3)
        self.top_drips = False
        self.under = [IRON[0], mix(IRON[0], IRON[1], 0.5)]
        self.water = WATER
        self.spike = [BONE[1], BONE[3], BONE[4], IRON[0]]
        self.back_edge = [IRON[0], IRON[3], IRON[5]]
        self.back_edge_organic = False
        self.block = [IRON[0], IRON[3], IRON[5], IRON[0]]
        self.door = [IRON[1], IRON[3], IRON[5], (0x06, 0x04, 0x0a), MARROW[2]]
        self.door_on_back = True
        self.deco_on_back = True

    def feature(self, t):
        # a crack glowing with marrow
        pts = [(3, 2), (5, 4), (5, 5), (8, 6), (9, 9), (12, 12)]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            t.line(x0, y0, x1, y1, MARROW[1])
        t.set(8, 6, MARROW[3]); t.set(5, 4, MARROW[2])

    def hollow(self, t):
        # a round port with the glow behind it
        t.ellipse(7.5, 5, 3.5, 3.5, IRON[1]); t.ellipse(7.5, 5, 2.5, 2.5, MARROW[1])
        t.ellipse(7.5, 5, 1.2, 1.2, MARROW[3])

    def back_dark(self):
        return BACK[0]

    def deco_hanging(self):
        # a dripping bone tendril
        t = Pic()
        for x, n in ((5, 10), (10, 7)):
            for y in range(n):
                w = 1 if y < n - 3 else 0
                t.hline(x - w, x + w, y, BONE[2] if y % 3 else BONE[3])
            t.set(x, n, MARROW[2]); t.set(x, n + 2, MARROW[3])
        return t

    def deco_plant(self):
        # a small valve wheel on a stub
        t = Pic()
        t.rect(7, 9, 8, 15, STEEL[2])
        for a in range(0, 360, 30):
            t.set(int(7.5 + 4 * math.cos(math.radians(a))), int(8 + 3 * math.sin(math.radians(a))), RED[1])
        t.hline(4, 11, 8, RED[2]); t.vline(7, 5, 11, RED[1])
        return t

    def deco_glint(self):
        t = Pic()
        P.sparkle(t, 8, 7, WHITE, MARROW[2])
        t.set(4, 11, MARROW[3]); t.set(12, 4, MARROW[2])
        return t


def grate():
    g = [[None] * T for _ in range(T)]
    for y in range(T):
        for x in range(T):
            if y <= 1:
                c = IRON[5] if y == 0 else IRON[4]
            elif y == 15:
                c = IRON[0]
            elif x % 4 == 1 or y % 5 == 3:
                c = IRON[3]
            else:
                c = mix(BACK[0], MARROW[0], 0.25)
            g[y][x] = c
    return g


def on_back(t, w=16, h=16):
    return tex_pic(KernelStyle().back, w, h).over(t)


def shutter(closed):
    """A shutter over a marrow channel: slats shut, or turned open on the glow."""
    t = Pic()
    t.rect(0, 0, 15, 15, MARROW[1] if not closed else IRON[1])
    if not closed:
        for y in range(T):
            for x in range(T):
                t.set(x, y, MARROW[2] if (x + y) % 5 else MARROW[3])
    for y in range(0, 16, 4):
        if closed:
            t.rect(0, y, 15, y + 3, IRON[3]); t.hline(0, 15, y, IRON[5]); t.hline(0, 15, y + 3, IRON[0])
        else:
            t.hline(0, 15, y, IRON[4]); t.hline(0, 15, y + 1, IRON[1])
    t.vline(0, 0, 15, IRON[2]); t.vline(15, 0, 15, IRON[0])
    return t


def marrow_pipe():
    G = [IRON[0], MARROW[0], MARROW[1], MARROW[2], MARROW[3]]
    B = [IRON[0], IRON[2], IRON[4], IRON[5]]
    return {'h': P.pipe_h(G, y0=4, thick=8, band=B, bands=(2, 10)),
            'v': P.pipe_v(G, x0=4, thick=8, band=B, bands=(2, 10)),
            'dr': P.pipe_elbow(G, 'dr', 4, 8), 'dl': P.pipe_elbow(G, 'dl', 4, 8),
            'ur': P.pipe_elbow(G, 'ur', 4, 8), 'ul': P.pipe_elbow(G, 'ul', 4, 8)}


def rib_arch():
    """Ribs of bone arching over the heart's chamber (2 x 1 top, sides below)."""
    p = Pic(w=32, h=32)
    for y in range(32):
        for x in range(32):
            d = math.hypot((x - 15.5) / 15, (y - 31) / 30)
            if 0.86 < d < 1.0:
                k = (d - 0.86) / 0.14
                p.set(x, y, BONE[4] if k < 0.3 else BONE[3] if k < 0.65 else BONE[1])
    for k in range(6):
        a = math.pi * (0.15 + 0.7 * k / 5)
        x = int(15.5 - 14 * math.cos(a))
        y = int(31 - 28 * math.sin(a))
        p.ellipse(x, y, 1.5, 1.5, BONE[2])
    return p


def heart_housing():
    """The housing of the pump-heart (3 x 3), its core glowing through the bars."""
    p = Pic(w=48, h=48)
    p.over(on_back(Pic(w=48, h=48), 48, 48))
    for y in range(48):
        for x in range(48):
            d = math.hypot(x - 23.5, y - 23.5)
            if d < 22:
                c = IRON[3] if d > 19 else IRON[1]
                if d > 19 and x + y < 44:
                    c = IRON[5]
                if d < 15:
                    g = 1 - d / 15
                    c = MARROW[3] if g > 0.75 else MARROW[2] if g > 0.45 else MARROW[1] if g > 0.2 else MARROW[0]
                p.set(x, y, c)
    for x in range(10, 38, 5):
        for y in range(48):
            if math.hypot(x - 23.5, y - 23.5) < 15:
                p.set(x, y, IRON[2]); p.set(x + 1, y, IRON[0])
    for k in range(12):
        a = k * math.pi / 6
        p.set(int(23.5 + 20.5 * math.cos(a)), int(23.5 + 20.5 * math.sin(a)), BONE[4])
    return p


def gauge():
    t = on_back(Pic())
    t.ellipse(7.5, 7, 5, 5, IRON[4]); t.ellipse(7.5, 7, 4, 4, BONE[4])
    t.line(8, 7, 5, 4, RED[1]); t.set(7, 7, IRON[0])
    t.set(11, 8, RED[2]); t.set(10, 10, RED[2])
    t.vline(7, 12, 15, IRON[3])
    return t


def valve_wheel():
    t = on_back(Pic())
    for a in range(0, 360, 10):
        t.set(int(7.5 + 6 * math.cos(math.radians(a))), int(7.5 + 6 * math.sin(math.radians(a))),
              RED[2] if a < 180 else RED[1])
    for k in range(4):
        a = k * math.pi / 4
        t.line(int(7.5 - 5 * math.cos(a)), int(7.5 - 5 * math.sin(a)),
               int(7.5 + 5 * math.cos(a)), int(7.5 + 5 * math.sin(a)), RED[0])
    t.ellipse(7.5, 7.5, 1.5, 1.5, STEEL[3])
    return t


def broken_wall():
    """Iron burst open by the flood, water pouring through (back wall)."""
    t = tex_pic(KernelStyle().back)
    for y in range(3, 14):
        for x in range(4, 12):
            if (x - 7.5) ** 2 / 12 + (y - 8) ** 2 / 25 < 1:
                t.set(x, y, WATER[2] if (x + y) % 3 else WATER[3])
    for x, y in ((4, 5), (11, 4), (3, 9), (12, 11), (5, 13), (10, 13)):
        t.set(x, y, IRON[5])
    return t


def build():
    s = KernelStyle()
    ts = Tileset(NAME, DESCRIPTION)
    build_shared(ts, s)
    mp = marrow_pipe()
    ts.put(49, shutter(True), 0x41, 'shutter, shut')
    ts.put(50, shutter(False), 0x41, 'shutter, open on the marrow')
    ts.put(51, mp['h'], 0x00, 'marrow pipe across')
    ts.put(52, mp['v'], 0x00, 'marrow pipe down')
    ts.put(53, mp['dr'], 0x00, 'marrow pipe bend, down and right')
    ts.put(54, mp['dl'], 0x00, 'marrow pipe bend, down and left')
    ts.put(55, mp['ur'], 0x00, 'marrow pipe bend, up and right')
    ts.put(56, mp['ul'], 0x00, 'marrow pipe bend, up and left')
    ts.put(57, gauge(), 0x01, 'gauge')
    ts.put(58, valve_wheel(), 0x01, 'valve wheel')
    ts.put(59, broken_wall(), 0x01, 'burst wall, water pouring in')
    ts.put_pic(112, rib_arch(), 0x00, 'ribs of bone arching (2 x 2)')
    ts.put_pic(114, heart_housing(), 0x01, "the heart's housing (3 x 3)")
    return ts


SCENE = """
1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4
.   .   .   .   .   .   .   .   .   .   .   97  97  97  97  97  97  .   .   .   .   .   .   .   .   .   .   .
.   8   .   53  51  51  51  54  .   .   99  5   5   5   5   5   5   100 .   .   112 113 .   .   .   .   8   .
.   .   .   52  .   .   .   52  .   .   99  5   114 115 116 6   5   100 .   .   128 129 .   .   .   .   .   .
.   .   .   52  .   .   .   52  .   .   99  57  130 131 132 5   58  100 .   .   .   .   .   .   .   .   .   .
.   9   .   52  .   .   .   52  .   .   99  5   146 147 148 5   59  100 .   .   .   .   .   .   .   .   .   .
3   3   3   49  3   3   3   50  3   3   3   3   3   3   3   3   3   3   3   3   14  14  3   3   3   3   3   3
1   1   1   1   1   2   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   2   1   1
1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
"""
SHOT_STAGE = 47
PLAYER = (2, 6)
WALK = 160
