"""HatchX: Cell No. 00, the Hatchery's sealed cell, where the Crown keeps what it fears: riveted
steel and dark panels lit by teal lines, hazard trim, containment tubes (whole and broken),
consoles, cables, vents, floodlights and the rack where a weapon waits."""
from core import T, Pic, h2, mix, ramp, tex_pic
from output import Tileset
from shared import Style, build_shared
import props as P
from regions.hatch import STEEL, BRASS, GLASS, EGG, RED, plaque, pod

NAME = 'HatchX'
DESCRIPTION = 'the sealed cell: riveted steel, dark panels, containment tubes'

PLATE = ramp('141420', '242838', '343a4c', '464e62', '5c6474', '7c8494')
PANEL = ramp('10121a', '161a24', '1c222e', '222a36')
HAZ = ramp('1c1420', 'b07c20', 'f0c040')
TEAL = ramp('1e5a64', '2e8c8c', '5cc4b4', 'c8f0e0')
WHITE = (0xff, 0xff, 0xff)


def plate_grid(seed, rivets=True):
    g = [[PLATE[3]] * T for _ in range(T)]
    for y in range(T):
        for x in range(T):
            c = PLATE[3]
            if y == 0 or x == 0:
                c = PLATE[5]
            elif y == 1 or x == 1:
                c = PLATE[4]
            elif y == 15 or x == 15:
                c = PLATE[0]
            elif y == 14 or x == 14:
                c = PLATE[1]
            elif h2(x, y, seed) < 0.05:
                c = PLATE[2]
            g[y][x] = c
    if rivets:
        for x, y in ((3, 3), (12, 3), (3, 12), (12, 12)):
            g[y][x] = PLATE[5]
            g[y + 1][x + 1] = PLATE[1]
    return g


def panel_grid():
    g = [[PANEL[2]] * T for _ in range(T)]
    for y in range(T):
        for x in range(T):
            c = PANEL[2]
            if y in (0, 8):
                c = PANEL[3]
            elif y in (7, 15):
                c = PANEL[0]
            elif x == 0:
                c = PANEL[1]
            if y == 4 and 3 <= x <= 12:
                c = mix(TEAL[0], PANEL[2], 0.3)
            g[y][x] = c
    return g


class HatchXStyle(Style):
    def __init__(self):
        super().__init__(seed=401)
        self.solid = plate_grid(3)
        self.back = panel_grid()
        self.planks = grating()
        self.bricks = plate_grid(4, rivets=False)
        self.edge_dark = PLATE[0]
        self.edge_light = PLATE[5]
        self.edge_shade = PLATE[1]
        self.top = [HAZ[0], HAZ[1], HAZ[2]]
        self.top_depth = (3, 3)
        self.top_drips = False
        self.under = [PLATE[0], PLATE[1]]
        self.water = [TEAL[0], mix(TEAL[0], TEAL[1], 0.5), TEAL[2], TEAL[3]]
        self.spike = [STEEL[1], STEEL[3], STEEL[4], PLATE[0]]
        self.back_edge = [PANEL[0], PLATE[2], PLATE[4]]
        self.back_edge_organic = False
        self.block = [PLATE[0], PLATE[2], PLATE[4], PLATE[0]]
        self.door = [PLATE[1], PLATE[3], PLATE[5], (0x08, 0x0a, 0x10), TEAL[3]]
        self.door_on_back = True
        self.deco_on_back = True

    def feature(self, t):
        # a vent slot
        for y in (5, 7, 9):
            t.hline(4, 11, y, PLATE[0]); t.hline(4, 11, y + 1, PLATE[4])

    def hollow(self, t):
        t.rect(4, 2, 11, 6, PANEL[0]); t.rect(5, 3, 10, 5, TEAL[0])
        for x in range(5, 11):
            t.set(x, 4 - (x % 3 == 0), TEAL[2])

    def deco_hanging(self):
        # cables hanging from above
        t = Pic()
        for x0, sag, c in ((2, 6, RED), (6, 9, TEAL), (9, 4, HAZ)):
            for x in range(x0, x0 + 7):
                y = int(sag * (1 - ((x - x0 - 3) / 3.5) ** 2))
                t.set(x, y, c[1]); t.set(x, y - 1 if y else y, c[2] if len(c) > 2 else c[1])
        return t

    def deco_plant(self):
        # a small console
        t = Pic()
        t.rect(3, 8, 12, 15, PLATE[2]); t.hline(3, 12, 8, PLATE[4]); t.vline(12, 9, 15, PLATE[0])
        t.rect(4, 9, 11, 11, PANEL[0])
        t.set(5, 10, TEAL[2]); t.set(7, 10, RED[2]); t.set(9, 10, HAZ[2]); t.hline(5, 10, 13, PLATE[1])
        return t

    def deco_bones(self):
        # broken glass
        t = Pic()
        for (x0, y0, x1, y1) in ((2, 15, 4, 11), (5, 15, 6, 13), (9, 15, 12, 12), (13, 15, 14, 14)):
            t.line(x0, y0, x1, y1, TEAL[3]); t.line(x0 + 1, y0, x1 + 1, y1 + 1, TEAL[1])
        return t

    def deco_glint(self):
        t = Pic()
        P.sparkle(t, 8, 7, WHITE, TEAL[3])
        t.set(5, 10, HAZ[2]); t.set(11, 4, WHITE)
        return t


