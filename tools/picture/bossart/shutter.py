"""The shuttered core (boss slot 4, the Kernel's Core1 sheet): the pump-heart of violet iron bound
with bone, marrow glowing in its window. One shell 160 x 112 is drawn whole and cut at the core's
x (72 px from its left): the left half 72 x 112 holds the heart's window (open, lit, shut), the
right half 88 x 112 (open, lit). Satellites 64 x 40 (centre 32, 20): open, lit, shut."""
import math

from draw import (BONE, GOLD, OUTLINE, SHADOW, VIOLET, Pic, blob, crop, inside_ellipse, line, lit,
                  outline, shaded, write)

IRON = [VIOLET[0], VIOLET[1], VIOLET[2]]
MARROW = [GOLD[0], GOLD[1], GOLD[2], BONE[4]]
HEART = (44, 60)


def shell(shut):
    pic = Pic(w=160, h=112)
    body = inside_ellipse(80, 56, 79, 55)
    shaded(pic, body, IRON, (0, 0, 160, 112))
    # Bone bands round the housing and the seam where the halves meet.
    for (y0, y1) in ((14, 18), (94, 98)):
        for y in range(y0, y1):
            for x in range(160):
                if body(x, y):
                    pic.set(x, y, BONE[2] if y == y0 else BONE[1])
    line(pic, 72, 2, 72, 109, SHADOW)
    for y in range(8, 106, 9):
        blob(pic, 72, y, 2, 2, [BONE[1], BONE[3], BONE[4]])
    # Marrow pipes running into it on the right.
    for (y, r) in ((36, 5), (76, 6)):
        for x in range(104, 160):
            if body(x, y):
                for dy in range(-r, r + 1):
                    c = MARROW[1] if abs(dy) < r - 2 else GOLD[0] if abs(dy) < r else SHADOW
                    if body(x, y + dy):
                        pic.set(x, y + dy, c)
        for x in range(112, 158, 10):
            line(pic, x, y - r, x, y + r, BONE[3])
    # Ribs of bone over the right half.
    for x in (92, 118, 140):
        for y in range(20, 92):
            if body(x, y) and body(x + 2, y):
                pic.set(x, y, BONE[3])
                pic.set(x + 1, y, BONE[1])
    # The heart's window.
    hx, hy = HEART
    blob(pic, hx, hy, 24, 24, [BONE[1], BONE[2], BONE[3], BONE[4]])
    blob(pic, hx, hy, 20, 20, [OUTLINE, SHADOW, SHADOW])
    if shut:
        for k in range(-4, 5):
            y = hy + k * 4
            half = math.sqrt(max(0.0, 20 * 20 - (k * 4) ** 2))
            line(pic, hx - half, y, hx + half, y, VIOLET[2] if k % 2 else VIOLET[1], 2)
        for y in range(hy - 16, hy + 17, 8):
            pic.set(hx, y, BONE[4])
    else:
        blob(pic, hx + 1, hy + 1, 15, 16, MARROW)
        for (dx, dy) in ((-6, -4), (4, 6), (-2, 9)):
            line(pic, hx + dx, hy + dy, hx + dx + 5, hy + dy - 2, GOLD[0])
        blob(pic, hx - 4, hy - 6, 4, 3, [BONE[4], BONE[4], BONE[4]])
    return outline(pic)


def satellite(frame):
    """0 open (its eye of marrow), 1 lit, 2 shut."""
    pic = Pic(w=64, h=40)
    blob(pic, 32, 20, 24, 15, IRON)
    for x in (14, 50):
        line(pic, x, 8, x, 32, BONE[2], 2)
    blob(pic, 32, 20, 11, 11, [BONE[1], BONE[2], BONE[3], BONE[4]])
    if frame == 2:
        blob(pic, 32, 20, 8, 8, [VIOLET[0], VIOLET[1], VIOLET[2]])
        line(pic, 25, 20, 39, 20, OUTLINE)
    else:
        blob(pic, 32, 20, 8, 8, MARROW)
        blob(pic, 32, 20, 2.5, 4, [OUTLINE, OUTLINE, SHADOW])
    # Little fins at its ends.
    for (x0, x1) in ((8, 2), (56, 62)):
        line(pic, x0, 14, x1, 10, VIOLET[2], 2)
        line(pic, x0, 26, x1, 30, VIOLET[1], 2)
    pic = outline(pic)
    return lit(pic) if frame == 1 else pic


def make(out):
    open_shell = shell(False)
    shut_shell = shell(True)
    write(crop(open_shell, 0, 0, 72, 112), out, 'core_left', 'the shuttered core: left half, open')
    write(lit(crop(open_shell, 0, 0, 72, 112)), out, 'core_left_lit',
          'the shuttered core: left half, lit')
    write(crop(shut_shell, 0, 0, 72, 112), out, 'core_left_shut',
          'the shuttered core: left half, shut over the heart')
    write(crop(open_shell, 72, 0, 160, 112), out, 'core_right', 'the shuttered core: right half')
    write(lit(crop(open_shell, 72, 0, 160, 112)), out, 'core_right_lit',
          'the shuttered core: right half, lit')
    for f in range(3):
        write(satellite(f), out, 'core_satellite%d' % f, 'the shuttered core: satellite, frame %d' % f)
