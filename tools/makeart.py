#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draw Nodalia's artwork and write it into res/.

Produces the board bitmaps (BMPBOLA, BMPBOLA2, BMPNUM, BMPPAL, BMPLOGO as
Windows BMP), the mouse cursors (CURPRE, CURCIR, CURPEN as PNG), the toolbar
glyphs in res/glyphs/, and the application icon in res/icons/hicolor/ (PNG at
16..256 px plus an SVG).

Everything is drawn procedurally with the standard library only, and the
output is byte-for-byte the same on every run, so the files can be
regenerated and diffed at any time:

    python3 tools/makeart.py
"""

import math
import os
import struct
import zlib

RES = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, 'res'))

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)


# ---------------------------------------------------------------------------
# Small maths helpers

def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c0, c1, t):
    return tuple(lerp(a, b, t) for a, b in zip(c0, c1))


def ramp(stops, t):
    """Piecewise-linear colour ramp; stops is a sorted list of (t, rgb)."""
    t = clamp(t)
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            return mix(c0, c1, (t - t0) / (t1 - t0) if t1 > t0 else 0.0)
    return stops[-1][1]


def smoothstep(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0))
    return t * t * (3 - 2 * t)


def normalize(v):
    n = math.sqrt(sum(c * c for c in v))
    return tuple(c / n for c in v)


# Light from the upper left, a little in front of the picture.
LIGHT = normalize((-0.5, -0.62, 0.6))
HALF = normalize((LIGHT[0], LIGHT[1], LIGHT[2] + 1.0))


def sphere_shade(nx, ny):
    """Brightness 0..1 of a lit sphere at unit-disc position (nx, ny)."""
    r2 = nx * nx + ny * ny
    if r2 > 1.0:
        s = 1.0 / math.sqrt(r2)
        nx, ny, r2 = nx * s, ny * s, 1.0
    nz = math.sqrt(1.0 - r2)
    diff = max(0.0, nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2])
    shine = max(0.0, nx * HALF[0] + ny * HALF[1] + nz * HALF[2]) ** 22
    return clamp(0.12 + 0.72 * diff + 0.45 * shine)


GREY_BALL = [(0.0, (108, 112, 122)), (0.45, (172, 177, 187)), (0.72, (212, 216, 224)),
             (0.9, (240, 242, 246)), (1.0, (255, 255, 255))]
BLUE_BALL = [(0.0, (26, 62, 148)), (0.4, (74, 132, 222)), (0.7, (138, 184, 246)),
             (0.9, (200, 224, 253)), (1.0, (246, 250, 255))]


# ---------------------------------------------------------------------------
# Shapes, described by a signed distance (negative inside) and a bounding box

class Circle:
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r = cx, cy, r
        self.bbox = (cx - r, cy - r, cx + r, cy + r)

    def dist(self, x, y):
        return math.hypot(x - self.cx, y - self.cy) - self.r


class Capsule:
    """A line segment with round ends, `r` being half the stroke width."""

    def __init__(self, ax, ay, bx, by, r):
        self.a, self.b, self.r = (ax, ay), (bx, by), r
        self.dx, self.dy = bx - ax, by - ay
        self.len2 = self.dx * self.dx + self.dy * self.dy or 1e-12
        self.bbox = (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r)

    def dist(self, x, y):
        px, py = x - self.a[0], y - self.a[1]
        t = clamp((px * self.dx + py * self.dy) / self.len2)
        return math.hypot(px - t * self.dx, py - t * self.dy) - self.r


class RoundRect:
    def __init__(self, x0, y0, x1, y1, rad):
        self.c = ((x0 + x1) / 2, (y0 + y1) / 2)
        self.h = ((x1 - x0) / 2 - rad, (y1 - y0) / 2 - rad)
        self.rad = rad
        self.bbox = (x0, y0, x1, y1)

    def dist(self, x, y):
        qx = abs(x - self.c[0]) - self.h[0]
        qy = abs(y - self.c[1]) - self.h[1]
        out = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return out + min(max(qx, qy), 0.0) - self.rad


class Union:
    def __init__(self, shapes):
        self.shapes = list(shapes)
        boxes = [s.bbox for s in self.shapes]
        self.bbox = (min(b[0] for b in boxes), min(b[1] for b in boxes),
                     max(b[2] for b in boxes), max(b[3] for b in boxes))

    def dist(self, x, y):
        return min(s.dist(x, y) for s in self.shapes)


def polyline(points, r):
    return Union(Capsule(a[0], a[1], b[0], b[1], r) for a, b in zip(points, points[1:]))


def arc(cx, cy, rx, ry, a0, a1, n=24):
    """Points along an elliptical arc; angles in degrees, 0 = right, 90 = down."""
    return [(cx + rx * math.cos(math.radians(lerp(a0, a1, i / n))),
             cy + ry * math.sin(math.radians(lerp(a0, a1, i / n)))) for i in range(n + 1)]


# ---------------------------------------------------------------------------
# A tiny RGBA canvas (floating point, straight alpha)

class Canvas:
    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(map(float, fill)) for _ in range(w * h)]

    def get(self, x, y):
        return self.px[y * self.w + x]

    def put(self, x, y, rgba):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = [float(c) for c in rgba]

    def blend(self, x, y, rgb, a):
        """Composite colour rgb with opacity a over pixel (x, y)."""
        if a <= 0.0 or not (0 <= x < self.w and 0 <= y < self.h):
            return
        d = self.px[y * self.w + x]
        da = d[3] / 255.0
        oa = a + da * (1.0 - a)
        k = da * (1.0 - a)
        for i in range(3):
            d[i] = (rgb[i] * a + d[i] * k) / oa
        d[3] = oa * 255.0

    def _box(self, shape):
        x0, y0, x1, y1 = shape.bbox
        return (max(0, int(math.floor(x0)) - 1), max(0, int(math.floor(y0)) - 1),
                min(self.w, int(math.ceil(x1)) + 2), min(self.h, int(math.ceil(y1)) + 2))

    def fill(self, shape, colour, alpha=1.0, ss=4):
        """Anti-aliased fill: pixels cut by the edge are supersampled ss x ss.

        colour is an (r, g, b) tuple or a function of the pixel centre."""
        bx0, by0, bx1, by1 = self._box(shape)
        offs = [(i + 0.5) / ss for i in range(ss)]
        for y in range(by0, by1):
            for x in range(bx0, bx1):
                d = shape.dist(x + 0.5, y + 0.5)
                if d >= 0.75:
                    continue
                if d <= -0.75:
                    cov = 1.0
                else:
                    hits = sum(1 for oy in offs for ox in offs if shape.dist(x + ox, y + oy) < 0.0)
                    cov = hits / (ss * ss)
                if cov > 0.0:
                    c = colour(x + 0.5, y + 0.5) if callable(colour) else colour
                    self.blend(x, y, c, alpha * cov)

    def soft(self, shape, colour, alpha, blur):
        """A soft-edged fill (shadows): opacity fades over `blur` pixels."""
        x0, y0, x1, y1 = shape.bbox
        shape_box = (x0 - blur, y0 - blur, x1 + blur, y1 + blur)
        bx0, by0, bx1, by1 = self._box(type('B', (), {'bbox': shape_box}))
        for y in range(by0, by1):
            for x in range(bx0, bx1):
                a = alpha * smoothstep(blur, -blur, shape.dist(x + 0.5, y + 0.5))
                self.blend(x, y, colour, a)

    def rgba(self):
        """Rows of 8-bit (r, g, b, a) tuples."""
        out = []
        for y in range(self.h):
            row = []
            for x in range(self.w):
                p = self.get(x, y)
                a = int(round(clamp(p[3], 0, 255)))
                if a == 0:
                    row.append((0, 0, 0, 0))
                else:
                    row.append(tuple(int(round(clamp(c, 0, 255))) for c in p[:3]) + (a,))
            out.append(row)
        return out


# Crisp (not anti-aliased) helpers for pixel art.

def mask_of(shape, w, h):
    """Pixels whose centre lies inside the shape."""
    return [[shape.dist(x + 0.5, y + 0.5) < 0.0 for x in range(w)] for y in range(h)]


def edge_of(mask, diagonal=False):
    """Pixels of the mask that touch a pixel outside it."""
    h, w = len(mask), len(mask[0])
    nb = [(1, 0), (-1, 0), (0, 1), (0, -1)]
    if diagonal:
        nb += [(1, 1), (1, -1), (-1, 1), (-1, -1)]

    def inside(x, y):
        return 0 <= x < w and 0 <= y < h and mask[y][x]
    return [[mask[y][x] and any(not inside(x + dx, y + dy) for dx, dy in nb)
             for x in range(w)] for y in range(h)]


def grow(mask):
    """The mask dilated by one pixel in all eight directions."""
    h, w = len(mask), len(mask[0])
    return [[any(0 <= x + dx < w and 0 <= y + dy < h and mask[y + dy][x + dx]
                 for dx in (-1, 0, 1) for dy in (-1, 0, 1))
             for x in range(w)] for y in range(h)]


def from_art(rows, legend):
    """Pixel art written as strings; legend maps a character to RGBA or None."""
    c = Canvas(max(len(r) for r in rows), len(rows))
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            col = legend.get(ch)
            if col is not None:
                c.put(x, y, col)
    return c


# ---------------------------------------------------------------------------
# File writers

def ensure_dir(path):
    os.makedirs(os.path.dirname(path), exist_ok=True)


def write_png(path, rows):
    """8-bit RGBA PNG from rows of (r, g, b, a) tuples."""
    h, w = len(rows), len(rows[0])
    raw = b''.join(b'\x00' + bytes(c for p in row for c in p) for row in rows)

    def chunk(tag, data):
        return (struct.pack('>I', len(data)) + tag + data +
                struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff))
    data = (b'\x89PNG\r\n\x1a\n' +
            chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw, 9)) +
            chunk(b'IEND', b''))
    ensure_dir(path)
    with open(path, 'wb') as f:
        f.write(data)


def write_bmp(path, w, h, bpp, pixels, palette=None):
    """Uncompressed bottom-up Windows BMP with a 40-byte BITMAPINFOHEADER.

    For bpp 4, pixels are rows of palette indices and palette holds up to 16
    RGB colours (padded with its first entry); for bpp 24, rows of RGB."""
    if bpp == 4:
        palette = list(palette)
        assert len(palette) <= 16
        palette += [palette[0]] * (16 - len(palette))
        pal = b''.join(bytes((b, g, r, 0)) for r, g, b in palette)
        stride = ((w * 4 + 31) // 32) * 4
    else:
        pal = b''
        stride = ((w * 24 + 31) // 32) * 4
    body = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        if bpp == 4:
            for x in range(0, w, 2):
                hi = row[x]
                lo = row[x + 1] if x + 1 < w else 0
                line.append((hi << 4) | lo)
        else:
            for r, g, b in row:
                line += bytes((b, g, r))
        line += b'\x00' * (stride - len(line))
        body += line
    offset = 14 + 40 + len(pal)
    head = struct.pack('<2sIHHI', b'BM', offset + len(body), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, bpp, 0, len(body), 2835, 2835,
                       16 if bpp == 4 else 0, 0)
    ensure_dir(path)
    with open(path, 'wb') as f:
        f.write(head + info + pal + bytes(body))


def quantize(rows, palette):
    """Map RGB rows to the index of the nearest palette colour."""
    cache = {}
    out = []
    for row in rows:
        line = []
        for p in row:
            p = tuple(p[:3])
            if p not in cache:
                cache[p] = min(range(len(palette)),
                               key=lambda i: sum((a - b) ** 2 for a, b in zip(p, palette[i])))
            line.append(cache[p])
        out.append(line)
    return out


# ---------------------------------------------------------------------------
# Board bitmaps

BALL_W, BALL_H = 20, 19
BALL_LEVELS = 14


def ball_indexed(stops, rim):
    """The node ball: index 0 is the black surround, 1 the rim, 2.. the shading.

    The edge is hard on purpose: the board treats black as see-through, so
    blending the rim into black would leave a dark fringe on the white board."""
    cx, cy, rx, ry = 10.0, 9.5, 9.8, 9.5
    mask = [[((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0
             for x in range(BALL_W)] for y in range(BALL_H)]
    edge = edge_of(mask)
    palette = [BLACK, rim] + [tuple(int(round(c)) for c in ramp(stops, i / (BALL_LEVELS - 1)))
                              for i in range(BALL_LEVELS)]
    ss = 4
    rows = []
    for y in range(BALL_H):
        row = []
        for x in range(BALL_W):
            if not mask[y][x]:
                row.append(0)
            elif edge[y][x]:
                row.append(1)
            else:
                t = sum(sphere_shade((x + (i + 0.5) / ss - cx) / rx, (y + (j + 0.5) / ss - cy) / ry)
                        for i in range(ss) for j in range(ss)) / (ss * ss)
                row.append(2 + int(round(t * (BALL_LEVELS - 1))))
        rows.append(row)
    return rows, palette


def grey_ball():
    return ball_indexed(GREY_BALL, (84, 86, 94))


def blue_ball():
    return ball_indexed(BLUE_BALL, (16, 34, 96))


def make_bmpbola():
    rows, pal = grey_ball()
    write_bmp(os.path.join(RES, 'BMPBOLA.bmp'), BALL_W, BALL_H, 4, rows, pal)


def make_bmpbola2():
    rows, pal = blue_ball()
    write_bmp(os.path.join(RES, 'BMPBOLA2.bmp'), BALL_W, BALL_H, 4, rows, pal)


# Digits 1..9, 0 in 6-px cells. Every glyph keeps column 0 of its cell empty,
# and the 1 lives in columns 3..5, so digits never touch when composed,
# whether the whole cell or only the right four columns of the 1 are taken.
DIGITS = {
    '1': ['....#.', '...##.', '....#.', '....#.', '....#.', '....#.', '....#.', '....#.', '...###'],
    '2': ['..###.', '.#...#', '.....#', '.....#', '....#.', '...#..', '..#...', '.#....', '.#####'],
    '3': ['..###.', '.#...#', '.....#', '.....#', '...##.', '.....#', '.....#', '.#...#', '..###.'],
    '4': ['....#.', '...##.', '..#.#.', '.#..#.', '.#..#.', '.#####', '....#.', '....#.', '....#.'],
    '5': ['.#####', '.#....', '.#....', '.####.', '.....#', '.....#', '.....#', '.#...#', '..###.'],
    '6': ['...##.', '..#...', '.#....', '.#....', '.####.', '.#...#', '.#...#', '.#...#', '..###.'],
    '7': ['.#####', '.....#', '.....#', '....#.', '....#.', '...#..', '...#..', '...#..', '...#..'],
    '8': ['..###.', '.#...#', '.#...#', '.#...#', '..###.', '.#...#', '.#...#', '.#...#', '..###.'],
    '9': ['..###.', '.#...#', '.#...#', '.#...#', '..####', '.....#', '.....#', '....#.', '..##..'],
    '0': ['..###.', '.#...#', '.#...#', '.#...#', '.#...#', '.#...#', '.#...#', '.#...#', '..###.'],
}
DIGIT_ORDER = '1234567890'


def make_bmpnum():
    rows = [[0] * 60 for _ in range(9)]
    for k, d in enumerate(DIGIT_ORDER):
        for y, line in enumerate(DIGITS[d]):
            for x, ch in enumerate(line):
                if ch == '#':
                    rows[y][6 * k + x] = 1
    write_bmp(os.path.join(RES, 'BMPNUM.bmp'), 60, 9, 4, rows, [BLACK, (0, 0, 255)])


def make_bmppal():
    write_bmp(os.path.join(RES, 'BMPPAL.bmp'), 10, 10, 24, [[WHITE] * 10 for _ in range(10)])


# The wordmark, as pen strokes (centre lines) for a round-nibbed marker.
# Coordinates are in pixels: x from the letter's left, y up from the baseline.
XH, ASC, CAP = 22.0, 36.0, 34.0


def glyph_strokes(ch):
    """(strokes, dots, advance) for one letter of the wordmark."""
    r = 10.5                               # half width of the round letters
    bowl = [(x, y) for x, y in arc(r, XH / 2, r, XH / 2, 0, 360, 40)]
    if ch == 'N':
        return [[(0, 0), (0, CAP), (21, 0), (21, CAP)]], [], 21
    if ch == 'o':
        return [bowl], [], 2 * r
    if ch == 'd':
        return [bowl, [(2 * r, ASC), (2 * r, 0)]], [], 2 * r
    if ch == 'a':
        return [bowl, [(2 * r, XH), (2 * r, 0)]], [], 2 * r
    if ch == 'l':
        return [[(0, ASC), (0, 0)]], [], 0
    if ch == 'i':
        return [[(0, XH), (0, 0)]], [(0, XH + 8.5)], 0
    raise KeyError(ch)


def wordmark_shape(text, x0, baseline, pen, gap):
    """A Union of capsules and dots spelling text; returns (shape, right edge)."""
    parts = []
    x = x0
    for i, ch in enumerate(text):
        strokes, dots, adv = glyph_strokes(ch)
        for s in strokes:
            # The letters flip y here: the glyph tables count up from the baseline.
            parts.append(polyline([(x + px, baseline - py) for px, py in s], pen))
        for px, py in dots:
            parts.append(Circle(x + px, baseline - py, pen * 1.25))
        x += adv + (gap[i] if isinstance(gap, (list, tuple)) else gap)
    return Union(parts), x


# The graph motif shared by the logo and the icon: nodes, links and the route.
MOTIF_NODES = {'a': (0.16, 0.70), 'b': (0.38, 0.22), 'c': (0.84, 0.30), 'd': (0.62, 0.78)}
MOTIF_LINKS = [('a', 'b'), ('b', 'c'), ('b', 'd'), ('a', 'd'), ('d', 'c')]
MOTIF_ROUTE = [('a', 'd'), ('d', 'c')]


def make_bmplogo():
    w, h = 237, 70
    white = (255, 255, 255)
    text_ink = (232, 235, 243)
    route_ink = (231, 237, 252)
    node_ink = (237, 239, 244)
    c = Canvas(w, h, white + (255,))

    # The name first, to learn its width; the motif goes to its left and the
    # pair is centred on the bitmap.
    pen, motif, space = 2.6, 52.0, 12.0
    gaps = [9, 8, 8, 9, 9, 9, 0]
    probe, _ = wordmark_shape('Nodalia', 0.0, 0.0, pen, gaps)
    text_w = probe.bbox[2] - probe.bbox[0]
    node_r = 6.6
    xs = [x for x, _ in MOTIF_NODES.values()]
    ink_l, ink_r = motif * min(xs) - node_r, motif * max(xs) + node_r
    left = (w - (ink_r - ink_l + space + text_w)) / 2 - ink_l

    ox, oy = left, (h - motif) / 2
    nodes = {k: (ox + motif * x, oy + motif * y) for k, (x, y) in MOTIF_NODES.items()}
    for a, b in MOTIF_LINKS:
        if (a, b) not in MOTIF_ROUTE:
            c.fill(Capsule(*nodes[a], *nodes[b], 1.3), node_ink)
    for a, b in MOTIF_ROUTE:
        c.fill(Capsule(*nodes[a], *nodes[b], 2.4), route_ink)
    for k, (x, y) in nodes.items():
        on_route = any(k in link for link in MOTIF_ROUTE)
        c.fill(Circle(x, y, node_r), route_ink if on_route else text_ink)
        c.fill(Circle(x - 1.4, y - 1.6, 2.6), white, alpha=0.55)

    baseline = h / 2 + ASC / 2
    shape, _ = wordmark_shape('Nodalia', left + ink_r + space - probe.bbox[0], baseline, pen, gaps)
    c.fill(shape, text_ink)

    palette = ([white] +
               [tuple(int(round(v)) for v in mix(white, text_ink, i / 6)) for i in range(1, 7)] +
               [tuple(int(round(v)) for v in mix(white, route_ink, i / 5)) for i in range(1, 6)] +
               [tuple(int(round(v)) for v in mix(white, node_ink, i / 4)) for i in range(1, 5)])
    rows = quantize(c.rgba(), palette)
    write_bmp(os.path.join(RES, 'BMPLOGO.bmp'), w, h, 4, rows, palette)


# ---------------------------------------------------------------------------
# Cursors: black strokes with a white halo on a transparent background

def cursor_png(name, black):
    """black: 32x32 boolean mask of the strokes; the halo is added here."""
    halo = grow(black)
    rows = [[(0, 0, 0, 255) if black[y][x] else (255, 255, 255, 255) if halo[y][x] else (0, 0, 0, 0)
             for x in range(32)] for y in range(32)]
    write_png(os.path.join(RES, name), rows)


def ring(cx, cy, r, w=32, h=32):
    """A 1-px, 8-connected circle: the rim of a pixel disc."""
    disc = [[math.hypot(x - cx, y - cy) <= r for x in range(w)] for y in range(h)]
    return edge_of(disc)


def make_curpre():
    cx = cy = 15
    m = ring(cx, cy, 3.5)
    for i in range(2, 29):
        if abs(i - 15) >= 6:          # leave the middle open for the ring
            m[cy][i] = m[i][cx] = True
    m[cy][cx] = True
    cursor_png('CURPRE.png', m)


def make_curcir():
    cx, cy = 15, 16
    m = ring(cx, cy, 10.4)
    m[cy][cx] = True
    cursor_png('CURCIR.png', m)


def pencil_rows():
    """The pencil as pixel art: K black, W white, on a 45-degree axis.

    Pixels are addressed by (u, v): u = steps along the pencil from the tip,
    v = steps across it. At 45 degrees both are whole numbers, so the long
    edges are clean staircases and the sharpened end comes out as a square
    corner (one vertical and one horizontal edge), as pixel pencils usually are."""
    tx, ty = 10, 23
    half = 4                    # body half-width, in diagonal steps
    lead = 2                    # the graphite point
    # Lines across the pencil: a pair of neighbouring u values makes a
    # solid staircase, a single u only a dotted one.
    across = {7, 8, 24, 25, 28, 29, 33, 34}
    end = 34
    rows = [[None] * 32 for _ in range(32)]
    for y in range(32):
        for x in range(32):
            a, b = x - tx, ty - y
            u, v = a + b, a - b
            lim = min(u, half)
            if u < 0 or u > end or abs(v) > lim:
                continue
            if u >= end - 1 and abs(v) == half:
                continue                                   # round the eraser's corners
            if u <= lead or abs(v) == lim or u in across:
                ink = True
            elif 8 < u < 24 and v == 0:
                ink = True                                 # a facet line along the body
            else:
                ink = False
            rows[y][x] = 'K' if ink else 'W'
    return rows


def make_curpen():
    art = pencil_rows()
    black = [[art[y][x] == 'K' for x in range(32)] for y in range(32)]
    shape = [[art[y][x] is not None for x in range(32)] for y in range(32)]
    halo = grow(shape)
    rows = []
    for y in range(32):
        row = []
        for x in range(32):
            if black[y][x]:
                row.append((0, 0, 0, 255))
            elif shape[y][x] or halo[y][x]:
                row.append((255, 255, 255, 255))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    write_png(os.path.join(RES, 'CURPEN.png'), rows)


# ---------------------------------------------------------------------------
# Toolbar glyphs (crisp pixel art)

K = (0, 0, 0, 255)
W = (255, 255, 255, 255)


def glyph_path(name):
    return os.path.join(RES, 'glyphs', name)


def write_glyph(name, rows):
    """The glyph, and beside it its pixels doubled for screens of device pixel
    ratio 2, where Qt would otherwise blur the pixel art by scaling it."""
    write_png(glyph_path(name + '.png'), rows)
    doubled = [[p for p in row for _ in range(2)] for row in rows for _ in range(2)]
    write_png(glyph_path(name + '@2x.png'), doubled)


def make_arrow():
    art = ['...X............',
           '...XX...........',
           '...XoX..........',
           '...XooX.........',
           '...XoooX........',
           '...XooooX.......',
           '...XoooooX......',
           '...XooooooX.....',
           '...XoooooooX....',
           '...XooooXXXXX...',
           '...XooXooX......',
           '...XoX.XooX.....',
           '...XX..XooX.....',
           '...X....XooX....',
           '.........XX.....']
    write_glyph('arrow', from_art(art, {'X': K, 'o': W}).rgba())


def make_ball_glyph():
    rows, pal = grey_ball()
    out = [[(0, 0, 0, 0) if i == 0 else pal[i] + (255,) for i in row] for row in rows]
    write_glyph('ball', out)


def line_pixels(x0, y0, x1, y1):
    """Bresenham: the pixels of a 1-px line, ends included."""
    pts = []
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    while True:
        pts.append((x0, y0))
        if (x0, y0) == (x1, y1):
            return pts
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


def make_zigzag():
    ink = (40, 44, 56, 255)
    c = Canvas(20, 20)
    pts = [(4, 15), (7, 5), (11, 14), (14, 4)]
    for p, q in zip(pts, pts[1:]):
        for x, y in line_pixels(*p, *q):
            c.put(x, y, ink)
            c.put(x + 1, y, ink)        # two pixels wide: steep lines look thin otherwise
    dots = mask_of(Union([Circle(3.5, 16.5, 2.6), Circle(16.5, 3.5, 2.6)]), 20, 20)
    for y in range(20):
        for x in range(20):
            if dots[y][x]:
                c.put(x, y, ink)
    write_glyph('zigzag', c.rgba())


def make_emblem():
    stops = [(0.0, (20, 60, 150)), (0.5, (40, 104, 206)), (1.0, (110, 166, 240))]
    circle = Circle(8.0, 8.0, 7.8)
    mask = mask_of(circle, 16, 16)
    edge = edge_of(mask)
    c = Canvas(16, 16)
    for y in range(16):
        for x in range(16):
            if edge[y][x]:
                c.put(x, y, (18, 48, 122, 255))
            elif mask[y][x]:
                t = 0.5 - ((x + 0.5 - 8) + (y + 0.5 - 8)) / 16.0
                c.put(x, y, tuple(int(round(v)) for v in ramp(stops, t)) + (255,))
    letter = ['................',
              '................',
              '................',
              '.......##.......',
              '.......##.......',
              '................',
              '......###.......',
              '.......##.......',
              '.......##.......',
              '.......##.......',
              '.......##.......',
              '......####......',
              '................']
    for y, line in enumerate(letter):
        for x, ch in enumerate(line):
            if ch == '#':
                c.put(x, y, W)
    write_glyph('emblem', c.rgba())


def make_check():
    shape = polyline([(2.2, 6.4), (5.2, 9.4), (11.6, 2.6)], 1.75)
    mask = mask_of(shape, 14, 12)
    edge = edge_of(mask)
    c = Canvas(14, 12)
    for y in range(12):
        for x in range(14):
            if edge[y][x]:
                c.put(x, y, (22, 100, 30, 255))
            elif mask[y][x]:
                c.put(x, y, (72, 190, 72, 255))
    write_glyph('check', c.rgba())


def make_page():
    art = ['KKKKKKKKK.....',
           'KWWWWWWWKK....',
           'KWWWWWWWKFK...',
           'KWWWWWWWKFFK..',
           'KWWWWWWWKFFFK.',
           'KWWWWWWWKKKKKK',
           'KWWWWWWWWWWWSK',
           'KWWWWWWWWWWWSK',
           'KWWWWWWWWWWWSK',
           'KWWWWWWWWWWWSK',
           'KWWWWWWWWWWWSK',
           'KWWWWWWWWWWWSK',
           'KWWWWWWWWWWWSK',
           'KWWWWWWWWWWWSK',
           'KWWWWWWWWWWWSK',
           'KSSSSSSSSSSSSK',
           'KKKKKKKKKKKKKK']
    legend = {'K': (70, 74, 84, 255), 'W': W, 'F': (214, 218, 226, 255), 'S': (236, 238, 242, 255)}
    write_glyph('page', from_art(art, legend).rgba())


def make_floppy():
    art = ['KKKKKKKKKKKKKK.',
           'KLLSSSSSSSSBBBK',
           'KLBSSSSSDDSBBBK',
           'KLBSSSSSDDSBBBK',
           'KLBSSSSSDDSBBBK',
           'KLBSSSSSSSSBBBK',
           'KLBBBBBBBBBBBBK',
           'KLBBBBBBBBBBBBK',
           'KBWWWWWWWWWWWBK',
           'KBWWWWWWWWWWWBK',
           'KBWGGGGGGGGGWBK',
           'KBWWWWWWWWWWWBK',
           'KBWGGGGGGGGGWBK',
           'KBWWWWWWWWWWWBK',
           'KKKKKKKKKKKKKKK']
    legend = {'K': (16, 30, 72, 255), 'B': (44, 84, 170, 255), 'L': (92, 136, 214, 255),
              'S': (196, 202, 212, 255), 'D': (60, 66, 80, 255), 'W': W,
              'G': (150, 160, 180, 255)}
    write_glyph('floppy', from_art(art, legend).rgba())


# ---------------------------------------------------------------------------
# The application icon

ICON_BG_TOP = (250, 252, 255)
ICON_BG_BOTTOM = (214, 226, 242)
ICON_BORDER = (120, 138, 166)
ICON_LINK = (126, 134, 148)
ICON_ROUTE = (36, 104, 220)
ICON_ROUTE_EDGE = (20, 64, 150)
ICON_RIM_GREY = (84, 88, 100)
ICON_RIM_BLUE = (16, 40, 110)

# A reduced graph for the smallest sizes: three nodes, two-link route.
SMALL_NODES = {'a': (0.24, 0.74), 'b': (0.74, 0.72), 'c': (0.66, 0.26)}
SMALL_LINKS = [('a', 'c'), ('a', 'b'), ('b', 'c')]
SMALL_ROUTE = [('a', 'b'), ('b', 'c')]


def icon_layout(n):
    """Node positions, links, route and sizes for an n-px icon (unit coords)."""
    if n <= 24:
        return dict(nodes=SMALL_NODES, links=SMALL_LINKS, route=SMALL_ROUTE,
                    node_r=0.16, link_w=0.035, route_w=0.075, margin=0.0, radius=0.18)
    # Pull the motif in from the edges of the rounded square.
    nodes = {k: (0.5 + (x - 0.5) * 0.86, 0.5 + (y - 0.5) * 0.86) for k, (x, y) in MOTIF_NODES.items()}
    return dict(nodes=nodes, links=MOTIF_LINKS, route=MOTIF_ROUTE,
                node_r=0.115, link_w=0.022, route_w=0.045, margin=0.03, radius=0.2)


def route_nodes(route):
    seen = []
    for a, b in route:
        for k in (a, b):
            if k not in seen:
                seen.append(k)
    return seen


def draw_icon(n):
    L = icon_layout(n)
    c = Canvas(n, n)
    m = L['margin'] * n
    bw = max(1.0, n / 64.0)                     # border width
    bg = RoundRect(m, m, n - m, n - m, L['radius'] * n)
    c.fill(bg, ICON_BORDER)
    inner = RoundRect(m + bw, m + bw, n - m - bw, n - m - bw, L['radius'] * n - bw)
    c.fill(inner, lambda x, y: mix(ICON_BG_TOP, ICON_BG_BOTTOM, y / n))

    pos = {k: (x * n, y * n) for k, (x, y) in L['nodes'].items()}
    on_route = route_nodes(L['route'])
    r = L['node_r'] * n
    lw = max(0.6, L['link_w'] * n)
    rw = max(1.0, L['route_w'] * n)

    if n >= 48:                                   # soft shadows under links and balls
        sh = n * 0.012
        for a, b in L['links']:
            c.soft(Capsule(pos[a][0] + sh, pos[a][1] + sh * 1.5, pos[b][0] + sh, pos[b][1] + sh * 1.5, lw),
                   (40, 60, 90), 0.18, n * 0.01)
        for k, (x, y) in pos.items():
            c.soft(Circle(x + sh * 1.5, y + sh * 2.5, r * 0.95), (40, 60, 90), 0.30, n * 0.025)

    for a, b in L['links']:
        if (a, b) not in L['route']:
            c.fill(Capsule(*pos[a], *pos[b], lw), ICON_LINK)
    for a, b in L['route']:
        edge = max(0.5, rw * 0.22) if n >= 32 else 0.0
        if edge:
            c.fill(Capsule(*pos[a], *pos[b], rw), ICON_ROUTE_EDGE)
        c.fill(Capsule(*pos[a], *pos[b], rw - edge), ICON_ROUTE)

    rim = max(0.7, r * 0.09)
    for k, (x, y) in pos.items():
        blue = k in on_route
        stops = BLUE_BALL if blue else GREY_BALL
        c.fill(Circle(x, y, r), ICON_RIM_BLUE if blue else ICON_RIM_GREY)
        c.fill(Circle(x, y, r - rim),
               lambda px, py, x=x, y=y, s=stops: ramp(s, sphere_shade((px - x) / r, (py - y) / r)))
    return c


def icon_svg():
    """The icon as SVG, drawn on a 256 grid with the same geometry as the PNGs."""
    n = 256
    L = icon_layout(n)
    pos = {k: (x * n, y * n) for k, (x, y) in L['nodes'].items()}
    on_route = route_nodes(L['route'])
    r = L['node_r'] * n
    m = L['margin'] * n
    lw = L['link_w'] * n
    rw = L['route_w'] * n

    def hexc(rgb):
        return '#%02x%02x%02x' % tuple(int(round(v)) for v in rgb)

    def ball_grad(name, stops):
        hl = ramp(stops, 1.0)
        return ('    <radialGradient id="%s" cx="0.5" cy="0.5" r="0.5" fx="0.3" fy="0.26">\n'
                '      <stop offset="0" stop-color="%s"/>\n'
                '      <stop offset="0.25" stop-color="%s"/>\n'
                '      <stop offset="0.65" stop-color="%s"/>\n'
                '      <stop offset="1" stop-color="%s"/>\n'
                '    </radialGradient>\n' % (name, hexc(hl), hexc(ramp(stops, 0.8)),
                                             hexc(ramp(stops, 0.45)), hexc(ramp(stops, 0.08))))

    out = ['<?xml version="1.0" encoding="UTF-8"?>\n',
           '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">\n',
           '  <title>Nodalia</title>\n',
           '  <defs>\n',
           '    <linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">\n',
           '      <stop offset="0" stop-color="%s"/>\n' % hexc(ICON_BG_TOP),
           '      <stop offset="1" stop-color="%s"/>\n' % hexc(ICON_BG_BOTTOM),
           '    </linearGradient>\n',
           ball_grad('grey', GREY_BALL),
           ball_grad('blue', BLUE_BALL),
           # No filters: a soft shadow as a fading gradient works in SVG Tiny too.
           '    <radialGradient id="shadow">\n',
           '      <stop offset="0.6" stop-color="#283c5a" stop-opacity="0.3"/>\n',
           '      <stop offset="1" stop-color="#283c5a" stop-opacity="0"/>\n',
           '    </radialGradient>\n',
           '  </defs>\n',
           '  <rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="url(#bg)" '
           'stroke="%s" stroke-width="4"/>\n' % (m + 2, m + 2, n - 2 * m - 4, n - 2 * m - 4,
                                                L['radius'] * n - 2, hexc(ICON_BORDER)),
           '  <g stroke-linecap="round">\n']
    sh = n * 0.012
    for a, b in L['links']:
        out.append('    <line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="#283c5a" '
                   'stroke-opacity="0.12" stroke-width="%.1f"/>\n'
                   % (pos[a][0] + sh, pos[a][1] + sh * 1.5, pos[b][0] + sh, pos[b][1] + sh * 1.5, 2 * lw + 3))
    for a, b in L['links']:
        if (a, b) not in L['route']:
            out.append('    <line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="%.1f"/>\n'
                       % (*pos[a], *pos[b], hexc(ICON_LINK), 2 * lw))
    for a, b in L['route']:
        out.append('    <line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="%.1f"/>\n'
                   % (*pos[a], *pos[b], hexc(ICON_ROUTE_EDGE), 2 * rw))
        out.append('    <line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="%.1f"/>\n'
                   % (*pos[a], *pos[b], hexc(ICON_ROUTE), 2 * rw - 4.5))
    out.append('  </g>\n')
    for x, y in pos.values():
        out.append('  <circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#shadow)"/>\n'
                   % (x + sh * 1.5, y + sh * 2.5, r * 0.95 + n * 0.025))
    rim = r * 0.09
    for k, (x, y) in pos.items():
        blue = k in on_route
        out.append('  <circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#%s)" stroke="%s" stroke-width="%.1f"/>\n'
                   % (x, y, r - rim / 2, 'blue' if blue else 'grey',
                      hexc(ICON_RIM_BLUE if blue else ICON_RIM_GREY), rim))
    out.append('</svg>\n')
    return ''.join(out)


# Named by the application id, which the desktop entry and metainfo use too.
ICON_NAME = 'io.github.nodalia.Nodalia'


def make_icons():
    for n in (16, 24, 32, 48, 64, 128, 256):
        write_png(os.path.join(RES, 'icons', 'hicolor', '%dx%d' % (n, n), 'apps', ICON_NAME + '.png'),
                  draw_icon(n).rgba())
    path = os.path.join(RES, 'icons', 'hicolor', 'scalable', 'apps', ICON_NAME + '.svg')
    ensure_dir(path)
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write(icon_svg())


# ---------------------------------------------------------------------------

def main():
    make_bmpbola()
    make_bmpbola2()
    make_bmpnum()
    make_bmppal()
    make_bmplogo()
    make_curpre()
    make_curcir()
    make_curpen()
    make_arrow()
    make_ball_glyph()
    make_zigzag()
    make_emblem()
    make_check()
    make_page()
    make_floppy()
    make_icons()


if __name__ == '__main__':
    main()
