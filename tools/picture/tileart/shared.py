"""The tile numbers every tileset shares, drawn from a region's style.

  0          empty
  1-4        solid: plain, with a feature, with a grown top, with a dark underside (0x41)
  5-7        back wall: plain, with a hollow, dark (0x01)
  8-11       small decorations: hanging growth, small plant, bones, glint (0x00)
  12, 13     doorway: lintel, inside (0x00); a door (16 x 24) stands on 13
  14, 15     the region's planks and bricks (0x41)
  16-19      floor slopes 0x54-0x57; 20-23 ceiling slopes 0x50-0x53
  24-31      the same under water (0x74-0x77, 0x70-0x73)
  32-34      water: surface, body, body (0x02); 35 solid under water (0x61)
  36-38      spikes, hanging spikes (0x42), spikes under water (0x62)
  39, 40     rubble (0x00) and the breakable block (0x43) it becomes
  41-48      currents left, up, right, down (0x80-0x83), the same under water (0xA0-0xA3)
  80-96      solid edges: left, right, the four outer corners, the four inner corners, a
             pillar (sides, top, foot), a ledge (middle, left end, right end), a lone block
  97-100     back wall edges: top, bottom, left, right
"""
import math

from core import T, Pic, h2, mix, tex_pic, outline_tile

# Floor slopes: the surface's y at column x (solid at and below it).
FLOOR = {
    0x54: lambda x: x // 2,
    0x55: lambda x: 8 + x // 2,
    0x56: lambda x: 8 + (15 - x) // 2,
    0x57: lambda x: (15 - x) // 2,
}
# Ceiling slopes: the underside's y at column x (solid at and above it).
CEIL = {
    0x50: lambda x: 15 - x // 2,
    0x51: lambda x: 7 - x // 2,
    0x52: lambda x: 7 - (15 - x) // 2,
    0x53: lambda x: 15 - (15 - x) // 2,
}


