"""Makes the tilesets' editable sources: python3 tools/picture/tileart/make.py [NAME...]
writes content/stages/tilesets/NAME_tiles.txt, NAME.sheet and NAME.tsx for each tileset named
(all when none is), and with --preview DIR a scene of each in DIR (PNG at 1x and 2x)."""
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, '..', '..', '..'))
OUT = os.path.join(ROOT, 'content', 'stages', 'tilesets')

REGIONS = ['cabin', 'hatch', 'hatchx', 'hatchin', 'vault', 'moss', 'hut', 'warren', 'dune', 'depot', 'canal', 'kernel', 'rampart', 'inner', 'orchard', 'cell', 'drop', 'crypt', 'lab', 'pale', 'zero']


def main(argv):
    preview = None
    if '--preview' in argv:
        i = argv.index('--preview')
        preview = argv[i + 1]
        argv = argv[:i] + argv[i + 2:]
    names = [a.lower() for a in argv] or REGIONS
    for mod in names:
        m = importlib.import_module('regions.' + mod)
        ts = m.build()
        ts.write(OUT, ts.name.lower() if ts.name != '0' else 'zero')
        print('%s: %d tiles' % (ts.name, sum(1 for t in ts.tiles if t is not None)))
        if hasattr(m, 'SCENE'):
            import preview as pv
            from output import tmx_text
            fixtures = os.path.join(ROOT, 'tests', 'fixtures', 'tilesets')
            os.makedirs(fixtures, exist_ok=True)
            with open(os.path.join(fixtures, ts.name + '.tmx'), 'w') as f:
                f.write(tmx_text(pv.parse(m.SCENE),
                                 '../../../content/stages/tilesets/%s.tsx' % ts.name,
                                 'A test stage to look at the tileset %s (not in the game).'
                                 % ts.name))
        if preview:
            import preview as pv
            os.makedirs(preview, exist_ok=True)
            rows = pv.parse(pv.SHARED_MAP)
            pv.save(ts, rows, os.path.join(preview, ts.name + '_shared'))
            if hasattr(m, 'SCENE'):
                pv.save(ts, pv.parse(m.SCENE), os.path.join(preview, ts.name + '_scene'),
                        getattr(m, 'scene_background', lambda: None)())
            from output import write_png
            write_png(ts.picture(), os.path.join(preview, ts.name + '_sheet.png'), 3)


if __name__ == '__main__':
    main(sys.argv[1:])
