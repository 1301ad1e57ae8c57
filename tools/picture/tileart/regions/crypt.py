"""Crypt: the Scarlet Sanctum under the throne, its passages, the Statue Chamber and the Seal
Chamber (and a stretch of the Isle's underside): scarlet stone bricks trimmed with gold, dark
red walls behind; carved pillars, the statues of the Crown's rulers, the seal, red curtains,
candelabra, niches with skulls, a sarcophagus, the falling blocks' frames and gold-rimmed
steps."""
import math

from core import T, Pic, h2, mix, ramp, tex_pic, blocks, planks
from output import Tileset
from shared import Style, build_shared
import props as P

NAME = 'Crypt'
DESCRIPTION = 'the Scarlet Sanctum: scarlet stone and gold, pillars, statues, the seal'

RED = ramp('240c14', '44141e', '62202a', '822e34', 'a0403e', 'c05a4c')
BACK = ramp('180810', '1e0a14', '260e18', '2e121c')
GOLD = ramp('5a3a14', 'b07c20', 'f0c040', 'ffe890')
STATUE = ramp('2a2238', '4a3c5c', '6e5e84', '8c7ca4', 'b0a4c4')
CLOTH = ramp('3a0a14', '6a1424', '9c2434', 'c84444')
BONE = ramp('5e5040', '8a7a5c', 'b8a884', 'e0d4b0', 'f8f0d8')
FIRE = ramp('c83c30', 'e85c20', 'f8a040', 'ffe890')
SEAL = ramp('4a2c6c', '8c4cc8', 'c08cf0', 'f0e0ff')
WHITE = (0xff, 0xff, 0xff)

BRICK = [(0, 0, 8, 4), (8, 0, 8, 4), (4, 4, 8, 4), (12, 4, 8, 4), (0, 8, 8, 4), (8, 8, 8, 4),
         (4, 12, 8, 4), (12, 12, 8, 4)]


class CryptStyle(Style):
    def __init__(self):
        super().__init__(seed=1823)
        self.solid = blocks(151, RED, RED[0], [(0, 0, 16, 8), (8, 8, 16, 8)], chip=0.04)
        self.back = blocks(152, BACK + [BACK[3]], BACK[0], BRICK, chip=0.02)
        self.planks = planks(153, [RED[0], RED[1], RED[2], RED[3], RED[4]], RED[0],
                             widths=(4, 4, 4, 4), grain=0.05, nails=False)
        self.bricks = blocks(154, RED, RED[0], BRICK)
        self.edge_dark = RED[0]
        self.edge_light = RED[5]
        self.edge_shade = RED[1]
        self.top = [GOLD[0], GOLD[1], GOLD[2], GOLD[3]]
        self.top_depth = (2, 2)
        self.top_drips = False
        self.under = [RED[0], mix(RED[0], RED[1], 0.5)]
        self.water = ramp('2c1430', '5a2450', 'a85a8c', 'f0c0e0')
        self.spike = [GOLD[0], GOLD[2], GOLD[3], RED[0]]
        self.back_edge = [RED[0], GOLD[1], GOLD[2]]
        self.back_edge_organic = False
        self.block = [RED[0], RED[3], RED[5], RED[1]]
        self.door = [GOLD[0], GOLD[1], GOLD[2], (0x0c, 0x04, 0x08), FIRE[3]]
        self.door_on_back = True
        self.deco_on_back = True

    def feature(self, t):
        # a carved crown
        P.crown_emblem(GOLD[2], GOLD[0])(t, 7, 4)
        t.hline(3, 12, 10, RED[1]); t.hline(3, 12, 11, RED[5])

    def hollow(self, t):
        # a niche with a skull
        t.rect(4, 3, 11, 12, (0x0c, 0x04, 0x08)); t.hline(4, 11, 3, RED[0])
        t.ellipse(7.5, 9, 2.5, 2, BONE[3]); t.set(6, 9, (0x0c, 0x04, 0x08)); t.set(9, 9, (0x0c, 0x04, 0x08))
        t.hline(6, 9, 11, BONE[2]); t.hline(3, 12, 13, GOLD[1])

    def deco_hanging(self):
        # a hanging censer
        t = P.hanging_lamp([GOLD[0], GOLD[1], GOLD[2]], [CLOTH[1], FIRE[1], FIRE[2]], 4)
        return t

    def deco_plant(self):
        # a candle on a gold stand
        t = Pic()
        t.rect(7, 6, 8, 11, BONE[3]); t.vline(8, 6, 11, BONE[1])
        t.set(7, 4, FIRE[3]); t.set(7, 5, FIRE[2]); t.set(8, 5, FIRE[1])
        t.rect(5, 12, 10, 12, GOLD[2]); t.vline(7, 13, 14, GOLD[1]); t.hline(5, 10, 15, GOLD[1])
        return t

    def deco_glint(self):
        t = Pic()
        P.sparkle(t, 8, 7, WHITE, GOLD[3])
        t.set(4, 11, GOLD[3]); t.set(12, 4, SEAL[2])
        return t


