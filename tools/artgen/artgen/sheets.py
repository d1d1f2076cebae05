"""Contact sheets: every picture of a group on one PNG, for review."""
import os

from .canvas import Canvas
from . import colour as C

BG = C.hexc("efe4d2")
CELL_PAD = 4


def layout(items, max_w=1024, scale=1):
    cells = [(label, cv.scaled(scale) if scale > 1 else cv) for label, cv in items]
    max_w = max([max_w] + [cv.w + 2 * CELL_PAD for _, cv in cells])
    x = y = CELL_PAD
    row_h = 0
    places = []
    for label, cv in cells:
        if x + cv.w + CELL_PAD > max_w and x > CELL_PAD:
            x = CELL_PAD
            y += row_h + CELL_PAD
            row_h = 0
        places.append((x, y, cv))
        x += cv.w + CELL_PAD
        row_h = max(row_h, cv.h)
    sheet = Canvas(max_w, y + row_h + CELL_PAD, BG)
    for x, y, cv in places:
        # A lighter backing shows each picture's frame.
        sheet.rect(x, y, x + cv.w, y + cv.h, C.hexc("f8f0e4"))
        sheet.blit(cv, x, y)
    return sheet


def write(groups, out_dir, scales=(1, 2)):
    os.makedirs(out_dir, exist_ok=True)
    written = []
    for group, items in sorted(groups.items()):
        for k in scales:
            sheet = layout(items, max_w=1024 if k == 1 else 1600, scale=k)
            path = os.path.join(out_dir, "%s@%dx.png" % (group, k))
            with open(path, "wb") as f:
                f.write(sheet.png())
            written.append(path)
    return written
