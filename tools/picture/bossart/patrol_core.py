"""The patrolling core (sheet Core2): the Crown's own shuttered core, in violet armour with gold
trim. Its shell is one great rounded housing cut in two: the left half (72 x 112) open on the
heart's cavity, lit when hit, or shuttered; the right half (88 x 112). The core piece (72 x 40)
sits in the cavity: dim, bright, charging, and firing. Its satellites (64 x 40): open, lit,
shut."""
from paint import (Pic, BONE, FIRE, GOLD, OUTLINE, RED, SHADOW, STEEL, TEAL, VIOLET,
                   VIOLET_DARK, WHITE, ellipse, fill, hurt, inline, mix, outline, pillow,
                   polygon, rect, stack, strip, thick_line)

# The housing as one picture 160 x 112, the body's centre at (72, 56).
SW, SH = 160, 112
CX, CY = 72, 56
ARMOUR = [VIOLET_DARK[1], VIOLET_DARK[2], VIOLET_DARK[3], STEEL[1]]


def housing_mask():
    return ellipse(SW, SH, CX + 6, CY, 78, 55)


def housing(shut):
    pic = Pic(w=SW, h=SH)
    body = housing_mask()
    pillow(pic, body, ARMOUR, depth=14)
    # Armour bands and rivets.
    for y in (16, 96):
        band = rect(SW, SH, 0, y, SW - 1, y + 2) & body
        fill(pic, band, GOLD[0])
        fill(pic, rect(SW, SH, 0, y, SW - 1, y) & body, GOLD[1])
    for x in range(12, SW - 8, 12):
        for y in (12, 100):
            if (x, y) in body.px:
                pic.set(x, y, GOLD[2])
                pic.set(x, y + 1, GOLD[0])
    # The right half's vents and the crest of the Crown.
    for k in range(4):
        vent = rect(SW, SH, 112 + k * 9, 40, 115 + k * 9, 72) & body
        fill(pic, vent, SHADOW)
        fill(pic, rect(SW, SH, 112 + k * 9, 40, 112 + k * 9, 72) & body, VIOLET_DARK[3])
    crest = polygon(SW, SH, [(96, 30), (100, 22), (104, 28), (108, 20), (112, 28), (116, 22),
                             (120, 30), (118, 34), (98, 34)])
    pillow(pic, crest, GOLD, depth=2)
    inline(pic, crest, GOLD[0])
    # The seam between the halves.
    fill(pic, rect(SW, SH, 72, 0, 72, SH - 1) & body, OUTLINE)
    cavity = ellipse(SW, SH, 42, 60, 32, 22)
    if shut:
        # Shutter plates over the heart: four curved slats.
        pillow(pic, cavity, [VIOLET_DARK[1], VIOLET_DARK[2], STEEL[0], STEEL[1]], depth=8)
        for y in (48, 58, 68):
            fill(pic, rect(SW, SH, 0, y, 80, y) & cavity, OUTLINE)
            fill(pic, rect(SW, SH, 0, y + 1, 80, y + 1) & cavity, STEEL[1])
        lock = ellipse(SW, SH, 44, 60, 5, 5)
        pillow(pic, lock, GOLD, depth=2)
        inline(pic, lock, OUTLINE)
        inline(pic, cavity, OUTLINE)
    else:
        # The open cavity: dark machinery round the heart's socket, shutters drawn back.
        fill(pic, cavity, SHADOW)
        fill(pic, ellipse(SW, SH, 42, 60, 28, 18), VIOLET_DARK[0])
        for x in range(14, 70, 8):
            fill(pic, rect(SW, SH, x, 44, x + 1, 76) & cavity, VIOLET_DARK[1])
        for y in (38, 82):
            slat = rect(SW, SH, 8, y - 2, 72, y + 2) & body
            pillow(pic, slat, [STEEL[0], STEEL[1], BONE[3]], depth=2)
            inline(pic, slat, OUTLINE)
        inline(pic, cavity, OUTLINE)
    inline(pic, body, OUTLINE)
    return pic


