"""The stage backgrounds: python3 tools/picture/tileart/backgrounds.py [NAME...] writes
content/stages/backgrounds/NAME.sheet and name_pixels.txt (all when none is named);
--water-preview draws docs/tilesets/background-BkWater-preview.png.

The tiled kinds (the ones that scroll with the camera) repeat both ways, so every picture
here joins itself at its edges; the banded kinds (moon, fog) are 320 x 240 and each band joins
itself across; the water is the 32 x 48 strip the water kind draws in front of the map, its
black pixels see-through."""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, '..', '..', '..'))
OUT = os.path.join(ROOT, 'content', 'stages', 'backgrounds')

from core import Pic, h2, mix, ramp, hx  # noqa: E402
from output import write_pixel_art, write_png  # noqa: E402


def smooth_noise(x, y, w, h, cell, seed):
    """Value noise that repeats every w x h (both multiples of cell), 0..1."""
    gx, gy = w // cell, h // cell
    fx, fy = x / cell, y / cell
    x0, y0 = int(math.floor(fx)), int(math.floor(fy))
    tx, ty = fx - x0, fy - y0
    tx = tx * tx * (3 - 2 * tx)
    ty = ty * ty * (3 - 2 * ty)
    def v(i, j):
        return h2(i % gx, j % gy, seed)
    a = v(x0, y0) + (v(x0 + 1, y0) - v(x0, y0)) * tx
    b = v(x0, y0 + 1) + (v(x0 + 1, y0 + 1) - v(x0, y0 + 1)) * tx
    return a + (b - a) * ty


def fbm(x, y, w, h, seed, cells=(32, 16, 8)):
    total, amp, norm = 0.0, 1.0, 0.0
    for c in cells:
        total += smooth_noise(x, y, w, h, c, seed + c) * amp
        norm += amp
        amp *= 0.5
    return total / norm


def shade(rmp, v):
    """A colour of the ramp for v in 0..1, ordered dither between neighbours."""
    v = max(0.0, min(0.999, v))
    f = v * (len(rmp) - 1)
    i = int(f)
    return rmp[i], rmp[min(len(rmp) - 1, i + 1)], f - i


BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def dcol(rmp, v, x, y):
    a, b, t = shade(rmp, v)
    return b if t > (BAYER[y % 4][x % 4] + 0.5) / 16 else a


# ---------------------------------------------------------------------------------------------

def bk_green():
    """A deep green cavern wall far behind: mossy hollows, hanging vines, glowing spores."""
    W, H = 128, 128
    R = ramp('0a140e', '0e1c14', '12261a', '183020', '1e3a26', '26462e')
    p = Pic(w=W, h=H)
    for y in range(H):
        for x in range(W):
            v = fbm(x, y, W, H, 11, (32, 16, 8))
            p.p[y][x] = dcol(R, v * 0.9, x, y)
    rnd = random.Random(5)
    for k in range(6):
        # fronds hanging from unseen ledges, dim so they stay far behind
        x0 = rnd.randrange(W)
        n = rnd.randrange(14, 30)
        y0 = rnd.randrange(H)
        for i in range(n):
            x = (x0 + int(2 * math.sin(i / 6.0))) % W
            p.p[(y0 + i) % H][x] = hx('24462c') if i < n // 2 else hx('1e3a26')
            if i % 5 == 2:
                p.p[(y0 + i) % H][(x + 1) % W] = hx('1e3a26')
    for k in range(40):
        x, y = rnd.randrange(W), rnd.randrange(H)
        p.p[y][x] = hx('9cdc70') if k % 3 else hx('e0ffb0')
        if k % 4 == 0:
            p.p[y][(x + 1) % W] = hx('4c9c48')
    return p


def bk_black():
    """An empty house's dark: nearly black, a few motes of dust."""
    W, H = 64, 64
    p = Pic(hx('0a080c'), W, H)
    for y in range(H):
        for x in range(W):
            if fbm(x, y, W, H, 3, (32, 16)) > 0.62:
                p.p[y][x] = hx('0e0c10')
    rnd = random.Random(8)
    for k in range(6):
        p.p[rnd.randrange(H)][rnd.randrange(W)] = hx('2a2630')
    return p