def on_back(t, w=16, h=16):
    return tex_pic(CryptStyle().back, w, h).over(t)


def pillar(part):
    """A carved pillar on the back wall: 'cap', 'shaft', 'base'."""
    t = on_back(Pic())
    for y in range(T):
        for x in range(4, 12):
            c = RED[4] if x < 6 else RED[3] if x < 10 else RED[2]
            if x in (6, 9):
                c = RED[1]
            t.set(x, y, c)
    if part == 'cap':
        t.rect(1, 0, 14, 3, GOLD[1]); t.hline(1, 14, 0, GOLD[3]); t.hline(1, 14, 3, GOLD[0])
        t.rect(2, 4, 13, 6, RED[4]); t.hline(2, 13, 6, RED[1])
    if part == 'base':
        t.rect(2, 10, 13, 12, RED[4]); t.hline(2, 13, 10, RED[5])
        t.rect(1, 13, 14, 15, GOLD[1]); t.hline(1, 14, 13, GOLD[3]); t.hline(1, 14, 15, GOLD[0])
    return t


def statue():
    """A statue of one of the Crown's rulers on its plinth (2 x 3), on the back wall."""
    p = on_back(Pic(w=32, h=48), 32, 48)
    S = STATUE
    # plinth
    p.rect(3, 38, 28, 47, S[2]); p.hline(3, 28, 38, S[4]); p.vline(28, 39, 47, S[0])
    p.rect(5, 41, 26, 44, S[1]); p.hline(8, 23, 42, GOLD[1])
    # robe
    for y in range(16, 38):
        w = 5 + (y - 16) * 6 // 22
        for x in range(16 - w, 16 + w):
            rel = (x - (16 - w)) / (2 * w)
            p.set(x, y, S[4] if rel < 0.25 else S[3] if rel < 0.6 else S[2] if rel < 0.85 else S[1])
    for y in range(20, 38, 4):
        p.set(13 + (y % 3), y, S[1])
    # head and crown
    p.ellipse(15.5, 11, 3.5, 4, S[3]); p.ellipse(14.5, 10, 2, 2.5, S[4])
    p.rect(12, 5, 19, 7, GOLD[1]); p.hline(12, 19, 7, GOLD[0])
    for x in (12, 14, 17, 19):
        p.set(x, 4, GOLD[2])
    p.set(15, 3, GOLD[3]); p.set(16, 3, GOLD[3])
    # a sceptre
    p.vline(22, 14, 34, GOLD[1]); p.ellipse(22, 13, 1.5, 1.5, SEAL[2])
    p.rect(20, 22, 23, 24, S[3])
    return p


def seal():
    """The seal (2 x 2), set in the floor of the Seal Chamber's wall."""
    p = on_back(Pic(w=32, h=32), 32, 32)
    for y in range(32):
        for x in range(32):
            d = math.hypot(x - 15.5, y - 15.5)
            if d < 15:
                p.set(x, y, GOLD[1] if d > 13.5 else SEAL[0] if d > 12.5 else RED[1])
            if 8 < d < 9.2:
                p.set(x, y, SEAL[1])
    for k in range(6):
        a = k * math.pi / 3 - math.pi / 2
        b = (k + 2) * math.pi / 3 - math.pi / 2
        p.line(int(15.5 + 11 * math.cos(a)), int(15.5 + 11 * math.sin(a)),
               int(15.5 + 11 * math.cos(b)), int(15.5 + 11 * math.sin(b)), SEAL[2])
    p.ellipse(15.5, 15.5, 3, 3, SEAL[1]); p.ellipse(15, 15, 1.5, 1.5, SEAL[3])
    return p


