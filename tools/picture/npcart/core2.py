"""Npc\\NpcCore2: what the patrolling core sends out, beside the room its own parts take on the
sheet (those are drawn with the bosses): its small serpents of blue fire and their trails."""
from npcart import blank, outline, strip, shaded_ellipse, dot, fill, recolour
import witch

SHEET = 'core2'

BLUE = {'y': 'w', 'f': 'c', 'F': 'C', 'r': 'q', 'R': 'q'}


def serpents():
    frames = []
    for f in range(2):
        p = blank(16, 16)
        shaded_ellipse(p, 8, 8, 4, 3, ('w', 'c', 'C'))
        shaded_ellipse(p, 11, 8, 2, 2, ('c', 'C', 'q'))
        dot(p, 6, 7, 'k')
        fill(p, 4, 9, 6, 9 + f, 'q')
        dot(p, 10, 5, 'w')
        dot(p, 13, 6, 'c')
        frames.append(outline(p, 'q'))
    return frames


def build():
    return [
        ('serpent', strip(serpents()), 'The small fire serpent (type 285), its jaws working.'),
        ('trail', strip([recolour(t, BLUE) for t in witch.trails()]),
         'The small fire trail (type 286), burning down.'),
    ]