def bk_depot():
    """A vast dark hall far behind: lattices of girders and the odd distant lamp."""
    W, H = 128, 128
    base = hx('0e0c12')
    p = Pic(base, W, H)
    for y in range(H):
        for x in range(W):
            v = fbm(x, y, W, H, 21, (64, 32))
            p.p[y][x] = mix(base, hx('16141c'), v)
    beam, light = hx('1e1c26'), hx('2a2834')
    for gx in range(0, W, 32):
        for y in range(H):
            for dx in range(3):
                p.p[y][(gx + dx) % W] = light if dx == 0 else beam
    for gy in range(0, H, 32):
        for x in range(W):
            for dy in range(3):
                p.p[(gy + dy) % H][x] = light if dy == 0 else beam
    for gx in range(0, W, 32):
        for gy in range(0, H, 32):
            for k in range(32):
                p.p[(gy + k) % H][(gx + k) % W] = beam
                p.p[(gy + k) % H][(gx + 31 - k) % W] = beam
    for (x, y) in ((16, 48), (80, 16), (112, 96), (48, 112)):
        for dy in range(-2, 3):
            for dx in range(-2, 3):
                d = abs(dx) + abs(dy)
                c = hx('f8d060') if d == 0 else hx('7a5a28') if d == 1 else hx('3a2c1c')
                if d <= 2:
                    p.p[(y + dy) % H][(x + dx) % W] = c
    return p


def bk_warren():
    """Mine galleries going back into the dark: timber frames, a far lantern."""
    W, H = 128, 96
    R = ramp('0c0806', '140e0a', '1c140e', '241a12', '2c2016')
    p = Pic(w=W, h=H)
    for y in range(H):
        for x in range(W):
            p.p[y][x] = dcol(R, fbm(x, y, W, H, 31, (32, 16, 8)) * 0.85, x, y)
    T1, T2 = hx('3a2818'), hx('2a1c10')
    for fx in (8, 72):
        # a gallery mouth: two props and a cap, the dark beyond
        for y in range(20, 88):
            for x in range(fx + 6, fx + 42):
                p.p[y][x % W] = mix(p.p[y][x % W], hx('060403'), 0.6)
        for x0 in (fx, fx + 44):
            for y in range(16, 88):
                for dx in range(4):
                    p.p[y][(x0 + dx) % W] = T1 if dx < 2 else T2
        for y in range(14, 20):
            for x in range(fx - 2, fx + 50):
                p.p[y][x % W] = T1 if y < 17 else T2
        lx, ly = fx + 24, 44
        for dy in range(-3, 4):
            for dx in range(-3, 4):
                d = math.hypot(dx, dy)
                if d < 3.5:
                    c = hx('f8a040') if d < 1 else hx('7a4a20') if d < 2.2 else hx('3a2414')
                    p.p[ly + dy][(lx + dx) % W] = c
    return p


def bk_gray():
    """A grey rock wall far off, cracked by the rockfall."""
    W, H = 96, 96
    R = ramp('141418', '1a1a20', '222228', '2a2a32', '34343c')
    p = Pic(w=W, h=H)
    for y in range(H):
        for x in range(W):
            v = fbm(x, y, W, H, 41, (32, 16, 8))
            p.p[y][x] = dcol(R, v, x, y)
    rnd = random.Random(3)
    for k in range(7):
        x, y = rnd.randrange(W), rnd.randrange(H)
        for i in range(rnd.randrange(8, 20)):
            x += rnd.choice((-1, 0, 1))
            y += 1
            p.p[y % H][x % W] = hx('0e0e12')
    return p


