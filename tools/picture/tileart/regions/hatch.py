"""Hatch: the Hatchery Walk, the Crown's breeding halls (before and after the flood). Old
green stone grown over with moss, fitted with the Crown's brass: incubator pods, egg nests,
catwalks and railings, pipes, green lamps, the Crown's banners, cell plaques and bars."""
from core import T, Pic, h2, mix, ramp, tex_pic, stones, blocks, planks, darken
from output import Tileset
from shared import Style, build_shared, edged
import props as P

NAME = 'Hatch'
DESCRIPTION = "the Crown's breeding halls: mossy green stone, brass, pods and nests"

STONE = ramp('1c2420', '2c3c34', '3e5446', '52705a', '6c8c70', '8cac88')
BACK = ramp('18221e', '1e2c26', '24342c', '2c3e34')
MOSS = ramp('2c5c30', '4c9c48', '7cc060', '9cdc70')
BRASS = ramp('3a2a14', '7c5a20', 'b07c20', 'f0c040', 'ffe890')
STEEL = ramp('1c1420', '3a3c4c', '5c6474', '9ca4b4', 'd8dce4')
GLASS = ramp('1e5a64', '2e8c8c', '5cc4b4', 'c8f0e0')
EGG = ramp('8a7a5c', 'b8a884', 'e0d4b0', 'f8f0d8')
STRAW = ramp('5a3a28', '8a6a30', 'c09840', 'e8c868')
RED = ramp('7c2028', 'c83c30', 'f06a48')
WHITE = (0xff, 0xff, 0xff)

HALL_BLOCKS = [(0, 0, 8, 8), (8, 0, 8, 5), (8, 5, 8, 3), (0, 8, 5, 8), (5, 8, 11, 8)]
BACK_BLOCKS = [(0, 0, 8, 4), (8, 0, 8, 4), (4, 4, 8, 4), (12, 4, 8, 4), (0, 8, 8, 4),
               (8, 8, 8, 4), (4, 12, 8, 4), (12, 12, 8, 4)]


