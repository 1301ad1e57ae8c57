"""A quick look at a tileset in use: a small map drawn from its tiles over the clear colour or
a background, written as PNG at 1x and 2x. The real screenshots come from the game
(tileset_shots.sh); this is for working on the art."""
from core import T, Pic
from output import write_png

CLEAR = (0, 0, 0x20)

# A map that shows the shared tiles together: ground and tops, both slopes, a ceiling with its
# slopes, pillar, ledge, lone block, water with its slopes and spikes, back walls and their
# edges, a doorway, decorations, breakable blocks, currents. '.' is tile 0; other cells are
# tile numbers separated by spaces.
SHARED_MAP = """
4   4   4   4   4   4   4   4   4   4   4   4   1   1   1   4   4   4   4   4   4   4   4   4   4   4   4   4   4   4
.   .   .   .   .   .   .   .   .   .   .   .   4   4   4   .   .   .   .   .   8   .   .   .   .   .   .   .   .   .
.   37  37  .   .   .   .   21  20  .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   22  23  .   .   .   .
.   .   .   .   .   .   .   .   .   .   .   97  97  97  97  97  .   .   .   .   .   .   .   .   .   .   .   .   .   .
.   .   .   .   .   .   .   .   .   .   99  5   5   6   5   5   100 .   .   .   .   94  93  95  .   .   .   .   .   .
.   .   .   .   .   .   11  .   .   .   99  5   12  5   7   7   100 .   .   .   .   .   .   .   .   .   .   96  .   .
.   .   .   .   91  .   .   .   .   .   99  5   13  5   7   5   100 .   .   .   .   .   .   .   .   .   .   .   .   .
.   .   .   .   90  .   .   .   .   9   3   3   3   3   3   3   3   3   19  18  .   .   .   .   .   .   .   .   .   .
.   .   .   .   90  .   .   10  .   3   1   1   2   1   1   1   1   1   1   1   18  39  40  40  .   .   .   .   .   .
3   3   3   3   1   3   3   3   3   1   1   1   1   1   1   1   1   1   1   1   1   3   3   3   3   87  .   .   82  3
1   2   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   81  .   .   80  1
1   1   1   1   89  4   4   4   88  1   1   1   1   1   1   2   1   1   1   1   1   1   1   1   1   81  36  36  80  1
1   1   1   1   81  32  32  32  80  1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   3   3   1   1
1   1   1   1   81  33  45  34  80  1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
1   1   1   1   1   35  35  35  1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1   1
"""


def parse(text, min_w=22, min_h=15):
    """A map written as rows of tile numbers; a map smaller than the screen is grown to fill
    it, its top row repeated above."""
    rows = []
    for line in text.strip('\n').split('\n'):
        rows.append([0 if c == '.' else int(c) for c in line.split()])
    w = max(min_w, max(len(r) for r in rows))
    rows = [r + [r[-1]] * (w - len(r)) for r in rows]
    while len(rows) < min_h:
        rows = [rows[0][:]] + rows
    return rows


def top_rows_added(text, min_h=15):
    return max(0, min_h - len(text.strip('\n').split('\n')))


def render(ts, rows, background=None, camera=(0, 0)):
    w = max(len(r) for r in rows) * T
    h = len(rows) * T
    pic = Pic(CLEAR, w, h)
    if background is not None:
        for y in range(h):
            for x in range(w):
                pic.p[y][x] = background.p[(y + camera[1]) % background.h][
                    (x + camera[0]) % background.w]
    for j, row in enumerate(rows):
        for i, n in enumerate(row):
            t = ts.tiles[n] if n else None
            if t is not None:
                pic.over(t, i * T, j * T)
    return pic


def save(ts, rows, path, background=None):
    pic = render(ts, rows, background)
    write_png(pic, path + '.png', 1)
    write_png(pic, path + '@2x.png', 2)
    return pic