def grating():
    g = [[None] * T for _ in range(T)]
    for y in range(T):
        for x in range(T):
            if y <= 1:
                c = HAZ[2] if (x + y) // 3 % 2 == 0 else HAZ[0]
            elif y == 2:
                c = PLATE[0]
            elif x % 3 == 0:
                c = PLATE[4]
            elif y % 5 == 0:
                c = PLATE[3]
            else:
                c = PANEL[0]
            g[y][x] = c
    return g


def on_back(t):
    return tex_pic(HatchXStyle().back).over(t)


def tube(broken=False):
    glow = [PANEL[0], TEAL[0], TEAL[1], TEAL[3]]
    p = pod(glow=glow, empty=True)
    rec = {BRASS[i]: PLATE[min(5, i + 1)] for i in range(5)}
    out = Pic(w=16, h=32)
    out.over(tex_pic(HatchXStyle().back, 16, 32))
    for y in range(32):
        for x in range(16):
            c = p.get(x, y)
            if c is not None:
                out.set(x, y, rec.get(c, c))
    if broken:
        for y in range(3, 14):
            for x in range(3, 13):
                if y < 8 + (x % 4) - (x % 3):
                    out.set(x, y, PANEL[1] if (x + y) % 2 else PANEL[2])
        for x in range(3, 13):
            out.set(x, 8 + (x % 4) - (x % 3), TEAL[3])
        for x, y in ((5, 27), (9, 26)):
            out.set(x, y, TEAL[3])
    return out


def console():
    p = Pic(w=32, h=16)
    p.over(tex_pic(HatchXStyle().back, 32, 16))
    p.rect(1, 6, 30, 15, PLATE[2]); p.hline(1, 30, 6, PLATE[5]); p.vline(30, 7, 15, PLATE[0])
    p.rect(3, 1, 14, 5, PLATE[1]); p.rect(4, 2, 13, 4, TEAL[0])
    p.line(4, 4, 8, 2, TEAL[2]); p.line(8, 2, 13, 3, TEAL[2])
    p.rect(17, 1, 28, 5, PLATE[1]); p.rect(18, 2, 27, 4, PANEL[0])
    for x in range(18, 28, 2):
        p.set(x, 3 + (x % 4 == 0), HAZ[2])
    for x in range(4, 28, 3):
        p.set(x, 9, (RED[2], TEAL[2], HAZ[2])[x % 3]); p.set(x, 12, PLATE[4])
    p.hline(3, 28, 14, PLATE[1])
    return p


def vent():
    t = on_back(Pic())
    t.rect(2, 3, 13, 12, PLATE[1]); t.hline(2, 13, 3, PLATE[4]); t.vline(13, 3, 12, PLATE[0])
    for y in range(5, 12, 2):
        t.hline(3, 12, y, PANEL[0]); t.hline(3, 12, y - 1, PLATE[3])
    return t


