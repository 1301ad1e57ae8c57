"""The giant hopper (boss slot 2, the Resin Works' Toad sheet): a huge bone-shelled hopper with
moss-green skin, drawn facing left; the right-facing frames are mirrored by the manifest.
Frames 1-4 are 80 x 64 (centre 48, 48: its front 48 px ahead, its feet 16 px below), 5 the leap
80 x 88 (centre 48, 64), 6-8 the shrunk one 40 x 24 (centre 20, 12)."""
from draw import (BONE, GREEN, OUTLINE, RED, SHADOW, Pic, blob, inside_polygon, line, lit,
                  outline, polygon, shaded, write)

SKIN = [GREEN[0], GREEN[1], GREEN[2]]
SHELL = [BONE[1], BONE[2], BONE[3], BONE[4]]
BELLY = [BONE[2], BONE[3], BONE[4]]
MOUTH = [RED[0], RED[1], RED[2]]


def _eye(pic, x, y, r=4):
    blob(pic, x, y, r, r, SKIN)
    blob(pic, x - 0.5, y - 0.5, r - 1.5, r - 1.5, [BONE[3], BONE[4], BONE[4]])
    pic.set(int(x) - 1, int(y), OUTLINE)
    pic.set(int(x) - 1, int(y) - 1, OUTLINE)


def big(crouch=False, mouth_open=False, leap=False):
    """Standing, crouching, open-mouthed or leaping, facing left."""
    h = 88 if leap else 64
    cy = 64 if leap else 48  # the centre point of the view box
    pic = Pic(w=80, h=h)
    sq = 5 if crouch else 0
    by = cy - 8 + sq  # the body's middle
    # The back leg: a thick thigh behind, its foot on the ground (trailing down when leaping).
    if leap:
        shaded(pic, inside_polygon([(52, by), (70, by + 2), (66, by + 30), (56, by + 32)]), SKIN,
               (0, 0, 80, h))
        polygon(pic, [(52, by + 30), (68, by + 30), (74, by + 38), (48, by + 38)], GREEN[0])
    else:
        blob(pic, 60, by + 8, 15, 12 - sq // 2, SKIN)
        polygon(pic, [(46, cy + 13), (76, cy + 13), (78, cy + 16), (44, cy + 16)], GREEN[0])
    # The body and the bone shell over its back.
    blob(pic, 42, by, 32, 20 - sq, SKIN)
    blob(pic, 40, by + 6, 22, 12 - sq // 2, BELLY, clip=lambda x, y: y > by + 2)
    blob(pic, 47, by - 8 + sq // 2, 24, 12 - sq // 2, SHELL)
    for x in (34, 44, 54, 62):
        line(pic, x, by - 18 + sq, x + 3, by - 2, BONE[1])
    # The front leg under the head.
    if leap:
        line(pic, 22, by + 10, 14, by + 26, GREEN[1], 5)
        line(pic, 10, by + 27, 20, by + 27, GREEN[0], 2)
    else:
        line(pic, 24, by + 8, 20, cy + 14, GREEN[1], 5)
        line(pic, 14, cy + 15, 26, cy + 15, GREEN[0], 2)
    # The head at its front, its mouth 16 px above the centre and 24 px ahead of it (where its
    # weak spot is), the eyes over it.
    hy = by - 10
    blob(pic, 22, hy, 17, 13 - sq // 2, SKIN)
    if mouth_open:
        blob(pic, 20, hy + 6, 13, 8, MOUTH)
        blob(pic, 18, hy + 7, 8, 4, [SHADOW, RED[0], RED[0]])
        for tx in range(10, 30, 4):
            polygon(pic, [(tx, hy - 2), (tx + 3, hy - 2), (tx + 1.5, hy + 2)], BONE[4])
            polygon(pic, [(tx, hy + 14), (tx + 3, hy + 14), (tx + 1.5, hy + 10)], BONE[4])
        line(pic, 7, hy - 3, 33, hy - 3, GREEN[0])
    else:
        line(pic, 6, hy + 7, 30, hy + 9, OUTLINE)
        line(pic, 6, hy + 8, 24, hy + 10, GREEN[0])
    _eye(pic, 20, hy - 11 + sq // 2, 5)
    _eye(pic, 31, hy - 12 + sq // 2, 4)
    return outline(pic)


def small(sit=False, flee=False):
    """The shrunk hopper, 40 x 24, facing left."""
    pic = Pic(w=40, h=24)
    by = 12 if not flee else 10
    if flee:
        line(pic, 26, by + 3, 34, by + 11, GREEN[1], 3)
        line(pic, 12, by + 4, 8, by + 11, GREEN[1], 2)
    else:
        blob(pic, 28, by + 5, 7, 5, SKIN)
        line(pic, 10, by + 5, 9, 22, GREEN[1], 2)
    blob(pic, 21, by + 2, 14, 8 if not sit else 7, SKIN)
    blob(pic, 24, by - 1, 10, 5, SHELL)
    blob(pic, 11, by, 8, 6, SKIN)
    line(pic, 4, by + 3, 14, by + 4, OUTLINE)
    _eye(pic, 10, by - 5, 3)
    return outline(pic)


def make(out):
    frames = {
        'hopper_stand': (big(), 'the giant hopper standing, facing left'),
        'hopper_crouch': (big(crouch=True), 'the giant hopper crouching, facing left'),
        'hopper_mouth': (big(mouth_open=True), 'the giant hopper, its mouth open, facing left'),
        'hopper_mouth_hurt': (lit(big(mouth_open=True)), 'the same, hurt'),
        'hopper_leap': (big(leap=True), 'the giant hopper leaping, facing left'),
        'hopper_small': (small(), 'the giant hopper shrunk, facing left'),
        'hopper_sit': (small(sit=True), 'the shrunk hopper sitting, facing left'),
        'hopper_flee': (small(flee=True), 'the shrunk hopper leaping away, facing left'),
    }
    for name, (pic, what) in frames.items():
        write(pic, out, name, what)
