"""Chibi animal figures, drawn from a species recipe and a guest's own look.

A figure is built from parts (body, head, ears, tail, feet, arms, extras);
each part is drawn on its own layer, outlined, and stacked by how far it
faces the viewer, so turning the figure (theta, degrees: 0 faces the viewer,
90 faces screen right, 180 faces away) moves eyes, ears and tail around it.
Coordinates are floats scaled by s, relative to the feet point (fx, fy).
"""
import math

from . import colour as C
from .canvas import Canvas

INK = C.hexc("2e1c26")
EYE_SHINE = C.hexc("fff6e8")
BLUSH = C.hexc("f29a9a", 150)
NOSE = C.hexc("3a2228")
PINK = C.hexc("f0a8b0")
WHITE_FUR = C.hexc("f8f2e8")
ORANGE_BEAK = C.hexc("f0a040")


def _spc(r, g, b):
    return C.from_unit(r, g, b)


# Species recipes. Colours follow the placeholder colours of the guest body
# where the species has one, so placeholder and art agree.
SPECIES = {
    "Squirrel": dict(fur=_spc(0.7, 0.45, 0.25), belly=C.hexc("f3d9b0"), ears="tuft", tail="bushy",
                     muzzle="short", size=0.92),
    "Grey Rabbit": dict(fur=_spc(0.7, 0.7, 0.72), belly=C.hexc("f4f0ec"), ears="long", tail="puff",
                        muzzle="short", size=0.95),
    "Tortoise": dict(fur=C.hexc("8fae6a"), belly=C.hexc("d8d49a"), ears="none", tail="stub",
                     muzzle="none", extra="shell", shell=C.hexc("8a6a3e"), size=0.95, head_h=0.9),
    "Hedgehog": dict(fur=C.hexc("e6c49a"), belly=C.hexc("f4e2c8"), ears="tiny", tail="none",
                     muzzle="snout_small", extra="spines", spines=_spc(0.42, 0.32, 0.24), size=0.88),
    "Sparrow": dict(fur=_spc(0.65, 0.55, 0.4), belly=C.hexc("efe2c8"), ears="none", tail="feather",
                    muzzle="beak", bird=True, cap=C.hexc("7a5236"), size=0.8),
    "Bear": dict(fur=_spc(0.55, 0.4, 0.3), belly=C.hexc("d8b08a"), ears="round", tail="stub",
                 muzzle="bear", size=1.12),
    "Red Fox": dict(fur=_spc(0.85, 0.45, 0.25), belly=WHITE_FUR, ears="point_dark", tail="fox",
                    muzzle="fox", legs=C.hexc("4a2c26"), size=1.0),
    "Dormouse": dict(fur=C.hexc("d49a58"), belly=C.hexc("f6e6c6"), ears="big_round", tail="fluffy",
                     muzzle="short", size=0.82, eye_big=True),
    "Guinea Pigs": dict(fur=_spc(0.78, 0.55, 0.35), belly=WHITE_FUR, ears="tiny", tail="none",
                        muzzle="short", size=0.72, duo=True),
    "Black Cat": dict(fur=_spc(0.2, 0.2, 0.22), belly=C.hexc("3e3a44"), ears="point", tail="thin",
                      muzzle="cat", eye=C.hexc("e8c84a"), size=0.95),
    "Otter": dict(fur=C.hexc("8a6a52"), belly=C.hexc("dcc6a8"), ears="tiny", tail="long",
                  muzzle="otter", size=0.98),
    "Chameleon": dict(fur=_spc(0.4, 0.7, 0.45), belly=C.hexc("c8e07a"), ears="none", tail="curl",
                      muzzle="none", extra="crest", eye_big=True, size=0.92),
    "Owl": dict(fur=_spc(0.55, 0.5, 0.45), belly=C.hexc("e8dcc0"), ears="owl", tail="feather",
                muzzle="owl", bird=True, eye_big=True, eye=C.hexc("f0b840"), size=1.0, extra="facedisc"),
    "Silver Fox": dict(fur=_spc(0.75, 0.75, 0.78), belly=WHITE_FUR, ears="point_dark", tail="fox",
                       muzzle="fox", legs=C.hexc("4a4a58"), size=1.0),
    "Red Panda": dict(fur=_spc(0.8, 0.4, 0.2), belly=C.hexc("3a2420"), ears="point_white", tail="ringed",
                      muzzle="panda", legs=C.hexc("3a2420"), size=0.96),
    "Duck": dict(fur=C.hexc("b09a7a"), belly=C.hexc("d8cbb0"), head=_spc(0.45, 0.6, 0.35),
                 ears="none", tail="feather", muzzle="bill", bird=True, extra="ring", size=0.92),
    "Swan": dict(fur=_spc(0.95, 0.95, 0.96), belly=C.hexc("ffffff"), ears="none", tail="feather",
                 muzzle="swan", bird=True, extra="neck", size=1.0),
    "Shiba Inu": dict(fur=_spc(0.85, 0.6, 0.3), belly=WHITE_FUR, ears="point", tail="shiba",
                      muzzle="fox", size=0.98),
    "Cat": dict(fur=C.hexc("f0e0c8"), belly=C.hexc("fff8ee"), ears="point", tail="thin", muzzle="cat",
                size=1.0),
}


