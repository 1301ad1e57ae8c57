"""Rampart: the Outer Rampart and its Clock Room, the walls and chains that hold Halden to its
rock, under the moon: pale battlement stone with crenellations, great chain links, anchor
rings, arrow slits, torches and the Crown's banners; the Clock Room's gears, face and
pendulum."""
import math

from core import T, Pic, h2, mix, ramp, tex_pic, blocks, planks
from output import Tileset
from shared import Style, build_shared
import props as P

NAME = 'Rampart'
DESCRIPTION = 'the walls and chains that hold Halden: pale battlements, great chains, clockwork'

STONE = ramp('201c2c', '3a3448', '544c64', '6e6680', '8a829c', 'a8a0b8')
BACK = ramp('16141e', '1c1a26', '22202e', '282636')
CAP = ramp('544c64', 'b4acc4', 'ccc6d8', 'e4e0ec')
IRON = ramp('141420', '2a2a38', '40424e', '5c6070', '7c8294', 'a0a8b8')
BRASS = ramp('3a2a14', '7c5a20', 'b07c20', 'f0c040', 'ffe890')
WOOD = ramp('2a1a18', '5a3a28', '8a5a3c', 'a87044', 'c08a50')
CROWN = ramp('5a1c30', '8c2c48', 'b84860')
FIRE = ramp('c83c30', 'e85c20', 'f8a040', 'ffe890')
MOON = ramp('243c7c', '8cc8f0', 'e0f0ff')
WHITE = (0xff, 0xff, 0xff)

BIG = [(0, 0, 12, 8), (12, 0, 4, 8), (0, 8, 4, 8), (4, 8, 12, 8)]


class RampartStyle(Style):
    def __init__(self, seed=1301, stone=STONE, back=BACK, cap=CAP):
        super().__init__(seed)
        self.solid = blocks(111 + seed % 7, stone, stone[0], BIG, chip=0.05)
        self.back = blocks(112 + seed % 7, back + [back[3]], back[0],
                           [(0, 0, 8, 5), (8, 0, 8, 5), (4, 5, 8, 6), (12, 5, 8, 6),
                            (0, 11, 8, 5), (8, 11, 8, 5)], chip=0.02)
        self.planks = planks(113, WOOD, WOOD[0], widths=(4, 4, 4, 4))
        self.bricks = blocks(114, stone, stone[0], [(0, 0, 8, 4), (8, 0, 8, 4), (4, 4, 8, 4),
                                                    (12, 4, 8, 4), (0, 8, 8, 4), (8, 8, 8, 4),
                                                    (4, 12, 8, 4), (12, 12, 8, 4)])
        self.edge_dark = stone[0]
        self.edge_light = stone[5]
        self.edge_shade = stone[1]
        self.top = [cap[0], cap[1], cap[2], cap[3]]
        self.top_depth = (3, 3)
        self.top_drips = False
        self.under = [stone[0], mix(stone[0], stone[1], 0.5)]
        self.water = ramp('243c7c', '3c78c8', '8cc8f0', 'e0f0ff')
        self.spike = [IRON[2], IRON[4], IRON[5], stone[0]]
        self.back_edge = [stone[0], stone[2], stone[4]]
        self.back_edge_organic = False
        self.block = [stone[0], stone[3], stone[5], stone[1]]
        self.door = [IRON[1], IRON[3], IRON[5], (0x08, 0x08, 0x10), FIRE[3]]
        self.stone = stone

    def feature(self, t):
        # an iron cramp binding two blocks
        t.rect(9, 6, 14, 9, IRON[3]); t.hline(9, 14, 6, IRON[5]); t.hline(9, 14, 9, IRON[0])
        t.set(10, 7, IRON[5]); t.set(13, 7, IRON[5])

    def deco_hanging(self):
        t = P.chain_v([IRON[1], IRON[3], IRON[5]], cx=8)
        t.mask(lambda x, y: y < 10)
        t.ellipse(8, 12, 3, 2.5, IRON[4]); t.ellipse(8, 12, 1.5, 1, None)
        for y in range(10, 16):
            for x in range(5, 12):
                if abs(math.hypot(x - 7.5, (y - 12) * 1.2) - 2.8) > 0.9:
                    t.clear(x, y)
        return t

    def deco_plant(self):
        # a lamp on a short pole
        t = Pic()
        t.rect(7, 8, 8, 15, IRON[3]); t.vline(8, 8, 15, IRON[1])
        t.rect(5, 3, 10, 7, IRON[2]); t.rect(6, 4, 9, 6, FIRE[2]); t.set(7, 5, FIRE[3])
        t.hline(4, 11, 2, IRON[4]); t.hline(5, 10, 15, IRON[1])
        return t

    def deco_glint(self):
        t = Pic()
        P.sparkle(t, 8, 6, WHITE, MOON[1])
        t.set(4, 11, MOON[2]); t.set(12, 9, WHITE)
        return t


