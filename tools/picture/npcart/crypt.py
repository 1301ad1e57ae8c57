"""Npc\\NpcCrypt: the Scarlet Sanctum's guards (crimson hoods, bone masks, gold belts), its
knights, its stone brute and crusher, its wall shooter, its stone and lightning. Every creature
is drawn facing (or pointing) left; the manifest mirrors the right-facing rows."""
from npcart import pic, outline, strip, over, rotate, mirror, flip, blank, shift, recolour, noise, hx

SHEET = 'crypt'


def o(rows, **kw):
    return outline(pic(rows, **kw))


# ---- The guards: a hooded crimson robe, a bone mask with one dark eye slit, a gold belt ----

HEAD = [
    "................",
    "......RRRR......",
    ".....RrrrrR.....",
    "....RrrrrrrR....",
    "....bbbbrrrR....",
    "....bkkbrrrR....",
    "....bbbbrrR.....",
    ".....BbbrR......",
]
BODY = [
    "....RrrrrrrR....",
    "...RrrorrrrrR...",
    "...RrrorrrrrR...",
    "...RRggggggRR...",
    "....RrrrrrrR....",
    "....RrrRrrrR....",
]
LEGS_STAND = ["....xx...xx.....", "....xx...xx....."]
LEGS_STEP_A = ["...xx.....xx....", "..xx.......x...."]
LEGS_STEP_B = [".....xx.xx......", ".....xx.xx......"]


def guard(head=HEAD, body=BODY, legs=LEGS_STAND, extra=None, dy=0):
    p = pic(head + body + legs)
    if extra is not None:
        p = over(p, pic(extra))
    p = outline(p)
    return shift(p, 0, dy) if dy else p


# The flier: a guard's hood and mask on a shroud with bat wings, no legs.
FLIER_FOLDED = [
    "................",
    "................",
    "......RRRR......",
    ".....RrrrrR.....",
    "....bbbbrrrR....",
    "....bkkbrrrR....",
    "...RbbbbrrrRR...",
    "..RRRBbbrRRRR...",
    "..RrRRrrrRRrR...",
    "..RrrRrorRrrR...",
    "..RrrRrorRrrR...",
    "...RrRggggRrR...",
    "...RRrrrrrrR....",
    "....RRrrrrR.....",
    "......RrR.......",
    ".......R........",
]
FLIER_UP = [
    "..R..........R..",
    ".RrR........RrR.",
    ".RrrR.RRRR.RrrR.",
    ".RrrrRrrrrRrrrR.",
    "..RrbbbbrrrrrR..",
    "..RRbkkbrrrRR...",
    "...RbbbbrrR.....",
    ".....BbbrR......",
    "....RrrrrrR.....",
    "....RrorrrR.....",
    "....RrorrrR.....",
    "....RggggRR.....",
    ".....RrrrR......",
    "......RrR.......",
    ".......R........",
    "................",
]
FLIER_DOWN = [
    "................",
    "................",
    "......RRRR......",
    ".....RrrrrR.....",
    "....bbbbrrrR....",
    "....bkkbrrrR....",
    "....bbbbrrR.....",
    ".....BbbrR......",
    "...RRrrrrrRR....",
    "..RrRrorrrRrR...",
    ".RrrRrorrrRrrR..",
    ".RrrRggggRRrrR..",
    "RrrR.RrrrR.RrrR.",
    "RrR...RrR...RrR.",
    "RR.....R.....RR.",
    "................",
]


def fliers():
    return [o(FLIER_FOLDED), o(FLIER_UP), o(FLIER_DOWN)]


# The hurler carries a spiked club of bone.
CLUB_DOWN = [
    "", "", "", "", "", "", "", "",
    "................",
    "................",
    "..e.............",
    ".eBe............",
    ".eBe............",
    "..B.............",
    "..n.............",
    "................",
]
CLUB_RAISED = [
    ".eBe............",
    ".eBee...........",
    "..Be............",
    "...n............",
    "...n............",
]
HURLER_STRIKE_BODY = [
    "....RrrrrrrR....",
    "..RRrrorrrrrR...",
    ".nRrrrorrrrrR...",
    "nBRRggggggRR....",
    "eBe.RrrrrrrR....",
    ".e..RrrRrrrR....",
]


