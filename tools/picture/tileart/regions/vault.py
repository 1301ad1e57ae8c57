"""Vault: the stone rooms of many places (the Hatchery's lookout, shelter, side room and the
hermit's nook, the holding pit, the Warren's shop, the storeroom, teleporter rooms, a cell
block): dressed blue-grey stone with capstones, dark ashlar behind, the teleporter's frame,
shelves and a shop counter, crates, sacks and barrels, braziers and torches, arches, a
lookout window, the hermit's bed and books, chains and bars."""
from core import T, Pic, h2, mix, ramp, tex_pic, blocks, planks
from output import Tileset
from shared import Style, build_shared
import props as P

NAME = 'Vault'
DESCRIPTION = 'stone rooms: dressed blue-grey stone, teleporter, shelves, counter, braziers'

STONE = ramp('1c1c2a', '2e3042', '44475e', '5a5e78', '747a94', '9098b0')
BACK = ramp('14141e', '1a1a26', '20202e', '262636')
CAP = ramp('44475e', '9098b0', 'b4bccc', 'd0d6e0')
WOOD = ramp('2a1a18', '5a3a28', '8a5a3c', 'b07848')
CLOTH = ramp('1e5a64', '2e8c8c', '5cc4b4')
RED = ramp('7c2028', 'c83c30', 'f06a48')
GOLD = ramp('b07c20', 'f0c040', 'ffe890')
FIRE = ramp('c83c30', 'e85c20', 'f8a040', 'ffe890')
STEEL = ramp('1c1420', '3a3c4c', '5c6474', '9ca4b4', 'd8dce4')
TELE = ramp('1e2c64', '3c5cc8', '8cb0f0', 'e0ecff')
BONE = ramp('5e5040', '8a7a5c', 'b8a884', 'e0d4b0', 'f8f0d8')
WHITE = (0xff, 0xff, 0xff)

ASHLAR = [(0, 0, 10, 6), (10, 0, 6, 6), (5, 6, 11, 5), (0, 6, 5, 5), (0, 11, 7, 5),
          (7, 11, 9, 5)]
BACK_ASHLAR = [(0, 0, 8, 8), (8, 0, 8, 8), (4, 8, 8, 8), (12, 8, 8, 8)]


class VaultStyle(Style):
    def __init__(self):
        super().__init__(seed=503)
        self.solid = blocks(21, STONE, STONE[0], ASHLAR, chip=0.05)
        self.back = blocks(22, BACK + [BACK[3]], BACK[0], BACK_ASHLAR, chip=0.02)
        self.planks = planks(23, [WOOD[0], WOOD[1], WOOD[2], WOOD[3], mix(WOOD[3], GOLD[2], 0.3)],
                             WOOD[0], widths=(4, 4, 4, 4))
        self.bricks = blocks(24, STONE, STONE[0], [(0, 0, 8, 4), (8, 0, 8, 4), (4, 4, 8, 4),
                                                   (12, 4, 8, 4), (0, 8, 8, 4), (8, 8, 8, 4),
                                                   (4, 12, 8, 4), (12, 12, 8, 4)])
        self.edge_dark = STONE[0]
        self.edge_light = STONE[5]
        self.edge_shade = STONE[1]
        self.top = [CAP[0], CAP[1], CAP[2], CAP[3]]
        self.top_depth = (3, 3)
        self.top_drips = False
        self.under = [STONE[0], mix(STONE[0], STONE[1], 0.5)]
        self.water = ramp('243c7c', '3c78c8', '8cc8f0', 'e0f0ff')
        self.spike = [STEEL[1], STEEL[3], STEEL[4], STONE[0]]
        self.back_edge = [STONE[0], STONE[2], STONE[4]]
        self.back_edge_organic = False
        self.block = [STONE[0], STONE[3], STONE[5], STONE[0]]
        self.door = [STONE[1], STONE[3], STONE[5], (0x0c, 0x0c, 0x14), FIRE[3]]
        self.door_on_back = True
        self.deco_on_back = True

    def feature(self, t):
        # a carved ring of the old builders
        t.ellipse(7.5, 8, 3, 3, STONE[1])
        t.ellipse(7.5, 8, 2, 2, STONE[3])
        t.ellipse(7.5, 8, 1, 1, STONE[1])
        t.set(5, 5, STONE[5])

    def deco_hanging(self):
        t = P.chain_v([STEEL[1], STEEL[2], STEEL[3]], cx=8)
        t.mask(lambda x, y: y < 11)
        t.rect(6, 11, 9, 12, STEEL[3]); t.set(6, 13, STEEL[2]); t.set(9, 13, STEEL[2])
        return t

    def deco_plant(self):
        # a candle stub
        t = Pic()
        t.rect(6, 10, 9, 15, BONE[3]); t.vline(9, 10, 15, BONE[1]); t.set(6, 11, BONE[4])
        t.set(7, 8, FIRE[3]); t.set(7, 9, FIRE[2]); t.set(8, 9, FIRE[1]); t.set(7, 7, FIRE[2])
        t.set(8, 11, BONE[2]); t.set(8, 12, BONE[2])
        return t

    def deco_glint(self):
        t = Pic()
        P.sparkle(t, 8, 7, WHITE, TELE[2])
        t.set(4, 11, TELE[3]); t.set(12, 4, TELE[2])
        return t