def core_piece(kind):
    """0 dim, 1 bright, 2 charging, 3 firing: the lens of the heart and its brackets, 72 x 40,
    with the heart at (44, 20)."""
    w, h = 72, 40
    pic = Pic(w=w, h=h)
    arms = rect(w, h, 4, 17, 30, 23) | rect(w, h, 4, 12, 9, 28)
    pillow(pic, arms, [STEEL[0], STEEL[1], BONE[3]], depth=2)
    inline(pic, arms, OUTLINE)
    rim = ellipse(w, h, 44, 20, 20, 16)
    pillow(pic, rim, [VIOLET_DARK[2], VIOLET_DARK[3], GOLD[0], GOLD[1]], depth=3)
    lens = ellipse(w, h, 44, 20, 15, 12)
    glow = [[VIOLET_DARK[1], VIOLET_DARK[2], VIOLET[0]],
            [TEAL[0], TEAL[1], TEAL[2], WHITE],
            [RED[0], RED[1], FIRE[0], FIRE[1]],
            [FIRE[1], GOLD[1], GOLD[2], WHITE]][kind]
    pillow(pic, lens, glow, light=(0.3, 0.3), depth=8)
    pupil = ellipse(w, h, 44, 20, 5, 5 if kind != 0 else 2)
    fill(pic, pupil, OUTLINE if kind < 3 else WHITE)
    fill(pic, rect(w, h, 38, 12, 40, 13) & lens, WHITE if kind else VIOLET[1])
    inline(pic, lens, OUTLINE)
    inline(pic, rim, OUTLINE)
    if kind == 3:
        for dx, dy in ((-22, 0), (-19, -9), (-19, 9)):
            fill(pic, thick_line(w, h, 44 + dx * 0.6, 20 + dy * 0.6, 44 + dx, 20 + dy, 1.0) -
                 rim, GOLD[2])
    return outline(pic)


def satellite(kind):
    """0 open, 1 lit, 2 shut: a floating pod with a lens, 64 x 40."""
    w, h = 64, 40
    pic = Pic(w=w, h=h)
    fins = polygon(w, h, [(10, 20), (24, 8), (40, 8), (54, 20), (40, 32), (24, 32)])
    pillow(pic, fins, [VIOLET_DARK[1], VIOLET_DARK[2], VIOLET_DARK[3]], depth=3)
    fill(pic, rect(w, h, 11, 20, 53, 20) & fins, GOLD[0])
    inline(pic, fins, OUTLINE)
    pod = ellipse(w, h, 32, 20, 13, 13)
    pillow(pic, pod, ARMOUR, depth=5)
    inline(pic, pod, OUTLINE)
    lens = ellipse(w, h, 32, 20, 7, 7)
    if kind == 2:
        pillow(pic, lens, [STEEL[0], STEEL[1]], depth=2)
        fill(pic, rect(w, h, 25, 20, 39, 20), OUTLINE)
    else:
        colours = [TEAL[0], TEAL[1], TEAL[2]] if kind == 0 else [FIRE[0], GOLD[1], GOLD[2], WHITE]
        pillow(pic, lens, colours, light=(0.3, 0.3), depth=4)
        fill(pic, rect(w, h, 30, 18, 33, 21), OUTLINE if kind == 0 else WHITE)
        pic.set(29, 16, WHITE)
    inline(pic, lens, OUTLINE)
    return outline(pic)


def lit(pic):
    """The lit shell: the armour flashing pale, the outline kept."""
    return hurt(pic, 0.5, mix(BONE[4], TEAL[2], 0.3))


def make(save):
    open_shell = housing(False)
    shut_shell = housing(True)
    outline(open_shell)
    outline(shut_shell)
    left_open = open_shell.cut(0, 0, 72, SH)
    right = open_shell.cut(72, 0, 88, SH)
    save(strip([left_open, right]), 'core_shell_open', 'The patrolling core\'s shell, open: '
         'the left half (the heart\'s cavity), the right half')
    save(strip([lit(left_open), lit(right)]), 'core_shell_lit', 'The shell lit when hit')
    save(shut_shell.cut(0, 0, 72, SH), 'core_shell_closed', 'The left half shuttered')
    save(stack([core_piece(k) for k in range(3)]), 'core_piece',
         'The core piece: dim, bright, charging')
    save(core_piece(3), 'core_piece_firing', 'The core piece firing')
    save(stack([satellite(k) for k in range(3)]), 'core_satellite',
         'A satellite: open, lit, shut')
