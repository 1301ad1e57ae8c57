"""The press (sheet Press): a great block of the Sanctum's scarlet stone banded in gold, carved
with a stern face, hung from chains; its weak spot is the marrow crystal set under its face,
between the two stone feet of its lower corners. Three frames (whole, cracking, breaking up)
and their hurt forms, 80 x 120."""
from paint import (Pic, BONE, GOLD, OUTLINE, RED, SHADOW, STEEL, TEAL, VIOLET_DARK, WHITE,
                   ellipse, fill, h2, hurt, inline, mix, outline, pillow, polygon, rect, stack,
                   strip, thick_line)

W, H = 80, 120
STONE = [VIOLET_DARK[1], RED[0], RED[1], RED[2]]


def press(stage):
    """0 whole, 1 cracking, 2 breaking up."""
    pic = Pic(w=W, h=H)
    # The chains it hangs by.
    for cx in (20, 59):
        for k, y in enumerate(range(0, 10, 4)):
            link = ellipse(W, H, cx + 0.5, y + 2, 2.5 if k % 2 == 0 else 1.5, 2.5) - \
                ellipse(W, H, cx + 0.5, y + 2, 1.2 if k % 2 == 0 else 0.6, 1.2)
            pillow(pic, link, STEEL + [BONE[3]], depth=1)
    block = rect(W, H, 2, 9, W - 3, 104)
    feet = rect(W, H, 8, 104, 25, 117) | rect(W, H, 54, 104, 71, 117)
    if stage == 2:
        # Chunks broken off its corners.
        block = block - polygon(W, H, [(2, 9), (16, 9), (2, 26)]) - \
            polygon(W, H, [(W - 16, 104), (W - 2, 90), (W - 2, 105)])
    pillow(pic, block, STONE, depth=8)
    pillow(pic, feet, STONE, depth=3)
    # Gold bands at the top and foot of the block.
    for y in (12, 96):
        band = rect(W, H, 0, y, W - 1, y + 3) & block
        pillow(pic, band, GOLD, depth=2)
        for x in range(6, W - 4, 8):
            if (x, y + 1) in band.px:
                pic.set(x, y + 1, GOLD[2])
    # Stone courses and joints, each stone a shade of its own.
    courses = [(16, 34), (35, 58), (59, 80), (81, 95)]
    for k, (y0, y1) in enumerate(courses):
        joints = [2, 28, 54, W - 3] if k % 2 == 0 else [2, 16, 42, 66, W - 3]
        for a, b in zip(joints, joints[1:]):
            stone = rect(W, H, a + 1, y0, b - 1, y1 - 1) & block
            if h2(a, k, 3) < 0.4:
                for x, y in stone.px:
                    if pic.get(x, y) == STONE[2]:
                        pic.set(x, y, mix(STONE[2], STONE[1], 0.45))
            fill(pic, rect(W, H, b, y0, b, y1 - 1) & block, VIOLET_DARK[1])
            fill(pic, rect(W, H, a + 1, y0, b - 1, y0) & block, STONE[3])
        fill(pic, rect(W, H, 0, y1, W - 1, y1) & block, VIOLET_DARK[1])
    # The face: brows, eyes, the grim mouth.
    dark = stage == 2
    for side in (-1, 1):
        cx = 40 + side * 14
        brow = polygon(W, H, [(cx - side * 9, 38), (cx + side * 8, 41), (cx + side * 8, 44),
                              (cx - side * 9, 41)])
        fill(pic, brow, RED[0])
        fill(pic, brow.edge(), OUTLINE)
        socket = ellipse(W, H, cx + 0.5, 48, 6, 4)
        fill(pic, socket, SHADOW)
        eye = ellipse(W, H, cx + 0.5, 48, 3.5, 2)
        fill(pic, eye, SHADOW if dark else GOLD[1])
        if not dark:
            pic.set(cx, 47, WHITE)
    nose = polygon(W, H, [(38, 50), (42, 50), (44, 64), (36, 64)])
    pillow(pic, nose, STONE, depth=2)
    mouth = rect(W, H, 26, 70, 53, 74)
    fill(pic, mouth, SHADOW)
    for x in range(28, 52, 4):
        fill(pic, rect(W, H, x, 70, x + 1, 71), BONE[2])
    # The weak spot: a marrow crystal in its socket under the face.
    socket = ellipse(W, H, 40, 101, 9, 8)
    fill(pic, socket, OUTLINE)
    gem = polygon(W, H, [(40, 94), (46, 101), (40, 108), (34, 101)])
    pillow(pic, gem, [TEAL[0], TEAL[1], TEAL[2], WHITE] if not dark else
           [SHADOW, VIOLET_DARK[2], TEAL[0]], light=(0.2, 0.2), depth=3)
    # Cracks as it breaks.
    cracks = []
    if stage >= 1:
        cracks += [(14, 20, 26, 44), (26, 44, 22, 62), (60, 26, 70, 52), (52, 80, 64, 100)]
    if stage >= 2:
        cracks += [(30, 10, 36, 30), (70, 52, 58, 70), (6, 60, 18, 84), (18, 84, 30, 96),
                   (44, 20, 50, 36)]
    for x0, y0, x1, y1 in cracks:
        fill(pic, thick_line(W, H, x0 + 0.5, y0 + 0.5, x1 + 0.5, y1 + 0.5, 0.6) & block,
             OUTLINE)
    if stage == 2:
        for x, y in block.px:
            if h2(x, y, 7) < 0.04:
                pic.set(x, y, SHADOW)
    inline(pic, block | feet, OUTLINE)
    return outline(pic)


def make(save):
    frames = [press(s) for s in range(3)]
    save(stack([strip(frames), strip([hurt(f, 0.5) for f in frames])]), 'press',
         'The press: whole, cracking, breaking up; below, the same hurt')
