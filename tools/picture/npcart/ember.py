"""Npc\\NpcEmber: the Final Hollow's creatures of fire and obsidian: the homing flame, the
fire-shooting bat and its bolts, the fire breather (a lava salamander), the final foe (a horned
beast of obsidian split by magma) and its bats, the final guardian (a floating mask of marrow
bone) and its eye, the hollow's falling stones; and the warden's sparks, shockwaves and
lightning callers (the Warden sheet's, at the same rectangles). Drawn facing left."""
import math

from npcart import (blank, outline, strip, shaded_ellipse, shaded_rect, dot, line, fill, noise,
                    recolour)
import warden

SHEET = 'ember'

OBSIDIAN = ('V', 'v', 'x')
MAGMA = ('y', 'f', 'F')
BONE = ('b', 'e', 'B')


def cracks(p, seed, colour='f', density=0.06):
    for y in range(p.h):
        for x in range(p.w):
            if p.get(x, y) is not None and noise(x, y, seed) < density:
                dot(p, x, y, colour)


def flames():
    frames = []
    for f in range(2):
        p = blank(16, 16)
        shaded_ellipse(p, 6, 8, 3, 3, MAGMA)
        shaded_ellipse(p, 10, 8 - f, 3, 2, ('f', 'F', 'r'))
        dot(p, 13, 7 + f, 'F')
        dot(p, 14, 9 - f, 'r')
        dot(p, 5, 7, 'w')
        frames.append(outline(p, 'R'))
    return frames


def shooter_bats():
    frames = []
    for f in range(2):
        p = blank(16, 16)
        wing = (3, 11)[f]
        for sx in (-1, 1):
            line(p, 8 + sx * 2, 8, 8 + sx * 7, wing, 'v')
            line(p, 8 + sx * 2, 9, 8 + sx * 6, wing + 1, 'F')
            line(p, 8 + sx * 5, 8, 8 + sx * 7, wing + (1 if f else -1) + 1, 'v')
        shaded_ellipse(p, 8, 8, 3, 3, OBSIDIAN)
        dot(p, 6, 7, 'y')
        dot(p, 7, 10, 'f')
        frames.append(outline(p))
    return frames


