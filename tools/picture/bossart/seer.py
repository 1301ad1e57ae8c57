"""The Seer, the final boss (sheets Seer and Brute): the ruler of the Crown as she fights, a
great pale mask under a golden crown, her robe and her two ringed hands below it, the marrow
burning in her breast. Four frames 120 x 120: calm, hurt, her last form (the mask cracked and
the marrow pouring out) and its hurt form. Her eyes are painted open; their lids (24 x 16, three
frames from shut to almost open) are drawn over them, and a put-out eye for her defeat."""
from paint import (Pic, BONE, FIRE, GOLD, OUTLINE, RED, SHADOW, STEEL, VIOLET, VIOLET_DARK,
                   WHITE, ellipse, fill, h2, hurt, inline, mix, outline, pillow, polygon, rect,
                   stack, strip, thick_line)

W, H = 120, 120
# The eyes, as the routine places them over the picture: 24 x 16 at these corners.
EYES = [(24, 24), (72, 24)]
MARROW = [VIOLET_DARK[2], VIOLET[0], VIOLET[0], VIOLET[1]]


def body(last):
    pic = Pic(w=W, h=H)
    # The robe: a wide cloak falling from the shoulders, tattered at its hem.
    hem = [(6, 116), (14, 108), (22, 118), (32, 110), (44, 119), (60, 111), (76, 119),
           (88, 110), (98, 118), (106, 108), (114, 116)]
    robe = polygon(W, H, [(30, 58), (90, 58), (112, 100)] + hem[::-1] + [(8, 100)])
    robe_colours = [VIOLET_DARK[0], VIOLET_DARK[1], VIOLET_DARK[2], VIOLET_DARK[3]]
    pillow(pic, robe, robe_colours, depth=10)
    for x0, x1 in ((40, 30), (60, 60), (80, 90)):
        fold = thick_line(W, H, x0 + 0.5, 66, x1 + 0.5, 112, 0.6) & robe
        fill(pic, fold, VIOLET_DARK[0])
    # Gold trim down the robe's front and along the collar.
    collar = polygon(W, H, [(26, 56), (94, 56), (88, 66), (60, 72), (32, 66)])
    pillow(pic, collar, GOLD, depth=3)
    inline(pic, collar, GOLD[0])
    # The marrow in her breast.
    heart = ellipse(W, H, 60, 84, 9 if not last else 12, 9 if not last else 12)
    pillow(pic, heart, MARROW if not last else [RED[0], RED[1], FIRE[0], FIRE[1], GOLD[2]],
           depth=5)
    glow = ellipse(W, H, 57, 81, 3, 3) & heart
    fill(pic, glow, WHITE if not last else GOLD[2])
    inline(pic, heart, VIOLET_DARK[0])
    # The hands, ringed in gold, held out at her sides.
    for side in (-1, 1):
        cx = 60 + side * 44
        hand = ellipse(W, H, cx, 88, 9, 8) | polygon(W, H, [
            (cx - 7, 84), (cx - 6 + side * 0, 74), (cx - 3, 74), (cx - 2, 82), (cx, 72),
            (cx + 3, 72), (cx + 3, 82), (cx + 5, 75), (cx + 8, 76), (cx + 8, 86)])
        pillow(pic, hand, BONE[1:], depth=3)
        ring = rect(W, H, cx - 6, 90, cx + 6, 92) & hand
        fill(pic, ring, GOLD[1])
        inline(pic, hand, OUTLINE)
    # The mask.
    mask = ellipse(W, H, 60, 36, 42, 30) & rect(W, H, 0, 8, W - 1, 66)
    chin = polygon(W, H, [(30, 54), (90, 54), (72, 70), (48, 70)])
    face = mask | chin
    pillow(pic, face, BONE, depth=10)
    # Painted brows and cheek marks in the Crown's red.
    for side in (-1, 1):
        ex = 36 if side < 0 else 84
        brow = polygon(W, H, [(ex - 14, 21), (ex + 12, 19 if side < 0 else 21),
                              (ex + 12, 22 if side < 0 else 24), (ex - 14, 24)])
        if side > 0:
            brow = brow.mirrored().shifted(0, 0) & brow.mirrored()
            brow = polygon(W, H, [(ex + 14, 21), (ex - 12, 19), (ex - 12, 22), (ex + 14, 24)])
        fill(pic, brow, RED[0])
        fill(pic, thick_line(W, H, ex + 0.5, 43, ex - side * 2 + 0.5, 52, 0.8) & face, RED[1])
    # The eyes, open: dark sockets, gold irises, slit pupils.
    for x0, y0 in EYES:
        socket = ellipse(W, H, x0 + 12, y0 + 8, 12, 8)
        fill(pic, socket, SHADOW)
        iris = ellipse(W, H, x0 + 12, y0 + 8, 7, 6)
        pillow(pic, iris, [GOLD[0], GOLD[1], GOLD[2]] if not last else [RED[0], RED[1], RED[2]],
               light=(0.2, 0.3), depth=3)
        fill(pic, rect(W, H, x0 + 11, y0 + 3, x0 + 12, y0 + 12), OUTLINE)
        pic.set(x0 + 8, y0 + 5, WHITE)
        inline(pic, socket, OUTLINE)
    # Nose and mouth.
    fill(pic, thick_line(W, H, 60.5, 36, 58.5, 48, 0.7), BONE[1])
    fill(pic, rect(W, H, 56, 49, 63, 49), BONE[0])
    mouth = polygon(W, H, [(46, 57), (74, 57), (68, 61), (52, 61)])
    fill(pic, mouth, RED[0] if not last else OUTLINE)
    fill(pic, rect(W, H, 48, 57, 72, 57) & mouth, RED[1] if not last else FIRE[0])
    # The crown.
    crown = polygon(W, H, [(26, 16), (30, 2), (38, 10), (46, 0), (54, 9), (60, 0), (66, 9),
                           (74, 0), (82, 10), (90, 2), (94, 16), (60, 20)])
    if last:
        crown = crown - polygon(W, H, [(60, 0), (80, 0), (70, 20)])
    pillow(pic, crown, GOLD, depth=3)
    for x in (38, 60, 82):
        if (x, 12) in crown.px:
            fill(pic, ellipse(W, H, x + 0.5, 12.5, 2.5, 2.5) & crown, RED[2] if x != 60 else
                 VIOLET[1])
    inline(pic, crown, GOLD[0])
    if last:
        # The mask cracked across, the marrow's light burning through.
        for x0, y0, x1, y1 in ((40, 10, 52, 30), (52, 30, 48, 50), (48, 50, 56, 66),
                               (84, 40, 94, 56), (70, 12, 66, 20), (20, 40, 28, 50)):
            fill(pic, thick_line(W, H, x0 + 0.5, y0 + 0.5, x1 + 0.5, y1 + 0.5, 0.9) & face,
                 VIOLET[1])
            fill(pic, thick_line(W, H, x0 + 0.5, y0 + 0.5, x1 + 0.5, y1 + 0.5, 0.4) & face,
                 WHITE)
        for x, y in robe.px:
            if y > 100 and h2(x, y, 21) < 0.15:
                pic.set(x, y, VIOLET[0])
    inline(pic, face, OUTLINE)
    inline(pic, robe, OUTLINE)
    return outline(pic)