def crenels(style):
    """The battlement's teeth, set on a wall's top: drawn behind the player in the back
    wall's dim shades, so they read as parapet and not as a ledge to stand on."""
    t = Pic()
    back = tex_pic(style.back)
    for y in range(4, 16):
        for x in list(range(0, 5)) + list(range(11, 16)):
            t.set(x, y, back.get(x, y))
    for x in list(range(0, 5)) + list(range(11, 16)):
        t.set(x, 4, style.stone[3])
        t.set(x, 5, style.stone[2])
    t.vline(4, 5, 15, style.stone[0]); t.vline(11, 5, 15, style.stone[2])
    return t


def chain_link(kind):
    """Links of a great chain, each 16 wide: 'v' runs down, 'h' across, 'd' / 'u' on the
    diagonals (the anchor chains)."""
    t = Pic()
    d, m, l = IRON[1], IRON[3], IRON[5]
    if kind in ('v', 'h'):
        for y in range(T):
            for x in range(T):
                u, v = (x, y) if kind == 'v' else (y, x)
                # a face-on oval link centred in the tile, and the edge-on links above and below
                e = ((u - 7.5) / 5.5) ** 2 + ((v - 7.5) / 7.5) ** 2
                if 0.45 < e < 1.0:
                    t.set(x, y, l if (u - 7.5) + (v - 7.5) < 0 else m if e < 0.75 else d)
                if 6 <= u <= 9 and (v < 2 or v > 13):
                    t.set(x, y, l if u == 6 else m if u < 9 else d)
        return t
    for y in range(T):
        for x in range(T):
            xx = x if kind == 'd' else 15 - x
            a = (xx - y)
            b = (xx + y - 15)
            e = (a / 4.2) ** 2 + (b / 15.5) ** 2
            if 0.3 < e < 1.0:
                t.set(x, y, l if b < 0 else m if e < 0.7 else d)
    return t


def anchor_ring():
    t = tex_pic(RampartStyle().solid)
    t.rect(5, 1, 10, 4, IRON[3]); t.hline(5, 10, 1, IRON[5]); t.hline(5, 10, 4, IRON[0])
    for y in range(T):
        for x in range(T):
            if abs(math.hypot(x - 7.5, y - 9.5) - 4.5) < 1.2:
                t.set(x, y, IRON[5] if y < 9 else IRON[3] if x < 8 else IRON[1])
    return t


def arrow_slit():
    t = tex_pic(RampartStyle().back)
    t.rect(6, 2, 9, 13, RampartStyle().stone[0]); t.rect(7, 3, 8, 12, MOON[0])
    t.rect(4, 6, 11, 8, RampartStyle().stone[0]); t.hline(5, 10, 7, MOON[0])
    t.set(7, 4, MOON[1])
    return t


def torch():
    t = tex_pic(RampartStyle().back)
    t.rect(7, 7, 8, 13, WOOD[2]); t.vline(8, 7, 13, WOOD[1]); t.rect(6, 11, 9, 12, IRON[3])
    for x, y, c in ((7, 3, 3), (7, 4, 3), (8, 4, 2), (6, 5, 1), (7, 5, 2), (8, 5, 2), (9, 5, 1),
                    (7, 6, 2), (8, 6, 1), (7, 2, 2)):
        t.set(x, y, FIRE[c])
    return t


def crown_banner():
    t = tex_pic(RampartStyle().back)
    t.over(P.banner(CROWN, [BRASS[1], BRASS[3]], P.crown_emblem(BRASS[3], BRASS[1])))
    return t


def gear(r, teeth, rmp, size=16, phase=0.0):
    p = Pic(w=size, h=size)
    c0 = (size - 1) / 2
    d, m, l = rmp
    for y in range(size):
        for x in range(size):
            dx, dy = x - c0, y - c0
            dist = math.hypot(dx, dy)
            a = math.atan2(dy, dx) + phase
            rr = r + (1.6 if math.cos(a * teeth) > 0.2 else 0)
            if dist <= rr and not (r * 0.35 < dist < r * 0.55 and math.cos(a * 3) > 0.4):
                c = l if dx + dy < -r * 0.3 else d if dx + dy > r * 0.3 else m
                if dist < r * 0.2:
                    c = d
                p.set(x, y, c)
    return p


