"""Screenshots of each tileset in use, taken from the real game on the headless runner:
python3 tools/picture/tileart/shots.py [NAME...] (after a build).

For each tileset, a copy of the built data folder gets the tileset's test stage
(tests/fixtures/tilesets/NAME.tmx) under the map name of a stage of the table that uses the
tileset, so the stage's own background and scrolling show; a new game's first event is
replaced by a transfer there. The runner plays the title, the new game and a short walk to the
right, and the shots go to docs/tilesets/NAME.png (2x) and NAME@1x.png. With --backgrounds,
the backgrounds no tileset's own stage shows are shot the same way, behind a test stage of a
tileset met with them (docs/tilesets/background-NAME.png)."""
import importlib
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, '..', '..', '..'))
BIN = os.path.join(ROOT, 'build', 'bin')
DATA = os.path.join(ROOT, 'build', 'game', 'data')
FIXTURES = os.path.join(ROOT, 'tests', 'fixtures', 'tilesets')
DOCS = os.path.join(ROOT, 'docs', 'tilesets')

from output import read_png, write_png, half  # noqa: E402

# The stage table's rows (map, sheets) the shots borrow, read from the game's source.
def stage_rows():
    rows = {}
    src = open(os.path.join(ROOT, 'src', 'world', 'stage.cpp')).read()
    import re
    for m in re.finditer(r'\{"([^"]*)", "([^"]*)", (\d+), "([^"]*)", "([^"]*)", "([^"]*)", '
                         r'(\d+), "([^"]*)"\},\s*// (\d+)', src):
        rows[int(m.group(9))] = dict(tileset=m.group(1), map=m.group(2), bktype=int(m.group(3)),
                                     bk=m.group(4), npc1=m.group(5), npc2=m.group(6))
    return rows


def run(args, ok=(0,)):
    r = subprocess.run(args, capture_output=True, text=True)
    if r.returncode not in ok or 'message box' in r.stderr:
        sys.exit('%s failed:\n%s%s' % (' '.join(args), r.stdout, r.stderr))


# Backgrounds no tileset's own shot shows: (background, the region whose test stage stands in
# front of it, the stage of the table whose row names it).
BACKGROUND_SHOTS = [('bkBlack', 'dune', 34), ('BkWarren', 'warren', 39), ('BkGray', 'warren', 44),
                    ('bkDusk', 'warren', 74), ('BkSky', 'drop', 78), ('BkDepot', 'crypt', 87)]


def shoot(mod, rows, stage=None, label=None):
    m = importlib.import_module('regions.' + mod)
    stage = stage or m.SHOT_STAGE
    label = label or m.NAME
    row = rows[stage]
    import preview
    px, py = m.PLAYER
    py += preview.top_rows_added(m.SCENE)
    tmp = tempfile.mkdtemp(prefix='tileset_shots.')
    data = os.path.join(tmp, 'data')
    shutil.copytree(DATA, data)
    sd = os.path.join(data, 'stage')
    run([os.path.join(BIN, 'mwmap'), 'compile', os.path.join(FIXTURES, m.NAME + '.tmx'),
         os.path.join(sd, row['map'] + '.pxm'), os.path.join(sd, row['map'] + '.pxe')])
    head = os.path.join(ROOT, 'content', 'stages', 'scripts', 'Head.txt')
    with open(os.path.join(tmp, 'start.txt'), 'w') as f:
        f.write('#0200\n<TRA%04d:0090:%04d:%04d\n' % (stage, px, py))
    with open(os.path.join(tmp, 'stage.txt'), 'w') as f:
        f.write('#0090\n<FAI0004<END\n')
    run([os.path.join(BIN, 'mwscript'), 'compile', os.path.join(tmp, 'start.txt'),
         os.path.join(sd, 'Start.tsc'), '--head', head])
    run([os.path.join(BIN, 'mwscript'), 'compile', os.path.join(tmp, 'stage.txt'),
         os.path.join(sd, row['map'] + '.tsc'), '--head', head])
    # Character sheets the shot does not show: any sheet will do where ours is missing.
    npc = os.path.join(data, 'Npc')
    for sheet in (row['npc1'], row['npc2']):
        target = os.path.join(npc, 'Npc%s.bmp' % sheet)
        if not any(f.lower() == ('npc%s.bmp' % sheet).lower() for f in os.listdir(npc)):
            shutil.copy(os.path.join(npc, 'NpcFolk.bmp'), target)
    if not any(f.lower() == (row['bk'] + '.bmp').lower() for f in os.listdir(data)):
        print('%s: no background %s yet, bk0 stands in' % (m.NAME, row['bk']))
        shutil.copy(os.path.join(data, 'bk0.bmp'), os.path.join(data, row['bk'] + '.bmp'))
    keys = os.path.join(tmp, 'keys.txt')
    walk = getattr(m, 'WALK', 60)
    with open(keys, 'w') as f:
        f.write('623 Z\n638 Z\n1150-%d Right\n' % (1150 + walk))
    shots = {1140: label, 1150 + walk + 40: label + '-walk'}
    args = [os.path.join(BIN, 'mwrun'), '--data', data, '--home', os.path.join(tmp, 'home'),
            '--frames', str(max(shots) + 2), '--input', keys]
    for frame, name in shots.items():
        args += ['--shot', '%d=%s' % (frame, os.path.join(tmp, name + '.png'))]
    run(args, ok=(0, 1))  # the runner passes on the game's status: 1 is a normal end
    os.makedirs(DOCS, exist_ok=True)
    for name in shots.values():
        big = read_png(os.path.join(tmp, name + '.png'))
        write_png(big, os.path.join(DOCS, name + '.png'))
        write_png(half(big), os.path.join(DOCS, name + '@1x.png'))
    shutil.rmtree(tmp)
    print('%s: stage %d (%s, background %s type %d)' % (label, stage, row['map'], row['bk'],
                                                         row['bktype']))


def main(argv):
    import make
    rows = stage_rows()
    if argv == ['--backgrounds']:
        for name, mod, stage in BACKGROUND_SHOTS:
            shoot(mod, rows, stage, 'background-' + name)
        return
    for mod in [a.lower() for a in argv] or make.REGIONS:
        shoot(mod, rows)


if __name__ == '__main__':
    main(sys.argv[1:])