def lids(side):
    """The lid of one eye (24 x 16): shut, opening, almost open."""
    frames = []
    for f in range(3):
        pic = Pic(w=24, h=16)
        socket = ellipse(24, 16, 12, 8, 12, 8)
        pillow(pic, socket, BONE, depth=4)
        opening = (f * 3)
        if opening:
            slit = ellipse(24, 16, 12, 8.5, 11, opening * 0.5 + 0.5)
            fill(pic, slit, SHADOW)
            fill(pic, ellipse(24, 16, 12, 8.5, 4, opening * 0.5) & slit, GOLD[1])
        lash = thick_line(24, 16, 1, 8.5 - opening * 0.5, 23, 8.5 - opening * 0.5, 0.6)
        fill(pic, lash & socket, OUTLINE)
        inline(pic, socket, OUTLINE)
        frames.append(pic if side < 0 else pic.mirror())
    return stack(frames)


def put_out():
    """A put-out eye (24 x 16): a dark, smoking socket."""
    pic = Pic(w=24, h=16)
    socket = ellipse(24, 16, 12, 8, 12, 8)
    fill(pic, socket, SHADOW)
    fill(pic, ellipse(24, 16, 12, 8, 6, 4), OUTLINE)
    for x, y in socket.px:
        if h2(x, y, 9) < 0.12:
            pic.set(x, y, STEEL[0])
    inline(pic, socket, VIOLET_DARK[0])
    return pic


def make(save):
    calm, last = body(False), body(True)
    save(stack([strip([calm, hurt(calm, 0.5)]), strip([last, hurt(last, 0.5, mix(WHITE,
         VIOLET[1], 0.3))])]), 'seer_body',
         'The Seer: calm, hurt; her last form, hurt')
    save(strip([lids(-1), lids(1)]), 'seer_lids', 'The Seer\'s eyelids, left and right: shut, '
         'opening, almost open')
    save(stack([put_out(), put_out().mirror()]), 'seer_eye_out', 'Her eyes, put out')