def _facing(theta):
    r = math.radians(theta)
    return math.sin(r), math.cos(r)


class Figure:
    """Draws one figure into a canvas."""

    def __init__(self, species, look):
        self.sp = dict(SPECIES.get(species, SPECIES["Cat"]))
        self.sp.update(look.get("species_override", {}))
        self.look = look

    # The layers: (depth, function); lower depth is drawn first.
    def draw(self, cv, fx, fy, theta, pose="idle", phase=0, s=1.0, head_only=False):
        sp = self.sp
        if sp.get("duo") and not head_only:
            self._draw_duo(cv, fx, fy, theta, pose, phase, s)
            return
        size = sp.get("size", 1.0) * s
        layers = self.layers(fx, fy, theta, pose, phase, size, head_only)
        layers.sort(key=lambda item: item[0])
        for _, fn in layers:
            t = Canvas(cv.w, cv.h)
            fn(t)
            if not getattr(fn, "no_outline", False):
                t.outline()
            cv.blit(t, 0, 0)

    def _draw_duo(self, cv, fx, fy, theta, pose, phase, s):
        sn, cs = _facing(theta)
        second = Figure("Guinea Pigs", self.look.get("second", {}))
        # The two stand side by side across the facing direction.
        lat = 7.0 * s
        ax, ay = cs * lat, -sn * lat * 0.35
        a = (fx - ax, fy - ay - 1)
        b = (fx + ax, fy + ay + 1)
        order = [(a, self), (b, second)]
        order.sort(key=lambda item: item[0][1])
        for (px, py), fig in order:
            size = fig.sp.get("size", 1.0) * s
            layers = fig.layers(px, py, theta, pose, (phase + (1 if fig is second else 0)) % 4, size, False)
            layers.sort(key=lambda item: item[0])
            for _, fn in layers:
                t = Canvas(cv.w, cv.h)
                fn(t)
                if not getattr(fn, "no_outline", False):
                    t.outline()
                cv.blit(t, 0, 0)

    def layers(self, fx, fy, theta, pose, phase, k, head_only):
        sp, look = self.sp, self.look
        sn, cs = _facing(theta)
        fur = look.get("fur", sp["fur"])
        belly = look.get("belly", sp["belly"])
        head_c = look.get("head", sp.get("head", fur))
        fr, br, hr = C.ramp(fur), C.ramp(belly), C.ramp(head_c)
        sitting = pose == "sit"
        stride = [1, 0, -1, 0][phase] if pose == "walk" else 0
        bob = ([0, -1, 0, -1][phase] if pose == "walk" else (0 if phase == 0 else 1)) * 1.0
        if pose == "idle" and phase == 1:
            bob = 0.5
        bird = sp.get("bird", False)
        neck = 7.0 * k if sp.get("extra") == "neck" else 0.0

        bw, bh = 6.6 * k, 7.4 * k
        if bird:
            bw, bh = 7.2 * k, 7.6 * k
        hx_r, hy_r = 9.4 * k, 8.4 * k * sp.get("head_h", 1.0)
        if sp.get("extra") == "neck":
            hx_r, hy_r = 6.2 * k, 5.6 * k
        if sitting:
            by = fy - 9.0 * k
            hy = fy - 22.0 * k - neck
        else:
            by = fy - 11.0 * k + bob
            hy = fy - 25.0 * k + bob - neck
        if head_only:
            by = fy + 40  # out of frame
            hy = fy
        bx = fx
        hx = fx + sn * 0.8 * k
        out = []
        front = cs  # > 0 faces the viewer

        # ---- body ----
        def body(t):
            t.ellipse(bx, by, bw, bh, None, shade_ramp=fr)
            if front > -0.3:
                t.ellipse(bx + sn * 2.2 * k, by + 1.2 * k, bw * 0.62, bh * 0.68, None, shade_ramp=br)
        if not head_only:
            out.append((0.0, body))

        # ---- feet ----
        def feet(t):
            leg = C.ramp(sp.get("legs", fur if not bird else ORANGE_BEAK))
            for i in (-1, 1):
                lat = i * (2.9 * abs(cs) + 0.9 * abs(sn)) * k
                fwd = stride * i * 2.4 * k
                x = bx + lat * (1 if cs >= 0 else -1) + sn * fwd
                y = fy - 1.6 * k + cs * fwd * 0.35
                if sitting:
                    x = bx + lat + sn * 3.5 * k
                    y = fy - 2.0 * k + max(0, cs) * 1.5 * k
                lift = 1.0 if (pose == "walk" and phase in (1, 3) and (i == (1 if phase == 1 else -1))) else 0
                if bird:
                    t.rect(round(x) - 1, round(y - lift) - 1, round(x) + 2, round(y - lift) + 1, ORANGE_BEAK)
                else:
                    t.ellipse(x, y - lift, 2.3 * k, 1.7 * k, None, shade_ramp=leg)
        if not head_only and not (sitting and front < -0.3):
            out.append((0.01 if not sitting else 0.03, feet))

        # ---- arms (wings for birds) ----
        for i in (-1, 1):
            phi = math.radians(theta + 90 * i)
            depth = math.cos(phi)
            swing = -stride * i * 1.6 * k

            def arm(t, phi=phi, swing=swing, i=i):
                ax = bx + bw * 0.92 * math.sin(phi) + sn * swing
                ay = by - 0.5 * k + cs * swing * 0.3
                if bird:
                    t.ellipse(ax - math.sin(phi) * 0.8 * k, ay, 2.6 * k, 4.6 * k, None, shade_ramp=C.ramp(C.shade(fur, -0.15)))
                else:
                    armc = sp.get("legs", fur)
                    t.ellipse(ax, ay + 1.0 * k, 2.0 * k, 3.2 * k, None, shade_ramp=C.ramp(armc))
            if not head_only and (depth > -0.2 or abs(sn) > 0.3):
                out.append((0.02 + depth * 0.5 if depth > 0.1 else -0.5, arm))

        # ---- tail ----
        tail = sp.get("tail", "none")
        tdir = -sn if abs(sn) > 0.2 else 0.7
        tx, ty = bx - sn * bw * 0.7, by + 3.0 * k
        tail_depth = -1.0 if front > 0.2 else (0.05 if tail != "bushy" else 0.2)

        def tail_fn(t):
            self._tail(t, tail, tx, ty, tdir, k, fr, br, front)
        if tail != "none" and not head_only:
            out.append((tail_depth, tail_fn))

        # ---- extras behind or around the body ----
        extra = sp.get("extra")
        if extra == "shell" and not head_only:
            shell_r = C.ramp(sp["shell"])

            def shell(t):
                sx = bx - sn * 2.0 * k
                t.ellipse(sx, by - 1.0 * k, bw * 1.3, bh * 1.05, None, shade_ramp=shell_r)
                if front < 0.6:
                    for (ox, oy) in ((0, -3), (-3.5, 0.5), (3.5, 0.5), (0, 3)):
                        t.ellipse(sx + ox * k - sn * 1.0 * k, by - 1 * k + oy * k, 1.6 * k, 1.3 * k, shell_r[2])
                t.line(sx - bw * 1.2, by + 3 * k, sx + bw * 1.2, by + 3 * k, C.hexc("d8c07a"))
            out.append((0.3 if front < 0.2 else -0.3, shell))
        if extra == "neck" and not head_only:
            def neckf(t):
                nx = bx + sn * 2.4 * k
                t.poly([(nx - 2.0 * k, by - 4 * k), (nx + 2.0 * k, by - 4 * k),
                        (hx + sn * 0.5 * k + 1.6 * k, hy + 3 * k), (hx + sn * 0.5 * k - 1.6 * k, hy + 3 * k)], fr[2])
            out.append((0.05, neckf))

        # ---- head ----
        def head(t):
            self._head(t, hx, hy, hx_r, hy_r, theta, k, hr, fr, br, front)
        out.append((0.1, head))

        # ---- ears ----
        ears = sp.get("ears", "none")
        if ears != "none":
            def ears_fn(t):
                self._ears(t, ears, hx, hy, hx_r, hy_r, theta, k, hr, front)
            out.append((0.09, ears_fn))
        if extra == "spines":
            sr = C.ramp(sp["spines"])

            def spines(t):
                n = 11
                pts = []
                cx = hx - sn * 2.0 * k
                for j in range(n * 2):
                    # a wide crown of long spikes, down to the cheeks: the silhouette says hedgehog
                    a = math.pi * (j / (n * 2 - 1)) * 1.4 - math.pi * 0.2
                    rr = (hx_r + (4.6 if j % 2 == 0 else 0.8) * k)
                    pts.append((cx - math.cos(a) * rr, hy + 1.0 * k - math.sin(a) * rr * 0.95))
                t.poly(pts, sr[1])
                for j in range(0, n * 2, 4):
                    a = math.pi * (j / (n * 2 - 1)) * 1.15 - math.pi * 0.075
                    t.set(int(cx - math.cos(a) * hx_r * 0.8), int(hy - math.sin(a) * hx_r * 0.7), sr[2])
                if front < -0.2:
                    # Seen from behind, the spines cover the head and back.
                    t.ellipse(hx, hy - 0.5 * k, hx_r * 1.02, hy_r * 1.0, None, shade_ramp=sr)
                    if not head_only:
                        t.ellipse(bx, by - 1 * k, bw * 1.1, bh * 0.95, None, shade_ramp=sr)
                    for j in range(7):
                        x = hx - hx_r * 0.7 + j * hx_r * 0.23
                        t.set(round(x), round(hy - hy_r * 0.3 + (j % 2) * 3 * k), sr[2])
            out.append((0.15 if front < -0.2 else 0.05, spines))
        if extra == "crest":
            def crest(t):
                for j in range(4):
                    cx = hx - sn * (j * 1.8 - 1) * k
                    t.poly([(cx - 1.4 * k, hy - hy_r + 1.5 * k), (cx + 1.4 * k, hy - hy_r + 1.5 * k),
                            (cx, hy - hy_r - 2.6 * k)], fr[0])
            out.append((0.09, crest))

        # ---- a carried tray (the avatar's walk-tray) ----
        if look.get("tray") and not head_only:
            def tray(t):
                tx_ = bx + sn * 5.0 * k
                ty_ = by - 2.0 * k + max(0.0, cs) * 2.0 * k
                t.ellipse(tx_, ty_, 8.5 * k, 3.0 * k, None, shade_ramp=C.ramp(C.P["silver"]))
                t.rect(round(tx_ - 4 * k), round(ty_ - 6 * k), round(tx_ - 0.5 * k), round(ty_ - 1 * k), C.P["cream"])
                t.ellipse(tx_ + 3.5 * k, ty_ - 1.5 * k, 3 * k, 1.6 * k, C.hexc("e0a050"))
            out.append((0.6 if front > 0 else -0.6, tray))

        # ---- accessories ----
        for acc in look.get("wear", []):
            fn = self._accessory(acc, bx, by, bw, bh, hx, hy, hx_r, hy_r, theta, k, front, head_only)
            if fn:
                out.append(fn)
        return out

    # -------------------------------------------------------------------
    def _head(self, t, hx, hy, rx, ry, theta, k, hr, fr, br, front):
        sp, look = self.sp, self.look
        sn, cs = _facing(theta)
        t.ellipse(hx, hy, rx, ry, None, shade_ramp=hr)
        muzzle = sp.get("muzzle", "none")
        extra = sp.get("extra")
        if sp.get("cap") is not None:
            t.ellipse(hx - sn * 1.5 * k, hy - ry * 0.45, rx * 0.9, ry * 0.6, None, shade_ramp=C.ramp(sp["cap"]))
            t.ellipse(hx, hy, rx, ry, None) if False else None
        if extra == "facedisc" and front > -0.2:
            t.ellipse(hx + sn * rx * 0.35, hy + 0.8 * k, rx * 0.8 * (1 - 0.35 * abs(sn)), ry * 0.72,
                      None, shade_ramp=C.ramp(sp["belly"]))
        if extra == "ring":
            t.ellipse(hx, hy + ry * 0.85, rx * 0.8, 1.2 * k, C.hexc("f8f4ec"))
        visible = front > -0.28
        mx = hx + rx * 0.62 * sn
        my = hy + 2.6 * k
        if visible:
            if muzzle in ("fox", "panda"):
                pale = C.ramp(WHITE_FUR)
                t.ellipse(hx + sn * rx * 0.45, hy + 2.4 * k, rx * (0.78 - 0.25 * abs(sn)), ry * 0.5, None, shade_ramp=pale)
                snx = hx + sn * (rx * 0.9 + 1.5 * k)
                t.ellipse(snx, hy + 3.0 * k, 3.0 * k + abs(sn) * 1.5 * k, 2.0 * k, None, shade_ramp=pale)
                t.rect(round(hx + sn * (rx + 3.2 * k)) - 1 + (1 if sn < 0 else 0), round(hy + 1.8 * k),
                       round(hx + sn * (rx + 3.2 * k)) + 1, round(hy + 1.8 * k) + 1, NOSE)
                if muzzle == "panda" and abs(sn) < 0.9:
                    for i in (-1, 1):
                        ex = hx + rx * 0.6 * math.sin(math.radians(theta + 32 * i))
                        if math.cos(math.radians(theta + 32 * i)) > 0.1:
                            t.rect(round(ex) - 1, round(hy - 3.5 * k), round(ex) + 1, round(hy - 2.5 * k), WHITE_FUR)
                            t.rect(round(ex), round(hy + 1 * k), round(ex) + 1, round(hy + 4 * k), C.hexc("8a3a1e"))
            elif muzzle in ("short", "cat", "bear", "otter", "snout_small"):
                pale = C.ramp(C.mix(sp["belly"], WHITE_FUR, 0.3) if muzzle != "cat" else C.shade(sp["fur"], 0.12))
                w = 3.2 if muzzle != "bear" else 4.0
                if muzzle == "snout_small":
                    w = 2.8
                pro = 1.0 if muzzle != "snout_small" else 2.2
                cx = hx + sn * (rx * 0.62 + pro * abs(sn) * k)
                t.ellipse(cx, my, w * k * (1 - 0.2 * abs(sn)), 2.2 * k, None, shade_ramp=pale)
                nx = cx + sn * 1.8 * k
                t.rect(round(nx) - (1 if abs(sn) < 0.5 else 0), round(my - 1.6 * k), round(nx) + 1,
                       round(my - 1.6 * k) + 1, NOSE if muzzle != "cat" else PINK)
                if muzzle in ("otter",) and abs(sn) < 0.8:
                    for i in (-1, 1):
                        t.set(round(cx + i * 3 * k), round(my), C.hexc("f8f0e0"))
            elif muzzle in ("beak", "owl"):
                if abs(sn) > 0.6:
                    t.poly([(mx + sn * 1 * k, my - 2 * k), (mx + sn * 1 * k, my + 0.5 * k), (mx + sn * 4 * k, my - 0.8 * k)], ORANGE_BEAK if muzzle == "beak" else C.hexc("d8a040"))
                else:
                    t.poly([(mx - 1.3 * k, my - 1.5 * k), (mx + 1.3 * k, my - 1.5 * k), (mx, my + 0.8 * k)],
                           ORANGE_BEAK if muzzle == "beak" else C.hexc("d8a040"))
            elif muzzle in ("bill", "swan"):
                bc = C.hexc("f0b040") if muzzle == "bill" else C.hexc("f07a30")
                if abs(sn) > 0.6:
                    t.ellipse(hx + sn * (rx + 1.2 * k), hy + 1.6 * k, 3.2 * k, 1.6 * k, bc)
                    if muzzle == "swan":
                        t.set(round(hx + sn * (rx - 0.5 * k)), round(hy + 1 * k), INK)
                else:
                    t.ellipse(mx, my - 0.2 * k, 3.2 * k * (1 - 0.3 * abs(sn)), 1.6 * k, bc)
        # eyes
        if front > -0.45:
            self._eyes(t, hx, hy, rx, ry, theta, k)

    def _eyes(self, t, hx, hy, rx, ry, theta, k):
        sp = self.sp
        big = sp.get("eye_big", False)
        for i in (-1, 1):
            phi = math.radians(theta + (34 if not big else 38) * i)
            if math.cos(phi) < 0.12:
                continue
            ex = hx + rx * 0.6 * math.sin(phi)
            ey = hy - 0.2 * k
            eye_c = sp.get("eye", INK)
            if big:
                t.ellipse(ex, ey, 2.6 * k, 2.6 * k, C.hexc("fff8e8"))
                t.ellipse(ex + 0.3 * k, ey + 0.2 * k, 1.5 * k, 1.6 * k, eye_c)
                if sp.get("eye") is not None:
                    t.ellipse(ex + 0.3 * k, ey + 0.2 * k, 0.7 * k, 1.1 * k, INK)
                t.set(round(ex - 0.6 * k), round(ey - 0.8 * k), EYE_SHINE)
                continue
            x0, y0 = round(ex - 1.0 * k), round(ey - 1.0 * k)
            w = max(2, round(2 * k))
            h = max(2, round(2.2 * k))
            t.rect(x0, y0, x0 + w, y0 + h, eye_c)
            if sp.get("eye") is not None:
                t.rect(x0 + w // 2, y0, x0 + w // 2 + 1, y0 + h, INK)
            t.set(x0, y0, EYE_SHINE)
            if not sp.get("bird") and sp.get("fur") != SPECIES["Black Cat"]["fur"]:
                t.set(x0 + (-1 if i < 0 else w), y0 + h + 1, BLUSH)
                t.set(x0 + (0 if i < 0 else w - 1), y0 + h + 1, BLUSH)

    def _ears(self, t, ears, hx, hy, rx, ry, theta, k, hr, front):
        for i in (-1, 1):
            phi = math.radians(theta + 58 * i)
            ex = hx + rx * 0.68 * math.sin(phi)
            ey = hy - ry * 0.62
            facing_in = math.cos(phi) > 0.15
            lean = i * 1.4 * k * abs(math.cos(math.radians(theta)))
            if ears in ("point", "point_dark", "point_white", "tuft"):
                tip = (ex + lean, ey - 7.2 * k)
                base = [(ex - 3.2 * k, ey + 2.5 * k), (ex + 3.2 * k, ey + 2.5 * k)]
                t.poly([base[0], tip, base[1]], hr[1] if i < 0 else hr[0] if math.sin(math.radians(theta)) < -0.3 else hr[1])
                if facing_in:
                    inner = PINK if ears != "point_white" else WHITE_FUR
                    t.poly([(ex - 1.6 * k, ey + 1.5 * k), (ex + lean * 0.7, ey - 4.5 * k), (ex + 1.6 * k, ey + 1.5 * k)], inner)
                if ears == "point_dark":
                    t.poly([(tip[0] - 1.3 * k, tip[1] + 2.6 * k), tip, (tip[0] + 1.3 * k, tip[1] + 2.6 * k)], C.hexc("3a2424"))
                if ears == "point_white":
                    t.poly([(ex - 3.2 * k, ey + 2.5 * k), (ex - 2.0 * k, ey + 0.5 * k), (ex + 2.0 * k, ey + 0.5 * k), (ex + 3.2 * k, ey + 2.5 * k)], WHITE_FUR)
                if ears == "tuft":
                    t.line(tip[0], tip[1], tip[0] + lean * 0.6, tip[1] - 2 * k, hr[0])
            elif ears == "long":
                droop = (0.6 if i > 0 else 0.0) * k
                t.ellipse(ex + lean * 0.6 + droop, ey - 7.5 * k, 2.5 * k, 7.6 * k, None, shade_ramp=hr)
                if facing_in:
                    t.ellipse(ex + lean * 0.6 + droop, ey - 7.0 * k, 1.1 * k, 5.6 * k, PINK)
            elif ears in ("round", "big_round", "tiny"):
                r = {"round": 3.0, "big_round": 4.0, "tiny": 1.9}[ears] * k
                t.ellipse(ex + i * 0.6 * k, ey - r * 0.4, r, r, None, shade_ramp=hr)
                if facing_in and ears != "tiny":
                    t.ellipse(ex + i * 0.6 * k, ey - r * 0.3, r * 0.5, r * 0.5, PINK if ears == "big_round" else hr[0])
            elif ears == "owl":
                t.poly([(ex - 2.2 * k, ey + 1.5 * k), (ex + lean * 1.2, ey - 4.2 * k), (ex + 2.2 * k, ey + 1.5 * k)], hr[0])

    def _tail(self, t, tail, tx, ty, d, k, fr, br, front):
        if tail == "bushy":
            t.ellipse(tx + d * 5.5 * k, ty - 8.5 * k, 4.8 * k, 9.0 * k, None, shade_ramp=fr)
            t.ellipse(tx + d * 7.0 * k, ty - 15.0 * k, 3.0 * k, 3.0 * k, fr[2])
        elif tail == "fox":
            t.ellipse(tx + d * 6.0 * k, ty - 1.5 * k, 5.6 * k, 3.6 * k, None, shade_ramp=fr)
            t.ellipse(tx + d * 10.0 * k, ty - 2.2 * k, 2.4 * k, 2.6 * k, WHITE_FUR)
        elif tail == "ringed":
            t.ellipse(tx + d * 6.0 * k, ty - 1.5 * k, 5.6 * k, 3.4 * k, None, shade_ramp=fr)
            for j in (3.5, 7.0, 10.0):
                x = tx + d * j * k
                t.rect(round(x), round(ty - 4.5 * k), round(x) + 1, round(ty + 1.5 * k), C.hexc("5a2a18"))
        elif tail == "thin":
            pts = [(0, 0), (3, -1), (5, -3), (6, -6), (5.5, -9), (4.5, -10)]
            for (a, b) in pts:
                t.ellipse(tx + d * a * k, ty + b * k, 1.3 * k, 1.3 * k, fr[1])
        elif tail == "puff":
            t.ellipse(tx + d * 1.5 * k, ty, 2.8 * k, 2.6 * k, None, shade_ramp=C.ramp(WHITE_FUR))
        elif tail == "shiba":
            t.ellipse(tx + d * 3.5 * k, ty - 5.5 * k, 3.8 * k, 3.6 * k, None, shade_ramp=fr)
            t.ellipse(tx + d * 3.5 * k, ty - 5.0 * k, 1.6 * k, 1.5 * k, WHITE_FUR)
        elif tail == "curl":
            t.ellipse(tx + d * 5.5 * k, ty + 1.0 * k, 3.6 * k, 3.4 * k, fr[1])
            t.ellipse(tx + d * 5.5 * k, ty + 1.0 * k, 1.8 * k, 1.6 * k, fr[0])
        elif tail == "long":
            t.poly([(tx, ty - 2 * k), (tx + d * 10 * k, ty + 2.5 * k), (tx, ty + 2.5 * k)], fr[1])
        elif tail == "fluffy":
            t.ellipse(tx + d * 6.0 * k, ty - 2.0 * k, 5.0 * k, 2.8 * k, None, shade_ramp=fr)
        elif tail == "stub":
            t.ellipse(tx + d * 1.0 * k, ty, 2.0 * k, 1.8 * k, fr[1])
        elif tail == "feather":
            t.poly([(tx, ty - 2.5 * k), (tx + d * 5.5 * k, ty + 1.5 * k), (tx, ty + 2.5 * k)], fr[0])

    def _accessory(self, acc, bx, by, bw, bh, hx, hy, rx, ry, theta, k, front, head_only):
        kind = acc[0]
        col = acc[1]
        cr = C.ramp(col)
        sn, cs = _facing(theta)
        neck_y = by - bh * 0.75
        if kind == "scarf" and not head_only:
            def f(t):
                t.ellipse(bx, neck_y, bw * 0.95, 2.2 * k, None, shade_ramp=cr)
                if front > -0.3:
                    side = 1 if sn <= 0.1 else -1
                    t.rect(round(bx + side * 2 * k + sn * 2 * k), round(neck_y), round(bx + side * 2 * k + sn * 2 * k) + max(2, round(2 * k)), round(neck_y + 5 * k), cr[1])
                else:
                    t.rect(round(bx - 1 * k), round(neck_y), round(bx + 1 * k), round(neck_y + 5 * k), cr[0])
            return (0.12, f)
        if kind == "bandana" and not head_only:
            def f(t):
                t.ellipse(bx, neck_y, bw * 0.9, 1.7 * k, None, shade_ramp=cr)
                if front > -0.2:
                    cx = bx + sn * 3 * k
                    t.poly([(cx - 3.2 * k, neck_y), (cx + 3.2 * k, neck_y), (cx, neck_y + 4.5 * k)], cr[2])
                    t.set(round(cx), round(neck_y + 1.5 * k), C.hexc("fff8ee"))
            return (0.12, f)
        if kind == "ribbon" and not head_only:
            def f(t):
                t.ellipse(bx, neck_y + 0.5 * k, bw * 0.85, 1.2 * k, cr[1])
                if front > -0.2:
                    cx = bx + sn * 3.5 * k
                    t.poly([(cx, neck_y + 0.5 * k), (cx - 3 * k, neck_y - 1.5 * k), (cx - 3 * k, neck_y + 2.5 * k)], cr[2])
                    t.poly([(cx, neck_y + 0.5 * k), (cx + 3 * k, neck_y - 1.5 * k), (cx + 3 * k, neck_y + 2.5 * k)], cr[2])
                    t.rect(round(cx) - 1, round(neck_y), round(cx) + 1, round(neck_y + 1.5 * k), cr[0])
            return (0.12, f)
        if kind == "pearls" and not head_only:
            def f(t):
                for j in range(-3, 4):
                    a = math.radians(j * 22)
                    x = bx + sn * 2 * k + math.sin(a) * bw * 0.7
                    if front < -0.2:
                        continue
                    t.set(round(x), round(neck_y + 1.5 * k + math.cos(a) * 1.2 * k), C.hexc("fffaf2"))
            f.no_outline = True
            return (0.12, f)
        if kind == "cape" and not head_only:
            def f(t):
                t.poly([(bx - bw * 0.9, neck_y), (bx + bw * 0.9, neck_y), (bx + bw * 1.25, by + bh * 0.9),
                        (bx - bw * 1.25, by + bh * 0.9)], cr[1] if front < 0 else cr[0])
                if front < 0:
                    t.set(round(bx), round(by), C.hexc("f8e070"))
                    t.set(round(bx - 3 * k), round(by + 3 * k), C.hexc("f8e070"))
                    t.set(round(bx + 2 * k), round(by - 3 * k), C.hexc("f8e070"))
                else:
                    t.rect(round(bx + sn * 2 * k) - 1, round(neck_y) - 1, round(bx + sn * 2 * k) + 1, round(neck_y) + 1, C.hexc("f8e070"))
            return (-0.4 if front >= 0 else 0.15, f)
        if kind == "apron" and not head_only:
            def f(t):
                if front < -0.2:
                    t.rect(round(bx - 1 * k), round(by - 1 * k), round(bx + 1 * k), round(by + 1 * k), cr[1])
                    return
                cx = bx + sn * 2.4 * k
                w = bw * (0.75 - 0.3 * abs(sn))
                t.poly([(cx - w * 0.7, neck_y + 1 * k), (cx + w * 0.7, neck_y + 1 * k), (cx + w, by + bh * 0.85),
                        (cx - w, by + bh * 0.85)], cr[1])
                t.line(cx - w * 0.9, by - 0.5 * k, cx + w * 0.9, by - 0.5 * k, cr[0])
            return (0.11, f)
        top_y = hy - ry
        if kind == "beret":
            def f(t):
                cx = hx - sn * 1.0 * k - 1.5 * k * (1 if sn <= 0 else -1) * 0.3
                t.ellipse(cx, top_y + 1.5 * k, rx * 0.82, 2.6 * k, None, shade_ramp=cr)
                t.set(round(cx), round(top_y - 1.0 * k), cr[0])
            return (0.2, f)
        if kind == "cap":
            def f(t):
                t.ellipse(hx, top_y + 2.4 * k, rx * 0.8, 3.2 * k, None, shade_ramp=cr)
                if front > -0.4:
                    t.ellipse(hx + sn * rx * 0.7, top_y + 4.2 * k, 3.6 * k * (1 - 0.3 * abs(sn)) + abs(sn) * 1.5 * k, 1.2 * k, cr[0])
            return (0.2, f)
        if kind == "hat":
            def f(t):
                t.ellipse(hx, top_y + 2.2 * k, rx * 1.05, 2.0 * k, cr[0])
                t.ellipse(hx, top_y - 0.2 * k, rx * 0.6, 3.2 * k, None, shade_ramp=cr)
                t.rect(round(hx - rx * 0.6), round(top_y + 0.5 * k), round(hx + rx * 0.6), round(top_y + 1.5 * k), acc[2] if len(acc) > 2 else cr[3])
            return (0.2, f)
        if kind in ("bow", "flower", "leaf", "star"):
            side = acc[2] if len(acc) > 2 else -1
            phi = math.radians(theta + 40 * side)
            vis = math.cos(phi)
            ax = hx + rx * 0.55 * math.sin(phi)
            ay = top_y + 1.8 * k

            def f(t):
                if kind == "bow":
                    t.poly([(ax, ay), (ax - 3 * k, ay - 2 * k), (ax - 3 * k, ay + 2 * k)], cr[2])
                    t.poly([(ax, ay), (ax + 3 * k, ay - 2 * k), (ax + 3 * k, ay + 2 * k)], cr[1])
                    t.ellipse(ax, ay, 1.0 * k, 1.0 * k, cr[0])
                elif kind == "flower":
                    for (ox, oy) in ((-1.6, 0), (1.6, 0), (0, -1.6), (0, 1.6)):
                        t.ellipse(ax + ox * k, ay + oy * k, 1.4 * k, 1.4 * k, cr[2])
                    t.ellipse(ax, ay, 1.0 * k, 1.0 * k, C.hexc("f8d860"))
                elif kind == "leaf":
                    t.poly([(ax - 1 * k, ay + 1 * k), (ax + 3.5 * k, ay - 3.5 * k), (ax + 1.5 * k, ay + 1.5 * k)], cr[1])
                    t.line(ax - 1 * k, ay + 1 * k, ax + 2.5 * k, ay - 2.5 * k, cr[0])
                elif kind == "star":
                    pts = []
                    for j in range(10):
                        a = math.pi / 2 + j * math.pi / 5
                        r = (2.8 if j % 2 == 0 else 1.2) * k
                        pts.append((ax + math.cos(a) * r, ay - math.sin(a) * r))
                    t.poly(pts, cr[2])
            return (0.2 if vis > -0.3 else 0.085, f)
        if kind == "glasses":
            def f(t):
                eyes = []
                for i in (-1, 1):
                    phi = math.radians(theta + 34 * i)
                    if math.cos(phi) > 0.12:
                        eyes.append(hx + rx * 0.6 * math.sin(phi))
                for ex in eyes:
                    x0, y0 = round(ex - 2.0 * k), round(hy - 2.0 * k)
                    x1, y1 = round(ex + 2.0 * k), round(hy + 1.6 * k)
                    for x in range(x0, x1 + 1):
                        t.set(x, y0, col)
                        t.set(x, y1, col)
                    for y in range(y0, y1 + 1):
                        t.set(x0, y, col)
                        t.set(x1, y, col)
                if len(eyes) == 2:
                    t.line(eyes[0] + 2 * k, hy - 1 * k, eyes[1] - 2 * k, hy - 1 * k, col)
            f.no_outline = True
            return (0.25, f)
        return None