def club(rows):
    return [r.ljust(16, '.') if r else '.' * 16 for r in rows]


def hurlers():
    stand = guard(extra=club(CLUB_DOWN))
    step_a = guard(legs=LEGS_STEP_A, extra=club(CLUB_DOWN))
    step_b = guard(legs=LEGS_STEP_B, extra=club(CLUB_DOWN))
    air = guard(legs=["...xx...xx......", "..xx.....xx....."], extra=club(CLUB_RAISED))
    strike = guard(body=HURLER_STRIKE_BODY, legs=["....xx...xx.....", "...xx.....xx...."])
    return [stand, step_a, step_b, air, strike]


# The archer holds a gold-tipped bow of dark wood before it.
BOW_LEVEL = [
    "", "", "", "", "", "", "",
    "..N.............",
    ".N.s............",
    ".N..s...........",
    ".N..s...........",
    ".N.s............",
    "..N.............",
]
BOW_LEVEL_DRAWN = [
    "", "", "", "", "", "", "",
    "..N.............",
    ".N..s...........",
    "gssssss.........",
    ".N....s.........",
    ".N..s...........",
    "..N.............",
]
BOW_UP = [
    "", "", "",
    "...NN...........",
    "..N..s..........",
    ".N..s...........",
    ".N.s............",
    "..s.............",
    "................",
]
BOW_UP_DRAWN = [
    "", "",
    "g...............",
    ".sNN............",
    "..s.s...........",
    ".N.ss...........",
    ".N..ss..........",
    "..s...s.........",
    "................",
]


def archers():
    def bow(rows):
        return club(rows)
    return [guard(), guard(extra=bow(BOW_LEVEL)), guard(extra=bow(BOW_LEVEL_DRAWN)),
            guard(extra=bow(BOW_UP)), guard(extra=bow(BOW_UP_DRAWN))]


# Fallen guards: knocked back, skidding on its back, lying still.
FALLEN_KNOCKED = [
    "................",
    "................",
    "...........RRR..",
    "..........RrrrR.",
    "........RRrbbbb.",
    ".......RrrrbkkbR",
    "......RrorrbbbR.",
    ".....RrrorrRBR..",
    "....RRgggrrR....",
    "...xRrrrrrR.....",
    "..xxRrrRrR......",
    ".xx..RRR........",
    ".x..............",
    "................",
    "................",
    "................",
]
FALLEN_SKID = [
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "..........RRR...",
    "........RRrrrR..",
    ".xx...RRrrbbbb..",
    "..xxRRrrorbkkb..",
    "...xRgggrrbbbR..",
    "....RrrrrRRBR...",
    ".....RRRRR......",
    "................",
    "................",
]
FALLEN_LYING = [
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "..........RRR...",
    ".........RrrrR..",
    "..xx.RRRRrbbbb..",
    ".xxRRrrorrbkkb..",
    "...RRggggrrbbR..",
    "....RRRRRRRRR...",
]


def fallen():
    return [o(FALLEN_KNOCKED), o(FALLEN_SKID), o(FALLEN_LYING)]


# The bomber: a broader guard in a brown leather apron, its hands up to hold or throw a bomb.
BOMBER_BODY = [
    "...RrrrrrrrR....",
    "..RrrnnnnnrrR...",
    "..RrrnNNNnrrR...",
    "..RRgggggggRR...",
    "...RnnnnnnnR....",
    "...RnnNnnnnR....",
]
BOMBER_ARMS_UP = [
    "................",
    "z.........z.....",
    "Rz.......zR.....",
    ".R.......R......",
]
BOMBER_THROW_BODY = [
    "..zRrrrrrrrR....",
    ".zRrrnnnnnrrR...",
    "..RrrnNNNnrrR...",
    "..RRgggggggRR...",
    "...RnnnnnnnR....",
    "...RnnNnnnnR....",
]