def clock_face():
    p = Pic(w=32, h=32)
    p.over(tex_pic(RampartStyle().back, 32, 32))
    for y in range(32):
        for x in range(32):
            d = math.hypot(x - 15.5, y - 15.5)
            if d < 15:
                p.set(x, y, BRASS[2] if d > 13 else CAP[3] if d > 12 else (0xf0, 0xe8, 0xd0))
    for k in range(12):
        a = k * math.pi / 6
        p.set(int(15.5 + 10.5 * math.cos(a)), int(15.5 + 10.5 * math.sin(a)), IRON[1])
        if k % 3 == 0:
            p.set(int(15.5 + 9.5 * math.cos(a)), int(15.5 + 9.5 * math.sin(a)), IRON[1])
    p.line(15, 15, 15, 6, IRON[0]); p.line(16, 16, 22, 19, IRON[0])
    p.ellipse(15.5, 15.5, 1.2, 1.2, BRASS[1])
    return p


def pendulum():
    p = Pic(w=16, h=32)
    p.vline(7, 0, 22, BRASS[2]); p.vline(8, 0, 22, BRASS[1])
    p.ellipse(7.5, 26, 4.5, 4.5, BRASS[2]); p.ellipse(6.5, 25, 2.5, 2.5, BRASS[3])
    p.set(6, 24, BRASS[4])
    return p


def gear_wall():
    t = tex_pic(RampartStyle().back)
    t.over(gear(4.5, 8, [IRON[1], IRON[3], IRON[4]]).cut(-4, -3, 16, 16), 0, 0)
    g2 = gear(3, 6, [BRASS[1], BRASS[2], BRASS[3]], phase=0.3)
    t.over(g2, 4, 5)
    return t


def big_gear():
    p = Pic(w=32, h=32)
    p.over(tex_pic(RampartStyle().back, 32, 32))
    p.over(gear(12.5, 14, [IRON[1], IRON[3], IRON[4]], size=32))
    return p


def build():
    s = RampartStyle()
    ts = Tileset(NAME, DESCRIPTION)
    build_shared(ts, s)
    ts.put(49, crenels(s), 0x00, 'battlement teeth (behind, on a wall top)')
    ts.put(50, chain_link('v'), 0x00, 'great chain, down')
    ts.put(51, chain_link('h'), 0x00, 'great chain, across')
    ts.put(52, chain_link('d'), 0x00, 'great chain, falling right')
    ts.put(53, chain_link('u'), 0x00, 'great chain, rising right')
    ts.put(54, anchor_ring(), 0x41, 'stone with an anchor ring')
    ts.put(55, arrow_slit(), 0x01, 'arrow slit')
    ts.put(56, torch(), 0x01, 'torch')
    ts.put(57, crown_banner(), 0x01, "the Crown's banner")
    ts.put(58, gear_wall(), 0x01, 'gears in the wall')
    ts.put(59, P.chain_v([IRON[1], IRON[3], IRON[5]]), 0x00, 'small chain')
    ts.put_pic(112, clock_face(), 0x01, 'clock face (2 x 2)')
    ts.put_pic(114, big_gear(), 0x01, 'big gear (2 x 2)')
    ts.put_pic(116, pendulum(), 0x00, 'pendulum (1 x 2)')
    return ts


SCENE = """
.   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   53  .   .
.   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   53  .   .   .
.   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   53  .   .   .   .
.   .   .   .   .   .   49  49  49  49  49  49  49  49  49  49  .   .   .   .   .   .   .   .   53  .   .   .   .   .
.   .   .   .   .   .   82  3   3   3   3   3   3   3   3   83  .   .   .   .   .   .   .   53  .   .   .   .   .   .
.   .   .   .   .   .   80  55  5   56  5   57  5   55  5   81  .   .   .   50  .   .   54  .   .   .   .   .   .   .
.   8   .   .   .   .   80  5   5   5   5   5   5   5   5   81  .   .   .   50  .   .   .   .   .   .   .   .   .   .
.   .   .   .   .   .   80  5   12  5   58  5   5   112 113 81  .   .   .   50  .   .   .   .   .   .   .   .   .   .
.   .   9   .   .   .   80  5   13  5   5   5   5   128 129 81  .   .   .   50  .   .   .   .   .   .   .   .   .   .
3   3   3   3   3   3   1   3   3   3   3   3   3   3   3   1   3   3   3   3   3   3   1   3   3   3   3   3   3   3
1   1   1   2   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   2   1   1
1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
"""
SHOT_STAGE = 53
PLAYER = (2, 9)
WALK = 160
