"""Hut: the huts of the Mosslands and of Nanny on the dunes, the tinker's workshop and the
engine room: river stones set in clay, woven wicker behind, floorboards; the tinker's bench,
cogs and tools, the weaver's loom and cloth, the engine's boiler, pistons, flywheel and gauge,
Nanny's cradle and the puppies' basket, a thatched roof for the outside."""
import math

from core import T, Pic, h2, mix, ramp, tex_pic, stones, planks
from output import Tileset
from shared import Style, build_shared
import props as P

NAME = 'Hut'
DESCRIPTION = 'huts and workshops: stones in clay, wicker, loom, cogs, boiler'

CLAY = ramp('2e2218', '5a4430', '7a6048', '927a5c', 'ac9470', 'c8b08a')
WICK = ramp('1e1612', '2c2019', '3a2a20', '4a3828', '5a4632')
WOOD = ramp('2a1a18', '5a3a28', '8a5a3c', 'a87044', 'c89058')
STEEL = ramp('1c1420', '3a3c4c', '5c6474', '9ca4b4', 'd8dce4')
BRASS = ramp('3a2a14', '7c5a20', 'b07c20', 'f0c040', 'ffe890')
THATCH = ramp('4a3418', '7a5a28', 'a88038', 'd0a850', 'e8c868')
CLOTH = {'red': ramp('7c2028', 'c83c30', 'f06a48'), 'teal': ramp('1e5a64', '2e8c8c', '5cc4b4'),
         'gold': ramp('b07c20', 'f0c040', 'ffe890'), 'violet': ramp('4a2c6c', '8c4cc8', 'c08cf0')}
FIRE = ramp('c83c30', 'e85c20', 'f8a040', 'ffe890')
GREEN = ramp('2c5c30', '4c9c48', '9cdc70')
WHITE = (0xff, 0xff, 0xff)


