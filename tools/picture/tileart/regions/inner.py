"""Inner: the Inner Rampart, the halls inside the walls where the chains are wound: warm dark
stone lit by lamps, iron braces and plates, the winch drums and the chains rising through the
ceiling, gears, the iron doors and the way on to the Orchard."""
import math

from core import T, Pic, h2, mix, ramp, tex_pic, blocks, planks
from output import Tileset
from shared import Style, build_shared
import props as P
from regions.rampart import (RampartStyle, IRON, BRASS, WOOD, CROWN, FIRE, chain_link, gear,
                             big_gear, torch as _torch)

NAME = 'Inner'
DESCRIPTION = 'inside the rampart: warm dark stone, iron braces, winch drums and chains'

STONE = ramp('221a1c', '3c2e30', '544246', '6c585a', '886e6c', 'a48a84')
BACK = ramp('161012', '1c1416', '22181a', '281e1e')
CAP = ramp('544246', 'a48a84', 'c0a89c', 'dcc8b8')
WHITE = (0xff, 0xff, 0xff)


class InnerStyle(RampartStyle):
    def __init__(self):
        super().__init__(seed=1409, stone=STONE, back=BACK, cap=CAP)
        self.door_on_back = True
        self.deco_on_back = True
        self.back_edge = [IRON[0], IRON[2], IRON[4]]

    def feature(self, t):
        # an iron plate bolted on
        t.rect(3, 3, 12, 12, IRON[2]); t.hline(3, 12, 3, IRON[4]); t.vline(3, 3, 12, IRON[4])
        t.hline(3, 12, 12, IRON[0]); t.vline(12, 3, 12, IRON[0])
        for x, y in ((5, 5), (10, 5), (5, 10), (10, 10)):
            t.set(x, y, IRON[5])


def on_back(t, w=16, h=16):
    return tex_pic(InnerStyle().back, w, h).over(t)


def winch_drum():
    """A winch drum wound with chain (2 x 2), on the back wall."""
    p = on_back(Pic(w=32, h=32), 32, 32)
    p.rect(0, 4, 3, 27, IRON[3]); p.rect(28, 4, 31, 27, IRON[3])
    p.vline(0, 4, 27, IRON[5]); p.vline(31, 4, 27, IRON[1])
    for y in range(6, 26):
        for x in range(4, 28):
            k = (y - 6) / 19
            c = IRON[4] if k < 0.2 else IRON[3] if k < 0.7 else IRON[1]
            if (x + (y // 3) * 2) % 6 < 3:
                c = mix(c, IRON[5], 0.3)
            p.set(x, y, c)
    for y in (6, 25):
        p.hline(4, 27, y, IRON[0])
    p.ellipse(1.5, 15.5, 1.5, 2.5, BRASS[2]); p.ellipse(29.5, 15.5, 1.5, 2.5, BRASS[2])
    p.rect(2, 28, 29, 31, IRON[2]); p.hline(2, 29, 28, IRON[4])
    return p


def brace(mirror=False):
    t = on_back(Pic())
    for k in range(16):
        for w in range(3):
            t.set(k, 15 - k + w - 1, IRON[4] if w == 0 else IRON[3] if w == 1 else IRON[1])
    t.set(3, 12, IRON[5]); t.set(12, 3, IRON[5])
    return t.mirror() if mirror else t


def iron_beam():
    """An iron girder as tall as the tile, so what stops the player is what shows."""
    t = Pic(IRON[2])
    t.rect(0, 0, 15, 2, IRON[4]); t.hline(0, 15, 0, IRON[5]); t.hline(0, 15, 2, IRON[1])
    t.rect(0, 13, 15, 15, IRON[3]); t.hline(0, 15, 13, IRON[4]); t.hline(0, 15, 15, IRON[0])
    for x in range(T):
        y = 3 + (x % 10 if x % 20 < 10 else 9 - x % 10)
        t.set(x, min(12, y), IRON[4]); t.set(x, min(12, y + 1), IRON[1])
    for x in (2, 7, 12):
        t.set(x, 1, IRON[5])
    return t


def chain_hole():
    """A chain rising through an iron collar in the ceiling (solid)."""
    from shared import edged
    t = edged(InnerStyle(), bottom=True)
    t.rect(3, 9, 12, 15, IRON[3]); t.hline(3, 12, 9, IRON[5]); t.hline(3, 12, 15, IRON[0])
    t.rect(5, 10, 10, 14, (0x08, 0x06, 0x08))
    t.over(chain_link('v').mask(lambda x, y: y >= 10))
    return t


def lamp():
    return on_back(P.hanging_lamp([IRON[1], IRON[3], IRON[5]], [FIRE[1], FIRE[2], FIRE[3]], 4))


def iron_door():
    p = on_back(Pic(w=16, h=32), 16, 32)
    p.rect(1, 3, 14, 31, IRON[2])
    for y in range(3, 32):
        p.set(1, y, IRON[4]); p.set(14, y, IRON[0])
    for y in (3, 12, 22):
        p.rect(1, y, 14, y + 1, IRON[4]); p.hline(1, 14, y + 1, IRON[1])
        for x in (3, 7, 11):
            p.set(x, y, IRON[5])
    p.ellipse(7.5, 1.5, 6.5, 2.5, IRON[2]); p.hline(2, 13, 0, IRON[4])
    p.rect(11, 16, 12, 18, BRASS[3])
    return p


def build():
    s = InnerStyle()
    ts = Tileset(NAME, DESCRIPTION)
    build_shared(ts, s)
    ts.put(49, chain_link('v'), 0x00, 'great chain, down')
    ts.put(50, on_back(chain_link('v')), 0x01, 'great chain, down, on the back wall')
    ts.put(51, chain_hole(), 0x41, 'chain rising through the ceiling')
    ts.put(52, brace(), 0x01, 'iron brace, rising right')
    ts.put(53, brace(True), 0x01, 'iron brace, rising left')
    ts.put(54, iron_beam(), 0x41, 'iron beam')
    ts.put(55, lamp(), 0x01, 'lamp')
    ts.put(56, tex_pic(s.back).over(_torch().mask(lambda x, y: True)), 0x01, 'torch')
    g = on_back(gear(5, 8, [IRON[1], IRON[3], IRON[4]]))
    ts.put(58, g, 0x01, 'gear')
    ts.put_pic(112, winch_drum(), 0x01, 'winch drum (2 x 2)')
    ts.put_pic(114, iron_door(), 0x01, 'iron door (1 x 2)')
    ts.put_pic(115, on_back(big_gear(), 32, 32), 0x01, 'big gear (2 x 2)')
    return ts


SCENE = """
1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
4   4   4   4   4   4   4   4   4   4   51  4   4   4   4   4   4   4   4   51  4   4   4   4   4   4   4   4
5   5   55  5   5   5   5   55  5   5   50  5   55  5   5   5   55  5   5   50  5   5   55  5   5   5   5   5
5   5   5   5   54  54  54  54  5   5   50  5   5   5   5   5   5   5   5   50  5   5   5   5   5   5   5   5
5   5   5   53  5   5   5   5   52  5   112 113 5   5   5   115 116 5   5   112 113 5   5   5   5   5   5   5
5   114 5   5   5   58  5   5   5   5   128 129 5   6   5   131 132 5   5   128 129 5   5   56  5   5   5   5
5   130 5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   18  19  3
3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   1   1   1
1   1   1   2   1   1   1   1   1   1   1   1   1   1   1   1   2   1   1   1   1   1   1   1   1   1   1   1
"""
SHOT_STAGE = 100
PLAYER = (3, 6)
WALK = 160
