"""PNG writing and reading with the standard library only.

Pictures with at most 256 colours are written as palette PNGs (with a tRNS
chunk for alpha): the art uses few colours, and that keeps files small.
Output depends only on the pixels, so regenerating is byte-identical.
"""
import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode(width, height, pixels):
    """pixels: flat list of (r, g, b, a) tuples, row by row."""
    fully_clear = (0, 0, 0, 0)
    norm = [p if p[3] else fully_clear for p in pixels]
    colours = sorted(set(norm), key=lambda c: (c[3] != 0, c))  # transparent first
    header = b"\x89PNG\r\n\x1a\n"
    if len(colours) <= 256:
        index = {c: i for i, c in enumerate(colours)}
        depth = 8
        if len(colours) <= 2:
            depth = 1
        elif len(colours) <= 4:
            depth = 2
        elif len(colours) <= 16:
            depth = 4
        per_byte = 8 // depth
        rows = bytearray()
        for y in range(height):
            rows.append(0)
            row = norm[y * width:(y + 1) * width]
            if depth == 8:
                rows.extend(index[c] for c in row)
            else:
                for x in range(0, width, per_byte):
                    b = 0
                    for k in range(per_byte):
                        v = index[row[x + k]] if x + k < width else 0
                        b |= v << (8 - depth * (k + 1))
                    rows.append(b)
        ihdr = struct.pack(">IIBBBBB", width, height, depth, 3, 0, 0, 0)
        plte = b"".join(bytes(c[:3]) for c in colours)
        alphas = bytes(c[3] for c in colours)
        trns = alphas.rstrip(b"\xff")
        out = header + _chunk(b"IHDR", ihdr) + _chunk(b"PLTE", plte)
        if trns:
            out += _chunk(b"tRNS", trns)
        return out + _chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + _chunk(b"IEND", b"")
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for c in norm[y * width:(y + 1) * width]:
            rows.extend(c)
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (header + _chunk(b"IHDR", ihdr) + _chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
            _chunk(b"IEND", b""))


def decode(data):
    """Reads the PNGs this module writes (palette or RGBA, 8-bit or packed)."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos = 8
    idat = b""
    plte, trns = b"", b""
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, ctype = struct.unpack(">IIBB", body[:10])
        elif kind == b"PLTE":
            plte = body
        elif kind == b"tRNS":
            trns = body
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    channels = {3: 1, 6: 4, 2: 3, 0: 1, 4: 2}[ctype]
    stride = (width * channels * depth + 7) // 8
    bpp = max(1, channels * depth // 8)
    pixels = []
    prev = bytearray(stride)
    p = 0
    for _ in range(height):
        f = raw[p]
        line = bytearray(raw[p + 1:p + 1 + stride])
        p += 1 + stride
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                pr = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pr) & 255
        prev = line
        if ctype == 3:
            per = 8 // depth
            for x in range(width):
                byte = line[x // per]
                shift = 8 - depth * (x % per + 1)
                v = (byte >> shift) & ((1 << depth) - 1)
                a = trns[v] if v < len(trns) else 255
                pixels.append((plte[3 * v], plte[3 * v + 1], plte[3 * v + 2], a))
        elif ctype == 6:
            for x in range(width):
                pixels.append(tuple(line[4 * x:4 * x + 4]))
        else:
            raise ValueError("unsupported PNG colour type %d" % ctype)
    return width, height, pixels