def on_back(t):
    return tex_pic(VaultStyle().back).over(t)


def teleporter():
    """The teleporter: a frame of two stone posts and a lintel, its pad glowing (2 x 3)."""
    p = Pic(w=32, h=48)
    p.over(tex_pic(VaultStyle().back, 32, 48))
    for x0 in (1, 25):
        p.rect(x0, 6, x0 + 5, 44, STONE[3]); p.vline(x0, 6, 44, STONE[5])
        p.vline(x0 + 5, 6, 44, STONE[1])
        for y in range(10, 44, 8):
            p.hline(x0, x0 + 5, y, STONE[1])
            p.set(x0 + 2 + (x0 > 20), y - 4, TELE[2]); p.set(x0 + 3 - (x0 > 20), y - 3, TELE[1])
    p.rect(0, 0, 31, 6, STONE[4]); p.hline(0, 31, 0, CAP[3]); p.hline(0, 31, 6, STONE[1])
    p.rect(12, 2, 19, 4, TELE[1]); p.rect(14, 2, 17, 4, TELE[3])
    # the glow between the posts
    for y in range(8, 42):
        for x in range(7, 25):
            a = 0.10 + 0.25 * ((y - 8) / 34) ** 2
            if (x + y) % 7 == 0 and h2(x, y, 5) < 0.5:
                a += 0.3
            p.set(x, y, mix(p.get(x, y), TELE[2], a))
    # the pad
    p.rect(2, 42, 29, 47, STONE[2]); p.hline(2, 29, 42, CAP[2]); p.hline(2, 29, 47, STONE[0])
    p.rect(6, 43, 25, 45, TELE[1]); p.hline(8, 23, 44, TELE[3])
    return p


def shelf(kind):
    t = on_back(Pic())
    t.hline(0, 15, 12, WOOD[3]); t.hline(0, 15, 13, WOOD[1]); t.set(1, 14, WOOD[1])
    t.set(14, 14, WOOD[1])
    if kind == 0:
        for x0, c, hgt in ((1, CLOTH, 6), (5, GOLD, 4), (8, RED, 7), (12, CLOTH, 5)):
            t.rect(x0, 12 - hgt, x0 + 2, 11, c[1]); t.vline(x0, 12 - hgt, 11, c[2])
            t.hline(x0, x0 + 2, 12 - hgt - 1, BONE[3])
    else:
        for x0 in (1, 6, 11):
            t.rect(x0, 7, x0 + 3, 11, BONE[2]); t.hline(x0, x0 + 3, 7, BONE[4])
            t.vline(x0 + 3, 8, 11, BONE[0]); t.set(x0 + 1, 6, BONE[1]); t.set(x0 + 2, 6, BONE[1])
    return t


def counter():
    """A shop counter, two tiles wide, to stand on (solid)."""
    p = Pic(w=32, h=16)
    p.rect(0, 0, 31, 3, WOOD[3]); p.hline(0, 31, 0, mix(WOOD[3], GOLD[2], 0.4))
    p.hline(0, 31, 3, WOOD[0])
    p.rect(1, 4, 30, 15, WOOD[2])
    for x in range(1, 31, 6):
        p.rect(x + 1, 6, x + 4, 13, WOOD[1]); p.hline(x + 1, x + 4, 6, WOOD[0])
        p.vline(x + 4, 6, 13, WOOD[3])
    p.vline(0, 4, 15, WOOD[0]); p.vline(31, 4, 15, WOOD[0])
    p.rect(4, -1, 6, 0, GOLD[1])
    return p


def crate():
    return P.crate([WOOD[0], WOOD[1], WOOD[2], WOOD[3]], nail=STEEL[3])