def bolts():
    frames = []
    for f in range(3):
        p = blank(16, 16)
        for x in range(5, 15):
            w = max(0, 3 - (x - 5) // 3) + (f + x) % 2
            for y in range(8 - w, 9 + w):
                dot(p, x, y, 'f' if x < 9 else 'F' if x < 12 else 'r')
        shaded_ellipse(p, 5, 8, 3, 3, MAGMA)
        dot(p, 4, 7, 'w')
        frames.append(outline(p, 'R'))
    return frames


def foe_bats():
    frames = []
    for f in range(3):
        p = blank(16, 16)
        wing = (3, 8, 12)[f]
        for sx in (-1, 1):
            line(p, 8 + sx * 2, 8, 8 + sx * 7, wing, 'x')
            line(p, 8 + sx * 2, 9, 8 + sx * 6, wing + 1, 'v')
        shaded_ellipse(p, 8, 8, 3, 3, OBSIDIAN)
        dot(p, 6, 7, 'o')
        dot(p, 9, 7, 'o')
        dot(p, 7, 5, 'x')
        dot(p, 9, 5, 'x')
        frames.append(outline(p))
    return frames


def blocks():
    frames = []
    for i in range(4):
        p = blank(16, 16)
        shaded_rect(p, 1, 1, 14, 14, OBSIDIAN)
        for k in range(5):
            x = int(noise(k, i, 7) * 12) + 2
            y = int(noise(i, k, 8) * 12) + 2
            line(p, x, y, x + (1 if k % 2 else -1) * 3, y + 2, 'F' if k % 2 else 'f')
        frames.append(outline(p))
    return frames


def eyes():
    frames = []
    for f in range(4):
        p = blank(16, 16)
        open_ = (0, 1, 3, 3)[f]
        shaded_ellipse(p, 8, 8, 5, 3, BONE)
        if open_:
            shaded_ellipse(p, 8, 8, 4, open_, ('w', 'y', 'f'))
            shaded_ellipse(p, 8, 8, 1, min(2, open_), ('k', 'k', 'k'))
            if f == 3:
                dot(p, 7, 7, 'w')
        else:
            fill(p, 3, 8, 13, 8, 'M')
        frames.append(outline(p))
    return frames


def breather_frame(pose):
    p = blank(32, 24)
    sleep = pose in ('sleep_a', 'sleep_b')
    dead = pose == 'dead'
    body = ('f', 'F', 'R') if not dead else ('m', 'M', 'x')
    # Tail curling behind.
    for i in range(10):
        x = 20 + i
        y = 18 - int(math.sin(i / 3.0) * 3) - (2 if sleep else 0)
        shaded_ellipse(p, x, y, 2 - i // 5, 2 - i // 5, body)
    # Body.
    shaded_ellipse(p, 16, 17 if not dead else 19, 8, 5 if not sleep else 4, body)
    # Legs.
    if not dead:
        for x in (11, 20):
            shaded_rect(p, x, 20, x + 2, 23, ('F', 'R', 'x'))
    else:
        for x in (11, 20):
            line(p, x, 16, x - 1, 13, 'M')
    # Head.
    hy = 14 if not sleep else 17
    if dead:
        hy = 19
    shaded_ellipse(p, 7, hy, 5, 4, body)
    # Ridge of obsidian spines along the back.
    for x in range(9, 24, 3):
        dot(p, x, (12 if not sleep else 13) + (2 if dead else 0), 'x')
        dot(p, x + 1, (11 if not sleep else 12) + (2 if dead else 0), 'v')
    if pose == 'breathe':
        fill(p, 1, hy + 1, 5, hy + 3, 'x')
        fill(p, 1, hy + 2, 4, hy + 2, 'y')
        dot(p, 0, hy + 2, 'w')
    elif not dead:
        fill(p, 2, hy + 2, 6, hy + 2, 'R')
    # Eye.
    if sleep or dead:
        fill(p, 5, hy - 1, 7, hy - 1, 'x')
    else:
        dot(p, 5, hy - 1, 'w' if pose in ('glare_a', 'breathe') else 'y')
        dot(p, 6, hy - 1, 'y')
    if pose == 'sleep_b':
        dot(p, 3, hy - 4, 'e')
        dot(p, 2, hy - 6, 'e')
    cracks(p, 3 if not dead else 4, 'y' if not dead else 'M', 0.04)
    return outline(p)


def foe_frame(pose):
    p = blank(40, 40)
    drop = {'stand': 0, 'walk': 0, 'crouch': 5, 'air': -3, 'dash': 4, 'roar': 0, 'down': 10}[pose]
    lean = {'dash': -5, 'roar': -2}.get(pose, 0)
    # Legs.
    if pose == 'air':
        shaded_rect(p, 22, 28, 27, 34, OBSIDIAN)
        shaded_rect(p, 12, 29, 17, 35, OBSIDIAN)
    elif pose == 'walk':
        shaded_rect(p, 24, 28, 29, 39, OBSIDIAN)
        shaded_rect(p, 9, 28, 14, 39, OBSIDIAN)
    elif pose in ('crouch', 'down'):
        shaded_rect(p, 23, 32, 29, 39, OBSIDIAN)
        shaded_rect(p, 10, 32, 16, 39, OBSIDIAN)
    else:
        shaded_rect(p, 22, 28, 27, 39, OBSIDIAN)
        shaded_rect(p, 12, 28, 17, 39, OBSIDIAN)
    for x0 in (10, 21):
        if pose not in ('air',):
            fill(p, x0 + (1 if pose == 'walk' and x0 == 21 else 0), 38, x0 + 7, 39, 'x')
    # Back arm.
    shaded_ellipse(p, 29 + lean, 21 + drop, 4, 8, ('v', 'x', 'x'))
    # Body: a hulk of obsidian split by magma.
    shaded_ellipse(p, 20 + lean, 20 + drop, 11, 10, OBSIDIAN)
    cracks(p, 11, 'f', 0.05)
    for x, y in ((17, 17), (18, 18), (19, 19), (19, 20), (22, 16), (23, 17), (21, 23), (16, 22)):
        dot(p, x + lean, y + drop, 'F')
    # Head with its bone horns and burning eyes.
    hx, hy = 12 + lean, 10 + drop + (3 if pose == 'dash' else 0)
    shaded_ellipse(p, hx, hy, 6, 5, OBSIDIAN)
    line(p, hx + 2, hy - 4, hx + 5, hy - 9, 'e')
    line(p, hx + 3, hy - 4, hx + 6, hy - 8, 'B')
    line(p, hx - 3, hy - 4, hx - 6, hy - 8, 'e')
    line(p, hx - 2, hy - 4, hx - 5, hy - 9, 'B')
    if pose == 'down':
        fill(p, hx - 4, hy, hx - 2, hy, 'M')
    else:
        dot(p, hx - 4, hy - 1, 'y')
        dot(p, hx - 3, hy - 1, 'f')
        dot(p, hx - 1, hy - 1, 'f')
    # The jaw: open roaring.
    if pose == 'roar':
        fill(p, hx - 6, hy + 2, hx - 1, hy + 4, 'x')
        fill(p, hx - 5, hy + 3, hx - 2, hy + 3, 'F')
        dot(p, hx - 5, hy + 2, 'b')
        dot(p, hx - 3, hy + 2, 'b')
    else:
        fill(p, hx - 5, hy + 3, hx - 1, hy + 3, 'R')
    # Front arm and claws.
    if pose == 'air':
        shaded_ellipse(p, 8 + lean, 10 + drop, 3, 7, OBSIDIAN)
        for k in range(3):
            dot(p, 6 + k * 2 + lean, 2 + drop, 'b')
    elif pose == 'dash':
        shaded_ellipse(p, 6 + lean, 22 + drop, 5, 3, OBSIDIAN)
        for k in range(3):
            dot(p, 0 + lean + 5, 20 + k * 2 + drop, 'b')
    else:
        shaded_ellipse(p, 9 + lean, 22 + drop, 3, 8, OBSIDIAN)
        for k in range(3):
            dot(p, 7 + k * 2 + lean, 31 + drop, 'b')
    return outline(p)


def guardian_frame(pose):
    p = blank(48, 48)
    # Arms: two great hands of bone below the mask.
    glow = pose in ('charge', 'cast')
    if pose == 'cast':
        for hx in (6, 42):
            shaded_ellipse(p, hx, 10, 5, 6, BONE)
            for k in range(3):
                dot(p, hx - 3 + k * 3, 3, 'e')
    elif pose == 'slam':
        for hx in (8, 40):
            shaded_ellipse(p, hx, 40, 6, 5, BONE)
    else:
        for hx in (5, 43):
            shaded_ellipse(p, hx, 32, 5, 6, BONE)
    # The mask: a long face of marrow bone with cracks of gold light.
    cy = 24 if pose != 'slam' else 28
    shaded_ellipse(p, 24, cy, 16, 19 if pose != 'slam' else 15, BONE)
    for y in range(cy - 14, cy + 14, 5):
        dot(p, 24 + int(noise(y, 1, 9) * 20) - 10, y, 'm')
    # Crown of horns.
    for k, (x, y) in enumerate(((12, cy - 17), (18, cy - 21), (24, cy - 23), (30, cy - 21),
                                 (36, cy - 17))):
        line(p, x, y + 6, x, y, 'e')
        dot(p, x, y, 'g' if glow else 'b')
    # The eye socket (its eye, type 341, opens in it at frame 0), the mouth slit.
    shaded_ellipse(p, 24, cy - 4, 6, 4, ('M', 'x', 'k'))
    if pose != 'idle':
        shaded_ellipse(p, 24, cy - 4, 3, 2, ('w', 'y', 'f') if glow else ('o', 'r', 'R'))
    fill(p, 17, cy + 8, 31, cy + 9, 'x')
    for x in range(18, 31, 3):
        dot(p, x, cy + 8, 'g' if glow else 'M')
    # Gold veins.
    for x, y in ((12, cy + 2), (13, cy + 3), (35, cy + 2), (34, cy + 3), (24, cy + 13)):
        dot(p, x, y, 'g' if glow else 'G')
    return outline(p)


def build():
    out = [
        ('foe', strip([foe_frame(k) for k in
                       ('stand', 'walk', 'crouch', 'air', 'dash', 'roar', 'down')]),
         'The final foe (type 267): standing, walking, crouching, in the air, dashing, roaring,\n'
         'defeated.'),
        ('guardian', strip([guardian_frame(k) for k in ('idle', 'charge', 'slam', 'cast')]),
         'The final guardian (type 340): idle (its eye opens in the socket), charging, slamming,\n'
         'casting.'),
        ('breather', strip([breather_frame(k) for k in
                            ('sleep_a', 'sleep_b', 'glare_a', 'glare_b', 'breathe', 'dead')]),
         'The fire breather (type 200): two sleeping frames, two glaring, breathing, dead.'),
        ('eye', strip(eyes()), 'The guardian\'s eye (type 341): closed, opening, open, open and lit.'),
        ('flame', strip(flames()), 'The flame (type 170), two flickering frames.'),
        ('bat', strip(shooter_bats()), 'The fire-shooter bat (type 171), two wing beats.'),
        ('bolt', strip(bolts()), 'The flame bolt (type 172), flying left.'),
        ('foe_bat', strip(foe_bats()), 'The final foe\'s bat (type 269), three wing beats.'),
        ('block', strip(blocks()), 'The hollow\'s falling stones (type 345), four pictures.'),
    ]
    return out + warden.shared()
