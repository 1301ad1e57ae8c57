"""Npc\\NpcWarden: the Seer's warden (heavy plate of dark teal, a steel helm with a gold slit) and
its double (the same figure paled to a ghost), the sparks and shockwaves of its landings, the
lightning callers, and the falling rocks of its fight (the Crypt sheet's, at the same
rectangles). The sparks, shockwaves and callers are drawn on the Ember sheet as well. Drawn
facing left; the manifest mirrors the right-facing rows."""
import math

from npcart import (blank, outline, strip, shaded_ellipse, shaded_rect, dot, line, fill,
                    recolour)
import crypt

SHEET = 'warden'

PLATE = ('t', 'T', 'u')
TRIM = ('w', 's', 'S')


def warden_frame(pose):
    p = blank(40, 40)
    drop = {'stand': 0, 'blink': 0, 'crouch': 5, 'air': -3, 'ram': 3, 'up': -2}[pose]
    lean = -4 if pose == 'ram' else 0
    # Legs and boots.
    if pose == 'air':
        shaded_rect(p, 22, 26, 27, 32, PLATE)
        shaded_rect(p, 12, 27, 17, 33, PLATE)
    elif pose == 'crouch':
        shaded_rect(p, 22, 31, 28, 39, PLATE)
        shaded_rect(p, 10, 31, 16, 39, PLATE)
    else:
        shaded_rect(p, 22, 28, 27, 39, PLATE)
        shaded_rect(p, 12, 28, 17, 39, PLATE)
        fill(p, 11, 37, 18, 39, 'S')
        fill(p, 21, 37, 28, 39, 'S')
    # Back arm.
    if pose == 'up':
        shaded_rect(p, 25, 0 + drop + 4, 29, 14 + drop, PLATE)
    else:
        shaded_ellipse(p, 28, 20 + drop, 4, 7, ('T', 'u', 'x'))
    # Body: a barrel of plate with a steel band and a gold clasp.
    shaded_ellipse(p, 20 + lean, 20 + drop, 10, 9, PLATE)
    fill(p, 11 + lean, 23 + drop, 29 + lean, 24 + drop, 'S')
    fill(p, 12 + lean, 23 + drop, 28 + lean, 23 + drop, 's')
    dot(p, 17 + lean, 23 + drop, 'g')
    dot(p, 17 + lean, 24 + drop, 'G')
    # Pauldrons.
    shaded_ellipse(p, 13 + lean, 13 + drop, 5, 4, TRIM)
    shaded_ellipse(p, 26 + lean, 12 + drop, 4, 3, TRIM)
    # Helm with its slit.
    hy = 8 + drop + (2 if pose == 'ram' else 0)
    hx = 16 + lean
    shaded_ellipse(p, hx, hy, 6, 6, TRIM)
    fill(p, hx - 6, hy, hx - 1, hy + 1, 'k')
    if pose != 'blink':
        fill(p, hx - 5, hy, hx - 2, hy, 'y')
        dot(p, hx - 5, hy + 1, 'g')
    fill(p, hx - 1, hy - 6, hx + 1, hy - 5, 'g')
    # Front arm and gauntlet.
    if pose == 'up':
        shaded_rect(p, 9, 0 + drop + 4, 13, 14 + drop, PLATE)
        shaded_ellipse(p, 11, 3 + drop, 3, 3, TRIM)
        shaded_ellipse(p, 27, 3 + drop, 3, 3, TRIM)
    elif pose == 'ram':
        shaded_rect(p, 3, 15 + drop, 12, 19 + drop, PLATE)
        shaded_ellipse(p, 3, 17 + drop, 3, 3, TRIM)
    elif pose == 'air':
        shaded_rect(p, 6, 8 + drop, 10, 17 + drop, PLATE)
        shaded_ellipse(p, 8, 7 + drop, 3, 3, TRIM)
    else:
        shaded_rect(p, 7, 16 + drop, 11, 27 + drop, PLATE)
        shaded_ellipse(p, 9, 28 + drop, 3, 3, TRIM)
    return outline(p)


GHOST = {'t': 'c', 'T': 'C', 'u': 'q', 'w': 'w', 's': 'b', 'S': 'e', 'y': 'w', 'g': 'c',
         'G': 'C', 'x': 'q'}


def double_frame(pose):
    return recolour(warden_frame(pose), GHOST)


def sparks():
    frames = []
    for f in range(4):
        p = blank(16, 16)
        shaded_ellipse(p, 8, 8, 3, 3, ('w', 'y', 'g'))
        for k in range(4):
            a = (k * 90 + f * 22.5) * math.pi / 180
            x1, y1 = 8 + round(math.cos(a) * 6), 8 + round(math.sin(a) * 6)
            line(p, 8 + round(math.cos(a) * 4), 8 + round(math.sin(a) * 4), x1, y1, 'y')
            dot(p, x1, y1, 'w')
        frames.append(outline(p, 'G'))
    return frames


def waves():
    frames = []
    for f in range(2):
        p = blank(16, 16)
        # A crest of light skimming the floor, rolling left: a bright front curving back over
        # its body, dust thrown up behind.
        for y in range(5, 16):
            t = (15 - y) / 10.0
            front = 3 + int(round(8 * t * t)) + f
            back = min(15, front + 3 + int(4 * (1 - t)))
            for x in range(front, back + 1):
                c = 'w' if x == front else 'y' if x < front + 3 else 'g'
                dot(p, x, y, c)
        for k, x in enumerate(range(10, 16, 2)):
            dot(p, x, 13 - (k + f) % 3, 'G')
        frames.append(outline(p, 'G'))
    return frames


def callers():
    frames = []
    for f in range(2):
        p = blank(16, 16)
        r = 6 - f
        for k in range(32):
            a = k * math.pi / 16
            dot(p, 8 + round(math.cos(a) * r), 8 + round(math.sin(a) * r), 'p' if k % 4 else 'w')
        shaded_ellipse(p, 8, 8, 2, 2, ('w', 'p', 'P'))
        line(p, 8, 1, 8, 3, 'w')
        line(p, 8, 13, 8, 15, 'w')
        frames.append(p)
    return frames


def shared():
    return [
        ('spark', strip(sparks()), 'The bouncing spark (type 331), rolling.'),
        ('wave', strip(waves()), 'The shockwave runner (type 332), running left.'),
        ('caller', strip(callers()), 'The lightning caller (type 333), flickering.'),
    ]


def build():
    poses = ('stand', 'blink', 'crouch', 'air', 'ram', 'up')
    return [
        ('warden', strip([warden_frame(k) for k in poses]),
         'The warden (type 313): standing, blinking, crouching, in the air, ramming, jumping up.'),
        ('double', strip([double_frame(k) for k in ('stand', 'crouch', 'air')]),
         'Its double (type 315): standing, crouching, in the air.'),
        ('rock', strip(crypt.rocks()), 'The falling rocks (type 314), as on the Crypt sheet.'),
    ] + shared()
