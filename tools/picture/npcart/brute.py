"""Npc\\NpcBrute, its bottom right (x 160-320, y 176-240): what the final boss brings in its
later forms, drawn with the Brute sheet second (stage 92), at the Seer sheet's rectangles; and
the flame (type 170) at the Ember sheet's place, for brutes whose flames take their sheet. The
rest of the sheet, the brutes themselves, is drawn elsewhere."""
from npcart import strip
import ember
import seer

SHEET = 'brute'


def build():
    return seer.boss_children() + [
        ('flame', strip(ember.flames()), 'The flame (type 170), as on the Ember sheet.'),
    ]