class Style:
    """What a region's shared tiles are made of. Subclass or set the fields; every field has a
    plain default so a region overrides only what makes it its own."""

    def __init__(self, seed):
        self.seed = seed
        # Textures (16 x 16 periodic grids).
        self.solid = None         # the solid material
        self.back = None          # the back wall
        self.planks = None        # tile 14
        self.bricks = None        # tile 15
        # Colours.
        self.edge_dark = None     # outline of exposed solid
        self.edge_light = None    # lit rim of exposed solid (left sides)
        self.edge_shade = None    # shaded rim (right sides)
        self.top = None           # grown top: [dark, mid, light] (+ optional 4th highlight)
        self.top_depth = (2, 5)   # its depth range
        self.top_drips = True     # organic tops hang a little further in places
        self.under = None         # underside shadow: [darkest, dark]
        self.water = None         # [deep, mid, light, foam]
        self.spike = None         # [shadow, mid, light, base]
        self.back_edge = None     # [dark, light]: the frame of a back wall
        self.back_edge_organic = True
        self.arrow = (0xf8, 0xf0, 0xd8)
        self.block = None         # breakable block: [dark, mid, light, crack]
        self.door = None          # doorway: [frame dark, frame, frame light, inside, lamp]
        self.door_on_back = False
        self.deco_on_back = False

    # --- pieces a region may replace --------------------------------------------------------

    def feature(self, t):
        """Tile 2: the solid with a crack running through it (kept off the border)."""
        dark, light = self.edge_dark, self.edge_light
        pts = [(4, 3), (6, 5), (6, 7), (8, 8), (9, 10), (11, 11)]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            t.line(x0, y0, x1, y1, dark)
        for x, y in pts[1:-1]:
            t.set(x - 1, y, light)
        t.set(9, 9, dark)
        t.set(10, 9, dark)

    def hollow(self, t):
        """Tile 6: the back wall with a dark hollow."""
        d0, d1 = mix(self.back_dark(), (0x0c, 0x0a, 0x12), 0.5), self.back_dark()
        t.ellipse(8, 8, 4, 3, d1)
        t.ellipse(8, 8.5, 3, 2, d0)

    def back_dark(self):
        return mix(self.back[0][0], (0x10, 0x0c, 0x18), 0.55)

    def deco_hanging(self):
        t = Pic()
        c = self.top
        for x, n in ((3, 9), (7, 6), (8, 11), (12, 7)):
            for y in range(n):
                xx = x + (1 if (y // 3) % 2 and x != 8 else 0)
                t.set(xx, y, c[1] if y < n - 1 else c[0])
            t.set(x, 0, c[2])
        return t

    def deco_plant(self):
        t = Pic()
        c = self.top
        for x, hgt in ((4, 5), (6, 8), (7, 6), (9, 9), (11, 5)):
            for y in range(16 - hgt, 16):
                t.set(x, y, c[1])
            t.set(x, 16 - hgt, c[-1])
        t.hline(3, 12, 15, c[0])
        return t

    def deco_bones(self):
        t = Pic()
        b = [(0x8a, 0x7a, 0x5c), (0xb8, 0xa8, 0x84), (0xe0, 0xd4, 0xb0), (0xf8, 0xf0, 0xd8)]
        # a skull
        t.ellipse(5, 11, 3, 2, b[2])
        t.rect(3, 12, 7, 14, b[2])
        t.hline(3, 7, 11, b[3])
        t.set(4, 12, b[0]); t.set(6, 12, b[0])
        t.set(4, 14, b[1]); t.set(6, 14, b[1])
        t.hline(3, 7, 15, b[1])
        # a bone
        t.hline(9, 13, 14, b[2])
        t.hline(9, 13, 15, b[1])
        t.set(8, 13, b[3]); t.set(8, 15, b[1]); t.set(14, 13, b[3]); t.set(14, 15, b[1])
        return t

    def deco_glint(self):
        t = Pic()
        w, l = (0xff, 0xff, 0xff), (0x8c, 0xc8, 0xf0)
        t.set(8, 6, w); t.set(8, 5, l); t.set(8, 7, l); t.set(7, 6, l); t.set(9, 6, l)
        t.set(8, 4, l); t.set(8, 8, l); t.set(6, 6, l); t.set(10, 6, l)
        t.set(4, 11, l); t.set(12, 10, w)
        return t

    def block_tile(self):
        d, m, l, k = self.block
        t = Pic(m)
        t.rect(0, 0, 15, 0, l); t.rect(0, 0, 0, 15, l)
        t.rect(0, 15, 15, 15, d); t.rect(15, 0, 15, 15, d)
        t.rect(1, 1, 14, 1, mix(m, l, 0.5)); t.rect(1, 1, 1, 14, mix(m, l, 0.5))
        t.rect(2, 14, 14, 14, mix(m, d, 0.5)); t.rect(14, 2, 14, 14, mix(m, d, 0.5))
        for (x0, y0, x1, y1) in ((4, 3, 7, 7), (7, 7, 6, 11), (7, 7, 11, 9), (11, 9, 12, 12)):
            t.line(x0, y0, x1, y1, k)
        return t

    def rubble(self):
        d, m, l, k = self.block
        t = Pic()
        for (x0, w, hgt) in ((1, 5, 3), (7, 3, 2), (11, 4, 4)):
            for x in range(x0, x0 + w):
                for y in range(16 - hgt, 16):
                    t.set(x, y, m)
                t.set(x, 16 - hgt, l)
            t.vline(x0 + w - 1, 16 - hgt + 1, 15, d)
        t.set(6, 15, d); t.set(10, 15, l)
        return t


# ---------------------------------------------------------------------------------------------

def top_depth(style, x):
    lo, hi = style.top_depth
    d = lo + int(h2(x, 0, style.seed + 17) * (hi - lo + 1))
    if style.top_drips and h2(x, 1, style.seed + 19) < 0.18:
        d += 2
    return d


def draw_top(style, t, surface):
    """The grown top along a surface: surface(x) is the y of the first solid pixel of column
    x (or None). The top's depth follows the column, so it joins its neighbours."""
    c = style.top
    for x in range(T):
        s = surface(x)
        if s is None:
            continue
        d = top_depth(style, x)
        for k in range(d):
            y = s + k
            if not t.filled(x, y):
                continue
            if k == 0:
                col = c[3] if len(c) > 3 and h2(x, 5, style.seed) < 0.5 else c[2]
            elif k == d - 1:
                col = c[0]
            elif k == 1:
                col = c[2] if h2(x, 7, style.seed) < 0.3 else c[1]
            else:
                col = c[1]
            t.set(x, y, col)


def draw_under(style, t, bottom):
    """The dark underside along a lower edge: bottom(x) is the y of the last solid pixel."""
    u = style.under
    for x in range(T):
        b = bottom(x)
        if b is None:
            continue
        d = 2 + int(h2(x, 3, style.seed + 23) * 2)
        for k in range(d + 1):
            y = b - k
            if t.filled(x, y):
                t.set(x, y, u[0] if k == 0 else u[1] if k < d else mix(u[1], t.get(x, y), 0.5))


def draw_side(style, t, left, y0=0, y1=15):
    """A lit (left) or shaded (right) side of exposed solid."""
    for y in range(y0, y1 + 1):
        if left:
            if t.filled(0, y):
                t.set(0, y, style.edge_dark)
            if t.filled(1, y):
                t.set(1, y, style.edge_light)
        else:
            if t.filled(15, y):
                t.set(15, y, style.edge_dark)
            if t.filled(14, y):
                t.set(14, y, style.edge_shade)


def solid(style):
    return tex_pic(style.solid)


def round_corner(t, corner, r=1):
    cx = 0 if corner[0] == 'l' else 15
    cy = 0 if corner[1] == 't' else 15
    sx = 1 if cx == 0 else -1
    sy = 1 if cy == 0 else -1
    t.clear(cx, cy)
    if r >= 2:
        t.clear(cx + sx, cy)
        t.clear(cx, cy + sy)


def edged(style, top=False, bottom=False, left=False, right=False):
    t = solid(style)
    if left:
        draw_side(style, t, True)
    if right:
        draw_side(style, t, False)
    if bottom:
        draw_under(style, t, lambda x: 15)
    if top:
        draw_top(style, t, lambda x: 0)
    r = 2 if style.top_drips else 1
    if top and left:
        round_corner(t, 'lt', r)
    if top and right:
        round_corner(t, 'rt', r)
    if bottom and left:
        round_corner(t, 'lb', 1)
    if bottom and right:
        round_corner(t, 'rb', 1)
    return t


def inner_corner(style, which):
    """Solid whose corner meets open air diagonally: a short stretch of the top (or underside)
    ending where the wall above (or below) begins."""
    t = solid(style)
    if which in ('ul', 'ur'):
        cols = range(0, 3) if which == 'ul' else range(13, 16)
        tmp = solid(style)
        draw_top(style, tmp, lambda x: 0)
        for x in cols:
            for y in range(8):
                t.set(x, y, tmp.get(x, y))
        x_end = 2 if which == 'ul' else 13
        t.vline(x_end, 0, 1, style.edge_dark)
    else:
        cols = range(0, 3) if which == 'll' else range(13, 16)
        tmp = solid(style)
        draw_under(style, tmp, lambda x: 15)
        for x in cols:
            for y in range(8, 16):
                t.set(x, y, tmp.get(x, y))
    return t


def slope(style, code, water=False):
    t = solid(style)
    if code in FLOOR:
        f = FLOOR[code]
        t.mask(lambda x, y: y >= f(x))
        draw_top(style, t, f) if not water else draw_top_wet(style, t, f)
    else:
        f = CEIL[code]
        t.mask(lambda x, y: y <= f(x))
        draw_under(style, t, f)
    if water:
        w = water_body(style, 33)
        w.over(t)
        t = w
    return t


def draw_top_wet(style, t, surface):
    """Under water the top grows no grass: a plain lit rim."""
    for x in range(T):
        s = surface(x)
        if t.filled(x, s):
            t.set(x, s, style.edge_light)
        if t.filled(x, s + 1):
            t.set(x, s + 1, mix(style.edge_light, t.get(x, s + 1), 0.5))


def water_body(style, which):
    deep, mid, light, foam = style.water
    t = Pic(mid)
    seed = style.seed + (0 if which == 33 else 50)
    for y in range(T):
        for x in range(T):
            v = h2(x, y, seed)
            if v < 0.10:
                t.set(x, y, deep)
    # ripples: short light dashes, periodic
    for k in range(3 if which == 33 else 2):
        y = int(h2(k, 9, seed) * 14) + 1
        x = int(h2(k, 8, seed) * 16)
        for i in range(3 + k % 2):
            t.set((x + i) % 16, y, light)
    return t


def water_surface(style):
    deep, mid, light, foam = style.water
    t = water_body(style, 33)
    for x in range(T):
        w = int(1.5 + 1.2 * math.sin(2 * math.pi * x / 16))
        for y in range(w):
            t.clear(x, y)
        t.set(x, w, foam)
        t.set(x, w + 1, light)
    return t


def spikes(style, water=False):
    sh, md, lt, base = style.spike
    t = Pic()
    if water:
        t = water_body(style, 34)
    for k in range(4):
        x0 = k * 4
        for y in range(5, 15):
            half = (y - 5) // 4
            for x in range(x0 + 1 - half, x0 + 2 + half + 1):
                if x0 <= x <= x0 + 3:
                    col = lt if x <= x0 + 1 else md
                    if x == x0 + 3 or (x == x0 and y > 10):
                        col = sh
                    t.set(x, y, col)
        t.set(x0 + 1, 4, lt)
    t.hline(0, 15, 15, base)
    return t


def arrow(style, d, water=False):
    t = water_body(style, 33) if water else Pic()
    c = style.arrow
    # an arrow pointing left, turned for the other directions
    pts = [(3, 8)] + [(x, 8) for x in range(3, 13)] + [(4, 7), (5, 6), (4, 9), (5, 10)]
    for x, y in pts:
        if d == 0:
            t.set(x, y, c)
        elif d == 2:
            t.set(15 - x, y, c)
        elif d == 1:
            t.set(y, x, c)
        else:
            t.set(y, 15 - x, c)
    return t


def back_edge(style, side):
    """A back wall's border: organic walls crumble into the open, built ones end in a trim."""
    t = tex_pic(style.back)
    dark, light = style.back_edge[0], style.back_edge[-1]
    mid = style.back_edge[1] if len(style.back_edge) > 2 else mix(dark, light, 0.5)
    for i in range(T):
        for k in range(4):
            if side == 'top':
                x, y = i, k
            elif side == 'bottom':
                x, y = i, 15 - k
            elif side == 'left':
                x, y = k, i
            else:
                x, y = 15 - k, i
            if style.back_edge_organic:
                d = 1 + int(h2(i, 4, style.seed + 31) * 3)
                if k < d - 1:
                    t.clear(x, y)
                elif k == d - 1:
                    t.set(x, y, light if side in ('top', 'left') else dark)
                elif k == d:
                    t.set(x, y, mix(t.get(x, y), dark, 0.5))
            else:
                # a trim three pixels wide, lit on its outer edge
                if k == 0:
                    t.set(x, y, dark)
                elif k == 1:
                    t.set(x, y, light)
                elif k == 2:
                    t.set(x, y, mid)
                else:
                    t.set(x, y, dark)
    return t


def doorway(style, part, back=None):
    fd, fm, fl, inside, lamp = style.door
    t = tex_pic(style.back) if style.door_on_back else Pic()
    if part == 'lintel':
        if lamp:
            t.set(7, 4, lamp); t.set(8, 4, lamp)
        t.hline(0, 15, 5, fl)
        t.hline(1, 14, 6, fm)
        t.hline(1, 14, 7, fd)
        t.hline(2, 13, 8, fm)
        t.hline(2, 13, 9, fd)
        t.rect(2, 10, 2, 15, fm)
        t.rect(13, 10, 13, 15, fd)
        t.rect(3, 10, 12, 15, inside)
    else:
        t.rect(2, 0, 2, 15, fm)
        t.rect(13, 0, 13, 15, fd)
        t.rect(3, 0, 12, 15, inside)
        t.hline(1, 14, 15, fd)
    return t


def deco(style, t):
    if style.deco_on_back:
        b = tex_pic(style.back)
        b.over(t)
        return b
    return t


def build_shared(ts, style, planks_attr=0x41, bricks_attr=0x41):
    s = style
    ts.put(1, solid(s), 0x41, 'solid')
    t2 = solid(s)
    s.feature(t2)
    ts.put(2, t2, 0x41, 'solid with a feature')
    ts.put(3, edged(s, top=True), 0x41, 'solid with a grown top')
    ts.put(4, edged(s, bottom=True), 0x41, 'solid with a dark underside')
    ts.put(5, tex_pic(s.back), 0x01, 'back wall')
    t6 = tex_pic(s.back)
    s.hollow(t6)
    ts.put(6, t6, 0x01, 'back wall with a hollow')
    ts.put(7, Pic(s.back_dark()).over(dark_back(s)), 0x01, 'dark back wall')
    ts.put(8, deco(s, s.deco_hanging()), 0x00, 'hanging growth')
    ts.put(9, deco(s, s.deco_plant()), 0x00, 'small plant')
    ts.put(10, deco(s, s.deco_bones()), 0x00, 'bones')
    ts.put(11, deco(s, s.deco_glint()), 0x00, 'glint')
    ts.put(12, doorway(s, 'lintel'), 0x00, 'doorway lintel')
    ts.put(13, doorway(s, 'inside'), 0x00, 'doorway inside')
    ts.put(14, tex_pic(s.planks), planks_attr, 'planks')
    ts.put(15, tex_pic(s.bricks), bricks_attr, 'bricks')
    for i, code in enumerate((0x54, 0x55, 0x56, 0x57)):
        ts.put(16 + i, slope(s, code), code, 'floor slope')
        ts.put(24 + i, slope(s, code, water=True), code + 0x20, 'floor slope under water')
    for i, code in enumerate((0x50, 0x51, 0x52, 0x53)):
        ts.put(20 + i, slope(s, code), code, 'ceiling slope')
        ts.put(28 + i, slope(s, code, water=True), code + 0x20, 'ceiling slope under water')
    ts.put(32, water_surface(s), 0x02, 'water surface')
    ts.put(33, water_body(s, 33), 0x02, 'water')
    ts.put(34, water_body(s, 34), 0x02, 'water')
    wet = solid(s)
    deep = s.water[0]
    for y in range(T):
        for x in range(T):
            wet.set(x, y, mix(wet.get(x, y), deep, 0.35))
    ts.put(35, wet, 0x61, 'solid under water')
    ts.put(36, spikes(s), 0x42, 'spikes')
    ts.put(37, spikes(s).flip(), 0x42, 'hanging spikes')
    ts.put(38, spikes(s, water=True), 0x62, 'spikes under water')
    ts.put(39, s.rubble(), 0x00, 'rubble')
    ts.put(40, s.block_tile(), 0x43, 'breakable block')
    for d in range(4):
        ts.put(41 + d, arrow(s, d), 0x80 + d, 'current')
        ts.put(45 + d, arrow(s, d, water=True), 0xA0 + d, 'current under water')
    ts.put(80, edged(s, left=True), 0x41, 'left edge')
    ts.put(81, edged(s, right=True), 0x41, 'right edge')
    ts.put(82, edged(s, top=True, left=True), 0x41, 'top left corner')
    ts.put(83, edged(s, top=True, right=True), 0x41, 'top right corner')
    ts.put(84, edged(s, bottom=True, left=True), 0x41, 'bottom left corner')
    ts.put(85, edged(s, bottom=True, right=True), 0x41, 'bottom right corner')
    ts.put(86, inner_corner(s, 'ul'), 0x41, 'inner corner, open up-left')
    ts.put(87, inner_corner(s, 'ur'), 0x41, 'inner corner, open up-right')
    ts.put(88, inner_corner(s, 'll'), 0x41, 'inner corner, open down-left')
    ts.put(89, inner_corner(s, 'lr'), 0x41, 'inner corner, open down-right')
    ts.put(90, edged(s, left=True, right=True), 0x41, 'pillar')
    ts.put(91, edged(s, top=True, left=True, right=True), 0x41, 'pillar top')
    ts.put(92, edged(s, bottom=True, left=True, right=True), 0x41, 'pillar foot')
    ts.put(93, edged(s, top=True, bottom=True), 0x41, 'ledge')
    ts.put(94, edged(s, top=True, bottom=True, left=True), 0x41, 'ledge, left end')
    ts.put(95, edged(s, top=True, bottom=True, right=True), 0x41, 'ledge, right end')
    ts.put(96, edged(s, top=True, bottom=True, left=True, right=True), 0x41, 'lone block')
    for i, side in enumerate(('top', 'bottom', 'left', 'right')):
        ts.put(97 + i, back_edge(s, side), 0x01, 'back wall edge')


def dark_back(style):
    t = tex_pic(style.back)
    dk = style.back_dark()
    for y in range(T):
        for x in range(T):
            t.set(x, y, mix(t.get(x, y), dk, 0.7))
    return t