def sacks():
    t = on_back(Pic())
    S = ramp('5e5040', '8a7a5c', 'b8a884', 'e0d4b0')
    for cx, top in ((5, 6), (11, 8)):
        for y in range(top, 16):
            w = 3 + min(y - top, 2)
            for x in range(cx - w, cx + w):
                rel = (x - (cx - w)) / (2 * w)
                t.set(x, y, S[3] if rel < 0.25 else S[2] if rel < 0.7 else S[1])
        t.hline(cx - 2, cx + 1, top - 1, S[1]); t.set(cx - 1, top - 2, S[2])
    t.hline(0, 15, 15, S[0])
    return t


def barrel():
    return on_back(P.barrel([WOOD[0], WOOD[1], WOOD[2], WOOD[3]], [STEEL[0], STEEL[2], STEEL[3]],
                            y0=3))


def brazier():
    t = on_back(Pic())
    t.rect(4, 9, 11, 11, STEEL[2]); t.hline(3, 12, 9, STEEL[3]); t.hline(4, 11, 11, STEEL[1])
    t.vline(7, 12, 15, STEEL[2]); t.vline(8, 12, 15, STEEL[1]); t.hline(5, 10, 15, STEEL[1])
    for x in range(4, 12):
        hgt = 3 + int(h2(x, 1, 4) * 4) + (2 if 6 <= x <= 9 else 0)
        for k in range(hgt):
            t.set(x, 8 - k, FIRE[3] if k < hgt // 3 else FIRE[2] if k < 2 * hgt // 3 else FIRE[1])
    for y in range(0, 9):
        for x in range(1, 15):
            if t.get(x, y) in set(c for row in VaultStyle().back for c in row):
                if (x - 7.5) ** 2 + (y - 6) ** 2 < 30:
                    t.set(x, y, mix(t.get(x, y), FIRE[2], 0.15))
    return t


def torch():
    t = on_back(Pic())
    t.rect(7, 7, 8, 12, WOOD[2]); t.vline(8, 7, 12, WOOD[1]); t.rect(6, 11, 9, 12, STEEL[2])
    t.set(7, 4, FIRE[3]); t.set(7, 5, FIRE[3]); t.set(8, 5, FIRE[2]); t.set(6, 6, FIRE[1])
    t.set(7, 6, FIRE[2]); t.set(8, 6, FIRE[2]); t.set(9, 6, FIRE[1]); t.set(7, 3, FIRE[2])
    return t


def arch():
    """The head of an arch (2 x 1) over a passage, opening below."""
    # Drawn in the back wall's own dim shades, so it reads as wall and not as a ledge.
    p = tex_pic(VaultStyle().back, 32, 16)
    for y in range(16):
        for x in range(32):
            d = ((x - 15.5) / 12.5) ** 2 + ((y - 16) / 12) ** 2
            if d <= 0.78:
                p.set(x, y, (0x0c, 0x0c, 0x14))
            elif d <= 1:
                p.set(x, y, STONE[2] if (x < 16) else STONE[1])
    p.rect(14, 0, 17, 4, STONE[2]); p.hline(14, 17, 4, STONE[0])
    return p


def lookout_window():
    """A wide window over the sky (2 x 2), clear glass so the background shows."""
    p = Pic(w=32, h=32)
    p.over(tex_pic(VaultStyle().back, 32, 32))
    for y in range(3, 29):
        for x in range(3, 29):
            p.clear(x, y)
    p.rect(1, 1, 30, 2, STONE[4]); p.rect(1, 29, 30, 30, STONE[4])
    p.rect(1, 1, 2, 30, STONE[4]); p.rect(29, 1, 30, 30, STONE[2])
    p.hline(0, 31, 31, STONE[1]); p.hline(0, 31, 0, CAP[3])
    p.rect(15, 3, 16, 28, STONE[3]); p.rect(3, 15, 28, 16, STONE[3])
    p.vline(16, 3, 28, STONE[1]); p.hline(3, 28, 16, STONE[1])
    return p


def hermit_bed():
    p = Pic(w=32, h=16)
    p.over(tex_pic(VaultStyle().back, 32, 16))
    S = ramp('5e5040', '8a7a5c', 'b8a884', 'e0d4b0')
    p.rect(1, 11, 30, 15, S[1]); p.hline(1, 30, 11, S[2]); p.hline(1, 30, 15, S[0])
    for x in range(1, 31, 3):
        p.set(x, 13, S[0])
    p.rect(2, 8, 8, 10, S[3]); p.hline(2, 8, 10, S[2])
    for x in range(9, 30):
        for y in range(8, 12):
            p.set(x, y, CLOTH[1] if (x // 2 + y) % 3 else CLOTH[0])
        p.set(x, 8, CLOTH[2])
    return p


def books():
    t = on_back(Pic())
    cols = [RED, CLOTH, GOLD, RED, CLOTH]
    for i, c in enumerate(cols):
        y = 14 - i * 2
        x0 = 2 + (i * 3) % 4
        t.rect(x0, y, x0 + 9, y + 1, c[1]); t.hline(x0, x0 + 9, y, c[2])
        t.vline(x0 + 9, y, y + 1, BONE[3])
    t.rect(3, 2, 11, 3, BONE[4]); t.set(6, 1, BONE[3])
    return t


def chains():
    t = on_back(Pic())
    t.over(P.chain_v([STEEL[1], STEEL[2], STEEL[3]], cx=4))
    t.over(P.chain_v([STEEL[1], STEEL[2], STEEL[3]], cx=11, phase=4))
    t.rect(2, 0, 13, 1, STEEL[2])
    return t


def bars(top=False, bottom=False):
    t = Pic()
    for x in range(1, 16, 4):
        t.vline(x, 0, 15, STEEL[3]); t.vline(x + 1, 0, 15, STEEL[1])
    if top:
        t.rect(0, 0, 15, 2, STEEL[2]); t.hline(0, 15, 0, STEEL[4])
    if bottom:
        t.rect(0, 13, 15, 15, STEEL[2]); t.hline(0, 15, 13, STEEL[4])
    return t


def pit_grate():
    """A grating over the holding pit, to walk on (solid)."""
    t = Pic()
    t.rect(0, 0, 15, 3, STEEL[2]); t.hline(0, 15, 0, STEEL[4]); t.hline(0, 15, 3, STEEL[0])
    for x in range(0, 16, 4):
        t.vline(x + 1, 4, 7, STEEL[2]); t.vline(x + 2, 4, 7, STEEL[1])
    t.hline(0, 15, 7, STEEL[1])
    return t


def banner():
    t = on_back(Pic())
    t.over(P.banner(CLOTH, [GOLD[0], GOLD[1]], None))
    t.set(7, 5, GOLD[2]); t.set(8, 5, GOLD[2]); t.hline(6, 9, 6, GOLD[1]); t.set(7, 7, GOLD[1])
    t.set(8, 7, GOLD[1])
    return t


def build():
    s = VaultStyle()
    ts = Tileset(NAME, DESCRIPTION)
    build_shared(ts, s)
    ts.put(49, shelf(0), 0x01, 'shelf with jars')
    ts.put(50, shelf(1), 0x01, 'shelf with bundles')
    ts.put_pic(51, counter(), 0x41, 'shop counter (2 x 1, solid)')
    ts.put(53, crate(), 0x41, 'crate')
    ts.put(54, sacks(), 0x01, 'sacks')
    ts.put(55, barrel(), 0x01, 'barrel')
    ts.put(56, brazier(), 0x01, 'brazier')
    ts.put(57, torch(), 0x01, 'torch')
    ts.put_pic(58, arch(), 0x01, 'arch head over a passage (2 x 1, on the back wall)')
    ts.put_pic(60, hermit_bed(), 0x01, "the hermit's bed (2 x 1)")
    ts.put(62, books(), 0x01, 'pile of books')
    ts.put(63, chains(), 0x01, 'chains on the wall')
    ts.put(64, bars(top=True), 0x40, 'bars, top (in front)')
    ts.put(65, bars(), 0x40, 'bars (in front)')
    ts.put(66, bars(bottom=True), 0x40, 'bars, foot (in front)')
    ts.put(67, on_back(bars(top=True)), 0x01, 'bars on the back wall, top')
    ts.put(68, on_back(bars()), 0x01, 'bars on the back wall')
    ts.put(69, on_back(bars(bottom=True)), 0x01, 'bars on the back wall, foot')
    ts.put(70, pit_grate(), 0x41, 'grating')
    ts.put(71, banner(), 0x01, 'banner')
    ts.put_pic(112, teleporter(), 0x01, 'teleporter (2 x 3)')
    ts.put_pic(114, lookout_window(), 0x01, 'lookout window, open to the sky (2 x 2)')
    return ts


SCENE = """
1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4
5   5   57  5   5   5   5   5   5   5   5   57  5   5   114 115 5   5   63  5   5   71  5   5   5   5
5   49  50  5   5   5   112 113 5   5   5   5   5   5   130 131 5   5   5   5   5   5   5   5   5   5
5   5   5   5   12  5   128 129 5   56  5   54  55  53  5   5   5   62  60  61  5   5   5   67  67  5
5   5   5   5   13  5   144 145 5   5   5   5   53  53  5   51  52  5   5   5   5   5   5   68  68  5
3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3   3
1   1   1   2   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   2   1   1   1   1   1
"""
SHOT_STAGE = 18
PLAYER = (2, 5)
WALK = 120
