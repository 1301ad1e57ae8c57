"""The tileset named "0": the falling-island scene of the ending draws its island with
characters over an empty map, so the set is nearly empty: a plain dark block and its back
wall, enough to close the map's edges."""
from core import T, Pic, ramp, mix
from output import Tileset

NAME = '0'
DESCRIPTION = 'nearly empty: a plain block and a plain back wall'

DARK = ramp('0c0a14', '141020', '1c1828', '241e32')


def block():
    t = Pic(DARK[2])
    t.hline(0, 15, 0, DARK[3]); t.vline(0, 0, 15, DARK[3])
    t.hline(0, 15, 15, DARK[0]); t.vline(15, 0, 15, DARK[0])
    return t


def back():
    t = Pic(DARK[1])
    t.hline(0, 15, 15, DARK[0]); t.vline(15, 0, 15, DARK[0])
    return t


def build():
    ts = Tileset(NAME, DESCRIPTION)
    ts.put(1, block(), 0x41, 'plain block')
    ts.put(5, back(), 0x01, 'plain back wall')
    return ts


SCENE = """
1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
1   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   5   1
1   5   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   5   1
1   5   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   5   1
1   5   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   5   1
1   5   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   5   1
1   5   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   5   1
1   5   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   5   1
1   5   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   5   1
1   5   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   5   1
1   5   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   5   1
1   5   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   5   1
1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
"""
SHOT_STAGE = 91
PLAYER = (10, 11)
WALK = 40