def wicker():
    g = [[None] * T for _ in range(T)]
    for y in range(T):
        for x in range(T):
            band = y // 4
            k = y % 4
            over = ((x // 4) + band) % 2 == 0
            if k == 3:
                c = WICK[0]
            elif over:
                c = WICK[4] if k == 0 else WICK[3] if k == 1 else WICK[2]
            else:
                c = WICK[2] if k == 0 else WICK[1]
            if x % 4 == 0 and not over:
                c = WICK[0]
            g[y][x] = c
    return g


class HutStyle(Style):
    def __init__(self):
        super().__init__(seed=701)
        self.solid = stones(41, CLAY, n=4, squash=(1.0, 1.4), crack=CLAY[0], bevel=1.7, speckle=0.03)
        self.back = wicker()
        self.planks = planks(42, WOOD, WOOD[0], widths=(4, 4, 4, 4))
        self.bricks = stones(43, CLAY, n=5, squash=(1.0, 1.0), crack=CLAY[0])
        self.edge_dark = CLAY[0]
        self.edge_light = CLAY[5]
        self.edge_shade = CLAY[1]
        self.top = [WOOD[1], WOOD[3], WOOD[4], mix(WOOD[4], BRASS[4], 0.3)]
        self.top_depth = (3, 3)
        self.top_drips = False
        self.under = [CLAY[0], mix(CLAY[0], CLAY[1], 0.5)]
        self.water = ramp('243c7c', '3c78c8', '8cc8f0', 'e0f0ff')
        self.spike = [STEEL[1], STEEL[3], STEEL[4], CLAY[0]]
        self.back_edge = [WOOD[0], WOOD[2], WOOD[4]]
        self.back_edge_organic = False
        self.block = [CLAY[0], CLAY[3], CLAY[5], CLAY[1]]
        self.door = [WOOD[1], WOOD[2], WOOD[4], (0x10, 0x0c, 0x0a), BRASS[3]]
        self.door_on_back = True
        self.deco_on_back = True

    def feature(self, t):
        # a cog pressed in the clay: the tinkers' mark
        t.ellipse(8, 8, 3, 3, CLAY[1]); t.ellipse(8, 8, 1, 1, CLAY[4])
        for x, y in ((8, 4), (12, 8), (8, 12), (4, 8)):
            t.set(x, y, CLAY[1])

    def hollow(self, t):
        t.ellipse(8, 8, 4, 3, WICK[0]); t.ellipse(8, 8, 3, 2, (0x10, 0x0c, 0x0a))
        t.hline(5, 11, 5, WICK[4])

    def deco_hanging(self):
        t = Pic()
        t.hline(1, 14, 1, WOOD[2])
        for x, n in ((3, 6), (7, 8), (11, 5)):
            for y in range(2, 2 + n):
                w = 1 if y < 2 + n - 2 else 0
                t.hline(x - w, x + w, y, GREEN[1] if y % 2 else GREEN[0])
            t.set(x, 2, GREEN[2])
        return t

    def deco_plant(self):
        # a spool of thread
        t = Pic()
        t.rect(5, 8, 10, 15, WOOD[3]); t.hline(4, 11, 8, WOOD[4]); t.hline(4, 11, 15, WOOD[1])
        t.rect(5, 10, 10, 13, CLOTH['red'][1]); t.hline(5, 10, 10, CLOTH['red'][2])
        t.line(10, 11, 14, 15, CLOTH['red'][1])
        return t

    def deco_bones(self):
        # scattered bolts and a spanner
        t = Pic()
        t.line(2, 14, 9, 11, STEEL[3]); t.line(2, 15, 9, 12, STEEL[2])
        t.set(1, 13, STEEL[3]); t.set(1, 15, STEEL[3]); t.set(10, 11, STEEL[3]); t.set(10, 13, STEEL[3])
        for x in (12, 14):
            t.rect(x, 14, x + 1, 15, BRASS[2]); t.set(x, 14, BRASS[3])
        return t

    def deco_glint(self):
        t = Pic()
        P.sparkle(t, 8, 6, WHITE, BRASS[3])
        t.set(4, 11, BRASS[4]); t.set(12, 10, WHITE)
        return t


def on_back(t, w=16, h=16):
    b = tex_pic(HutStyle().back, w, h)
    return b.over(t)


def cog(r, cx, cy, teeth, rmp, pic, phase=0.0):
    d, m, l = rmp
    for y in range(pic.h):
        for x in range(pic.w):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            dist = math.hypot(dx, dy)
            a = math.atan2(dy, dx) + phase
            tooth = math.cos(a * teeth) > 0.3
            rr = r + (1.5 if tooth else 0)
            if dist <= rr:
                c = m
                if dist < r * 0.35:
                    c = d
                elif dist < r * 0.5:
                    c = l
                elif dx + dy < -r * 0.5:
                    c = l
                elif dx + dy > r * 0.5:
                    c = d
                pic.set(x, y, c)


def big_cog():
    p = on_back(Pic(w=32, h=32), 32, 32)
    cog(11, 16, 16, 10, [BRASS[1], BRASS[2], BRASS[3]], p)
    for k in range(4):
        a = k * math.pi / 2 + 0.4
        for rr in range(5, 10):
            p.set(int(16 + rr * math.cos(a)), int(16 + rr * math.sin(a)), BRASS[1])
    return p


def small_cogs():
    t = on_back(Pic())
    cog(4, 5, 5, 6, [STEEL[1], STEEL[2], STEEL[3]], t)
    cog(3, 11, 11, 6, [BRASS[1], BRASS[2], BRASS[3]], t, 0.3)
    return t


def workbench():
    p = on_back(Pic(w=32, h=16), 32, 16)
    p.rect(0, 6, 31, 8, WOOD[3]); p.hline(0, 31, 6, WOOD[4]); p.hline(0, 31, 9, WOOD[0])
    for x in (1, 28):
        p.rect(x, 10, x + 2, 15, WOOD[2]); p.vline(x + 2, 10, 15, WOOD[1])
    p.hline(3, 27, 13, WOOD[1])
    # a vice, a lamp, parts
    p.rect(3, 2, 7, 5, STEEL[2]); p.hline(3, 7, 2, STEEL[3]); p.vline(5, 0, 1, STEEL[3])
    cog(2, 13, 4, 5, [BRASS[1], BRASS[2], BRASS[3]], p)
    p.rect(18, 4, 21, 5, STEEL[3]); p.set(22, 5, STEEL[2])
    p.vline(26, 1, 5, STEEL[2]); p.rect(24, 0, 28, 1, BRASS[2]); p.set(26, 2, FIRE[3])
    return p


def tool_rack():
    t = on_back(Pic())
    t.rect(1, 2, 14, 3, WOOD[3]); t.hline(1, 14, 4, WOOD[1])
    # hammer, saw, spanner
    t.vline(3, 5, 13, WOOD[2]); t.rect(1, 5, 5, 6, STEEL[3])
    t.rect(7, 5, 9, 12, STEEL[3]); t.vline(9, 5, 12, STEEL[1]); t.rect(7, 12, 9, 14, WOOD[2])
    for y in range(6, 12, 2):
        t.set(10, y, STEEL[2])
    t.vline(13, 5, 13, STEEL[3]); t.rect(12, 5, 14, 6, STEEL[2]); t.set(13, 5, WICK[0])
    return t


def loom():
    """The weaver's loom (2 x 2) with cloth on it."""
    p = on_back(Pic(w=32, h=32), 32, 32)
    for x in (2, 28):
        p.rect(x, 0, x + 2, 31, WOOD[3]); p.vline(x, 0, 31, WOOD[4]); p.vline(x + 2, 0, 31, WOOD[1])
    p.rect(0, 2, 31, 4, WOOD[3]); p.hline(0, 31, 2, WOOD[4]); p.hline(0, 31, 4, WOOD[1])
    p.rect(0, 24, 31, 26, WOOD[3]); p.hline(0, 31, 24, WOOD[4]); p.hline(0, 31, 26, WOOD[1])
    for x in range(6, 27, 2):
        p.vline(x, 5, 13, CLOTH['gold'][2] if x % 4 else BRASS[3])
    for y in range(14, 24):
        for x in range(6, 27):
            c = CLOTH['teal'][1] if (x + y // 2) % 4 < 2 else CLOTH['teal'][2]
            if y % 5 == 0:
                c = CLOTH['red'][1]
            p.set(x, y, c)
    p.rect(5, 12, 27, 13, WOOD[2])
    p.rect(4, 27, 6, 31, WOOD[2]); p.rect(26, 27, 28, 31, WOOD[2])
    return p


def cloth_shelf():
    t = on_back(Pic())
    t.hline(0, 15, 12, WOOD[4]); t.hline(0, 15, 13, WOOD[1])
    for i, key in enumerate(('red', 'teal', 'violet', 'gold')):
        c = CLOTH[key]
        y0 = 3 + (i % 2) * 3
        x0 = i * 4
        t.rect(x0, y0, x0 + 3, 11, c[1]); t.vline(x0, y0, 11, c[2]); t.hline(x0, x0 + 3, y0, c[2])
        t.vline(x0 + 3, y0, 11, c[0])
    return t


def boiler():
    """The engine's boiler (2 x 2), riveted, with its fire door."""
    p = Pic(w=32, h=32)
    p.over(on_back(Pic(w=32, h=32), 32, 32))
    for y in range(2, 30):
        for x in range(2, 30):
            rel = (x - 2) / 27
            c = STEEL[3] if rel < 0.2 else STEEL[2] if rel < 0.75 else STEEL[1]
            p.set(x, y, c)
    for y in range(3, 30):
        pass
    p.ellipse(15.5, 2, 13, 2, STEEL[3]); p.hline(4, 27, 1, STEEL[4])
    for y in (6, 16, 26):
        for x in range(3, 29, 3):
            p.set(x, y, STEEL[4]); p.set(x + 1, y + 1, STEEL[1])
    p.rect(10, 18, 21, 27, STEEL[0]); p.rect(11, 19, 20, 26, (0x2a, 0x10, 0x10))
    for x in range(11, 21):
        p.set(x, 26, FIRE[1]); p.set(x, 25, FIRE[2] if x % 2 else FIRE[1])
        if 13 <= x <= 18:
            p.set(x, 24, FIRE[3]); p.set(x, 23, FIRE[2])
    p.rect(8, 9, 13, 13, BRASS[2]); p.ellipse(10.5, 11, 2, 2, WHITE); p.set(10, 10, STEEL[0])
    p.set(11, 11, CLOTH['red'][1])
    p.rect(0, 30, 31, 31, STEEL[0])
    p.rect(24, 0, 27, 1, STEEL[2])
    return p


def piston():
    p = on_back(Pic(w=16, h=32), 16, 32)
    p.rect(3, 0, 12, 9, STEEL[2]); p.vline(3, 0, 9, STEEL[3]); p.vline(12, 0, 9, STEEL[1])
    p.hline(3, 12, 9, STEEL[0])
    p.rect(6, 10, 9, 25, STEEL[3]); p.vline(6, 10, 25, STEEL[4]); p.vline(9, 10, 25, STEEL[1])
    p.rect(4, 26, 11, 31, BRASS[2]); p.hline(4, 11, 26, BRASS[3]); p.hline(4, 11, 31, BRASS[1])
    return p


def flywheel():
    p = on_back(Pic(w=32, h=32), 32, 32)
    for y in range(32):
        for x in range(32):
            d = math.hypot(x - 15.5, y - 15.5)
            if 11.5 < d < 15:
                p.set(x, y, STEEL[3] if x + y < 30 else STEEL[1])
            elif d < 3:
                p.set(x, y, BRASS[2])
    for k in range(6):
        a = k * math.pi / 3 + 0.3
        for rr in range(3, 12):
            p.set(int(15.5 + rr * math.cos(a)), int(15.5 + rr * math.sin(a)), STEEL[2])
    return p


def gauge():
    t = on_back(Pic())
    t.ellipse(7.5, 7, 5, 5, BRASS[2]); t.ellipse(7.5, 7, 4, 4, WHITE)
    t.line(8, 7, 11, 5, CLOTH['red'][1]); t.set(7, 7, STEEL[0])
    for x, y in ((4, 7), (7, 4), (11, 7)):
        t.set(x, y, STEEL[1])
    t.vline(7, 12, 15, STEEL[2]); t.vline(8, 12, 15, STEEL[1])
    return t


def steel_pipes():
    R = [STEEL[0], STEEL[1], STEEL[2], STEEL[3], STEEL[4]]
    B = [BRASS[0], BRASS[1], BRASS[2], BRASS[3]]
    return (on_back(P.pipe_h(R, y0=5, thick=6, band=B, bands=(6,))),
            on_back(P.pipe_v(R, x0=5, thick=6, band=B, bands=(6,))))


def thatch_roof():
    p = Pic(w=48, h=16)
    for y in range(16):
        a = 15 - y
        for x in range(a, 48 - a):
            c = THATCH[2] if (x * 7 + y * 3) % 5 else THATCH[3]
            if (x + y) % 9 == 0:
                c = THATCH[1]
            if y >= 13:
                c = THATCH[1] if y == 13 else THATCH[0]
            p.set(x, y, c)
        p.set(a, y, THATCH[0])
        p.set(47 - a, y, THATCH[0])
    for x in range(16, 32):
        p.set(x, 0, THATCH[4])
    for x in range(0, 48, 3):
        if p.get(x, 15) is not None:
            p.set(x, 15, THATCH[2])
    return p


def round_window():
    t = on_back(Pic())
    for y in range(16):
        for x in range(16):
            d = math.hypot(x - 7.5, y - 7.5)
            if d < 6.5:
                t.set(x, y, WOOD[3] if d > 5.3 else (0x14, 0x1c, 0x3c))
    t.vline(7, 2, 13, WOOD[2]); t.hline(2, 13, 7, WOOD[2]); t.set(5, 5, WHITE)
    return t


def cradle():
    t = on_back(Pic())
    for x in range(2, 14):
        y = 12 + int(2 * math.sin((x - 2) / 11 * math.pi))
        t.vline(x, 8, y, WOOD[3] if x % 3 else WOOD[2])
    t.hline(2, 13, 8, WOOD[4]); t.rect(3, 6, 12, 7, CLOTH['violet'][2])
    t.hline(4, 11, 6, WHITE)
    t.line(2, 14, 13, 14, WOOD[1]); t.set(3, 15, WOOD[1]); t.set(12, 15, WOOD[1])
    return t


def basket():
    t = on_back(Pic())
    for y in range(9, 16):
        for x in range(2, 14):
            t.set(x, y, THATCH[2] if (x + y) % 3 else THATCH[1])
    t.hline(1, 14, 9, THATCH[3]); t.hline(2, 13, 15, THATCH[0])
    t.rect(4, 7, 11, 9, CLOTH['red'][1]); t.hline(4, 11, 7, CLOTH['red'][2])
    return t


def cook_pot():
    t = on_back(Pic())
    t.line(2, 15, 7, 1, WOOD[2]); t.line(13, 15, 8, 1, WOOD[2]); t.rect(7, 0, 8, 1, WOOD[3])
    t.vline(7, 2, 6, STEEL[2])
    t.ellipse(7.5, 9, 4, 3, STEEL[1]); t.hline(3, 12, 7, STEEL[3]); t.hline(4, 11, 6, GREEN[1])
    for x in range(5, 11):
        t.set(x, 14, FIRE[2 if x % 2 else 1]); t.set(x, 15, FIRE[1])
    t.set(7, 13, FIRE[3])
    return t


def build():
    s = HutStyle()
    ts = Tileset(NAME, DESCRIPTION)
    build_shared(ts, s)
    hp, vp = steel_pipes()
    ts.put(49, small_cogs(), 0x01, 'cogs on the wall')
    ts.put_pic(50, workbench(), 0x01, "the tinker's bench (2 x 1)")
    ts.put(52, tool_rack(), 0x01, 'tool rack')
    ts.put(53, cloth_shelf(), 0x01, 'bolts of cloth')
    ts.put(54, gauge(), 0x01, 'pressure gauge')
    ts.put(55, hp, 0x01, 'pipe across')
    ts.put(56, vp, 0x01, 'pipe down')
    ts.put(57, round_window(), 0x01, 'round window')
    ts.put(58, cradle(), 0x01, 'cradle')
    ts.put(59, basket(), 0x01, "the puppies' basket")
    ts.put(60, cook_pot(), 0x01, 'cooking pot over the fire')
    ts.put_pic(61, piston(), 0x01, 'piston (1 x 2)')
    ts.put_pic(112, big_cog(), 0x01, 'big cog (2 x 2)')
    ts.put_pic(114, loom(), 0x01, "the weaver's loom (2 x 2)")
    ts.put_pic(116, boiler(), 0x01, 'boiler (2 x 2)')
    ts.put_pic(118, flywheel(), 0x01, 'flywheel (2 x 2)')
    ts.put_pic(144, thatch_roof(), 0x00, 'thatched roof (3 x 1, outside)')
    return ts


SCENE = """
1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4
5   5   8   5   5   57  5   5   5   5   5   5   8   5   5   57  5   5   5   5   5   5   5   54  5   5   5   5
5   49  5   5   112 113 5   52  5   5   114 115 5   53  5   5   5   116 117 5   118 119 5   55  55  56  5   5
5   5   5   5   128 129 5   5   5   5   130 131 5   5   5   61  5   132 133 5   134 135 5   5   5   56  5   5
5   12  5   50  51  5   60  5   58  59  5   5   5   5   5   77  5   5   5   5   5   5   5   5   5   56  5   5
5   13  5   5   5   5   5   5   5   5   5   5   9   5   10  5   5   5   5   5   5   5   5   11  5   56  5   5
3   3   3   3   3   3   3   3   3   3   3   14  14  14  14  3   3   3   3   3   3   3   3   3   3   3   3   3
1   1   1   1   1   2   1   1   1   1   1   1   1   1   1   1   1   1   1   2   1   1   1   1   1   1   1   1
"""
SHOT_STAGE = 25
PLAYER = (2, 6)
WALK = 150
