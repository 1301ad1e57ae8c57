"""Gives the first three tilesets (Grotto, Hamlet, Gale, drawn by hand) the shared edge tiles
80-100 the later tilesets have, cut from their own tiles so they match: the sides from tile 1
with an outline, the tops from tile 3, the undersides from tile 4, the back wall's edges from
tile 5. python3 tools/picture/tileart/legacy.py NAME... rewrites NAME_tiles.txt (the rows
below the existing ones; the legend and the rows above are kept) and adds the attributes to
NAME.tsx."""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, '..', '..', '..'))
FOLDER = os.path.join(ROOT, 'content', 'stages', 'tilesets')

from core import T, h2  # noqa: E402
from output import tsx_text  # noqa: E402


def read(path):
    head, legend, rows, body = [], [], [], False
    for line in open(path):
        line = line.rstrip('\n')
        if not body:
            if line == '---':
                body = True
            elif line.startswith('#') or not line.strip():
                head.append(line)
            else:
                legend.append(line)
        elif line:
            rows.append(line)
    return head, legend, rows


def tile(rows, n):
    x0, y0 = (n % 16) * T, (n // 16) * T
    return [list(rows[y0 + y][x0:x0 + T]) for y in range(T)]


def extend(name):
    path = os.path.join(FOLDER, name.lower() + '_tiles.txt')
    head, legend, rows = read(path)
    key = {line[0]: line.split('=')[1].strip() for line in legend}
    by_colour = {}
    for ch, col in key.items():
        by_colour.setdefault(col, ch)
    outline = by_colour['1c1420']
    solid, top, under, back = tile(rows, 1), tile(rows, 3), tile(rows, 4), tile(rows, 5)
    top_rows = [y for y in range(T) if top[y] != solid[y]]
    under_rows = [y for y in range(T) if under[y] != solid[y]]
    # the lit side takes the lightest colour of the solid texture, the shaded one its darkest
    cols = sorted({c for r in solid for c in r}, key=lambda c: sum(int(key[c][i:i + 2], 16)
                                                                  for i in (0, 2, 4)))
    light, shade = cols[-1], cols[0]

    def edged(t_top=False, t_bottom=False, left=False, right=False):
        t = [r[:] for r in solid]
        if left:
            for y in range(T):
                t[y][0], t[y][1] = outline, light
        if right:
            for y in range(T):
                t[y][15], t[y][14] = outline, shade
        if t_bottom:
            for y in under_rows:
                for x in range(T):
                    if not ((left and x < 2) or (right and x > 13)) or under[y][x] == outline:
                        t[y][x] = under[y][x]
        if t_top:
            for y in top_rows:
                t[y] = top[y][:]
        if t_top and left:
            t[0][0] = t[0][1] = t[1][0] = '.'
        if t_top and right:
            t[0][15] = t[0][14] = t[1][15] = '.'
        if t_bottom and left:
            t[15][0] = '.'
        if t_bottom and right:
            t[15][15] = '.'
        return t

    def inner(which):
        t = [r[:] for r in solid]
        xs = range(0, 3) if which in ('ul', 'll') else range(13, 16)
        src, ys = (top, top_rows) if which in ('ul', 'ur') else (under, under_rows)
        for y in ys:
            for x in xs:
                t[y][x] = src[y][x]
        if which in ('ul', 'ur'):
            x = 2 if which == 'ul' else 13
            t[0][x] = t[1][x] = outline
        return t

    def back_edge(side):
        t = [r[:] for r in back]
        rim = by_colour.get('4a3c5c', light)
        for i in range(T):
            d = 1 + int(h2(i, 4, 31) * 3)
            for k in range(d):
                x, y = {'top': (i, k), 'bottom': (i, 15 - k), 'left': (k, i),
                        'right': (15 - k, i)}[side]
                t[y][x] = '.' if k < d - 1 else (rim if side in ('top', 'left') else outline)
        return t

    new = {
        80: edged(left=True), 81: edged(right=True),
        82: edged(t_top=True, left=True), 83: edged(t_top=True, right=True),
        84: edged(t_bottom=True, left=True), 85: edged(t_bottom=True, right=True),
        86: inner('ul'), 87: inner('ur'), 88: inner('ll'), 89: inner('lr'),
        90: edged(left=True, right=True), 91: edged(t_top=True, left=True, right=True),
        92: edged(t_bottom=True, left=True, right=True), 93: edged(t_top=True, t_bottom=True),
        94: edged(t_top=True, t_bottom=True, left=True),
        95: edged(t_top=True, t_bottom=True, right=True),
        96: edged(t_top=True, t_bottom=True, left=True, right=True),
        97: back_edge('top'), 98: back_edge('bottom'), 99: back_edge('left'),
        100: back_edge('right'),
    }
    height = 7 * T
    rows = rows + ['.' * 256] * (height - len(rows))
    rows = [list(r) for r in rows]
    for n, t in new.items():
        x0, y0 = (n % 16) * T, (n // 16) * T
        for y in range(T):
            rows[y0 + y][x0:x0 + T] = t[y]
    with open(path, 'w') as f:
        f.write('\n'.join(head + legend + ['---'] + [''.join(r) for r in rows]) + '\n')

    tsx_path = os.path.join(FOLDER, name + '.tsx')
    tsx = open(tsx_path).read()
    attrs = {int(m.group(1)): int(m.group(2)) for m in re.finditer(
        r'<tile id="(\d+)">\s*<properties>\s*<property name="attribute" type="int" '
        r'value="(\d+)"/>', tsx)}
    for n in new:
        attrs[n] = 0x01 if n >= 97 else 0x41
    with open(tsx_path, 'w') as f:
        f.write(tsx_text(name, attrs))


if __name__ == '__main__':
    for a in sys.argv[1:]:
        extend(a)
