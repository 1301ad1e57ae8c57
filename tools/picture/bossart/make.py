"""Draws the pictures of the bosses of slots 5-9 into content/stages/npc/bosses/, one text
pixel-art file per piece; the manifests (content/stages/npc/NAME.sheet) place them at the
frames of content/stages/npc/layout.txt. Not part of the build; the output is the same on every
run.

    python3 tools/picture/bossart/make.py [BOSS...] [--preview DIR]

BOSS is flier, twins, patrol_core, press or seer (all when none is named); --preview also writes a 4x
PNG of each picture.
"""
import importlib
import os
import sys

import paint

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, '..', '..', '..', 'content', 'stages', 'npc',
                                    'bosses'))


def main(argv):
    preview = None
    names = []
    i = 0
    while i < len(argv):
        if argv[i] == '--preview' and i + 1 < len(argv):
            preview = argv[i + 1]
            i += 2
            continue
        names.append(argv[i])
        i += 1
    modules = ['flier', 'twins', 'patrol_core', 'press', 'seer']
    os.makedirs(OUT, exist_ok=True)
    if preview:
        os.makedirs(preview, exist_ok=True)
    for name in names or modules:
        if name not in modules:
            sys.exit('make.py: no boss called %s (%s)' % (name, ', '.join(modules)))
        module = importlib.import_module(name)
        module.make(lambda pic, file, what: paint.save(pic, OUT, file, what, preview))


if __name__ == '__main__':
    main(sys.argv[1:])
