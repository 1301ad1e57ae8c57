"""Makes the pixel-art sources of the bosses' pictures (content/stages/npc/bosses/), which the
stage sheets' manifests (content/stages/npc/NAME.sheet) place at the rectangles of
content/stages/npc/layout.txt. Not part of the build; run it with Python 3 after changing a
boss's module, then build:

    python3 tools/picture/bossart/make.py [--preview DIR]

The output is the same on every run. --preview also writes each picture as a PNG at 4x.
Bosses 1-4 draw with draw.py; bosses 5-9 paint by masks with paint.py (on top of draw.py)."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import draw  # noqa: E402
import hopper  # noqa: E402
import roller  # noqa: E402
import shutter  # noqa: E402
import spitter  # noqa: E402
import paint  # noqa: E402
import flier  # noqa: E402
import twins  # noqa: E402
import patrol_core  # noqa: E402
import press  # noqa: E402
import seer  # noqa: E402

OUT = os.path.join(HERE, '..', '..', '..', 'content', 'stages', 'npc', 'bosses')
MODULES = [spitter, hopper, roller, shutter]
# Each of these makes its pictures through a saver(pic, name, what).
PAINTED = [flier, twins, patrol_core, press, seer]


def main(argv):
    preview = None
    if '--preview' in argv:
        preview = argv[argv.index('--preview') + 1]
        os.makedirs(preview, exist_ok=True)
    out = os.path.normpath(OUT)
    for m in MODULES:
        m.make(out)
    for m in PAINTED:
        m.make(lambda pic, name, what: paint.save(pic, out, name, what))
    if preview:
        import output
        for name in sorted(os.listdir(out)):
            if name.endswith('.txt'):
                pic = output.read_pixel_art(os.path.join(out, name))
                draw.png(pic, os.path.join(preview, name[:-4] + '.png'))


if __name__ == '__main__':
    main(sys.argv[1:])