def bombers():
    stand = guard(body=BOMBER_BODY)
    lift = guard(head=[BOMBER_ARMS_UP[i] if i < 4 and i > 0 else HEAD[i] for i in range(8)],
                 body=BOMBER_BODY)
    # Arms up overlap the hood: draw them over it.
    lift = outline(over(pic(HEAD + BOMBER_BODY + LEGS_STAND),
                        pic(["................", "z.........z.....", "Rz........zR....",
                             ".R.........R...."])))
    throw = guard(body=BOMBER_THROW_BODY, legs=["...xx....xx.....", "..xx......xx...."])
    return [stand, lift, throw]


def fallen_bombers():
    table = {}
    frames = []
    for rows in (FALLEN_KNOCKED, FALLEN_SKID, FALLEN_LYING):
        p = pic(rows)
        # The apron: the robe's lower half in brown.
        q = p.copy()
        for y in range(q.h):
            for x in range(q.w):
                if q.p[y][x] == hx('C83C30') and x < 9:
                    q.p[y][x] = hx('8A5A3C')
        frames.append(outline(q))
    return frames


# The bomb: a round black-iron bomb with a gold band and a burning fuse.
BOMB = [
    "................",
    "................",
    "........f.......",
    ".......yF.......",
    "........N.......",
    ".......NN.......",
    ".....xvvvx......",
    "....xvVVvvx.....",
    "....xVwVvvx.....",
    "....xggggGx.....",
    "....xvvvvvx.....",
    ".....xvvvx......",
    "................",
    "................",
    "................",
    "................",
]


def bombs():
    lit = pic(BOMB)
    dim = over(pic([r.replace('f', '.').replace('y', 'F').replace('F', 'f', 0) for r in BOMB]))
    return [outline(lit), outline(pic([r.replace('y', 'F').replace('f', '.') for r in BOMB]))]


# The ghost launcher's ghost: a pale streak of the flier's shroud, pointing left.
GHOST_A = [
    "................",
    "................",
    "................",
    "................",
    "....BBbbb.......",
    "...Bbbbbbbee....",
    "..bbkbbbbeeemm..",
    "..bbbbbbeemm.mM.",
    "..bbkkbbeem..M..",
    "...bbbbbeemm....",
    "....Bbbbeem.mM..",
    ".....BBBm.......",
    "................",
    "................",
    "................",
    "................",
]
GHOST_B = [
    "................",
    "................",
    "................",
    "................",
    "....BBbbb.......",
    "...Bbbbbbbem....",
    "..bbkbbbbeemmM..",
    "..bbbbbbeem.mM..",
    "..bbkkbbeemm..M.",
    "...bbbbbeem.mM..",
    "....Bbbbeemm....",
    ".....BBBm.......",
    "................",
    "................",
    "................",
    "................",
]


def ghosts():
    a, b = outline(pic(GHOST_A), 'v'), outline(pic(GHOST_B), 'v')
    # Left, up, right, down: the left picture turned clockwise.
    frames = []
    for turns in range(4):
        frames += [rotate(a, turns), rotate(b, turns)]
    return frames


# The arrow: a dark shaft, a steel head, red fletching. Drawn pointing right and up-right; the
# other six directions are these turned.
ARROW_RIGHT = [
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "..R.........s...",
    ".RrRNNNNNNNNSs..",
    "..R.........s...",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
]
ARROW_DOWN_RIGHT = [
    "................",
    "................",
    "..R.............",
    "..rR............",
    "...RN...........",
    ".....N..........",
    "......N.........",
    ".......N........",
    "........N.......",
    ".........N..s...",
    "..........NS....",
    "..........Ss....",
    "................",
    "................",
    "................",
    "................",
]


def arrows():
    right = outline(pic(ARROW_RIGHT))
    diag = outline(pic(ARROW_DOWN_RIGHT))
    # 0 right, 1 down-right, 2 down, ... clockwise by eighths.
    return [right, diag, rotate(right, 1), rotate(diag, 1), rotate(right, 2), rotate(diag, 2),
            rotate(right, 3), rotate(diag, 3)]