class HatchStyle(Style):
    def __init__(self, seed=211):
        super().__init__(seed)
        self.solid = blocks(5, STONE, STONE[0], HALL_BLOCKS, chip=0.06)
        self.back = blocks(6, BACK + [BACK[3]], BACK[0], BACK_BLOCKS, chip=0.03)
        self.planks = catwalk_grid()
        self.bricks = blocks(7, STONE, STONE[0], [(0, 0, 8, 4), (8, 0, 8, 4), (4, 4, 8, 4),
                                                   (12, 4, 8, 4), (0, 8, 8, 4), (8, 8, 8, 4),
                                                   (4, 12, 8, 4), (12, 12, 8, 4)])
        self.edge_dark = STONE[0]
        self.edge_light = STONE[5]
        self.edge_shade = STONE[1]
        self.top = [MOSS[0], MOSS[1], MOSS[2], MOSS[3]]
        self.top_depth = (2, 4)
        self.under = [STONE[0], mix(STONE[0], STONE[1], 0.5)]
        self.water = [GLASS[0], mix(GLASS[0], GLASS[1], 0.6), GLASS[2], GLASS[3]]
        self.spike = [EGG[0], EGG[2], EGG[3], STONE[0]]
        self.back_edge = [BACK[0], mix(BACK[3], STONE[3], 0.4)]
        self.block = [STONE[0], STONE[3], STONE[5], STONE[1]]
        self.door = [BRASS[1], BRASS[2], BRASS[3], mix(BACK[0], (0x08, 0x0c, 0x0c), 0.5),
                     MOSS[3]]

    def deco_hanging(self):
        t = Pic()
        for x, n in ((2, 7), (5, 11), (6, 4), (10, 9), (13, 6)):
            for y in range(n):
                t.set(x + (1 if y % 4 == 3 else 0), y, MOSS[1] if y < n - 2 else MOSS[0])
            t.set(x, 0, MOSS[3])
            if n > 6:
                t.set(x - 1, n // 2, MOSS[2])
        return t

    def deco_bones(self):
        # broken eggshells
        t = Pic()
        for x0, w in ((2, 5), (9, 5)):
            for x in range(x0, x0 + w):
                hgt = 3 + (1 if x in (x0 + 1, x0 + 3) else 0) - (1 if x == x0 + 2 else 0)
                for y in range(16 - hgt, 16):
                    t.set(x, y, EGG[3] if x == x0 else EGG[2] if y < 15 else EGG[1])
            t.set(x0 + 1, 16 - 2, (0x2e, 0x8c, 0x8c))
        t.set(7, 15, EGG[2]); t.set(8, 14, EGG[3])
        return t

    def deco_glint(self):
        t = Pic()
        P.sparkle(t, 8, 6, WHITE, GLASS[2])
        P.sparkle(t, 4, 11, GLASS[3], GLASS[1])
        t.set(12, 10, GLASS[3])
        return t

    def feature(self, t):
        # a brass ring set in the stone
        t.ellipse(4, 4, 2, 2, BRASS[2])
        t.ellipse(4, 4, 1, 1, STONE[0])
        t.set(3, 2, BRASS[4]); t.set(5, 6, BRASS[1])
        for x, y in ((10, 11), (11, 11), (12, 12), (9, 12)):
            t.set(x, y, MOSS[1])


def catwalk_grid():
    """A brass-edged metal grating, the Crown's walkway (tile 14)."""
    g = [[None] * T for _ in range(T)]
    for y in range(T):
        for x in range(T):
            if y in (0, 1):
                c = BRASS[3] if y == 0 else BRASS[2]
            elif y == 15:
                c = STEEL[0]
            elif x % 4 == 0 or y % 4 == 2:
                c = STEEL[3] if y % 4 == 2 else STEEL[2]
            else:
                c = STEEL[1] if x % 4 == 1 else mix(STEEL[0], STEEL[1], 0.5)
            g[y][x] = c
    return g


def pod(glow=GLASS, egg=EGG, empty=False, cracked=False):
    """An incubator pod, one tile wide and two high: a glass tube on a brass foot, an egg in
    its glow."""
    p = Pic(w=16, h=32)
    # cap
    p.rect(2, 0, 13, 2, BRASS[2]); p.hline(2, 13, 0, BRASS[3]); p.hline(2, 13, 2, BRASS[1])
    p.rect(6, 0, 9, 0, BRASS[4])
    # glass
    for y in range(3, 25):
        for x in range(3, 13):
            c = glow[1] if 5 <= x <= 10 else glow[0]
            if x == 4 or (x == 5 and y % 5 == 0):
                c = glow[2]
            p.set(x, y, c)
        p.set(2, y, BRASS[1]); p.set(13, y, BRASS[1])
    for k in range(4):
        y = 6 + k * 5 + int(h2(k, 0, 3) * 3)
        p.set(7 + k % 3, y, glow[3])
    if not empty:
        p.ellipse(7.5, 17, 3, 4.5, egg[2])
        p.ellipse(7, 16, 2, 3, egg[3])
        p.set(9, 20, egg[1]); p.set(10, 18, egg[1]); p.set(8, 21, egg[1])
        if cracked:
            p.line(6, 14, 8, 16, egg[0]); p.line(8, 16, 7, 18, egg[0])
    # foot
    p.rect(1, 25, 14, 28, BRASS[2]); p.hline(1, 14, 25, BRASS[3]); p.hline(1, 14, 28, BRASS[1])
    p.rect(3, 29, 12, 31, STEEL[2]); p.hline(3, 12, 29, STEEL[3]); p.hline(3, 12, 31, STEEL[1])
    for x in (4, 7, 10):
        p.set(x, 27, glow[2])
    return p


def nest():
    t = Pic()
    for x in range(1, 15):
        top = 10 + (1 if x in (1, 14) else 0)
        for y in range(top, 16):
            c = STRAW[2] if (x * 3 + y) % 5 else STRAW[3]
            if y == 15:
                c = STRAW[0]
            elif (x + y) % 4 == 0:
                c = STRAW[1]
            t.set(x, y, c)
    for cx in (5, 10, 7.5):
        cy = 9 if cx != 7.5 else 8
        t.ellipse(cx, cy, 2, 2.5, EGG[2]); t.set(int(cx) - 1, cy - 1, EGG[3])
        t.set(int(cx) + 1, cy + 1, EGG[1])
    for x in (2, 4, 11, 13):
        t.set(x, 10, STRAW[3]); t.set(x + 1, 9, STRAW[2])
    return t


def railing():
    return P.railing([STEEL[0], STEEL[1], BRASS[2], BRASS[3]], y_top=5, posts=(1, 9))


def pipes():
    R = [BRASS[0], BRASS[1], BRASS[2], BRASS[3], BRASS[4]]
    B = [STEEL[0], STEEL[1], STEEL[2], STEEL[3]]
    return {
        'h': P.pipe_h(R, y0=5, thick=6, band=B, bands=(6,)),
        'v': P.pipe_v(R, x0=5, thick=6, band=B, bands=(6,)),
        'dr': P.pipe_elbow(R, 'dr', x0=5, thick=6),
        'dl': P.pipe_elbow(R, 'dl', x0=5, thick=6),
        'ur': P.pipe_elbow(R, 'ur', x0=5, thick=6),
        'ul': P.pipe_elbow(R, 'ul', x0=5, thick=6),
    }


def valve():
    t = pipes()['h']
    t.rect(6, 2, 9, 4, STEEL[2]); t.vline(7, 0, 2, STEEL[3])
    t.hline(4, 11, 0, RED[1]); t.hline(4, 11, 1, RED[0]); t.set(4, 0, RED[2])
    return t


def green_lamp():
    return P.hanging_lamp([STEEL[1], BRASS[1], BRASS[3]], [MOSS[0], MOSS[2], (0xe0, 0xff, 0xb0)],
                          chain_len=4)


def crown_banner():
    return P.banner([(0x5a, 0x1c, 0x30), (0x8c, 0x2c, 0x48), (0xb8, 0x48, 0x60)],
                    [BRASS[1], BRASS[3]], P.crown_emblem(BRASS[3], BRASS[1]))


def plaque(digits, back=None):
    """A brass cell plaque with its number, on the back wall."""
    t = tex_pic(back or HatchStyle().back)
    t.rect(2, 4, 13, 11, BRASS[2]); t.hline(2, 13, 4, BRASS[4]); t.vline(2, 4, 11, BRASS[3])
    t.hline(2, 13, 11, BRASS[0]); t.vline(13, 4, 11, BRASS[1])
    t.rect(3, 5, 12, 10, BRASS[1])
    DIG = {'0': ['111', '101', '101', '101', '111'], '1': ['010', '110', '010', '010', '111'],
           '6': ['111', '100', '111', '101', '111']}
    for i, ch in enumerate(digits):
        for yy, row in enumerate(DIG[ch]):
            for xx, v in enumerate(row):
                if v == '1':
                    t.set(4 + i * 4 + xx, 6 + yy, BRASS[4])
    return t


def bars(top=False, bottom=False):
    """Cage bars, drawn in front of whoever stands behind them."""
    t = Pic()
    for x in range(1, 16, 4):
        t.vline(x, 0, 15, STEEL[3]); t.vline(x + 1, 0, 15, STEEL[1])
    if top:
        t.rect(0, 0, 15, 2, STEEL[2]); t.hline(0, 15, 0, STEEL[4]); t.hline(0, 15, 2, STEEL[0])
    if bottom:
        t.rect(0, 13, 15, 15, STEEL[2]); t.hline(0, 15, 13, STEEL[4]); t.hline(0, 15, 15, STEEL[0])
    return t


def trough():
    t = Pic()
    t.rect(1, 9, 14, 13, STEEL[2]); t.hline(0, 15, 9, STEEL[3]); t.hline(1, 14, 13, STEEL[1])
    t.rect(2, 10, 13, 10, (0x7c, 0x5a, 0x20)); t.hline(3, 12, 10, (0xb0, 0x7c, 0x20))
    t.rect(2, 14, 3, 15, STEEL[1]); t.rect(12, 14, 13, 15, STEEL[1])
    t.set(5, 9, (0xb0, 0x7c, 0x20)); t.set(9, 8, (0xb0, 0x7c, 0x20))
    return t


def hatch_door():
    """A round breeding-hall hatch in a brass frame, two tiles square, on the back wall."""
    p = tex_pic(HatchStyle().back, 32, 32)
    for y in range(32):
        for x in range(32):
            d = ((x - 15.5) ** 2 + (y - 15.5) ** 2) ** 0.5
            if d < 15:
                c = BRASS[2] if d > 12.5 else STEEL[1] if d > 11.5 else STEEL[2]
                if d > 12.5 and (x + y) < 31 and d > 13.5:
                    c = BRASS[3]
                if d < 11.5:
                    c = STEEL[2] if (x - 15.5) + (y - 15.5) < -4 else STEEL[1]
                p.set(x, y, c)
    for k in range(8):
        import math
        a = k * math.pi / 4
        p.set(int(15.5 + 13.7 * math.cos(a)), int(15.5 + 13.7 * math.sin(a)), BRASS[4])
    p.rect(14, 6, 17, 25, STEEL[3]); p.rect(6, 14, 25, 17, STEEL[3])
    p.ellipse(15.5, 15.5, 3, 3, BRASS[2]); p.ellipse(15, 15, 1.5, 1.5, BRASS[4])
    return p


def conveyor():
    t = Pic()
    t.rect(0, 0, 15, 2, STEEL[1]); t.hline(0, 15, 0, STEEL[3])
    for x in range(0, 16, 4):
        t.set(x, 1, STEEL[0])
    t.rect(0, 3, 15, 11, STEEL[2])
    for cx in (3, 11):
        t.ellipse(cx, 7, 3, 3, STEEL[3]); t.ellipse(cx, 7, 1, 1, BRASS[2])
    t.hline(0, 15, 12, STEEL[0]); t.rect(0, 13, 15, 15, STEEL[1]); t.hline(0, 15, 15, STEEL[0])
    return t


def sign_warning():
    t = Pic()
    t.rect(2, 2, 13, 12, BRASS[3]); t.rect(3, 3, 12, 11, (0x1c, 0x14, 0x20))
    for k in range(3, 12):
        if (k // 2) % 2 == 0:
            t.vline(k, 3, 11, BRASS[2])
    t.rect(6, 4, 9, 10, (0x1c, 0x14, 0x20)); t.vline(7, 5, 8, RED[2]); t.set(7, 10, RED[2])
    t.vline(7, 13, 15, STEEL[1]); t.vline(8, 13, 15, STEEL[0])
    return t


def build_for(ts, s):
    build_shared(ts, s)
    pp = pipes()
    ts.put_pic(49, pod(), 0x00, 'incubator pod (1 x 2)')
    ts.put_pic(50, pod(cracked=True), 0x00, 'incubator pod, egg cracking (1 x 2)')
    ts.put_pic(51, pod(empty=True), 0x00, 'incubator pod, empty (1 x 2)')
    ts.put(52, nest(), 0x00, 'nest of eggs')
    ts.put(53, railing(), 0x00, 'railing')
    ts.put(54, pp['h'], 0x00, 'pipe across')
    ts.put(55, pp['v'], 0x00, 'pipe down')
    ts.put(56, pp['dr'], 0x00, 'pipe bend, down and right')
    ts.put(57, pp['dl'], 0x00, 'pipe bend, down and left')
    ts.put(58, pp['ur'], 0x00, 'pipe bend, up and right')
    ts.put(59, pp['ul'], 0x00, 'pipe bend, up and left')
    ts.put(60, valve(), 0x00, 'pipe with a valve')
    ts.put(61, green_lamp(), 0x00, 'green lamp')
    ts.put(62, crown_banner(), 0x00, "the Crown's banner")
    ts.put(63, sign_warning(), 0x00, 'warning sign')
    ts.put(64, bars(top=True), 0x40, 'bars, top (in front)')
    # 65-67: the pods' lower halves
    ts.put(68, bars(), 0x40, 'bars (in front)')
    ts.put(69, bars(bottom=True), 0x40, 'bars, foot (in front)')
    ts.put(70, trough(), 0x00, 'feeding trough')
    ts.put(71, conveyor(), 0x41, 'conveyor')
    ts.put(72, plaque('06'), 0x01, 'cell plaque 06')
    ts.put(73, plaque('01'), 0x01, 'cell plaque 01')
    ts.put(74, plaque('00'), 0x01, 'cell plaque 00')
    ts.put(75, tex_pic(s.back).over(bars(top=True)), 0x01, 'bars on the back wall, top')
    ts.put(76, tex_pic(s.back).over(bars()), 0x01, 'bars on the back wall')
    ts.put(77, tex_pic(s.back).over(bars(bottom=True)), 0x01, 'bars on the back wall, foot')
    ts.put_pic(112, hatch_door(), 0x01, 'round hatch (2 x 2, on the back wall)')


def build():
    ts = Tileset(NAME, DESCRIPTION)
    build_for(ts, HatchStyle())
    return ts


SCENE = """
4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4
.   8   .   .   .   61  .   .   .   .   .   .   .   .   8   .   .   61  .   .   .   .   .   .   .   .   .   8   .   .
.   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .   .   97  97  97  97  97  97  97  97  .   .   .   .   .   .   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .   99  5   5   5   5   5   5   5   5   100 .   .   .   .   .   .   .   .   .   .   .   .
.   .   .   62  .   .   .   .   99  5   72  5   112 113 5   64  64  100 .   .   56  54  54  54  54  54  60  54  57  .
.   .   .   .   .   .   .   .   99  5   12  5   128 129 5   68  68  100 .   .   55  .   .   .   .   .   .   .   55  .
.   .   .   .   .   49  50  51  99  5   13  5   5   5   5   69  69  100 .   .   55  .   .   .   .   .   .   .   55  .
.   .   .   .   .   65  66  67  82  3   3   3   3   3   3   3   3   83  .   .   55  .   53  53  53  53  53  .   55  .
.   .   .   52  .   70  .   .   80  1   1   1   1   1   1   2   1   81  .   .   58  54  14  14  14  14  14  54  59  .
3   3   3   3   3   3   3   3   1   1   1   1   1   1   1   1   1   1   3   3   3   3   3   3   19  18  .   .   .   .
1   1   2   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   18  36  36  17
1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   3   3   1
1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4
"""
SHOT_STAGE = 2
PLAYER = (2, 9)
WALK = 120
