"""The circling twins (sheet Twins): two great hatchlings of the Crown's breeding halls, green
scaled under bone shell plates. A body (40 x 40) in three beats of its wings; a head (40 x 32)
shut, opening, open with the fire rising in its throat, and recoiling. Drawn facing left; the
right-facing rows are the same mirrored (by the manifest)."""
from paint import (Pic, BONE, FIRE, GOLD, GREEN, OUTLINE, RED, SHADOW, ellipse, fill, inline,
                   outline, pillow, polygon, rect, speckle, strip, thick_line)

BW, BH = 40, 40
HW, HH = 40, 32

# The wing tip, by beat: raised, level, lowered.
WING_TIPS = [(39, 0), (39, 10), (38, 22)]


def body(beat):
    pic = Pic(w=BW, h=BH)
    tip = WING_TIPS[beat]
    wing = polygon(BW, BH, [(27, 17), (30, 12), tip, (tip[0] - 1, tip[1] + 5), (36, 21),
                            (31, 22)])
    pillow(pic, wing, GREEN, depth=2)
    # The wing's bone fingers.
    for k in (0.45, 0.8):
        fx = 30 + (tip[0] - 30) * k
        fy = 15 + (tip[1] - 15) * k
        fill(pic, thick_line(BW, BH, 30.5, 15.5, fx, fy, 0.6) & wing, BONE[2])
    inline(pic, wing, OUTLINE)
    tail = polygon(BW, BH, [(30, 24), (39, 17), (39, 19), (33, 30)])
    torso = ellipse(BW, BH, 20, 26, 12, 10)
    legs = rect(BW, BH, 13, 33, 16, 37) | rect(BW, BH, 24, 33, 27, 37)
    pillow(pic, legs, GREEN[:2], depth=2)
    for x in (12, 15, 23, 26):
        pic.set(x, 38, BONE[3])
    pillow(pic, torso | tail, GREEN, depth=6)
    belly = ellipse(BW, BH, 18, 28, 8, 6) & torso
    pillow(pic, belly, [GREEN[1], GREEN[2], BONE[3]], depth=3)
    # Shell plates along the back.
    for cx, cy in ((25, 16), (30, 19), (33, 24)):
        plate = ellipse(BW, BH, cx, cy, 4.5, 3.5) & (torso | tail)
        pillow(pic, plate, BONE[1:], depth=2)
        inline(pic, plate, BONE[0])
    speckle(pic, torso - belly, GREEN[0], 0.05, 11 + beat)
    inline(pic, torso | tail | legs, OUTLINE)
    return outline(pic)


def head(frame):
    """0 shut, 1 opening, 2 open (fire in the throat), 3 recoiling (eyes screwed shut)."""
    pic = Pic(w=HW, h=HH)
    gape = [0, 3, 7, 4][frame]
    lift = 2 if frame == 3 else 0  # recoiling, the snout tossed up
    neck = polygon(HW, HH, [(23, 18), (31, 14), (33, 31), (24, 31)])
    skull = ellipse(HW, HH, 24, 13 - lift // 2, 11, 9)
    snout = polygon(HW, HH, [(3, 11 - lift), (6, 8 - lift), (18, 7 - lift), (22, 17),
                             (6, 16 - lift)])
    jaw = polygon(HW, HH, [(6, 17 + gape - lift), (18, 18), (24, 20), (20, 23 + gape // 2),
                           (8, 20 + gape - lift)])
    pillow(pic, neck, GREEN, depth=4)
    if gape:
        mouth = polygon(HW, HH, [(5, 16 - lift), (21, 16), (21, 19), (6, 18 + gape - lift)])
        fill(pic, mouth, RED[0])
        if frame == 2:
            fill(pic, ellipse(HW, HH, 17, 17.5, 4, 2.5) & mouth, FIRE[1])
            fill(pic, ellipse(HW, HH, 18, 17.5, 2, 1.5) & mouth, GOLD[2])
    pillow(pic, jaw, GREEN, depth=2)
    pillow(pic, skull | snout, GREEN, depth=5)
    # Teeth along the upper jaw (and the lower one when open).
    for x in range(6, 19, 3):
        pic.set(x, 16 - lift, BONE[4])
        if gape > 2:
            pic.set(x + 1, 17 + gape - lift - (x - 6) // 6, BONE[3])
    # The bone crest.
    crest = polygon(HW, HH, [(16, 7 - lift), (21, 1 - lift), (24, 5), (28, 0), (30, 5),
                             (36, 2), (35, 9), (21, 9 - lift)])
    pillow(pic, crest, BONE[1:], depth=2)
    inline(pic, crest, BONE[0])
    # The eye.
    ex, ey = 19, 9 - lift
    if frame == 3:
        fill(pic, rect(HW, HH, ex - 1, ey + 1, ex + 2, ey + 1), OUTLINE)
    else:
        fill(pic, rect(HW, HH, ex, ey, ex + 2, ey + 1), GOLD[2] if frame < 2 else RED[2])
        pic.set(ex, ey + 1, SHADOW)
        pic.set(ex + 1, ey + 1, OUTLINE)
    pic.set(5, 10 - lift, SHADOW)  # nostril
    inline(pic, skull | snout | jaw | neck, OUTLINE)
    return outline(pic)


def make(save):
    bodies = [body(b) for b in range(3)]
    heads = [head(f) for f in range(4)]
    save(strip(bodies), 'twins_body', 'A twin\'s body, facing left: three beats of its wings')
    save(strip(heads), 'twins_head', 'A twin\'s head, facing left: shut, opening, open, recoiling')