def build():
    out = []
    out.append(('flier', strip(fliers()), 'The flier (type 309): folded, wings up, wings down.'))
    out.append(('hurler', strip(hurlers()),
                'The hurler (type 310): standing, two steps, in the air, striking with its club.'))
    out.append(('archer', strip(archers()),
                'The archer (type 311): standing, aiming and drawing level, aiming and drawing up.'))
    out.append(('fallen', strip(fallen()),
                'A fallen guard (type 316): knocked back, skidding, lying.'))
    out.append(('bomber', strip(bombers()), 'The bomber (type 317): standing, lifting, throwing.'))
    out.append(('fallen_bomber', strip(fallen_bombers()),
                'A fallen bomber (type 318): knocked back, skidding, lying.'))
    out.append(('bomb', strip(bombs()), 'The bomb (type 319), its fuse flickering.'))
    out.append(('ghost', strip(ghosts()),
                'The ghost launcher (type 323): two frames streaking left, up, right, down.'))
    out.append(('arrow', strip(arrows()),
                'The arrow (type 312) pointing right, then turned clockwise by eighths.'))
    return out


# ---- The stone brute (type 268): a hulking golem of crimson stone with a bone mask and horns,
# fire in its cracks ----
from npcart import shaded_ellipse, shaded_rect, dot, line, fill  # noqa: E402

STONE = ('o', 'r', 'R')
STONE_BACK = ('r', 'R', 'x')


def brute_frame(pose):
    p = blank(32, 32)
    lift = {'stand': 0, 'step': -1, 'crouch': 3, 'air': -2, 'throw': 0}[pose]
    # Back arm, behind the body.
    if pose == 'air':
        shaded_ellipse(p, 22, 9 + lift, 3, 6, STONE_BACK)
    else:
        shaded_ellipse(p, 23, 18 + lift, 4, 6, STONE_BACK)
    # Legs.
    if pose == 'step':
        shaded_rect(p, 18, 24, 23, 31, STONE_BACK)
        shaded_rect(p, 7, 24, 12, 31, STONE)
    elif pose == 'crouch':
        shaded_rect(p, 17, 26, 23, 31, STONE_BACK)
        shaded_rect(p, 8, 26, 14, 31, STONE)
    elif pose == 'air':
        shaded_rect(p, 17, 21, 22, 27, STONE_BACK)
        shaded_rect(p, 9, 22, 14, 28, STONE)
    else:
        shaded_rect(p, 17, 24, 22, 31, STONE_BACK)
        shaded_rect(p, 9, 24, 14, 31, STONE)
    # Body, its belt and its cracks.
    shaded_ellipse(p, 16, 17 + lift, 10, 8, STONE)
    fill(p, 7, 21 + lift, 25, 22 + lift, 'G')
    fill(p, 8, 21 + lift, 24, 21 + lift, 'g')
    for x, y in ((13, 13), (14, 14), (14, 15), (19, 12), (20, 13), (18, 17), (12, 18)):
        dot(p, x, y + lift, 'f')
    dot(p, 15, 15 + lift, 'F')
    dot(p, 21, 14 + lift, 'F')
    # Head: stone, a bone mask with one burning eye, two bone horns.
    shaded_ellipse(p, 11, 8 + lift, 5, 4, STONE)
    fill(p, 6, 7 + lift, 10, 10 + lift, 'e')
    fill(p, 6, 7 + lift, 10, 7 + lift, 'b')
    fill(p, 7, 8 + lift, 8, 8 + lift, 'f')
    dot(p, 7, 9 + lift, 'F')
    line(p, 13, 4 + lift, 15, 1 + lift, 'e')
    line(p, 14, 4 + lift, 16, 2 + lift, 'B')
    line(p, 9, 4 + lift, 8, 2 + lift, 'e')
    # Front arm and fist.
    if pose == 'air':
        shaded_ellipse(p, 6, 8 + lift, 3, 6, STONE)
        shaded_ellipse(p, 6, 2 + lift, 3, 2, STONE)
    elif pose == 'throw':
        shaded_ellipse(p, 6, 14, 5, 3, STONE)
        shaded_ellipse(p, 2, 13, 2, 3, STONE)
    else:
        shaded_ellipse(p, 7, 18 + lift, 3, 6, STONE)
        shaded_ellipse(p, 6, 24 + lift, 3, 2, STONE)
    return outline(p)


