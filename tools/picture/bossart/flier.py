"""The wind-stage flier (sheet Gill): a gale ray seen head on, riding the wind on long fins.
Five cells of its wing beat (level, raised, high, lowered, low), the same lit as when hit, and
its broken form, each 64 x 24, the body in the middle so that it reads the same whichever way
it flies."""
from paint import (Pic, BONE, GOLD, OUTLINE, RED, SHADOW, STEEL, TEAL, VIOLET_DARK, WATER,
                   ellipse, fill, hurt, inline, outline, pillow, polygon, rect, speckle, stack,
                   strip, thick_line)

W, H = 64, 24
CX, CY = 32, 12

# The wing tip's height for each cell of the beat.
TIPS = [11, 6, 2, 16, 20]


def wing_mask(tip_y, side):
    """One fin from the body out to its tip; side -1 left, +1 right."""
    tip_x = CX + side * 30
    root_top, root_bottom = CY - 5, CY + 4
    mid_x = CX + side * 17
    mid_y = (CY + tip_y) // 2
    pts = [(CX + side * 6, root_top), (mid_x, mid_y - 3), (tip_x, tip_y - 1),
           (tip_x + side * 0.5, tip_y + 1), (mid_x - side * 2, mid_y + 4),
           (CX + side * 6, root_bottom)]
    return polygon(W, H, pts)


def flier(tip_y, broken=False):
    pic = Pic(w=W, h=H)
    wings = wing_mask(tip_y, -1) | wing_mask(tip_y, 1)
    body = ellipse(W, H, CX, CY + 0.5, 9.5, 7.5)
    crest = polygon(W, H, [(CX - 3, CY - 5), (CX, CY - 11), (CX + 3, CY - 5)])
    skin = TEAL if not broken else [SHADOW] + VIOLET_DARK[2:] + [STEEL[0]]
    pillow(pic, wings, skin, depth=3)
    # The fins' pale trailing membranes, in ribs.
    for side in (-1, 1):
        for k in range(3):
            x0 = CX + side * (9 + k * 6)
            y0 = CY + 3
            x1 = CX + side * (20 + k * 4)
            y1 = (CY + tip_y) // 2 + 3 + (tip_y - CY) * k // 6
            rib = thick_line(W, H, x0 + 0.5, y0 + 0.5, x1 + 0.5, y1 + 0.5, 0.6) & wings
            fill(pic, rib, BONE[1] if broken else BONE[3])
        lead = thick_line(W, H, CX + side * 7 + 0.5, CY - 4.5, CX + side * 29 + 0.5,
                          tip_y - 0.5, 0.7) & wings
        fill(pic, lead, STEEL[1] if broken else WATER[2])
    pillow(pic, body | crest, skin, depth=5)
    belly = ellipse(W, H, CX, CY + 3.5, 6, 3.5) & body
    pillow(pic, belly, BONE[1:] if not broken else BONE[:3], depth=2)
    # The eyes: red and fierce, or dark once broken.
    for side in (-1, 1):
        ex = CX + side * 4 - (1 if side < 0 else 0)
        eye = rect(W, H, ex, CY - 2, ex + 1, CY - 1)
        fill(pic, eye, RED[2] if not broken else SHADOW)
        if not broken:
            pic.set(ex + (1 if side < 0 else 0), CY - 2, GOLD[2])
    # The mouth and its bone teeth.
    fill(pic, rect(W, H, CX - 3, CY + 1, CX + 2, CY + 1), OUTLINE)
    for x in (CX - 2, CX, CX + 1):
        pic.set(x, CY + 2, BONE[4])
    if broken:
        crack = thick_line(W, H, CX - 7.5, CY - 3.5, CX + 2.5, CY + 5.5, 0.5) & (body | wings)
        fill(pic, crack, OUTLINE)
        speckle(pic, wings, SHADOW, 0.12, 5)
    inline(pic, body | crest | wings, OUTLINE)
    return outline(pic)


def make(save):
    cells = [flier(t) for t in TIPS]
    row = strip(cells)
    lit = strip([hurt(c) for c in cells])
    save(stack([row, lit]), 'flier', 'The wind-stage flier: its wing beat, then lit when hit')
    save(flier(13, broken=True), 'flier_broken', 'The wind-stage flier, broken')