def curtain(part):
    t = on_back(Pic())
    for y in range(T):
        for x in range(T):
            k = x % 6
            c = CLOTH[3] if k == 1 else CLOTH[2] if k in (0, 2, 3) else CLOTH[1] if k == 4 else CLOTH[0]
            t.set(x, y, c)
    if part == 'top':
        t.rect(0, 0, 15, 2, GOLD[1]); t.hline(0, 15, 0, GOLD[3]); t.hline(0, 15, 3, GOLD[0])
    if part == 'foot':
        for x in range(T):
            t.set(x, 15, GOLD[1] if x % 3 else GOLD[2])
            t.set(x, 14, GOLD[0] if x % 2 else t.get(x, 14))
    return t


def candelabrum():
    t = on_back(Pic())
    t.vline(7, 6, 14, GOLD[1]); t.vline(8, 6, 14, GOLD[0]); t.hline(4, 11, 15, GOLD[1])
    t.hline(2, 13, 8, GOLD[2]); t.set(2, 7, GOLD[2]); t.set(13, 7, GOLD[2])
    for x in (2, 7, 13):
        t.rect(x, 4, x + (1 if x == 7 else 0), 6, BONE[3])
        t.set(x, 2, FIRE[3]); t.set(x, 3, FIRE[2])
    return t


def sarcophagus():
    p = on_back(Pic(w=32, h=16), 32, 16)
    p.rect(1, 6, 30, 15, STATUE[2]); p.hline(1, 30, 6, STATUE[4]); p.vline(30, 7, 15, STATUE[0])
    p.rect(0, 3, 31, 6, STATUE[3]); p.hline(0, 31, 3, STATUE[4]); p.hline(0, 31, 6, STATUE[1])
    p.rect(4, 9, 27, 12, STATUE[1]); p.hline(6, 25, 10, GOLD[1])
    P.crown_emblem(GOLD[2], GOLD[0])(p, 15, 1)
    return p


def gold_step():
    """A step of scarlet stone rimmed with gold (solid)."""
    from shared import edged
    t = edged(CryptStyle(), top=True)
    t.rect(0, 3, 15, 3, GOLD[0])
    for x in range(2, 16, 4):
        t.set(x, 1, GOLD[3])
    return t


def block_frame():
    """The frame in the ceiling a falling block comes down from (solid)."""
    t = tex_pic(CryptStyle().solid)
    t.rect(1, 1, 14, 14, RED[0]); t.rect(2, 2, 13, 13, (0x0c, 0x04, 0x08))
    t.hline(1, 14, 14, GOLD[1]); t.hline(1, 14, 1, GOLD[0])
    return t


def build():
    s = CryptStyle()
    ts = Tileset(NAME, DESCRIPTION)
    build_shared(ts, s)
    ts.put(49, pillar('cap'), 0x01, 'pillar, capital')
    ts.put(50, pillar('shaft'), 0x01, 'pillar')
    ts.put(51, pillar('base'), 0x01, 'pillar, base')
    ts.put(52, curtain('top'), 0x01, 'curtain, top')
    ts.put(53, curtain('mid'), 0x01, 'curtain')
    ts.put(54, curtain('foot'), 0x01, 'curtain, foot')
    ts.put(55, candelabrum(), 0x01, 'candelabrum')
    ts.put(56, gold_step(), 0x41, 'step rimmed with gold')
    ts.put(57, block_frame(), 0x41, "a falling block's frame")
    ts.put_pic(58, sarcophagus(), 0x01, 'sarcophagus (2 x 1)')
    ts.put_pic(112, statue(), 0x01, "a ruler's statue (2 x 3)")
    ts.put_pic(114, seal(), 0x01, 'the seal (2 x 2)')
    return ts


SCENE = """
1   1   1   1   1   1   1   1   1   57  1   1   1   1   1   1   57  1   1   1   1   1   1   1   1   1   1   1
4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4
5   52  52  5   49  5   8   5   5   5   5   49  5   5   5   5   5   5   49  5   52  5   5   5   5   5   5   5
5   53  53  5   50  5   5   5   114 115 5   50  5   5   112 113 5   5   50  5   53  5   6   5   55  5   5   5
5   53  53  5   50  5   55  5   130 131 5   50  5   5   128 129 5   5   50  5   53  5   12  5   5   5   5   5
5   54  54  5   51  5   5   5   5   5   5   51  58  59  144 145 5   9   51  5   54  5   13  5   5   10  5   5
3   3   3   3   3   3   3   3   56  56  56  3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3
1   1   1   2   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   2   1   1   1
"""
SHOT_STAGE = 80
PLAYER = (2, 5)
WALK = 200