def brutes():
    return [brute_frame(k) for k in ('stand', 'step', 'crouch', 'air', 'throw')]


# ---- The knights: the thrower in steel and a crimson tabard with a red plume; the armoured
# knight in dark plate with gold trim and a red-glowing visor ----

LIGHT_STEEL = ('w', 's', 'S')
DARK_STEEL = ('s', 'S', 'x')
TABARD = ('o', 'r', 'R')


def knight_frame(pose, heavy):
    p = blank(24, 24)
    steel = DARK_STEEL if heavy else LIGHT_STEEL
    drop = {'stand': 0, 'crouch': 3, 'leap': -1, 'throw': 0, 'shoot': 0, 'fallen': 5}[pose]
    # Legs.
    if pose == 'leap':
        shaded_rect(p, 13, 15, 15, 19, steel)
        shaded_rect(p, 8, 16, 10, 20, steel)
    elif pose in ('crouch', 'fallen'):
        shaded_rect(p, 13, 19, 16, 23, steel)
        shaded_rect(p, 6, 20, 10, 23, steel)
    else:
        shaded_rect(p, 13, 17, 15, 23, steel)
        shaded_rect(p, 8, 17, 10, 23, steel)
    # Body.
    if heavy:
        shaded_rect(p, 6, 9 + drop, 17, 17 + drop, DARK_STEEL)
        fill(p, 6, 13 + drop, 17, 13 + drop, 'g')
        shaded_ellipse(p, 15, 9 + drop, 3, 2, DARK_STEEL)
        shaded_ellipse(p, 7, 9 + drop, 3, 2, DARK_STEEL)
        dot(p, 7, 8 + drop, 'g')
        dot(p, 15, 8 + drop, 'g')
    else:
        shaded_rect(p, 7, 9 + drop, 16, 17 + drop, TABARD)
        fill(p, 11, 10 + drop, 12, 16 + drop, 'g')
        fill(p, 9, 12 + drop, 14, 12 + drop, 'g')
    # Helmet, visor, plume.
    hx0 = 6 if pose != 'fallen' else 4
    shaded_ellipse(p, hx0 + 5, 5 + drop, 4, 4, steel)
    fill(p, hx0 + 1, 5 + drop, hx0 + 5, 5 + drop, 'k')
    if heavy:
        dot(p, hx0 + 2, 5 + drop, 'o')
        dot(p, hx0 + 3, 5 + drop, 'r')
        fill(p, hx0 + 5, 0 + drop, hx0 + 5, 1 + drop, 'g')
    else:
        line(p, hx0 + 6, 1 + drop, hx0 + 10, 0 + drop, 'r')
        line(p, hx0 + 7, 2 + drop, hx0 + 11, 2 + drop, 'R')
        line(p, hx0 + 6, 0 + drop, hx0 + 9, 0 + drop, 'o')
    # Arms.
    if pose == 'throw' or pose == 'shoot':
        shaded_rect(p, 2, 10, 7, 12, steel)
        shaded_ellipse(p, 2, 10, 2, 2, ('w', 'p', 'P'))
    elif pose == 'leap':
        shaded_rect(p, 4, 3, 6, 9, steel)
        shaded_rect(p, 16, 4, 18, 9, steel)
    elif pose == 'fallen':
        shaded_rect(p, 3, 15 + 2, 6, 17 + 2, steel)
    else:
        shaded_rect(p, 4, 10 + drop, 6, 16 + drop, steel)
        if heavy:
            # A tower shield of dark steel with a gold boss.
            shaded_rect(p, 2, 9 + drop, 6, 19 + drop, DARK_STEEL)
            dot(p, 4, 13 + drop, 'g')
            dot(p, 4, 14 + drop, 'G')
    return outline(p)


