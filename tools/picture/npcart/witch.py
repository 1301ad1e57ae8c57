"""Npc\\NpcWitch: the Throne Room's witch (violet robes, a tall crooked hat, a pale face) and her
spells, the sorceress (robes of fire, a gold circlet) with her serpents and bats, and the
falling blocks the witch summons (the Crypt sheet's, at the same rectangles). Drawn facing
left; the manifest mirrors the right-facing rows."""
from npcart import (blank, outline, strip, shaded_ellipse, shaded_rect, dot, line, fill, colour,
                    noise)
import crypt

SHEET = 'witch'

ROBE = ('p', 'P', 'v')
FIRE_ROBE = ('o', 'r', 'R')


def robe(p, top, bottom, left, right, spread, ramp, trim):
    """A robe widening from its shoulders (top) to its hem (bottom)."""
    hi, mid, lo = ramp
    for y in range(top, bottom + 1):
        t = (y - top) / max(1, bottom - top)
        l = int(round(left - spread * t))
        r = int(round(right + spread * t))
        for x in range(l, r + 1):
            c = hi if x <= l + 1 else lo if x >= r - 1 else mid
            if (x + y) % 7 == 0 and x > l + 1 and x < r - 1:
                c = lo
            dot(p, x, y, c)
    fill(p, int(left - spread) + 1, bottom, int(right + spread) - 1, bottom, trim)
    return p