def floodlight():
    t = on_back(Pic())
    t.rect(4, 1, 11, 4, PLATE[3]); t.hline(4, 11, 1, PLATE[5]); t.rect(5, 5, 10, 5, TEAL[3])
    t.vline(7, 0, 0, PLATE[2])
    for y in range(6, 16):
        w = (y - 5) // 2 + 3
        for x in range(8 - w, 8 + w):
            if 0 <= x < 16:
                t.set(x, y, mix(t.get(x, y), TEAL[3], 0.16 - (y - 6) * 0.01))
    return t


def hazard_sign():
    t = on_back(Pic())
    for k in range(6):
        t.hline(7 - k, 8 + k, 3 + k * 2, HAZ[2]); t.hline(7 - k, 8 + k, 4 + k * 2, HAZ[2])
    t.hline(1, 14, 14, HAZ[1])
    t.vline(7, 6, 10, HAZ[0]); t.vline(8, 6, 10, HAZ[0]); t.rect(7, 12, 8, 12, HAZ[0])
    return t


def rack():
    """The weapon rack of the cell (the weapon itself is a character)."""
    t = on_back(Pic())
    t.rect(1, 12, 14, 15, PLATE[3]); t.hline(1, 14, 12, PLATE[5]); t.vline(14, 13, 15, PLATE[0])
    for x in (3, 12):
        t.rect(x, 4, x + 1, 11, PLATE[4]); t.vline(x + 1, 4, 11, PLATE[1])
        t.rect(x - 1, 4, x + 2, 5, PLATE[5])
    t.hline(4, 11, 13, TEAL[2])
    return t


def cables_h():
    t = Pic()
    for y0, c in ((4, RED), (7, TEAL), (10, HAZ)):
        for x in range(T):
            y = y0 + (1 if 4 <= x <= 11 else 0)
            t.set(x, y, c[1]); t.set(x, y + 1, c[0])
    return t


def sealed_door():
    p = Pic(w=32, h=32)
    p.over(tex_pic(HatchXStyle().back, 32, 32))
    p.rect(2, 2, 29, 31, PLATE[1])
    p.rect(4, 4, 27, 31, PLATE[3])
    p.hline(2, 29, 2, PLATE[5]); p.vline(2, 2, 31, PLATE[4]); p.vline(29, 2, 31, PLATE[0])
    p.vline(15, 4, 31, PLATE[0]); p.vline(16, 4, 31, PLATE[5])
    for y in range(6, 31, 6):
        for x in range(4, 28):
            if (x + y // 6) % 6 < 3:
                p.set(x, y, HAZ[2])
                p.set(x, y + 1, HAZ[1])
    p.rect(12, 14, 19, 19, PLATE[2]); p.rect(13, 15, 18, 18, RED[0]); p.rect(14, 16, 17, 17, RED[2])
    return p


def build():
    s = HatchXStyle()
    ts = Tileset(NAME, DESCRIPTION)
    build_shared(ts, s)
    ts.put_pic(49, tube(), 0x01, 'containment tube (1 x 2)')
    ts.put_pic(50, tube(broken=True), 0x01, 'containment tube, broken (1 x 2)')
    ts.put_pic(51, console(), 0x01, 'console (2 x 1)')
    ts.put(53, vent(), 0x01, 'vent')
    ts.put(54, floodlight(), 0x01, 'floodlight')
    ts.put(55, hazard_sign(), 0x01, 'hazard sign')
    ts.put(56, rack(), 0x01, 'weapon rack')
    ts.put(57, cables_h(), 0x00, 'cables across')
    ts.put(58, plaque('00', s.back), 0x01, 'cell plaque 00')
    ts.put_pic(112, sealed_door(), 0x01, 'sealed door (2 x 2)')
    return ts


SCENE = """
1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4
5   54  5   5   5   54  5   58  5   5   54  5   5   5   54  5   5   5   54  5   5   8   54  5
5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5
5   49  50  49  5   55  5   112 113 5   5   6   5   53  5   5   5   7   7   5   5   5   5   5
5   65  66  65  5   5   5   128 129 5   51  52  5   5   5   56  5   7   7   5   9   10  11  5
3   3   3   3   3   3   3   3   3   3   3   3   3   14  14  14  3   3   3   3   3   3   3   3
1   1   1   1   1   2   1   1   1   1   1   1   1   1   1   1   1   1   2   1   1   1   1   1
1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
"""
SHOT_STAGE = 3
PLAYER = (4, 5)
WALK = 100