def throwers():
    return [knight_frame(k, False) for k in ('stand', 'crouch', 'leap', 'throw')]


def knights():
    return [knight_frame(k, True) for k in ('stand', 'shoot', 'crouch', 'leap', 'fallen')]


# ---- The crusher (type 238): a block of crimson stone with a carved face, spikes out of its
# front while it rams ----

def crusher_frame(ramming):
    p = blank(16, 32)
    shaded_rect(p, 2, 1, 14, 30, ('o', 'r', 'R'))
    for y in (7, 15, 23):
        fill(p, 3, y, 13, y, 'R')
    fill(p, 3, 1, 13, 1, 'g')
    fill(p, 3, 30, 13, 30, 'G')
    # The face: two slit eyes and a grim mouth.
    eye = 'f' if ramming else 'x'
    fill(p, 4, 10, 6, 10, eye)
    fill(p, 9, 10, 11, 10, eye)
    fill(p, 5, 18, 10, 18, 'x')
    # Spikes along the front (left) edge.
    for y in (4, 11, 19, 26):
        if ramming:
            line(p, 0, y, 1, y, 'b')
            dot(p, 1, y - 1, 'B')
            dot(p, 1, y + 1, 'B')
        else:
            dot(p, 1, y, 'B')
    return outline(p)


def crushers():
    return [crusher_frame(False), crusher_frame(True)]


# ---- The wall shooter (type 213): a bone gargoyle's head jutting from the wall on its right,
# a fish-mouth that glows before it spits ----

def wall_shooter_frame(eyes_open, glow, mouth_open):
    p = blank(16, 16)
    # The wall stone behind it.
    shaded_rect(p, 12, 0, 15, 15, ('r', 'R', 'x'))
    shaded_ellipse(p, 8, 8, 6, 6, ('b', 'e', 'B'))
    # Horns.
    line(p, 8, 2, 5, 0, 'B')
    line(p, 9, 14, 6, 15, 'B')
    # Eye.
    fill(p, 5, 5, 7, 6, 'x')
    if eyes_open:
        dot(p, 5, 5, 'o')
    # Mouth.
    if mouth_open:
        fill(p, 2, 8, 7, 11, 'x')
        fill(p, 3, 9, 6, 10, 'f' if glow else 'R')
    else:
        fill(p, 2, 9, 7, 10, 'x')
        if glow:
            fill(p, 3, 9, 5, 9, 'F' if glow == 1 else 'f')
    return outline(p)


def wall_shooters():
    return [wall_shooter_frame(False, 0, False), wall_shooter_frame(True, 0, False),
            wall_shooter_frame(True, 1, False), wall_shooter_frame(True, 2, False),
            wall_shooter_frame(True, 2, True)]


# ---- Shots, stones and blocks ----

def energy_shots():
    a, b = blank(16, 16), blank(16, 16)
    shaded_ellipse(a, 8, 8, 4, 4, ('w', 'p', 'P'))
    shaded_ellipse(b, 8, 8, 3, 3, ('w', 'w', 'p'))
    for x, y in ((3, 8), (13, 8), (8, 3), (8, 13)):
        dot(b, x, y, 'p')
    return [outline(a, 'v'), outline(b, 'v')]


def rocks():
    frames = []
    shapes = (((8, 8, 5, 4),), ((7, 9, 4, 4), (10, 7, 3, 3)), ((8, 8, 4, 5),))
    for i, parts in enumerate(shapes):
        p = blank(16, 16)
        for cx, cy, rx, ry in parts:
            shaded_ellipse(p, cx, cy, rx, ry, ('m', 'n', 'N'))
        for y in range(16):
            for x in range(16):
                if p.filled(x, y) and noise(x, y, i) < 0.12:
                    dot(p, x, y, 'N')
        frames.append(outline(p))
    return frames


