"""Makes the stage character sheets' pixel-art: python3 tools/picture/npcart/make.py [SHEET...]
[--preview DIR] writes content/stages/npc/SHEET/NAME.txt for every picture of each sheet's
module (all sheets when none is named), and with --preview a 4x PNG of each in DIR. The
manifests content/stages/npc/SHEET.sheet place them at the layout's frames."""
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import npcart  # noqa: E402

SHEETS = ['crypt', 'witch', 'core2', 'warden', 'ember', 'seer', 'brute']


def main(argv):
    preview = None
    if '--preview' in argv:
        i = argv.index('--preview')
        preview = argv[i + 1]
        argv = argv[:i] + argv[i + 2:]
    for name in argv or SHEETS:
        m = importlib.import_module(name)
        for file, picture, note in (m.build_all() if hasattr(m, 'build_all') else m.build()):
            npcart.write(m.SHEET, file, picture, note)
            if preview:
                os.makedirs(preview, exist_ok=True)
                npcart.preview(picture, os.path.join(preview, '%s_%s.png' % (m.SHEET, file)))
        if preview:
            pics = [p for _, p, _ in (m.build_all() if hasattr(m, 'build_all') else m.build())]
            w = max(p.w for p in pics)
            h = sum(p.h + 2 for p in pics)
            board = npcart.blank(w, h)
            y = 0
            for p in pics:
                board.over(p, 0, y)
                y += p.h + 2
            npcart.preview(board, os.path.join(preview, '%s_all.png' % m.SHEET), 4)
        print(name)


if __name__ == '__main__':
    main(sys.argv[1:])
