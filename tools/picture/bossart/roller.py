"""The rolling machine (boss slot 3, Warren W's Roller sheet): a mining cart of riveted steel and
brass on four treads. Treads 72 x 32 in six frames (at rest, rolling left, rolling right, each
in two steps of the belt): the upper ones hang their belt at the top of the cell, the lower ones
at the bottom. Launchers 72 x 32 by index, the cover 104 x 48 (awake, hurt, asleep), the doors
48 x 48, the cores 16 x 16 (dim and lit)."""
from draw import (BONE, BROWN, FIRE, GOLD, OUTLINE, RED, SHADOW, STEEL, TEAL, Pic, blob,
                  inside_polygon, line, lit, outline, polygon, shaded, write)

IRON = [STEEL[0], STEEL[1], STEEL[2]]
RUST = [BROWN[0], BROWN[1], GOLD[0]]


def _rounded(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        cx = min(max(x + 0.5, x0 + r), x1 - r)
        cy = min(max(y + 0.5, y0 + r), y1 - r)
        return (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r
    return inside


def tread(frame, lower):
    """Frame 0/1 at rest, 2/3 rolling left, 4/5 rolling right; the belt's lugs move a step."""
    pic = Pic(w=72, h=32)
    top = 8 if lower else 0  # the belt's 24 rows
    # The strut that joins it to the body.
    sy0, sy1 = (0, 10) if lower else (22, 32)
    for sx in (24, 46):
        shaded(pic, lambda x, y, sx=sx: sx <= x < sx + 6 and sy0 <= y < sy1, RUST, (0, 0, 72, 32))
    belt = _rounded(2, top + 1, 70, top + 23, 11)
    shaded(pic, belt, [SHADOW, STEEL[1], STEEL[2]], (0, 0, 72, 32))
    inner = _rounded(7, top + 5, 65, top + 19, 7)
    shaded(pic, inner, [STEEL[0], BROWN[0], BROWN[1]], (0, 0, 72, 32))
    # Wheels.
    for wx in (14, 36, 58):
        blob(pic, wx, top + 12, 6, 6, [STEEL[0], STEEL[1], STEEL[2], GOLD[1]])
        pic.set(wx, top + 12, OUTLINE)
    # Lugs round the belt, shifted by the frame's step and its direction.
    step = {0: 0, 1: 2, 2: 0, 3: 3, 4: 0, 5: 3}[frame]
    for i in range(-1, 13):
        x = 6 + i * 6 + step
        if 4 <= x < 68:
            line(pic, x, top + 1, x, top + 2, STEEL[3] if frame in (2, 3, 4, 5) else STEEL[2])
            line(pic, x, top + 21, x, top + 22, STEEL[1])
    pic = outline(pic)
    # Rolling fast: sparks thrown off its back end.
    if frame in (2, 3, 4, 5):
        back = 70 if frame in (2, 3) else 1
        d = 1 if frame in (2, 3) else -1
        ry = top + 20 if not lower else top + 21
        for k, (dx, dy) in enumerate(((0, 0), (2, -2), (1, 1), (3, 0))):
            if (k + frame) % 2 == 0:
                pic.set(back + d * dx, ry + dy, FIRE[2])
                pic.set(back + d * (dx + 1), ry + dy, FIRE[1])
    return pic


def launcher(index):
    """A fish launcher: a brass drum on an arm, its barrel at the mouth its index throws from."""
    pic = Pic(w=72, h=32)
    mouth_x = 12 if index in (0, 2) else 60
    mouth_y = 22 if index in (0, 1) else 10
    cx = 42 if index in (0, 2) else 30
    shaded(pic, _rounded(cx - 14, 6, cx + 14, 26, 6), [BROWN[0], BROWN[1], GOLD[0], GOLD[1]],
           (0, 0, 72, 32))
    line(pic, cx - 10, 16, cx + 10, 16, BROWN[0])
    blob(pic, cx, 16, 4, 4, [TEAL[0], TEAL[1], TEAL[2]])
    # The barrel from the drum to the mouth.
    d = -1 if mouth_x < cx else 1
    x0 = cx + d * 12
    for k in range(abs(mouth_x - x0) + 1):
        x = x0 + d * k
        y = 16 + (mouth_y - 16) * k // max(1, abs(mouth_x - x0))
        for dy in (-2, -1, 0, 1, 2):
            pic.set(x, y + dy, IRON[2] if dy < 0 else IRON[1] if dy < 2 else IRON[0])
    blob(pic, mouth_x, mouth_y, 3, 3.5, [SHADOW, SHADOW, STEEL[1]])
    return outline(pic)


def cover(frame):
    """The hull over its heart: 0 awake (the eye glowing), 1 hurt, 2 asleep (the eye shut)."""
    pic = Pic(w=104, h=48)
    hull = _rounded(0, 2, 104, 46, 10)
    shaded(pic, hull, [STEEL[0], STEEL[1], STEEL[2]], (0, 0, 104, 48))
    # Bands of rust and rivets.
    for y in (8, 39):
        line(pic, 6, y, 97, y, BROWN[1], 2)
        for x in range(10, 96, 8):
            pic.set(x, y, GOLD[1])
    # The housing of the eye.
    blob(pic, 52, 24, 18, 12, [SHADOW, STEEL[0], STEEL[1]])
    if frame == 2:
        blob(pic, 52, 24, 12, 7, [STEEL[0], STEEL[1], STEEL[1]])
        line(pic, 41, 24, 63, 24, OUTLINE, 1)
    else:
        blob(pic, 52, 24, 12, 8, [RED[0], RED[1], RED[2], FIRE[2]])
        blob(pic, 52, 24, 4, 6, [SHADOW, OUTLINE, SHADOW])
        pic.set(49, 21, BONE[4])
        pic.set(50, 20, BONE[4])
    # A miner's lamp on its brow.
    blob(pic, 52, 5, 5, 3, [GOLD[0], GOLD[1], GOLD[2]])
    pic = outline(pic)
    return lit(pic) if frame == 1 else pic


def door(left):
    pic = Pic(w=48, h=48)
    shaded(pic, _rounded(2, 1, 46, 47, 5), [STEEL[0], STEEL[1], STEEL[2]], (0, 0, 48, 48))
    for k in range(4):
        polygon(pic, [(4 + k * 12, 40), (10 + k * 12, 40), (4 + k * 12, 46), (-2 + k * 12, 46)],
                GOLD[1])
    for (x, y) in ((7, 6), (40, 6), (7, 33), (40, 33), (24, 6), (24, 33)):
        blob(pic, x, y, 1.6, 1.6, [STEEL[1], STEEL[2], STEEL[3]])
    line(pic, 10, 20, 38, 20, STEEL[0], 2)
    pic = outline(pic)
    return pic if left else pic.mirror()


def core(index, lit_up):
    pic = Pic(w=16, h=16)
    ramp = [TEAL[0], TEAL[1], TEAL[2], BONE[4]] if lit_up else [SHADOW, TEAL[0], TEAL[1]]
    blob(pic, 8, 8, 6.5, 6.5, [STEEL[0], STEEL[1], STEEL[2]])
    blob(pic, 8, 8, 4.5, 4.5, ramp)
    pic.set(6 + index % 2, 6, BONE[4] if lit_up else TEAL[2])
    return outline(pic)


def make(out):
    for f in range(6):
        write(tread(f, False), out, 'roller_tread_upper%d' % f,
              'the rolling machine: upper tread, frame %d' % f)
        write(tread(f, True), out, 'roller_tread_lower%d' % f,
              'the rolling machine: lower tread, frame %d' % f)
    for i in range(4):
        write(launcher(i), out, 'roller_launcher%d' % i, 'the rolling machine: launcher %d' % i)
        write(core(i, False), out, 'roller_core%d' % i, 'the rolling machine: core %d, dim' % i)
        write(core(i, True), out, 'roller_core%d_lit' % i, 'the rolling machine: core %d, lit' % i)
    for f in range(3):
        write(cover(f), out, 'roller_cover%d' % f, 'the rolling machine: cover, frame %d' % f)
    write(door(True), out, 'roller_door', 'the rolling machine: left door (the right mirrors it)')
