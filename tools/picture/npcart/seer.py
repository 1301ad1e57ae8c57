"""Npc\\NpcSeer, its lower third: the Seer's minions of the final fight (the caster, a masked
acolyte in white and gold with a staff; the raider, winged in gold plate) and their shadow
summons; and, at the same rectangles as on the Brute sheet, what the final boss brings in its
later forms (gold orbs, flashes, orbiting platforms, rising spikes, winged archers and their
arrows, launched wisps). Drawn facing left; the manifest mirrors the right-facing rows."""
import math

from npcart import (blank, outline, strip, shaded_ellipse, shaded_rect, dot, line, fill,
                    recolour, noise)
import crypt
import ember

SHEET = 'seer'

WHITE = ('w', 'b', 'e')
GOLD = ('y', 'g', 'G')
SHADOW = ('V', 'v', 'x')


def caster_frame(pose):
    p = blank(24, 24)
    down = pose == 'down'
    dy = 8 if down else 0
    # Robe.
    for y in range(9 + dy, 22 if not down else 23):
        w = 3 + (y - 9 - dy) // 3
        for x in range(12 - w, 13 + w):
            dot(p, x, y, 'w' if x < 12 - w + 2 else 'e' if x > 11 + w else 'b')
    fill(p, 7, 21 if not down else 22, 17, 21 if not down else 22, 'g')
    if pose != 'down':
        for x in (8, 12, 16):
            dot(p, x, 22, 'e')
    # Hood and a gold mask with one eye of light.
    shaded_ellipse(p, 12, 6 + dy, 4, 4, WHITE)
    fill(p, 8, 5 + dy, 11, 8 + dy, 'g')
    dot(p, 9, 6 + dy, 'c' if pose != 'down' else 'G')
    fill(p, 8, 8 + dy, 11, 8 + dy, 'G')
    # Staff with an orb.
    if pose == 'cast':
        line(p, 5, 3, 8, 14, 'n')
        shaded_ellipse(p, 4, 2, 2, 2, ('w', 'c', 'C'))
        for a in range(0, 360, 60):
            dot(p, 4 + round(math.cos(math.radians(a)) * 4), 2 + round(math.sin(math.radians(a)) * 3), 'c')
    elif pose == 'down':
        line(p, 2, 21, 10, 19, 'n')
        dot(p, 1, 21, 'C')
    else:
        line(p, 6, 6, 6, 20, 'n')
        shaded_ellipse(p, 6, 5, 2, 2, ('w', 'c', 'C'))
    if pose == 'fly':
        for x, y in ((16, 22), (12, 23)):
            dot(p, x, y, 'c')
    return outline(p)