def bk_red():
    """Deep red arches of the old works, lit from far below."""
    W, H = 128, 96
    R = ramp('12060a', '1a080e', '240c12', '2e1016', '3a141a')
    p = Pic(w=W, h=H)
    for y in range(H):
        for x in range(W):
            v = fbm(x, y, W, H, 51, (32, 16)) * 0.7 + 0.3 * (y / H)
            p.p[y][x] = dcol(R, v, x, y)
    edge = hx('4a1820')
    for ax in (0, 64):
        for y in range(H):
            for x in range(ax, ax + 64):
                # an arch 48 wide on piers 8 wide
                rx = x - ax - 32
                inside = abs(rx) < 24 and (y > 40 or rx * rx + (y - 40) ** 2 * 1.6 < 24 * 24)
                if not inside:
                    c = p.p[y][x % W]
                    p.p[y][x % W] = mix(c, hx('2a0e14'), 0.5)
                    if (x + y // 8 * 4) % 16 == 0 or y % 8 == 0:
                        p.p[y][x % W] = mix(c, hx('12060a'), 0.4)
                elif abs(abs(rx) - 24) < 1 or (y <= 40 and abs(math.hypot(rx, (y - 40) * 1.26) - 24) < 1):
                    p.p[y][x % W] = edge
    return p


def bk_water():
    """The water the water kind draws in front of the map: a surface strip and a body that
    repeats down; black is see-through, so the body is a sparse dither of blue."""
    p = Pic(None, 32, 48)
    surf = [hx('e0f0ff'), hx('8cc8f0'), hx('3c78c8'), hx('2c5ca8')]
    for x in range(32):
        crest = int(2.5 + 1.5 * math.sin(2 * math.pi * x / 32) + 0.8 * math.sin(2 * math.pi * x / 16))
        for y in range(crest, 16):
            k = y - crest
            c = surf[0] if k == 0 else surf[1] if k == 1 else surf[2] if k < 4 else surf[3]
            if k >= 4 and (x + y) % 2:
                c = None
            p.p[y][x] = c
    for y in range(16, 48):
        for x in range(32):
            if (x + y) % 2 == 0:
                v = smooth_noise(x, y - 16, 32, 32, 8, 61)
                p.p[y][x] = hx('2c5ca8') if v < 0.6 else hx('3c78c8') if v < 0.85 else hx('5c98d8')
    return p


def sky_band(p, top, bottom, seed, colours, density, puff, yfrac=0.5):
    """A band of streaming cloud that joins itself across 320 pixels: thickest at yfrac of the
    band's height, thinning above and below; `density` raises the cover, `puff` narrows it."""
    W = 320
    for y in range(top, bottom):
        ry = (y - top) / max(1, bottom - top)
        for x in range(W):
            v = fbm(x, y * 3, W, 768, seed, (64, 32, 16))
            cover = v + density - abs(ry - yfrac) * puff
            if cover > 0.55:
                k = min(len(colours) - 1, int((cover - 0.55) * 12))
                p.p[y][x] = colours[k]


def bk_moon():
    """Night over the rampart: a moon in the still sky, and bands of cloud drifting by, the
    lower the faster."""
    W, H = 320, 240
    p = Pic(w=W, h=H)
    top, bot = hx('0a0e24'), hx('1e2c5c')
    for y in range(H):
        for x in range(W):
            p.p[y][x] = dcol([top, hx('101838'), hx('162248'), bot], y / H, x, y)
    rnd = random.Random(9)
    for k in range(60):
        x, y = rnd.randrange(W), rnd.randrange(86)
        p.p[y][x] = hx('ffffff') if k % 4 == 0 else hx('8cc8f0')
    # the moon
    for y in range(10, 60):
        for x in range(220, 280):
            d = math.hypot(x - 250, y - 36)
            if d < 20:
                c = hx('f0f4ff') if d < 17 else hx('c8d4ec')
                if math.hypot(x - 243, y - 30) < 4 or math.hypot(x - 256, y - 42) < 3:
                    c = hx('c8d4ec')
                p.p[y][x] = c
            elif d < 28 and p.p[y][x] is not None:
                p.p[y][x] = mix(p.p[y][x], hx('3c5c9c'), 0.35 * (28 - d) / 8)
    sky_band(p, 88, 123, 71, [hx('2a3a6c'), hx('34487c'), hx('40588c')], 0.05, 0.4)
    sky_band(p, 123, 146, 72, [hx('303f74'), hx('3c5088'), hx('4c6298')], 0.08, 0.3)
    sky_band(p, 146, 176, 73, [hx('3a4c84'), hx('4a5e98'), hx('5c72aa')], 0.12, 0.3)
    sky_band(p, 176, 240, 74, [hx('44588e'), hx('566ca4'), hx('6c84bc'), hx('8ca0d0')],
             0.22, 0.25, 0.6)
    return p


def bk_fog():
    """High above the clouds: a pale sky and banks of fog streaming past below."""
    W, H = 320, 240
    p = Pic(w=W, h=H)
    for y in range(H):
        for x in range(W):
            p.p[y][x] = dcol([hx('5c6c94'), hx('6c7ca4'), hx('7c8cb0'), hx('8c9cbc'),
                              hx('9cacc8')], y / H, x, y)
    sky_band(p, 60, 88, 80, [hx('8c9cbc'), hx('a0aecc')], 0.0, 0.4)
    sky_band(p, 88, 123, 81, [hx('a0aecc'), hx('b0bcd6')], 0.08, 0.35)
    sky_band(p, 123, 146, 82, [hx('a8b6d2'), hx('bcc6dc'), hx('c8d0e4')], 0.12, 0.3)
    sky_band(p, 146, 176, 83, [hx('b4c0da'), hx('c8d0e4'), hx('d8dee8')], 0.16, 0.3)
    sky_band(p, 176, 240, 84, [hx('c0cae0'), hx('d0d8e8'), hx('e0e6f0'), hx('f0f2f8')],
             0.20, 0.25, 0.7)
    return p


def bk_sky():
    """Open day sky for the fall: blue with clouds, repeating both ways."""
    W, H = 160, 120
    p = Pic(w=W, h=H)
    for y in range(H):
        for x in range(W):
            v = fbm(x, y, W, H, 91, (40, 20))
            p.p[y][x] = dcol([hx('3c6cb8'), hx('4a7cc4'), hx('5c8cd0')], v * 0.9, x, y)
            c = fbm(x, y, W, H, 92, (40, 20, 10))
            if c > 0.64:
                p.p[y][x] = hx('f0f4ff') if c > 0.72 else hx('c8d8f0') if c > 0.67 else hx('9cb4e0')
    return p


def bk_dusk():
    """The Warren at dusk: the sky going from violet to amber over the dark hills and the
    miners' frames."""
    W, H = 320, 240
    p = Pic(w=W, h=H)
    rmp = [hx('2a1c48'), hx('4a2c5c'), hx('7c3c60'), hx('b0585c'), hx('e08050'), hx('f8b060')]
    for y in range(H):
        for x in range(W):
            p.p[y][x] = dcol(rmp, (y / H) ** 0.9, x, y)
    rnd = random.Random(4)
    for k in range(18):
        x, y = rnd.randrange(W), rnd.randrange(70)
        p.p[y][x] = hx('f8f0d8')
    for x in range(W):
        hill = int(176 + 14 * math.sin(2 * math.pi * x / 320 * 2 + 1) + 6 * math.sin(2 * math.pi * x / 320 * 5))
        for y in range(hill, H):
            p.p[y][x] = hx('1c1018') if y > hill else hx('3a2030')
    for fx in (60, 210):
        for y in range(140, 190):
            for dx in (0, 1, 24, 25):
                p.p[y][fx + dx] = hx('1c1018')
        for x in range(fx - 3, fx + 29):
            p.p[140][x] = hx('1c1018'); p.p[141][x] = hx('1c1018')
        for dx in range(26):
            p.p[140 + dx // 2][fx + dx] = hx('1c1018')
    return p


BACKGROUNDS = {
    'BkGreen': (bk_green, 'bkgreen', 'a deep green cavern wall, tiled by the scrolling kinds'),
    'bkBlack': (bk_black, 'bkblack', "an empty house's dark, tiled"),
    'BkDepot': (bk_depot, 'bkdepot', 'a vast dark hall of girders, tiled'),
    'BkWarren': (bk_warren, 'bkwarren', 'mine galleries going back into the dark, tiled'),
    'BkGray': (bk_gray, 'bkgray', 'a grey rock wall far off, tiled'),
    'BkRed': (bk_red, 'bkred', 'deep red arches of the old works, tiled'),
    'BkWater': (bk_water, 'bkwater', 'the water drawn in front of the map: surface (0, 0)-(32, '
                '16), body (0, 16)-(32, 48); black is see-through'),
    'BkMoon': (bk_moon, 'bkmoon', 'night over the rampart in the five bands of the banded '
               'kinds: the still sky with the moon, then clouds drifting'),
    'bkFog': (bk_fog, 'bkfog', 'high above the clouds in the five bands of the banded kinds'),
    'BkSky': (bk_sky, 'bksky', 'open day sky with clouds, tiled'),
    'bkDusk': (bk_dusk, 'bkdusk', 'the Warren at dusk'),
}


def water_preview(path):
    """The water kind drawn by this tool as the game draws it in front of the map (the game
    shows it only once a character raises the water): the Kernel's test stage with the level
    at its middle, at 1x and 2x."""
    import preview as pv
    from regions import kernel
    ts = kernel.build()
    scene = pv.render(ts, pv.parse(kernel.SCENE))
    shot = scene.cut(0, 0, 320, 240)
    water = bk_water()
    level = 120
    for r in range(32):
        y = 32 * r + level
        if y < -32:
            continue
        if y > 240:
            break
        for c in range(11):
            x = 32 * c
            for yy in range(32):
                for xx in range(32):
                    col = water.p[16 + yy][xx]
                    if col is not None:
                        shot.set(x + xx, y + yy, col)
            if r == 0:
                for yy in range(16):
                    for xx in range(32):
                        col = water.p[yy][xx]
                        if col is not None:
                            shot.set(x + xx, y + yy, col)
    write_png(shot, path + '@1x.png', 1)
    write_png(shot, path + '.png', 2)


def main(argv):
    if argv[:1] == ['--water-preview']:
        water_preview(os.path.join(ROOT, 'docs', 'tilesets', 'background-BkWater-preview'))
        return
    preview = None
    if '--preview' in argv:
        i = argv.index('--preview')
        preview = argv[i + 1]
        argv = argv[:i] + argv[i + 2:]
    names = argv or list(BACKGROUNDS)
    for name in names:
        fn, base, what = BACKGROUNDS[name]
        pic = fn()
        head = ['# Background "%s" (data files are found without regard to case): %d x %d, %s.'
                % (name, pic.w, pic.h, what),
                '# Made by tools/picture/tileart/backgrounds.py; edit it here by hand or there.']
        write_pixel_art(pic, os.path.join(OUT, base + '_pixels.txt'), head)
        with open(os.path.join(OUT, name + '.sheet'), 'w') as f:
            f.write('# Background "%s": %d x %d, %s.\n' % (name, pic.w, pic.h, what))
            f.write('size %d %d\nplace %s_pixels.txt 0 0\n' % (pic.w, pic.h, base))
        if preview:
            os.makedirs(preview, exist_ok=True)
            big = Pic(w=pic.w * 2, h=pic.h * 2)
            for y in range(big.h):
                for x in range(big.w):
                    big.p[y][x] = pic.p[y % pic.h][x % pic.w]
            write_png(big, os.path.join(preview, name + '.png'), 2, back=(0, 0, 0))
        print('%s: %d x %d' % (name, pic.w, pic.h))


if __name__ == '__main__':
    main(sys.argv[1:])