def witch_frame(pose):
    p = blank(32, 32)
    sit = pose == 'down'
    dy = 8 if sit else 0
    # Robe; sitting, it spreads on the floor.
    if sit:
        robe(p, 18, 30, 9, 20, 5, ROBE, 'g')
    else:
        robe(p, 12, 29, 10, 19, 4, ROBE, 'g')
        # The hem trails in wisps: she floats.
        for x in (9, 13, 17, 21):
            dot(p, x, 30, 'v')
    # Hair, behind the face.
    shaded_ellipse(p, 15, 11 + dy, 4, 4, ('V', 'v', 'x'))
    fill(p, 15, 12 + dy, 18, 17 + dy, 'v')
    # Face in profile, looking left.
    shaded_ellipse(p, 12, 11 + dy, 3, 3, ('z', 'z', 'Z'))
    dot(p, 10, 10 + dy, 'k')
    dot(p, 11, 13 + dy, 'Z')
    # The hat: a wide brim and a tall crooked crown bending back.
    tilt = 2 if pose == 'hurt' else 0
    fill(p, 7 + tilt, 7 + dy, 21 + tilt, 8 + dy, 'v')
    fill(p, 8 + tilt, 7 + dy, 20 + tilt, 7 + dy, 'P')
    crown = [(11, 6), (12, 5), (13, 4), (14, 3), (16, 2), (18, 1), (21, 0), (23, 1)]
    for i, (x, y) in enumerate(crown[:-1]):
        w = max(1, 4 - i // 2)
        for k in range(w):
            dot(p, x + tilt + k, y + dy, 'P' if k else 'p')
            dot(p, x + tilt + k, y + dy + 1, 'v')
    dot(p, 23 + tilt, 1 + dy, 'g')
    fill(p, 11 + tilt, 6 + dy, 17 + tilt, 6 + dy, 'g')
    # Arms.
    if pose == 'cast':
        line(p, 11, 14, 5, 10, 'P')
        line(p, 11, 15, 5, 11, 'v')
        dot(p, 4, 10, 'z')
        for x, y in ((2, 8), (3, 7), (1, 10), (3, 12), (5, 7)):
            dot(p, x, y, 'w')
        dot(p, 2, 10, 'y')
    elif pose == 'hurt':
        line(p, 13, 14, 9, 18, 'P')
        line(p, 19, 14, 24, 10, 'P')
        dot(p, 25, 9, 'z')
    elif sit:
        line(p, 12, 21, 9, 26, 'P')
        dot(p, 9, 27, 'z')
    else:
        line(p, 12, 14, 10, 20, 'P')
        line(p, 13, 14, 11, 20, 'v')
        dot(p, 10, 21, 'z')
    return outline(p)


def sorceress_frame(pose):
    p = blank(32, 32)
    kneel = pose == 'down'
    dy = 7 if kneel else 0
    robe(p, 12 + dy, 30, 10, 19, 4 if not kneel else 6, FIRE_ROBE, 'g')
    # Hair of flame rising behind her head.
    for i, (x, y) in enumerate(((16, 3), (18, 1), (20, 4), (17, 6), (21, 7), (19, 9))):
        shaded_ellipse(p, x, y + dy, 2, 2, ('y', 'f', 'F'))
    shaded_ellipse(p, 14, 10 + dy, 4, 4, ('f', 'F', 'r'))
    shaded_ellipse(p, 12, 11 + dy, 3, 3, ('z', 'z', 'Z'))
    dot(p, 10, 10 + dy, 'k')
    # A gold circlet with a red stone.
    fill(p, 10, 8 + dy, 16, 8 + dy, 'g')
    dot(p, 11, 8 + dy, 'o')
    if pose == 'cast':
        for sx in (1, -1):
            x0 = 12 if sx > 0 else 17
            line(p, x0, 14, x0 - 5 * sx, 8, 'r')
            shaded_ellipse(p, x0 - 6 * sx, 6, 2, 2, ('y', 'f', 'F'))
    elif kneel:
        line(p, 12, 19, 8, 25, 'r')
        dot(p, 8, 26, 'z')
    else:
        line(p, 12, 14, 9, 20, 'r')
        dot(p, 9, 21, 'z')
    return outline(p)


def bolts():
    frames = []
    for f in range(3):
        p = blank(16, 16)
        r = (3, 4, 3)[f]
        for y in range(16):
            for x in range(16):
                if abs(x - 8) + abs(y - 8) <= r:
                    dot(p, x, y, 'w' if abs(x - 8) + abs(y - 8) <= r - 2 else 'p')
        for k in range(3):
            dot(p, 8 + (4 + k) * (1 if f != 1 else -1), 8 + (k - 1) * (f - 1), 'P')
        frames.append(outline(p, 'v'))
    return frames


def sparks():
    frames = []
    for f, r in enumerate((5, 3, 1)):
        p = blank(16, 16)
        for k in range(-r, r + 1):
            dot(p, 8 + k, 8, 'w' if abs(k) < r else 'p')
            dot(p, 8, 8 + k, 'w' if abs(k) < r else 'p')
        if r > 1:
            for k in (-1, 1):
                dot(p, 8 + k * (r - 1), 8 + k * (r - 1), 'p')
                dot(p, 8 + k * (r - 1), 8 - k * (r - 1), 'p')
        frames.append(p)
    return frames


def blobs():
    frames = []
    for f, (rx, ry) in enumerate(((5, 4), (4, 5))):
        p = blank(16, 16)
        shaded_ellipse(p, 8, 9, rx, ry, ('p', 'P', 'v'))
        dot(p, 6, 8, 'w')
        dot(p, 9, 8, 'w')
        dot(p, 6, 9, 'k')
        dot(p, 9, 9, 'k')
        dot(p, 6, 6, 'w')
        frames.append(outline(p))
    return frames


def spikes():
    frames = []
    for f in range(2):
        p = blank(16, 16)
        for y in range(2, 15):
            w = max(0, (14 - y) // 3)
            for x in range(8 - w, 9 + w):
                dot(p, x, y, 'w' if x == 8 - w + f else 'p' if x < 8 else 'P')
        frames.append(outline(p, 'v'))
    return frames


def spheres():
    frames = []
    for f in range(2):
        p = blank(16, 16)
        shaded_ellipse(p, 8, 8, 4, 4, ('w', 'p', 'P'))
        for k in range(8):
            ang = k + f * 0.5
            import math
            x = 8 + int(round(math.cos(ang * math.pi / 4) * 6))
            y = 8 + int(round(math.sin(ang * math.pi / 4) * 6))
            if k % 2 == f:
                dot(p, x, y, 'p')
        frames.append(outline(p, 'v'))
    return frames


def serpent_heads():
    frames = []
    for f in range(2):
        p = blank(16, 16)
        shaded_ellipse(p, 8, 8, 5, 4, ('y', 'f', 'F'))
        shaded_ellipse(p, 12, 8, 3, 3, ('f', 'F', 'r'))
        dot(p, 6, 6, 'k')
        dot(p, 5, 6, 'w')
        if f == 1:
            fill(p, 2, 9, 5, 10, 'R')
            dot(p, 1, 9, 'y')
        else:
            fill(p, 3, 9, 5, 9, 'R')
        dot(p, 10, 3, 'y')
        dot(p, 12, 4, 'f')
        frames.append(outline(p, 'R'))
    return frames


def trails():
    frames = []
    for f, r in enumerate((5, 4, 2)):
        p = blank(16, 16)
        shaded_ellipse(p, 8, 9 - f, r, r, ('y', 'f', 'F') if f < 2 else ('f', 'F', 'r'))
        for x in range(16):
            for y in range(16):
                if p.filled(x, y) and noise(x, y, f + 40) < 0.15:
                    p.clear(x, y)
        frames.append(p)
    return frames


def bats():
    frames = []
    for f in range(2):
        p = blank(16, 16)
        shaded_ellipse(p, 8, 9, 3, 3, ('f', 'F', 'r'))
        dot(p, 6, 8, 'y')
        dot(p, 7, 6, 'F')
        dot(p, 9, 6, 'F')
        wing_y = (4, 11)[f]
        for sx in (-1, 1):
            line(p, 8 + sx * 3, 9, 8 + sx * 7, wing_y, 'r')
            line(p, 8 + sx * 3, 10, 8 + sx * 6, wing_y + 1, 'R')
            line(p, 8 + sx * 5, 9, 8 + sx * 6, wing_y + 2 * (1 if f else -1) + 1, 'R')
        frames.append(outline(p))
    return frames


def build():
    return [
        ('witch', strip([witch_frame(k) for k in ('hover', 'cast', 'hurt', 'down')]),
         'The witch (type 247): hovering, casting, hurt (trembling, falling), fallen.'),
        ('sorceress', strip([sorceress_frame(k) for k in ('stand', 'cast', 'down')]),
         'The sorceress (type 263): standing, casting, defeated.'),
        ('bolt', strip(bolts()), 'The witch bolt (type 248), three shimmering frames.'),
        ('spark', strip(sparks()), 'The witch spark (type 249), a flash fading.'),
        ('blob', strip(blobs()), 'The witch blob (type 250), bobbing.'),
        ('spike', strip(spikes()), 'The witch spike (type 251), falling.'),
        ('sphere', strip(spheres()), 'The witch sphere (type 252), its ring turning.'),
        ('serpent', strip(serpent_heads()), 'The fire serpent (type 264), its jaws working.'),
        ('trail', strip(trails()), 'The fire trail (type 265), burning down.'),
        ('bat', strip(bats()), 'The sorceress bat (type 266), two wing beats.'),
        ('block_small', crypt.stone_block(16, ('o', 'r', 'R'), 7, 'g'),
         'The small falling block (type 279), as on the Crypt sheet.'),
        ('block_big', crypt.stone_block(32, ('o', 'r', 'R'), 8, 'g'),
         'The big falling block (type 279), as on the Crypt sheet.'),
    ]