def raider_frame(pose):
    p = blank(24, 24)
    down = pose == 'down'
    dy = 9 if down else 0
    lean = {'dash': -2, 'charge': -3}.get(pose, 0)
    # Wings behind.
    if not down:
        up = pose in ('idle', 'charge')
        for k in range(5):
            y0 = (3 if up else 10) + k
            line(p, 14 + lean, 10, 22 - k // 2, y0, 'w' if k < 2 else 'b')
    else:
        line(p, 14, 18, 22, 21, 'b')
    # Body of gold plate.
    shaded_rect(p, 8 + lean, 9 + dy, 15 + lean, 17 + dy, GOLD)
    fill(p, 9 + lean, 13 + dy, 14 + lean, 13 + dy, 'w')
    # Legs.
    if not down:
        shaded_rect(p, 9 + lean, 18, 10 + lean, 22, GOLD)
        shaded_rect(p, 13 + lean, 18, 14 + lean, 21, GOLD)
    # Helm with a white crest.
    shaded_ellipse(p, 11 + lean, 6 + dy, 3, 3, GOLD)
    fill(p, 8 + lean, 6 + dy, 10 + lean, 6 + dy, 'k')
    dot(p, 8 + lean, 6 + dy, 'c')
    line(p, 12 + lean, 2 + dy, 15 + lean, 3 + dy, 'w')
    # Lance.
    if pose == 'charge':
        line(p, 0, 12, 9, 12, 's')
        dot(p, 0, 12, 'w')
    elif pose == 'dash':
        line(p, 1, 15, 9, 12, 's')
    elif not down:
        line(p, 6, 4, 6, 20, 's')
        dot(p, 6, 3, 'w')
    return outline(p)


def grow(picture, f):
    """The summons' growing frames: the picture as a small spark, a half, three quarters."""
    p = blank(16, 16)
    if f == 0:
        shaded_ellipse(p, 8, 8, 1, 1, ('w', 'p', 'P'))
        return p
    scale = (0.4, 0.65, 0.85)[f - 1]
    for y in range(16):
        for x in range(16):
            sx = int(8 + (x - 8) / scale)
            sy = int(8 + (y - 8) / scale)
            c = picture.get(sx, sy)
            if c is not None:
                p.p[y][x] = c
    return p


def shadow_hopper(air):
    p = blank(16, 16)
    shaded_ellipse(p, 8, 10 if not air else 8, 6, 4 if not air else 5, SHADOW)
    dot(p, 5, 9 if not air else 7, 'w')
    dot(p, 4, 9 if not air else 7, 'p')
    if air:
        line(p, 10, 13, 12, 15, 'x')
        line(p, 6, 13, 5, 15, 'x')
    else:
        fill(p, 4, 14, 6, 14, 'x')
        fill(p, 10, 14, 12, 14, 'x')
    return outline(p, 'k')


def shadow_flier(f):
    p = blank(16, 16)
    shaded_ellipse(p, 8, 8, 3, 3, SHADOW)
    wing = (3, 12)[f]
    for sx in (-1, 1):
        line(p, 8 + sx * 2, 8, 8 + sx * 7, wing, 'v')
        line(p, 8 + sx * 2, 9, 8 + sx * 6, wing + 1, 'P')
    dot(p, 6, 7, 'w')
    return outline(p)


def overlays():
    frames = []
    for f in range(2):
        p = blank(32, 32)
        for k in range(8):
            a = k * math.pi / 4 + f * math.pi / 8
            r = 15 if k % 2 == 0 else 10
            line(p, 16, 16, 16 + round(math.cos(a) * r), 16 + round(math.sin(a) * r),
                 'w' if k % 2 == 0 else 'y')
        shaded_ellipse(p, 16, 16, 5 - f, 5 - f, ('w', 'w', 'y'))
        frames.append(p)
    return frames


def side_overlays():
    frames = []
    for f in range(2):
        p = blank(16, 16)
        for k in range(4):
            a = k * math.pi / 2 + f * math.pi / 4
            line(p, 8, 8, 8 + round(math.cos(a) * 6), 8 + round(math.sin(a) * 6), 'w')
        shaded_ellipse(p, 8, 8, 2, 2, ('w', 'w', 'y'))
        frames.append(p)
    return frames


def orbs():
    frames = []
    for ramp in (GOLD, ('w', 'o', 'r'), ('V', 'v', 'x')):
        p = blank(16, 16)
        shaded_ellipse(p, 8, 8, 5, 5, ramp)
        dot(p, 6, 6, 'w' if ramp is not frames else 'w')
        frames.append(outline(p))
    return frames


def spike():
    p = blank(16, 16)
    for y in range(1, 16):
        w = y // 3
        for x in range(8 - w, 9 + w):
            dot(p, x, y, 'w' if x == 8 - w else 'g' if x < 8 else 'G')
    fill(p, 3, 14, 13, 15, 'G')
    return outline(p)


def platform():
    p = blank(32, 16)
    shaded_rect(p, 1, 3, 30, 12, GOLD)
    fill(p, 2, 4, 29, 4, 'w')
    for x in range(5, 28, 6):
        dot(p, x, 8, 'G')
        dot(p, x + 1, 8, 'y')
    for x in range(3, 30, 4):
        dot(p, x, 13, 'G')
    return outline(p)


def archers():
    frames = []
    for pose in ('fly_a', 'fly_b', 'shoot'):
        p = blank(16, 16)
        up = pose != 'fly_b'
        for k in range(4):
            line(p, 9, 7, 15 - k // 2, (1 if up else 10) + k, 'w' if k < 2 else 'b')
        shaded_rect(p, 6, 7, 10, 12, GOLD)
        shaded_ellipse(p, 7, 4, 2, 2, GOLD)
        dot(p, 5, 4, 'c')
        if pose == 'shoot':
            line(p, 2, 5, 2, 11, 'N')
            line(p, 2, 8, 6, 8, 's')
        else:
            line(p, 4, 6, 3, 11, 'N')
        line(p, 7, 13, 6, 15, 'G')
        line(p, 9, 13, 10, 15, 'G')
        frames.append(outline(p))
    return frames


def ghosts():
    frames = []
    for f in range(2):
        p = blank(16, 16)
        shaded_ellipse(p, 8, 7, 4, 4, ('w', 'b', 'e'))
        for k in range(3):
            dot(p, 6 + k * 2, 12 + (k + f) % 2, 'e')
            dot(p, 6 + k * 2, 11, 'b')
        dot(p, 6, 6, 'k')
        dot(p, 9, 6, 'k')
        frames.append(outline(p, 'c'))
    return frames


def ghost_fliers():
    frames = []
    for f in range(2):
        p = blank(16, 16)
        shaded_ellipse(p, 8, 8, 4, 4, ('w', 'b', 'e'))
        wing = (2, 12)[f]
        for sx in (-1, 1):
            line(p, 8 + sx * 3, 7, 8 + sx * 7, wing, 'c')
        dot(p, 6, 7, 'k')
        frames.append(outline(p, 'C'))
    return frames


def boss_children():
    """The final boss's children, drawn on both the Seer and the Brute sheets."""
    return [
        ('overlay', strip(overlays()), 'The overlay (type 343) on the boss\'s body, flickering.'),
        ('archer', strip(archers()), 'The flying archer (type 350): two wing beats, shooting.'),
        ('ghost', strip(ghosts()), 'The second ghost launcher (type 353) in flight.'),
        ('ghost_flier', strip(ghost_fliers()), 'The same, hunting on its wings.'),
        ('orb', strip(orbs()), 'The guardian orb (type 342): plain, open to shots, burnt out.'),
        ('side_overlay', strip(side_overlays()), 'The side overlay (type 344) on an eye.'),
        ('spike', spike(), 'The rising spike (type 348).'),
        ('platform', platform(), 'The orbiting platform (type 346).'),
        ('arrow', strip(crypt.arrows()), 'The arrow (type 312), as on the Crypt sheet.'),
    ]


def build():
    hopper = shadow_hopper(False)
    flier = shadow_flier(0)
    return [
        ('caster', strip([caster_frame(k) for k in ('idle', 'fly', 'cast', 'down')]),
         'The minion caster (type 283): idle, flying, summoning, fallen.'),
        ('raider', strip([raider_frame(k) for k in ('idle', 'dash', 'charge', 'down')]),
         'The minion raider (type 284): idle, dashing, charging, fallen.'),
        ('hopper_grow', strip([grow(hopper, f) for f in range(4)]),
         'The summoned hopper (type 289) growing in.'),
        ('hopper', strip([hopper, shadow_hopper(True)]), 'The summoned hopper: standing, hopping.'),
        ('flier_grow', strip([grow(flier, f) for f in range(4)]),
         'The summoned flier (type 290) growing in.'),
        ('flier', strip([flier, shadow_flier(1)]), 'The summoned flier, two wing beats.'),
    ] + boss_children()
