"""A small RGBA canvas with pixel-art drawing operations.

Shapes take float coordinates and fill the pixels whose centres fall inside,
so the same recipe drawn at another scale (portraits) keeps its proportions.
"""
import math

from . import colour
from .png import encode

CLEAR = (0, 0, 0, 0)


class Canvas:
    def __init__(self, width, height, fill=CLEAR):
        self.w = width
        self.h = height
        self.px = [fill] * (width * height)
        self.dirty = None  # bounding box of what was drawn: (x0, y0, x1, y1)

    # ---- pixels ----
    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y * self.w + x]
        return CLEAR

    def set(self, x, y, c):
        x, y = int(x), int(y)
        if 0 <= x < self.w and 0 <= y < self.h and c is not None:
            d = self.dirty
            if d is None:
                self.dirty = (x, y, x + 1, y + 1)
            elif not (d[0] <= x < d[2] and d[1] <= y < d[3]):
                self.dirty = (min(d[0], x), min(d[1], y), max(d[2], x + 1), max(d[3], y + 1))
            if len(c) == 3:
                c = c + (255,)
            if c[3] == 255:
                self.px[y * self.w + x] = c
            elif c[3] > 0:
                self.px[y * self.w + x] = _over(self.px[y * self.w + x], c)

    def opaque(self, x, y):
        return self.get(x, y)[3] > 0

    # ---- shapes ----
    def rect(self, x0, y0, x1, y1, c):
        """Fills [x0, x1) x [y0, y1) in whole pixels."""
        for y in range(int(y0), int(y1)):
            for x in range(int(x0), int(x1)):
                self.set(x, y, c)

    def ellipse(self, cx, cy, rx, ry, c, shade_ramp=None, light=(-0.6, -0.8)):
        """A filled ellipse; with a ramp it is shaded by a light from the top left."""
        for y in range(int(math.floor(cy - ry)), int(math.ceil(cy + ry)) + 1):
            for x in range(int(math.floor(cx - rx)), int(math.ceil(cx + rx)) + 1):
                dx = (x + 0.5 - cx) / max(rx, 0.01)
                dy = (y + 0.5 - cy) / max(ry, 0.01)
                d = dx * dx + dy * dy
                if d <= 1.0:
                    if shade_ramp:
                        self.set(x, y, _ramp_pick(shade_ramp, dx, dy, d, light))
                    else:
                        self.set(x, y, c)

    def poly(self, pts, c):
        """Even-odd scanline fill of a polygon."""
        if len(pts) < 3:
            return
        ys = [p[1] for p in pts]
        for y in range(int(math.floor(min(ys))), int(math.ceil(max(ys))) + 1):
            yc = y + 0.5
            xs = []
            for i in range(len(pts)):
                (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % len(pts)]
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                for x in range(int(math.ceil(xs[i] - 0.5)), int(math.floor(xs[i + 1] - 0.5)) + 1):
                    self.set(x, y, c)

    def line(self, x0, y0, x1, y1, c):
        x0, y0, x1, y1 = int(round(x0)), int(round(y0)), int(round(x1)), int(round(y1))
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.set(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def dither(self, x0, y0, x1, y1, c, phase=0, only_on=None):
        """A 50 % checker of c over the rectangle (optionally only over opaque pixels)."""
        for y in range(int(y0), int(y1)):
            for x in range(int(x0), int(x1)):
                if (x + y + phase) % 2 == 0 and (only_on is None or self.opaque(x, y)):
                    self.set(x, y, c)

    # ---- isometric space ----
    @staticmethod
    def iso(ox, oy, u, v, z=0.0):
        """Floor axes (2, 1) and (-2, 1): u and v in floor half-pixels, z straight up."""
        return (ox + (u - v), oy + (u + v) / 2.0 - z)

    def iso_box(self, ox, oy, a, b, h, ramp_top, ramp_left=None, ramp_right=None, z=0.0):
        """A box standing on the floor, its front-bottom corner at (ox, oy).

        a runs along the right-going axis, b along the left-going one; the box's
        near corner is the origin, so its base centre lies (a - b, -(a + b) / 2)
        /2 away. Light comes from the top left: the left face is lit, the right in shade.
        """
        iso = self.iso
        p = lambda u, v, zz: iso(ox, oy, -u, -v, zz)
        left = [p(0, 0, z), p(0, b, z), p(0, b, z + h), p(0, 0, z + h)]
        right = [p(0, 0, z), p(a, 0, z), p(a, 0, z + h), p(0, 0, z + h)]
        top = [p(0, 0, z + h), p(a, 0, z + h), p(a, b, z + h), p(0, b, z + h)]
        self.poly(left, (ramp_left or ramp_top)[2] if ramp_left is None else ramp_left[1])
        self.poly(right, (ramp_right or ramp_top)[0] if ramp_right is None else ramp_right[0])
        self.poly(top, ramp_top[2])

    def iso_slab(self, cx, cy, hw, hh, thick, ramp):
        """A diamond slab centred at (cx, cy) on top: half width hw, half height hh."""
        top = [(cx, cy - hh), (cx + hw, cy), (cx, cy + hh), (cx - hw, cy)]
        self.poly([(cx - hw, cy), (cx, cy + hh), (cx, cy + hh + thick), (cx - hw, cy + thick)], ramp[1])
        self.poly([(cx + hw, cy), (cx, cy + hh), (cx, cy + hh + thick), (cx + hw, cy + thick)], ramp[0])
        self.poly(top, ramp[2])

    # ---- whole-picture operations ----
    def outline(self, colour_of=colour.outline_of, diagonal=False):
        """Draws a one-pixel outline around the opaque shape, tinted by the colour inside."""
        marks = []
        if self.dirty is None:
            return self
        x0, y0, x1, y1 = self.dirty
        for y in range(max(0, y0 - 1), min(self.h, y1 + 1)):
            for x in range(max(0, x0 - 1), min(self.w, x1 + 1)):
                if self.opaque(x, y):
                    continue
                near = [(x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)]
                if diagonal:
                    near += [(x - 1, y - 1), (x + 1, y - 1), (x - 1, y + 1), (x + 1, y + 1)]
                inside = [self.get(nx, ny) for nx, ny in near if self.get(nx, ny)[3] >= 128]
                if inside:
                    marks.append((x, y, colour_of(inside[0])))
        for x, y, c in marks:
            self.set(x, y, c)
        return self

    def inner_line(self, mask_colour_pred, c):
        """Recolours pixels of a region that touch pixels outside it (a drawn seam)."""
        marks = []
        for y in range(self.h):
            for x in range(self.w):
                if not mask_colour_pred(self.get(x, y)):
                    continue
                for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                    q = self.get(nx, ny)
                    if q[3] and not mask_colour_pred(q):
                        marks.append((x, y))
                        break
        for x, y in marks:
            self.set(x, y, c)

    def mirrored(self):
        out = Canvas(self.w, self.h)
        for y in range(self.h):
            row = self.px[y * self.w:(y + 1) * self.w]
            out.px[y * self.w:(y + 1) * self.w] = row[::-1]
        out.dirty = (0, 0, self.w, self.h)
        return out

    def blit(self, src, x, y):
        if src.dirty is None:
            return
        sx0, sy0, sx1, sy1 = src.dirty
        sx0, sy0 = max(0, sx0 - 1), max(0, sy0 - 1)
        sx1, sy1 = min(src.w, sx1 + 1), min(src.h, sy1 + 1)
        for sy in range(sy0, sy1):
            for sx in range(sx0, sx1):
                c = src.px[sy * src.w + sx]
                if c[3]:
                    self.set(x + sx, y + sy, c)

    def scaled(self, k):
        out = Canvas(self.w * k, self.h * k)
        for y in range(out.h):
            for x in range(out.w):
                out.px[y * out.w + x] = self.px[(y // k) * self.w + x // k]
        out.dirty = (0, 0, out.w, out.h)
        return out

    def bounds(self):
        xs = [i % self.w for i, c in enumerate(self.px) if c[3]]
        ys = [i // self.w for i, c in enumerate(self.px) if c[3]]
        if not xs:
            return None
        return min(xs), min(ys), max(xs) + 1, max(ys) + 1

    def recolour(self, mapping):
        self.px = [mapping.get(c, c) for c in self.px]
        return self

    def png(self):
        return encode(self.w, self.h, self.px)


def _over(dst, src):
    a = src[3] / 255.0
    b = dst[3] / 255.0
    out_a = a + b * (1 - a)
    if out_a <= 0:
        return CLEAR
    return tuple(int(round((src[i] * a + dst[i] * b * (1 - a)) / out_a)) for i in range(3)) + (
        int(round(out_a * 255)),)


def _ramp_pick(r, dx, dy, d, light):
    # Lambert on a sphere; a sharp, banded ramp rather than a smooth gradient.
    nz = math.sqrt(max(0.0, 1.0 - d))
    lx, ly = light
    lz = 0.55
    n = math.sqrt(lx * lx + ly * ly + lz * lz)
    v = (dx * lx + dy * ly + nz * lz) / n
    if v > 0.78 and len(r) > 3:
        return r[3]
    if v > 0.42:
        return r[2]
    if v > -0.05:
        return r[1]
    return r[0]