def stone_block(size, ramp, seed, rune=None):
    p = blank(size, size)
    shaded_rect(p, 0, 0, size - 1, size - 1, ramp)
    hi, mid, lo = ramp
    for y in range(1, size - 1):
        for x in range(1, size - 1):
            if noise(x, y, seed) < 0.08:
                dot(p, x, y, lo)
            elif noise(x, y, seed + 1) < 0.05:
                dot(p, x, y, hi)
    if size >= 32:
        # Mortar lines of two courses of stone.
        fill(p, 1, size // 2, size - 2, size // 2, lo)
        fill(p, size // 2, 1, size // 2, size // 2 - 1, lo)
        fill(p, size // 4, size // 2 + 1, size // 4, size - 2, lo)
    if rune:
        c = size // 2
        for dx, dy in ((0, -3), (0, -2), (0, -1), (0, 0), (0, 1), (-2, -1), (2, -1), (-1, 2), (1, 2)):
            dot(p, c + dx, c + dy + (size >= 32) * 4, rune)
    return outline(p)


def pillar_frames():
    frames = []
    # Frame 0, the flicker: a faint dotted line of where it will strike.
    p = blank(16, 96)
    for y in range(4, 96, 4):
        dot(p, 8, y, 'V')
    dot(p, 7, 92, 'p')
    dot(p, 9, 92, 'p')
    frames.append(p)
    widths = (1, 2, 3, 3, 2, 1, 1)
    for f, w in enumerate(widths):
        p = blank(16, 96)
        x = 8
        for y in range(0, 92):
            if y % 6 == 0:
                x = 8 + int((noise(f, y, 3) - 0.5) * 6)
            for dx in range(-w, w + 1):
                c = 'w' if abs(dx) < max(1, w - 1) else 'p'
                if f >= 5:
                    c = 'p' if abs(dx) == 0 else 'P'
                dot(p, x + dx, y, c)
        # The splash where it meets the ground, 84 px below the centre (row 92).
        for dx in range(-(f + 2), f + 3):
            if abs(dx) <= 7:
                dot(p, 8 + dx, 92 + (abs(dx) % 3 == 0), 'p' if abs(dx) > 2 else 'w')
        if f in (2, 3, 4):
            for dx, dy in ((-5, -3), (5, -2), (-3, -6), (4, -5)):
                dot(p, 8 + dx, 92 + dy, 'p')
        frames.append(outline(p, 'P') if f < 5 else p)
    return frames


def build_all():
    out = build()
    out.append(('brute', strip(brutes()),
                'The stone brute (type 268): standing, stepping, crouching, in the air, throwing.'))
    out.append(('thrower', strip(throwers()),
                'The throwing knight (type 274): standing, crouching, leaping, throwing.'))
    out.append(('knight', strip(knights()),
                'The armoured knight (type 276): standing, shooting, landing, leaping, defeated.'))
    out.append(('crusher', strip(crushers()), 'The crusher (type 238): resting, ramming.'))
    out.append(('wall_shooter', strip(wall_shooters()),
                'The wall shooter (type 213): two idle frames, two charging, firing.'))
    out.append(('energy_shot', strip(energy_shots()), 'The energy shot (type 277).'))
    out.append(('rock', strip(rocks()), 'The falling rocks (type 314), three pictures.'))
    out.append(('flying_block_small', stone_block(16, ('b', 'e', 'B'), 5),
                'A small flying block (type 271): weathered pale stone.'))
    out.append(('flying_block_big', stone_block(32, ('b', 'e', 'B'), 6),
                'A big flying block (type 271).'))
    out.append(('block_small', stone_block(16, ('o', 'r', 'R'), 7, 'g'),
                'A small falling block (type 279, placed facing right): crimson stone, a gold rune.'))
    out.append(('block_big', stone_block(32, ('o', 'r', 'R'), 8, 'g'),
                'A big falling block (type 279).'))
    out.append(('pillar', strip(pillar_frames()),
                'The lightning pillar (type 325): its flicker, then the seven frames of its strike.'))
    return out
