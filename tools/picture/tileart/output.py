"""Writing tilesets and pictures: the editable text pixel-art, the sheet manifest, the Tiled
tileset with each tile's attribute, and PNG previews."""
import os
import struct
import zlib

from core import T, Pic

LEGEND_CHARS = ('abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789'
                '!$%&*+-/:;<>?@^_~|()[]{},\'`"\\')


class Tileset:
    """256 tiles in 16 rows of 16, each with its attribute and a short note."""

    def __init__(self, name, description):
        self.name = name
        self.description = description
        self.tiles = [None] * 256
        self.attr = {}
        self.note = {}

    def put(self, n, tile, attr, note=''):
        assert 0 < n < 256, n
        assert self.tiles[n] is None, '%s: tile %d drawn twice' % (self.name, n)
        assert tile.w == T and tile.h == T
        assert tile.count() > 0, '%s: tile %d (%s) has no art' % (self.name, n, note)
        self.tiles[n] = tile
        self.attr[n] = attr
        self.note[n] = note

    def put_pic(self, n, pic, attr, note=''):
        """A picture of several tiles, placed from tile n rightwards and downwards. attr is one
        attribute for all, or a list of rows of them; pieces with no art are skipped."""
        rows = pic.tiles()
        for j, row in enumerate(rows):
            for i, t in enumerate(row):
                a = attr[j][i] if isinstance(attr, list) else attr
                if t.count() > 0:
                    self.put(n + j * 16 + i, t, a, note)

    def picture(self):
        pic = Pic(w=256, h=256)
        for n, t in enumerate(self.tiles):
            if t is not None:
                pic.over(t, (n % 16) * T, (n // 16) * T)
        return pic

    def write(self, folder, base):
        pic = self.picture()
        head = ['# The tiles of "%s", %s; tile n at ((n %% 16) * 16, (n / 16) * 16).' %
                (self.name, self.description),
                '# The attribute of each tile is in %s.tsx. Made by tools/picture/tileart '
                '(make.py %s);' % (self.name, self.name),
                '# edit it here by hand or there and make it again.']
        write_pixel_art(pic, os.path.join(folder, base + '_tiles.txt'), head)
        with open(os.path.join(folder, self.name + '.sheet'), 'w') as f:
            f.write('# Tileset picture of "%s": 16 x 16 tiles of 16 x 16 pixels.\n' % self.name)
            f.write('size 256 256\nplace %s_tiles.txt 0 0\n' % base)
        with open(os.path.join(folder, self.name + '.tsx'), 'w') as f:
            f.write(tsx_text(self.name, self.attr))


def tsx_text(name, attrs):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<tileset version="1.8" tiledversion="1.8.2" name="%s" tilewidth="16" '
           'tileheight="16" tilecount="256" columns="16">' % name,
           ' <image source="Prt%s.bmp" width="256" height="256"/>' % name]
    for n in sorted(attrs):
        out += [' <tile id="%d">' % n, '  <properties>',
                '   <property name="attribute" type="int" value="%d"/>' % attrs[n],
                '  </properties>', ' </tile>']
    out.append('</tileset>')
    return '\n'.join(out) + '\n'


def limit_colours(pic, limit):
    """Merges the least used colours into their nearest until at most `limit` remain (the
    legend has one character per colour)."""
    while True:
        count = {}
        for row in pic.p:
            for c in row:
                if c is not None:
                    count[c] = count.get(c, 0) + 1
        if len(count) <= limit:
            return
        rare = min(count, key=lambda c: (count[c], c))
        near = min((c for c in count if c != rare),
                   key=lambda c: sum((a - b) ** 2 for a, b in zip(c, rare)))
        for row in pic.p:
            for i, c in enumerate(row):
                if c == rare:
                    row[i] = near


def write_pixel_art(pic, path, head_lines):
    limit_colours(pic, len(LEGEND_CHARS))
    colours = []
    seen = {}
    for row in pic.p:
        for c in row:
            if c is not None and c not in seen:
                assert c != (0, 0, 0), 'pure black is the transparent colour'
                seen[c] = None
                colours.append(c)
    colours.sort(key=lambda c: (sum(c), c))
    assert len(colours) <= len(LEGEND_CHARS), '%s: %d colours' % (path, len(colours))
    key = {c: LEGEND_CHARS[i] for i, c in enumerate(colours)}
    lines = list(head_lines)
    lines.append('. = 000000')
    for c in colours:
        lines.append('%s = %02x%02x%02x' % (key[c], c[0], c[1], c[2]))
    lines.append('---')
    for row in pic.p:
        lines.append(''.join('.' if c is None else key[c] for c in row))
    with open(path, 'w') as f:
        f.write('\n'.join(lines) + '\n')


def read_pixel_art(path):
    legend, rows, body = {}, [], False
    for line in open(path):
        line = line.rstrip('\n')
        if not body:
            if not line or line.startswith('#'):
                continue
            if line == '---':
                body = True
                continue
            legend[line[0]] = line.split('=')[1].strip()
        elif line:
            rows.append(line)
    pic = Pic(w=len(rows[0]), h=len(rows))
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            v = legend[ch]
            if v != '000000':
                pic.p[y][x] = (int(v[0:2], 16), int(v[2:4], 16), int(v[4:6], 16))
    return pic


def write_png(pic, path, zoom=1, back=(0, 0, 0x20)):
    w, h = pic.w * zoom, pic.h * zoom
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        row = pic.p[y // zoom]
        for x in range(w):
            c = row[x // zoom]
            raw.extend(c if c is not None else back)
    def chunk(kind, data):
        c = struct.pack('>I', len(data)) + kind + data
        return c + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(png)


def tmx_text(rows, tsx_path, note):
    h = len(rows)
    w = max(len(r) for r in rows)
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<map version="1.8" tiledversion="1.8.2" orientation="orthogonal" '
           'renderorder="right-down" width="%d" height="%d" tilewidth="16" tileheight="16" '
           'infinite="0" nextlayerid="2" nextobjectid="1">' % (w, h),
           ' <properties>',
           '  <property name="notes" value="%s"/>' % note,
           ' </properties>',
           ' <tileset firstgid="1" source="%s"/>' % tsx_path,
           ' <layer id="1" name="Tiles" width="%d" height="%d">' % (w, h),
           '  <data encoding="csv">']
    lines = []
    for r in rows:
        r = r + [0] * (w - len(r))
        lines.append(','.join(str(n + 1 if n else 0) for n in r))
    out.append(',\n'.join(lines))
    out += ['</data>', ' </layer>', '</map>']
    return '\n'.join(out) + '\n'


def read_png(path):
    """An 8-bit RGB or RGBA PNG (as the runner writes them) as a picture."""
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n'
    pos, idat, w, h, ctype = 8, b'', 0, 0, 2
    while pos < len(data):
        n = struct.unpack('>I', data[pos:pos + 4])[0]
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + n]
        if kind == b'IHDR':
            w, h, depth, ctype = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and ctype in (2, 6)
        elif kind == b'IDAT':
            idat += body
        pos += 12 + n
    bpp = 3 if ctype == 2 else 4
    raw = zlib.decompress(idat)
    stride = w * bpp
    prev = bytearray(stride)
    pic = Pic(w=w, h=h)
    i = 0
    for y in range(h):
        f = raw[i]
        line = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pr = a if pa <= pb and pa <= pc else b if pb <= pc else c
                line[x] = (line[x] + pr) & 255
        for x in range(w):
            pic.p[y][x] = tuple(line[x * bpp:x * bpp + 3])
        prev = line
    return pic


def half(pic):
    """Every other pixel both ways: a 2x screenshot back at 1x."""
    out = Pic(w=pic.w // 2, h=pic.h // 2)
    for y in range(out.h):
        for x in range(out.w):
            out.p[y][x] = pic.p[y * 2][x * 2]
    return out
