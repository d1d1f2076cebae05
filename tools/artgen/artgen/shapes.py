"""Filled shapes given as a bounding box and a test of pixel centres, so one fill can shade
by position (a front lit from the left, a part lit from the top left) and any shape can
be erased or outlined alike."""
import math


def fill(t, box, inside, colour):
    """Fills the pixels of a box whose centres are inside; colour may depend on the point."""
    x0, y0, x1, y1 = box
    for y in range(int(math.floor(y0)), int(math.ceil(y1))):
        for x in range(int(math.floor(x0)), int(math.ceil(x1))):
            cx, cy = x + 0.5, y + 0.5
            if inside(cx, cy):
                t.set(x, y, colour(cx, cy) if callable(colour) else colour)


def rounded(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        dx = max(x0 + r - x, 0, x - (x1 - r))
        dy = max(y0 + r - y, 0, y - (y1 - r))
        return dx * dx + dy * dy <= r * r
    return (x0, y0, x1, y1), inside


def oval(cx, cy, rx, ry):
    return (cx - rx, cy - ry, cx + rx, cy + ry), lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def polygon(pts):
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]

    def inside(x, y):
        hit = False
        for i in range(len(pts)):
            (ax, ay), (bx, by) = pts[i], pts[i - 1]
            if (ay <= y < by or by <= y < ay) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit
    return (min(xs), min(ys), max(xs), max(ys)), inside


def erase(cv, box, inside):
    """Clears the pixels inside (a hole through what is drawn)."""
    x0, y0, x1, y1 = box
    for y in range(max(0, int(y0)), min(cv.h, int(math.ceil(y1)))):
        for x in range(max(0, int(x0)), min(cv.w, int(math.ceil(x1)))):
            if inside(x + 0.5, y + 0.5):
                cv.px[y * cv.w + x] = (0, 0, 0, 0)
