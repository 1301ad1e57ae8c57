"""The burrowing spitter (boss slot 1, the Dunefield's Maw sheet): a sand-shelled maw that comes up
out of the dunes and opens its jaws upwards to spit. Body 80 x 56 (its centre 40, 40): closed,
open, gaping; feet 40 x 32 (centre 24, 16 facing left): planted and dangling; arms 24 x 16."""
from draw import (BONE, OUTLINE, RED, SAND, SHADOW, Pic, blob, inside_ellipse, inside_polygon,
                  line, outline, polygon, shaded)

SHELL = [SAND[0], SAND[1], SAND[2], SAND[3], SAND[4]]
PLATE = [BONE[1], BONE[2], BONE[3], BONE[4]]
GULLET = [RED[0], RED[1], RED[2]]
TOOTH = BONE[4]
EYE = RED[2]


def _teeth(pic, x0, y0, x1, y1, n, down):
    """n small teeth along the edge from (x0, y0) to (x1, y1), pointing down (or up)."""
    for i in range(n):
        t = (i + 0.5) / n
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t
        d = 1 if down else -1
        polygon(pic, [(x - 1.5, y), (x + 1.5, y), (x, y + 4 * d)], TOOTH)


def _spike(pic, x, y, h, lean=0):
    """A bone spike rising h pixels from (x, y)."""
    polygon(pic, [(x - 2.5, y), (x + 2.5, y), (x + lean, y - h)], BONE[3])
    line(pic, x + 1, y - 1, x + lean * 0.6 + 0.5, y - h + 2, BONE[1])


def _lower_body(pic):
    """The half of the shell below the jaws: a band of bone studs, the eyes, the sand at its
    foot."""
    blob(pic, 40, 37, 37, 20, SHELL, clip=lambda x, y: y >= 27)
    # Dark ribs across the shell.
    for x0 in (12, 24, 56, 68):
        line(pic, x0, 30, x0 + (4 if x0 < 40 else -4), 50, SHELL[1])
    # A row of bone studs pointing down.
    for cx in (14, 23, 57, 66):
        polygon(pic, [(cx - 4, 42), (cx + 4, 42), (cx, 49)], BONE[3])
        line(pic, cx - 3, 42, cx + 3, 42, BONE[4])
    # The eyes, glowing under angry brows.
    for ex, d in ((31, 1), (49, -1)):
        line(pic, ex - 5 * d, 30, ex + 4 * d, 33, OUTLINE, 2)
        blob(pic, ex, 36, 3.4, 2.4, [RED[0], RED[1], RED[2], EYE])
        pic.set(ex, 36, OUTLINE)
        pic.set(ex, 35, OUTLINE)
        pic.set(ex - d, 35, BONE[4])
    # A mouth-slit of a nose between them.
    line(pic, 38, 40, 42, 40, SHADOW)
    # Sand spilling round its foot.
    for x in range(4, 76):
        if (x * 7) % 5 < 3:
            pic.set(x, 53, SAND[3])
        pic.set(x, 54, SAND[2] if (x * 3) % 4 else SAND[4])
        pic.set(x, 55, SAND[3] if (x * 5) % 3 else SAND[2])


def body(frame):
    """frame 0 closed, 1 open, 2 gaping."""
    pic = Pic(w=80, h=56)
    if frame == 0:
        blob(pic, 40, 37, 37, 27, SHELL)
        for x, h, lean in ((20, 6, -2), (30, 8, -1), (40, 9, 0), (50, 8, 1), (60, 6, 2)):
            _spike(pic, x, 14 + abs(x - 40) // 4, h, lean)
        # The closed jaws' seam across the top: interlocking teeth.
        for i in range(12):
            x = 11 + i * 5
            y = 21 + abs(i - 5.5) * 0.9
            polygon(pic, [(x, y), (x + 2.5, y + 3), (x + 5, y)], TOOTH)
            polygon(pic, [(x + 2.5, y), (x + 5, y - 3), (x + 7.5, y)], TOOTH)
            line(pic, x, y, x + 5, y, OUTLINE)
        _lower_body(pic)
    else:
        spread = 5 if frame == 1 else 12
        # The gullet between the jaws, dark at its throat.
        blob(pic, 40, 27, 15 + spread, 8 + spread // 3, GULLET, bias=-0.1)
        blob(pic, 40, 29, 7 + spread // 2, 3 + spread // 5, [SHADOW, RED[0], RED[0]])
        # Two jaws swung apart, spiked along their backs, toothed along their edges.
        left = [(3, 31), (6 - spread // 2, 14 - spread // 2), (18 - spread, 3 + spread // 3),
                (33 - spread, 9 + spread // 2), (37 - spread // 2, 29)]
        right = [(80 - x, y) for (x, y) in left]
        for pts in (left, right):
            shaded(pic, inside_polygon(pts), SHELL, (0, 0, 80, 40))
        _spike(pic, 9 - spread // 2, 13 - spread // 2, 6, -2)
        _spike(pic, 71 + spread // 2, 13 - spread // 2, 6, 2)
        _teeth(pic, 33 - spread, 9 + spread // 2, 37 - spread // 2, 29, 4, False)
        _teeth(pic, 80 - 33 + spread, 9 + spread // 2, 80 - 37 + spread // 2, 29, 4, False)
        _lower_body(pic)
        _teeth(pic, 22, 28, 58, 28, 8, False)
        if frame == 2:
            # A glob of spit rising from its throat.
            blob(pic, 40, 20, 3, 3, [RED[1], RED[2], BONE[4]])
    return outline(pic)


def foot(frame):
    """A foot facing left: frame 0 planted (claws spread on the sand), 1 dangling."""
    pic = Pic(w=40, h=32)
    blob(pic, 26, 12, 10, 9, SHELL)
    blob(pic, 26, 9, 5, 3, PLATE)
    if frame == 0:
        for (x0, y0, x1, y1) in ((18, 18, 6, 28), (24, 20, 18, 30), (30, 20, 30, 30)):
            line(pic, x0, y0, x1, y1, SHELL[1], 3)
            polygon(pic, [(x1 - 2, y1), (x1 + 2, y1), (x1 - 3, y1 + 2)], TOOTH)
    else:
        for (x0, y0, x1, y1) in ((20, 18, 14, 29), (25, 20, 23, 30), (31, 19, 33, 29)):
            line(pic, x0, y0, x1, y1, SHELL[1], 3)
            polygon(pic, [(x1 - 1, y1), (x1 + 2, y1), (x1 + 0.5, y1 + 2)], TOOTH)
    return outline(pic)


def arm(left=True):
    """A short claw arm, reaching out to its side."""
    pic = Pic(w=24, h=16)
    blob(pic, 15, 7, 8, 5, SHELL)
    line(pic, 8, 8, 3, 12, SHELL[1], 2)
    line(pic, 8, 6, 2, 4, SHELL[1], 2)
    polygon(pic, [(1, 10), (4, 12), (1, 14)], TOOTH)
    polygon(pic, [(0, 3), (3, 3), (1, 6)], TOOTH)
    blob(pic, 16, 5, 3, 2, PLATE)
    pic = outline(pic)
    return pic if left else pic.mirror()


def make(out):
    from draw import write
    for f in range(3):
        write(body(f), out, 'spitter_body%d' % f, 'the burrowing spitter: body, frame %d' % f)
    for f in range(2):
        write(foot(f), out, 'spitter_foot%d' % f, 'the burrowing spitter: foot facing left, frame %d' % f)
    write(arm(), out, 'spitter_arm', 'the burrowing spitter: left arm (the right one mirrors it)')
