"""Item icons (32 x 32): ingredients, drinks, dishes, secret items, seeds, lore items,
upgrades, and the floor's cookware icons (16 x 16).

Icons are built from a few templates (jar, bottle, cup, bowl, plate, packet,
medallion...) dressed in each item's own colours, so a whole shelf reads as one set.
"""
import math

from . import colour as C
from .canvas import Canvas

H = C.hexc
S = 32


def layer(cv, fn, outline=True):
    t = Canvas(cv.w, cv.h)
    fn(t)
    if outline:
        t.outline()
    cv.blit(t, 0, 0)


def R(c):
    return C.ramp(c)


def _hash(text):
    h = 2166136261
    for ch in text.encode():
        h = ((h ^ ch) * 16777619) & 0xFFFFFFFF
    return h


# --------------------------------------------------------------- templates
def jar(cv, body, lid=H("c8704a"), label=None, fill=None):
    def f(t):
        t.rect(9, 10, 23, 27, R(C.P["glass"])[1])
        t.rect(10, 13, 22, 26, R(fill or body)[1])
        t.rect(10, 13, 12, 26, R(fill or body)[2])
        t.rect(20, 13, 22, 26, R(fill or body)[0])
        t.rect(8, 6, 24, 10, R(lid)[1])
        t.rect(8, 6, 24, 7, R(lid)[2])
        if label:
            t.rect(11, 16, 21, 22, label)
            t.line(12, 19, 19, 19, C.shade(label, -0.5))
    layer(cv, f)


def sack(cv, body, mark):
    def f(t):
        t.poly([(8, 12), (24, 12), (26, 27), (6, 27)], R(body)[1])
        t.poly([(8, 12), (12, 12), (10, 27), (6, 27)], R(body)[2])
        t.poly([(22, 12), (24, 12), (26, 27), (23, 27)], R(body)[0])
        t.poly([(10, 12), (22, 12), (20, 7), (12, 7)], R(body)[2])
        t.rect(10, 11, 22, 13, H("a07a4a"))
    layer(cv, f)
    layer(cv, lambda t: t.ellipse(16, 20, 4, 3.5, mark))


def bottle(cv, liquid, label=H("fbefd9"), shape="wine", cap=H("7a4a2e")):
    def f(t):
        if shape == "wine":
            t.rect(14, 3, 18, 11, R(liquid)[1])
            t.ellipse(16, 19, 7, 9, None, shade_ramp=R(liquid))
            t.rect(9, 18, 23, 28, R(liquid)[1])
            t.rect(9, 18, 11, 28, R(liquid)[2])
            t.rect(21, 18, 23, 28, R(liquid)[0])
        else:  # squat
            t.rect(14, 6, 18, 11, R(liquid)[1])
            t.rect(9, 11, 23, 28, R(liquid)[1])
            t.rect(9, 11, 11, 28, R(liquid)[2])
            t.rect(21, 11, 23, 28, R(liquid)[0])
        t.rect(13, 2, 19, 4, cap)
        t.rect(11, 19, 21, 25, label)
        t.line(12, 22, 19, 22, C.shade(label, -0.5))
        t.set(12, 14, C.P["white"])
        t.set(12, 15, C.P["white"])
    layer(cv, f)


def mug(cv, liquid, cup=H("fbefd9"), top=None, steam=True, art=None):
    def f(t):
        t.ellipse(24, 18, 4, 4, R(cup)[0])
        t.ellipse(24, 18, 2, 2, (0, 0, 0, 0)) if False else None
        t.rect(7, 11, 23, 27, R(cup)[1])
        t.rect(7, 11, 10, 27, R(cup)[2])
        t.rect(20, 11, 23, 27, R(cup)[0])
        t.ellipse(15, 27, 8, 1.6, R(cup)[0])
        t.ellipse(15, 11, 8, 3.4, R(cup)[2])
        t.ellipse(15, 11.3, 6.5, 2.6, R(liquid)[1])
        t.ellipse(13.5, 10.6, 3, 1.0, R(liquid)[2])
    layer(cv, f)
    # the handle's hole
    for (x, y) in ((24, 17), (24, 18), (25, 18), (24, 19)):
        cv.set(x, y, (0, 0, 0, 0))
    if top == "cream":
        layer(cv, lambda t: (t.ellipse(15, 9, 6, 3, None, shade_ramp=R(C.P["white"])), t.ellipse(15, 6.5, 3, 2, C.P["white"])))
    elif top == "foam":
        cv.ellipse(15, 11.3, 5, 2.0, H("f0dcc0"))
        if art:
            cv.set(15, 11, C.shade(liquid, -0.2))
            cv.set(14, 11, C.shade(liquid, -0.2))
    if steam:
        for x in (12, 17):
            for y in range(2, 8):
                if (y + x) % 3 != 0:
                    cv.set(x + (1 if y % 4 < 2 else 0), y, H("ffffff", 150))


def espresso_cup(cv, liquid):
    def f(t):
        t.ellipse(16, 25, 11, 3, None, shade_ramp=R(C.P["cream"]))
        t.rect(10, 15, 22, 24, R(C.P["white"])[1])
        t.rect(10, 15, 12, 24, R(C.P["white"])[2])
        t.rect(20, 15, 22, 24, R(C.P["white"])[0])
        t.ellipse(16, 15, 6, 1.8, R(liquid)[0])
        t.ellipse(16, 15, 4.5, 1.2, H("c89060"))
        t.ellipse(23.5, 19, 2.5, 2.5, R(C.P["white"])[0])
    layer(cv, f)
    cv.set(23, 19, (0, 0, 0, 0))


def matcha_bowl(cv, liquid):
    def f(t):
        t.ellipse(16, 18, 11, 9, None, shade_ramp=R(H("6a5a4a")))
        t.rect(4, 9, 29, 18, (0, 0, 0, 0)) if False else None
    bowl = Canvas(S, S)
    bowl.ellipse(16, 16, 11, 10, None, shade_ramp=R(H("7a6a5a")))
    for y in range(0, 16):
        for x in range(S):
            bowl.px[y * S + x] = (0, 0, 0, 0)
    bowl.ellipse(16, 16, 11, 3.2, R(liquid)[1])
    bowl.ellipse(14, 15.5, 5, 1.4, R(liquid)[2])
    bowl.rect(12, 26, 21, 28, R(H("7a6a5a"))[0])
    bowl.outline()
    cv.blit(bowl, 0, 0)


def tall_glass(cv, liquid, top=None, straw=H("e07a86"), ice=True, layers=None):
    def f(t):
        t.poly([(8, 6), (24, 6), (22, 28), (10, 28)], H("dff0f4", 200))
        bands = layers or [liquid]
        h = 20 / len(bands)
        for i, c in enumerate(bands):
            y0 = 9 + i * h
            t.poly([(8.3 + i * h * 0.09, y0), (23.7 - i * h * 0.09, y0), (23.7 - (i + 1) * h * 0.09, y0 + h),
                    (8.3 + (i + 1) * h * 0.09, y0 + h)], R(c)[1])
        t.rect(9, 9, 11, 27, H("ffffff", 120))
    layer(cv, f)
    if ice:
        for (x, y) in ((13, 11), (18, 14)):
            cv.rect(x, y, x + 3, y + 3, H("f0fbff", 200))
    if straw:
        cv.line(19, 1, 17, 12, straw)
        cv.line(20, 1, 18, 12, straw)
    if top == "cream":
        layer(cv, lambda t: (t.ellipse(16, 7, 7, 3, None, shade_ramp=R(C.P["white"])), t.ellipse(15, 5, 3, 2, C.P["white"])))
    if top == "mint":
        layer(cv, lambda t: (t.ellipse(12, 6, 3, 1.8, R(C.P["leaf"])[1]), t.ellipse(15, 5, 2.5, 1.6, R(C.P["leaf"])[2])))


def plate(cv, rim=H("fbefd9")):
    def f(t):
        t.ellipse(16, 23, 14, 6, None, shade_ramp=R(rim))
        t.ellipse(16, 22.5, 10, 4, R(rim)[1])
    layer(cv, f)


def bowl(cv, soup, garnish=None, noodles=False, colour=H("f4e2c4")):
    def f(t):
        t.ellipse(16, 17, 13, 11, None, shade_ramp=R(colour))
    b = Canvas(S, S)
    f(b)
    for y in range(0, 17):
        for x in range(S):
            b.px[y * S + x] = (0, 0, 0, 0)
    b.ellipse(16, 17, 13, 3.8, R(soup)[1])
    b.ellipse(13, 16.5, 6, 1.6, R(soup)[2])
    b.rect(11, 27, 22, 29, R(colour)[0])
    b.outline()
    cv.blit(b, 0, 0)
    if noodles:
        for x in range(8, 25, 3):
            cv.line(x, 15, x + 2, 19, H("f6e0a0"))
    for (x, y, c) in (garnish or []):
        cv.rect(x, y, x + 2, y + 2, c)


# --------------------------------------------------------------- ingredients
FRUIT = {
    "wildberry": H("6a4a9a"), "strawberry": H("e04a4a"), "apple": H("d8483a"), "peach": H("f5a06a"),
    "lemon": H("f6d84a"), "tomato": H("e0483a"),
}


def ingredient(cv, rec):
    iid, cat = rec["id"], rec.get("category", "")
    if iid in ("coffee_beans", "fancy_coffee_beans"):
        sack(cv, H("d8b888") if iid == "coffee_beans" else H("6f4a7e"), H("6b4230"))
        for (x, y) in ((8, 26), (22, 26), (15, 28)):
            layer(cv, lambda t, x=x, y=y: (t.ellipse(x, y, 3, 2, None, shade_ramp=R(C.P["coffee"])), t.line(x - 1, y, x + 1, y, C.shade(C.P["coffee"], -0.8))))
        if iid == "fancy_coffee_beans":
            cv.set(16, 16, H("f6d77a"))
            cv.set(15, 17, H("f6d77a"))
            cv.set(17, 17, H("f6d77a"))
        return
    if iid in ("matcha_powder", "premium_matcha_powder"):
        jar(cv, H("7bab5a"), lid=H("d4a84a") if iid.startswith("premium") else H("4f6a3a"), label=H("fbefd9"))
        return
    if iid == "coco_powder":
        jar(cv, H("6b4230"), lid=H("c8463c"), label=H("f6d77a"))
        return
    if cat == "dairy":
        if iid in ("milk", "oat_milk", "almond_milk", "soy_milk"):
            tone = {"milk": H("fffaf0"), "oat_milk": H("efe0b8"), "almond_milk": H("f4dcc0"), "soy_milk": H("f6f0d8")}[iid]
            lab = {"milk": H("5a7fb8"), "oat_milk": H("c8a04a"), "almond_milk": H("a0683a"), "soy_milk": H("7bab5a")}[iid]
            def f(t, tone=tone, lab=lab):
                t.rect(9, 10, 23, 29, R(tone)[1])
                t.rect(9, 10, 11, 29, R(tone)[2])
                t.rect(21, 10, 23, 29, R(tone)[0])
                t.poly([(9, 10), (23, 10), (16, 4)], R(tone)[2])
                t.rect(14, 3, 18, 5, R(lab)[1])
                t.rect(9, 16, 23, 23, R(lab)[1])
                t.ellipse(16, 19.5, 3, 2.2, tone)
            layer(cv, f)
        elif iid == "cream":
            layer(cv, lambda t: (t.poly([(9, 10), (23, 10), (21, 28), (11, 28)], R(C.P["white"])[1]),
                                 t.poly([(9, 10), (12, 10), (13, 28), (11, 28)], R(C.P["white"])[2]),
                                 t.poly([(5, 9), (10, 10), (9, 13)], R(C.P["white"])[1]),
                                 t.ellipse(22, 17, 3.5, 4, R(C.P["white"])[0])))
            cv.set(22, 17, (0, 0, 0, 0))
        elif iid == "butter":
            layer(cv, lambda t: t.iso_box(16, 26, 10, 6, 7, R(H("f6d77a"))))
            layer(cv, lambda t: t.iso_box(22, 28, 6, 8, 3, R(H("d8d0c0"))))
        elif iid == "cheese":
            layer(cv, lambda t: (t.poly([(5, 24), (27, 16), (27, 24), (5, 28)], R(H("f2c44a"))[0]),
                                 t.poly([(5, 24), (27, 16), (20, 11)], R(H("f2c44a"))[2])))
            for (x, y) in ((12, 25), (20, 22), (24, 19)):
                cv.ellipse(x, y, 1.3, 1.3, R(H("f2c44a"))[0])
        elif iid == "yogurt":
            layer(cv, lambda t: (t.poly([(8, 12), (24, 12), (22, 28), (10, 28)], R(C.P["white"])[1]),
                                 t.ellipse(16, 12, 8, 2.5, R(H("f2a7a0"))[1]), t.rect(10, 17, 22, 22, H("f2a7a0"))))
        return
    if cat == "tea":
        tin = H("3a5a4a") if iid == "black_tea" else H("d8e8c0")
        jar(cv, tin, lid=H("c8463c") if iid == "black_tea" else H("e8b54a"), label=H("f6d77a") if iid == "black_tea" else H("ffffff"), fill=tin)
        layer(cv, lambda t: (t.ellipse(22, 25, 4, 2.2, R(C.P["moss"])[1]), t.line(19, 25, 25, 25, C.P["moss"])))
        if iid == "jasmine_tea":
            for (x, y) in ((16, 19),):
                cv.ellipse(x, y, 2.2, 2.2, C.P["white"])
                cv.set(x, y, H("f6d77a"))
        return
    if iid == "chamomile" or iid == "lavender" or iid == "rose_petals" or iid == "mint":
        if iid == "chamomile":
            for (cx, cy) in ((11, 12), (21, 15), (14, 23)):
                def f(t, cx=cx, cy=cy):
                    for j in range(8):
                        a = j * math.pi / 4
                        t.ellipse(cx + math.cos(a) * 3.2, cy + math.sin(a) * 3.2, 1.8, 1.8, R(C.P["white"])[1])
                    t.ellipse(cx, cy, 2.2, 2.2, None, shade_ramp=R(H("f0c040")))
                layer(cv, f)
        elif iid == "lavender":
            layer(cv, lambda t: [t.line(12 + i * 4, 28, 10 + i * 5, 10, C.P["moss"]) for i in range(3)])
            for i in range(3):
                for j in range(6):
                    layer(cv, lambda t, i=i, j=j: t.ellipse(10 + i * 5 + (j % 2) - 0.5, 6 + j * 2.2 + i, 1.6, 1.4, R(H("9a7ad0"))[1 + (j % 2)]))
        elif iid == "rose_petals":
            for (cx, cy, a) in ((11, 12, 0), (21, 13, 1), (15, 22, 2), (23, 23, 1)):
                layer(cv, lambda t, cx=cx, cy=cy: (t.ellipse(cx, cy, 4.5, 3.5, None, shade_ramp=R(H("e0607a"))), t.line(cx - 2, cy, cx + 2, cy - 1, H("f29aaa"))))
        else:
            for (cx, cy, r) in ((12, 14, 6), (20, 19, 6), (13, 23, 5)):
                layer(cv, lambda t, cx=cx, cy=cy, r=r: (t.ellipse(cx, cy, r, r * 0.62, None, shade_ramp=R(H("5aaa5a"))), t.line(cx - r + 1, cy, cx + r - 1, cy, H("3a7a3a"))))
        return
    if iid in FRUIT:
        c = FRUIT[iid]
        if iid == "lemon":
            layer(cv, lambda t: t.ellipse(16, 18, 11, 8, None, shade_ramp=R(c)))
            cv.set(5, 18, C.shade(c, -0.4))
            cv.set(27, 18, C.shade(c, -0.4))
        elif iid == "wildberry":
            for (x, y) in ((11, 15), (20, 14), (15, 22), (22, 22), (9, 23)):
                layer(cv, lambda t, x=x, y=y: t.ellipse(x, y, 4, 4, None, shade_ramp=R(c)))
        elif iid == "strawberry":
            layer(cv, lambda t: t.poly([(6, 12), (26, 12), (22, 22), (16, 29), (10, 22)], R(c)[1]))
            cv.ellipse(12, 15, 3, 2, R(c)[2])
            for (x, y) in ((11, 18), (16, 16), (20, 19), (14, 23), (18, 24), (21, 15)):
                cv.set(x, y, H("f6e07a"))
            layer(cv, lambda t: (t.poly([(10, 12), (22, 12), (16, 7)], R(C.P["leaf"])[1]), t.rect(15, 4, 17, 8, C.P["moss"])))
        else:
            layer(cv, lambda t: t.ellipse(16, 18, 10, 10, None, shade_ramp=R(c)))
            layer(cv, lambda t: (t.rect(15, 5, 17, 10, C.P["walnut"]), t.ellipse(20, 7, 3.5, 1.8, R(C.P["leaf"])[1])))
        return
    if iid == "banana":
        layer(cv, lambda t: (t.poly([(5, 10), (9, 10), (14, 20), (26, 24), (24, 28), (12, 25), (6, 18)], R(H("f6d04a"))[1]),
                             t.poly([(5, 10), (7, 10), (10, 19), (8, 19)], R(H("f6d04a"))[2])))
        cv.rect(4, 8, 7, 11, C.P["walnut"])
        return
    if cat == "produce":
        if iid == "pumpkin":
            layer(cv, lambda t: t.ellipse(16, 19, 12, 9, None, shade_ramp=R(H("e8843a"))))
            for x in (11, 16, 21):
                cv.line(x, 12, x, 26, R(H("e8843a"))[0])
            layer(cv, lambda t: t.rect(15, 6, 18, 11, C.P["moss"]))
        elif iid in ("mushroom", "chanterelle"):
            capc = H("b85a3a") if iid == "mushroom" else H("f0b040")
            if iid == "mushroom":
                layer(cv, lambda t: t.rect(13, 16, 19, 28, R(H("f4e8d8"))[1]))
                layer(cv, lambda t: t.ellipse(16, 15, 12, 8, None, shade_ramp=R(capc)))
                for (x, y) in ((11, 12), (19, 11), (16, 16), (22, 15)):
                    cv.ellipse(x, y, 1.4, 1.2, H("fbefd9"))
            else:
                layer(cv, lambda t: t.poly([(5, 9), (27, 9), (18, 19), (17, 28), (15, 28), (14, 19)], R(capc)[1]))
                cv.ellipse(16, 9.5, 11, 2, R(capc)[2])
        elif iid in ("spinach", "watercress"):
            c = H("3a8a4a") if iid == "spinach" else H("7ac05a")
            for (cx, cy, a) in ((10, 14, -0.5), (22, 14, 0.5), (16, 10, 0), (16, 20, 0)):
                r = 7 if iid == "spinach" else 4
                layer(cv, lambda t, cx=cx, cy=cy, r=r: (t.ellipse(cx, cy, r * 0.7, r, None, shade_ramp=R(c)), t.line(cx, cy - r + 1, cx, cy + r - 1, C.shade(c, -0.4))))
            cv.line(16, 24, 16, 30, C.shade(c, -0.3))
        elif iid == "tomato":
            layer(cv, lambda t: t.ellipse(16, 18, 11, 9, None, shade_ramp=R(H("e0483a"))))
            layer(cv, lambda t: t.poly([(11, 10), (21, 10), (16, 13)], C.P["leaf"]))
        elif iid == "carrot":
            layer(cv, lambda t: t.poly([(10, 9), (22, 9), (17, 29), (15, 29)], R(H("f08a3a"))[1]))
            for y in (14, 19, 23):
                cv.line(13, y, 15, y, R(H("f08a3a"))[0])
            layer(cv, lambda t: [t.poly([(14, 9), (12 + i * 3, 2), (18, 9)], R(C.P["leaf"])[1 + i % 2]) for i in range(3)])
        elif iid == "lotus_root":
            layer(cv, lambda t: (t.ellipse(16, 17, 11, 11, None, shade_ramp=R(H("f0dcc0")))))
            for (x, y) in ((16, 11), (11, 15), (21, 15), (12, 21), (20, 21), (16, 18)):
                cv.ellipse(x, y, 1.9, 1.9, H("c8a888"))
        return
    if iid == "ginger":
        layer(cv, lambda t: (t.ellipse(13, 19, 8, 5, None, shade_ramp=R(H("d8b070"))),
                             t.ellipse(21, 14, 4, 5, None, shade_ramp=R(H("d8b070"))),
                             t.ellipse(8, 14, 3, 4, None, shade_ramp=R(H("d8b070")))))
        return
    if iid == "cinnamon":
        for i, (x, y) in enumerate(((6, 20), (9, 15), (12, 10))):
            layer(cv, lambda t, x=x, y=y: (t.poly([(x, y + 4), (x + 16, y - 4), (x + 18, y), (x + 2, y + 8)], R(H("a0583a"))[1]),
                                           t.ellipse(x + 1, y + 6, 2, 2, R(H("a0583a"))[0])))
        return
    if iid == "chestnut":
        for (x, y) in ((11, 18), (21, 17)):
            layer(cv, lambda t, x=x, y=y: (t.ellipse(x, y, 7, 7, None, shade_ramp=R(H("8a4a2a"))), t.ellipse(x, y + 5, 5, 2, H("d8b888"))))
            cv.set(x, y - 7, C.P["walnut"])
        return
    if iid == "almonds":
        for (x, y) in ((10, 13), (20, 12), (15, 21), (23, 22)):
            layer(cv, lambda t, x=x, y=y: t.ellipse(x, y, 3.4, 5, None, shade_ramp=R(H("c88a58"))))
        return
    if iid == "honey":
        jar(cv, H("e8a43a"), lid=H("fbefd9"), label=H("fbefd9"))
        layer(cv, lambda t: (t.ellipse(16, 6, 8, 2, R(H("fbefd9"))[1])))
        return
    if iid == "maple_syrup":
        bottle(cv, H("b8602a"), label=H("f4e2c4"), shape="squat", cap=C.P["red"])
        return
    if iid == "vanilla":
        for i in range(3):
            layer(cv, lambda t, i=i: t.poly([(6 + i * 3, 26), (22 + i * 2, 5), (24 + i * 2, 6), (9 + i * 3, 27)], R(H("4a3028"))[1 + (i == 1)]))
        layer(cv, lambda t: (t.ellipse(8, 8, 5, 3, R(C.P["white"])[1]), t.ellipse(8, 8, 1.6, 1.6, H("f6d77a"))))
        return
    if iid == "egg":
        layer(cv, lambda t: t.ellipse(16, 17, 8, 10, None, shade_ramp=R(H("f4e2c8"))))
        return
    if iid == "tofu":
        layer(cv, lambda t: t.iso_box(16, 27, 9, 9, 9, R(H("f8f2e0"))))
        return
    if iid in ("rice", "noodles", "pasta"):
        if iid == "rice":
            bowl(cv, H("fffaf0"))
            for (x, y) in ((11, 14), (15, 13), (19, 15), (22, 14), (13, 16)):
                cv.set(x, y, H("e8e0d0"))
        elif iid == "noodles":
            bowl(cv, H("f6e0a0"), noodles=True)
            cv.line(20, 2, 14, 16, C.P["walnut"])
            cv.line(23, 3, 16, 16, C.P["walnut"])
        else:
            for (x, y) in ((10, 12), (20, 11), (15, 18), (22, 21), (9, 22)):
                layer(cv, lambda t, x=x, y=y: (t.poly([(x - 4, y - 3), (x, y - 1), (x + 4, y - 3), (x + 4, y + 3), (x, y + 1), (x - 4, y + 3)], R(H("f0c860"))[1])))
        return
    if iid in ("flour", "oats"):
        sack(cv, H("f4ecdc") if iid == "flour" else H("d8c090"), H("c8a060") if iid == "flour" else H("a08048"))
        return
    if iid == "bread":
        layer(cv, lambda t: (t.ellipse(16, 19, 12, 8, None, shade_ramp=R(H("d8904a")))))
        for x in (10, 16, 22):
            cv.line(x - 1, 14, x + 1, 18, H("f0c890"))
        return
    if iid == "baguette":
        layer(cv, lambda t: t.poly([(4, 24), (24, 6), (28, 9), (8, 28)], R(H("d8904a"))[1]))
        layer(cv, lambda t: t.poly([(4, 24), (24, 6), (25, 7), (5, 25)], R(H("d8904a"))[2]), outline=False)
        for i in range(4):
            cv.line(9 + i * 4, 21 - i * 4, 11 + i * 4, 22 - i * 4, H("f0c890"))
        return
    if iid == "croissant":
        layer(cv, lambda t: (t.ellipse(16, 18, 12, 7, None, shade_ramp=R(H("e0a050"))),
                             t.ellipse(5, 22, 3, 3, R(H("e0a050"))[1]), t.ellipse(27, 22, 3, 3, R(H("e0a050"))[0])))
        for x in (11, 16, 21):
            cv.line(x, 12, x - 1, 24, R(H("e0a050"))[0])
        return
    if iid == "mushroom_broth":
        bowl(cv, H("a07850"), garnish=[(12, 14, C.P["leaf"]), (19, 15, H("c89070"))])
        return
    if iid == "red_bean_paste":
        jar(cv, H("8a3a3a"), lid=H("f4e2c4"), label=H("fbefd9"))
        return
    if cat == "liquor":
        liquor(cv, iid)
        return
    jar(cv, C.P["honey"])


LIQUOR = {
    "gin": (H("dff0f4"), "wine", H("5a7fb8")), "white_rum": (H("f4f0e0"), "wine", H("e8b54a")),
    "dark_rum": (H("7a3a20"), "wine", H("3a2420")), "vodka": (H("eef4f8"), "wine", H("c8463c")),
    "plum_wine": (H("a8405a"), "wine", H("fbefd9")), "coffee_liqueur": (H("4a2a20"), "squat", H("e8b54a")),
    "elderflower_liqueur": (H("f0e8a0"), "squat", H("fbefd9")), "tonic_water": (H("e8f4f0"), "squat", H("5a9fb8")),
    "soda_water": (H("e0f0f8"), "squat", H("8cc3e0")), "ginger_beer": (H("d8a050"), "squat", H("7a4a2e")),
    "lime_juice": (H("a8d060"), "squat", H("5a7f45")), "simple_syrup": (H("f8f0e0"), "squat", H("b59ad6")),
    "cranberry_juice": (H("b8303a"), "squat", H("fbefd9")),
}


def liquor(cv, iid):
    liquid, shape, cap = LIQUOR.get(iid, (H("c8a060"), "wine", H("7a4a2e")))
    bottle(cv, liquid, shape=shape, cap=cap)


# --------------------------------------------------------------- drinks and dishes
DRINK_COLOURS = {
    "cocoa": H("7a4a30"), "coffee": H("8a5a3a"), "matcha": H("8fbf5a"), "tea": H("d8a050"),
    "smoothie": H("d0608a"),
}


def _liquid_of(rec):
    iid = rec["id"]
    words = iid + " " + " ".join(rec.get("ingredients", []))
    for key, c in (("lavender", H("b59ad6")), ("rose", H("f29aaa")), ("matcha", H("8fbf5a")), ("wildberry", H("8a4a9a")),
                   ("berry", H("a8405a")), ("peach", H("f5a06a")), ("strawberry", H("f07a8a")), ("pumpkin", H("e08a4a")),
                   ("mint", H("a8e0b0")), ("chamomile", H("f0d070")), ("ginger", H("e0b060")), ("jasmine", H("f0e0a0")),
                   ("moon", H("d8d0f0")), ("midnight", H("4a3a5a")), ("lotus", H("f4d0d8")), ("maple", H("b8703a"))):
        if key in words:
            return c
    return DRINK_COLOURS.get(rec.get("category", ""), H("8a5a3a"))


def drink(cv, rec):
    iid, cat = rec["id"], rec.get("category", "")
    liquid = _liquid_of(rec)
    iced = rec.get("serving", "hot") == "iced"
    if iid in ("espresso", "express_post_shot"):
        espresso_cup(cv, C.P["coffee"])
        return
    if iid == "ceremonial_matcha":
        matcha_bowl(cv, liquid)
        return
    if iced or cat == "smoothie":
        if cat == "smoothie" or "smoothie" in iid or "swirl" in iid:
            tall_glass(cv, liquid, top="cream" if "float" in iid else None, ice=False,
                       layers=[liquid, C.shade(liquid, 0.25)] if "swirl" in iid else None)
        elif "frappe" in iid:
            tall_glass(cv, liquid, top="cream", straw=H("8cc3e0"))
        elif "lemonade" in iid or "cooler" in iid:
            tall_glass(cv, liquid, top="mint" if "mint" in iid else None, straw=H("f6d77a"))
        elif "latte" in iid or "matcha" in iid:
            tall_glass(cv, liquid, layers=[C.hexc("fbefd9"), liquid], straw=H("7bab5a"))
        else:
            tall_glass(cv, liquid)
        return
    cup_colour = H("fbefd9")
    if cat == "tea":
        cup_colour = H("dcecf4") if _hash(iid) % 2 else H("f8e4d8")
    if "moon" in iid or "midnight" in iid or "constellation" in iid:
        cup_colour = H("4a5a8a")
    top = None
    if "latte" in iid or "cappuccino" in iid:
        top = "foam"
    if cat == "cocoa":
        top = "cream"
    mug(cv, liquid, cup=cup_colour, top=top, art=top == "foam")
    if "moon" in iid or "constellation" in iid:
        cv.set(13, 19, H("f6d77a"))
        cv.set(18, 22, H("f6d77a"))
        cv.set(16, 16, H("fff8e0"))
    if "honey" in iid:
        cv.ellipse(13, 21, 2, 2, C.P["honey"])
    if "cinnamon" in iid or "chai" in iid:
        cv.line(21, 3, 24, 10, H("a0583a"))


def dish(cv, rec):
    iid, cat = rec["id"], rec.get("category", "")
    if cat == "soup":
        soup = {"creamy_mushroom_soup": H("d8c0a0"), "lotus_root_soup": H("f0dcc8"), "roasted_pumpkin_soup": H("e8904a")}.get(iid, H("d8a060"))
        bowl(cv, soup, garnish=[(12, 14, C.P["leaf"]), (19, 15, C.P["white"])])
        return
    if cat == "noodles":
        bowl(cv, H("d8a070") if iid != "chilled_soba" else H("9a7a5a"), noodles=True,
             garnish=[(12, 14, C.P["leaf"]), (20, 15, H("f0a0a0"))], colour=H("dcecf4") if iid == "chilled_soba" else H("f4e2c4"))
        return
    plate(cv)
    if cat == "toast":
        top = {"cheesy_tomato_toast": H("f2c44a"), "chanterelle_toast": H("f0b040")}.get(iid, H("e07a5a"))
        layer(cv, lambda t: (t.iso_slab(16, 18, 9, 5, 3, R(H("d89050"))), t.iso_slab(16, 17, 7, 3.5, 1, R(top))))
        if "tomato" in iid:
            cv.ellipse(14, 17, 2, 1.2, C.P["red"])
            cv.ellipse(18, 18, 2, 1.2, C.P["red"])
        return
    if cat == "sandwich":
        layer(cv, lambda t: (t.ellipse(16, 18, 11, 5, None, shade_ramp=R(H("e0a050"))), t.rect(6, 17, 26, 19, C.P["leaf"]),
                             t.ellipse(16, 15, 10, 4, None, shade_ramp=R(H("e0a050")))))
        return
    if iid == "herb_omelette":
        layer(cv, lambda t: t.ellipse(16, 20, 10, 5, None, shade_ramp=R(H("f6d060"))))
        for (x, y) in ((12, 19), (17, 18), (20, 21)):
            cv.set(x, y, C.P["moss"])
        return
    if iid in ("fluffy_pancakes", "maple_oat_porridge"):
        if iid == "maple_oat_porridge":
            bowl(cv, H("e8d4a8"), garnish=[(14, 14, H("b8703a")), (18, 15, C.P["berry"])])
            return
        for i in range(3):
            layer(cv, lambda t, i=i: t.ellipse(16, 21 - i * 3, 10, 3.5, None, shade_ramp=R(H("e0a050"))))
        layer(cv, lambda t: t.iso_slab(16, 13, 3, 2, 1, R(H("f6d77a"))))
        cv.line(11, 14, 10, 19, H("b8703a"))
        return
    if cat == "pastry" or cat == "steamed" or cat == "rolled":
        if iid == "cinnamon_roll":
            layer(cv, lambda t: t.ellipse(16, 18, 9, 6, None, shade_ramp=R(H("d8904a"))))
            for r in (6, 3):
                for a in range(0, 360, 30):
                    x = 16 + math.cos(math.radians(a + r * 20)) * r * 1.2
                    y = 17 + math.sin(math.radians(a + r * 20)) * r * 0.6
                    cv.set(round(x), round(y), H("f4e2c4"))
        elif iid in ("wildberry_scone", "honey_nut_bun"):
            layer(cv, lambda t: t.ellipse(16, 17, 9, 6.5, None, shade_ramp=R(H("e0b070"))))
            dots = C.P["berry"] if "berry" in iid else C.P["honey"]
            for (x, y) in ((13, 15), (18, 14), (16, 19), (20, 18)):
                cv.set(x, y, dots)
        elif iid == "apple_crumble":
            layer(cv, lambda t: (t.iso_slab(16, 17, 10, 5, 5, R(H("c8703a"))), t.iso_slab(16, 16, 9, 4.5, 0, R(H("e8c080")))))
            for (x, y) in ((13, 15), (18, 16), (16, 13), (20, 14)):
                cv.set(x, y, H("f4e2b0"))
        elif cat == "steamed":
            n = 1 if iid == "red_bean_bao" else 3
            for j in range(n):
                x = 16 if n == 1 else 10 + j * 6
                layer(cv, lambda t, x=x: t.ellipse(x, 17, 7 if n == 1 else 4.5, 5.5 if n == 1 else 4, None, shade_ramp=R(H("fbf4e8"))))
            if iid == "red_bean_bao":
                cv.set(16, 14, C.P["red"])
        else:
            for j in range(3):
                layer(cv, lambda t, j=j: (t.ellipse(9 + j * 7, 18, 3.5, 4, None, shade_ramp=R(H("f4f0e8"))), t.ellipse(9 + j * 7, 18, 1.6, 2, C.P["leaf"])))
        return
    if cat == "salad":
        bowl(cv, H("7ac05a"), garnish=[(11, 14, C.P["red"]), (18, 13, H("f08a3a")), (21, 15, H("5aaa5a")), (14, 15, H("f6d77a"))])
        return
    if cat == "dessert":
        if iid == "berry_yogurt_parfait":
            cv.px = [(0, 0, 0, 0)] * (S * S)
            tall_glass(cv, C.P["white"], straw=None, ice=False, layers=[C.P["white"], H("a8405a"), C.P["white"], H("e8c080")])
            layer(cv, lambda t: t.ellipse(16, 5, 3, 2.5, None, shade_ramp=R(C.P["red"])))
        else:
            layer(cv, lambda t: (t.iso_box(14, 24, 10, 6, 9, R(H("fbefd9"))),))
            cv.line(5, 19, 15, 24, H("f07a8a"))
            layer(cv, lambda t: t.ellipse(11, 12, 2.5, 2.5, None, shade_ramp=R(C.P["red"])))
        return
    layer(cv, lambda t: t.ellipse(16, 18, 8, 5, None, shade_ramp=R(H("e0a050"))))


# --------------------------------------------------------------- seeds
def seed_packet(cv, rec):
    iid, cat = rec["id"], rec.get("category", "")
    word = iid.replace("_seeds", "").replace("_spores", "").replace("_sapling", "")
    paper = {"water_seeds": H("cfe8f0"), "mushroom_spores": H("e8d8c0"), "tree_seeds": H("e8f0d0")}.get(cat, H("fbefd9"))
    if cat == "tree_seeds":
        # a sapling in a little pot
        fruit = FRUIT.get(word, H("8a4a2a"))
        layer(cv, lambda t: (t.poly([(9, 20), (23, 20), (21, 29), (11, 29)], R(C.P["terracotta"])[1]), t.rect(8, 18, 24, 21, R(C.P["terracotta"])[2])))
        layer(cv, lambda t: t.rect(15, 9, 17, 19, C.P["walnut"]))
        layer(cv, lambda t: (t.ellipse(16, 9, 8, 6, None, shade_ramp=R(C.P["leaf"]))))
        cv.ellipse(12, 10, 1.5, 1.5, fruit)
        cv.ellipse(19, 8, 1.5, 1.5, fruit)
        return
    def f(t):
        t.rect(7, 4, 25, 29, R(paper)[1])
        t.rect(7, 4, 9, 29, R(paper)[2])
        t.rect(23, 4, 25, 29, R(paper)[0])
        t.rect(7, 4, 25, 7, C.shade(paper, -0.25))
    layer(cv, f)
    c = {"chamomile": H("f6f0e0"), "wildberry": H("6a4a9a"), "honey_flower": H("f6c040"), "mint": H("5aaa5a"),
         "lavender": H("9a7ad0"), "strawberry": H("e04a4a"), "tomato": H("e0483a"), "pumpkin": H("e8843a"),
         "spinach": H("3a8a4a"), "carrot": H("f08a3a"), "rose": H("e0607a"), "surprise": H("b59ad6"),
         "cottage_herb": H("7bab5a"), "wildflower": H("f29aaa"), "water_lily": H("f4c0d0"), "watercress": H("7ac05a"),
         "lotus": H("f0a0c0"), "shiitake": H("8a5a3a"), "chanterelle": H("f0b040")}.get(word, C.P["leaf"])
    if cat == "mushroom_spores":
        layer(cv, lambda t: (t.rect(14, 17, 18, 25, R(H("f4e8d8"))[1]), t.ellipse(16, 16, 7, 4.5, None, shade_ramp=R(c))))
    elif word == "surprise":
        layer(cv, lambda t: t.ellipse(16, 17, 6, 6, None, shade_ramp=R(c)))
        cv.rect(15, 13, 17, 18, C.P["white"])
        cv.rect(15, 19, 17, 21, C.P["white"])
    elif word in ("spinach", "watercress", "mint", "cottage_herb"):
        layer(cv, lambda t: (t.ellipse(13, 17, 3.5, 5, None, shade_ramp=R(c)), t.ellipse(19, 16, 3.5, 5, None, shade_ramp=R(c))))
    elif word in ("carrot",):
        layer(cv, lambda t: (t.poly([(13, 13), (19, 13), (16, 25)], R(c)[1]), t.poly([(14, 13), (16, 9), (18, 13)], C.P["leaf"])))
    elif word in ("tomato", "pumpkin", "strawberry", "wildberry"):
        layer(cv, lambda t: (t.ellipse(16, 18, 5.5, 5, None, shade_ramp=R(c)), t.rect(15, 11, 17, 14, C.P["moss"])))
    else:
        def flower(t):
            for j in range(6):
                a = j * math.pi / 3
                t.ellipse(16 + math.cos(a) * 3, 16 + math.sin(a) * 3, 2.3, 2.3, R(c)[1 + j % 2])
            t.ellipse(16, 16, 2, 2, H("f6d060") if word != "lavender" else C.P["white"])
        layer(cv, flower)
        cv.line(16, 21, 16, 26, C.P["moss"])


# --------------------------------------------------------------- lore items
def lore(cv, iid, placed=False):
    if "acorn" in iid:
        layer(cv, lambda t: (t.ellipse(16, 19, 7, 8, None, shade_ramp=R(H("b8783a"))), t.ellipse(16, 12, 8, 4, None, shade_ramp=R(H("7a4a2e")))))
        cv.line(16, 4, 16, 8, C.P["walnut"])
        layer(cv, lambda t: [t.set(x, 27 + (x % 2), C.P["red"]) for x in range(10, 23)], outline=False)
    elif "four_leaf" in iid:
        for a in range(4):
            layer(cv, lambda t, a=a: t.ellipse(16 + math.cos(a * math.pi / 2 + 0.8) * 5, 14 + math.sin(a * math.pi / 2 + 0.8) * 5, 5, 5, None, shade_ramp=R(H("5aaa5a"))))
        cv.line(16, 17, 19, 29, C.P["moss"])
    elif "bookmark" in iid:
        layer(cv, lambda t: t.poly([(10, 3), (22, 3), (22, 29), (16, 25), (10, 29)], R(H("e8c890"))[1]))
        layer(cv, lambda t: t.poly([(16, 8), (21, 12), (19, 19), (16, 22), (13, 19), (11, 12)], R(H("d8643a"))[1]))
    elif "pressed_rose" in iid:
        layer(cv, lambda t: t.rect(6, 5, 26, 28, R(C.P["paper"])[1]))
        layer(cv, lambda t: (t.ellipse(16, 12, 5, 4.5, None, shade_ramp=R(H("c8405a"))), t.line(16, 16, 16, 26, C.P["moss"]),
                             t.ellipse(13, 20, 2.5, 1.5, C.P["leaf"])))
    elif "star_chart" in iid:
        layer(cv, lambda t: (t.rect(5, 7, 27, 25, R(H("3b4a78"))[1]), t.ellipse(5, 16, 2.5, 9, R(H("e8d8b0"))[1]),
                             t.ellipse(27, 16, 2.5, 9, R(H("e8d8b0"))[1])))
        for (x, y) in ((10, 11), (15, 15), (20, 12), (22, 20), (12, 20)):
            cv.set(x, y, H("f6d77a"))
        cv.line(10, 11, 15, 15, H("8cc3e0"))
        cv.line(15, 15, 20, 12, H("8cc3e0"))
    elif "compass" in iid:
        layer(cv, lambda t: (t.ellipse(16, 17, 11, 11, None, shade_ramp=R(C.P["brass"])), t.ellipse(16, 17, 8, 8, C.P["cream"])))
        cv.poly([(16, 10), (18, 17), (16, 24), (14, 17)], C.P["red"])
        cv.poly([(16, 17), (18, 17), (16, 24), (14, 17)], C.P["navy"])
        layer(cv, lambda t: t.rect(14, 3, 18, 6, C.P["brass"]))
    elif "pebbles" in iid:
        layer(cv, lambda t: t.ellipse(11, 19, 7, 5.5, None, shade_ramp=R(H("a0a8b0"))))
        layer(cv, lambda t: t.ellipse(21, 18, 6, 5, None, shade_ramp=R(H("c8b098"))))
    elif "ribbon" in iid:
        layer(cv, lambda t: (t.poly([(16, 15), (5, 8), (5, 22)], R(H("8a2a4a"))[1]), t.poly([(16, 15), (27, 8), (27, 22)], R(H("8a2a4a"))[2]),
                             t.poly([(15, 16), (11, 29), (14, 28)], R(H("8a2a4a"))[0]), t.poly([(17, 16), (21, 29), (18, 28)], R(H("8a2a4a"))[0]),
                             t.ellipse(16, 15, 3, 3, R(H("8a2a4a"))[0])))
    elif "tinderbox" in iid:
        layer(cv, lambda t: t.iso_box(16, 28, 9, 7, 8, R(C.P["walnut"])))
        layer(cv, lambda t: (t.ellipse(16, 10, 3, 5, H("f08a3a")), t.ellipse(16, 11, 1.6, 2.8, H("f6d77a"))))
    elif "teacup" in iid:
        espresso_cup(cv, H("d8a050"))
    elif "moon_lantern" in iid:
        layer(cv, lambda t: (t.rect(10, 9, 22, 26, R(C.P["iron"])[1]), t.rect(12, 11, 20, 24, H("f6e8a0")), t.rect(9, 25, 23, 28, R(C.P["iron"])[0]),
                             t.poly([(10, 9), (22, 9), (16, 4)], R(C.P["iron"])[2])))
        cv.ellipse(16, 17, 3, 3, H("fffaf0"))
        cv.ellipse(17.5, 16, 2.2, 2.6, H("f6e8a0"))
    elif "herb_bundle" in iid:
        for j, c in enumerate((H("5aaa5a"), H("7bab5a"), H("9a7ad0"))):
            layer(cv, lambda t, j=j, c=c: t.ellipse(10 + j * 6, 12 + (j % 2) * 2, 4, 8, None, shade_ramp=R(c)))
        layer(cv, lambda t: t.rect(12, 19, 21, 22, C.P["oak"]))
        cv.line(16, 22, 16, 29, C.P["moss"])
    elif "preferred_corner" in iid:
        layer(cv, lambda t: t.iso_slab(16, 20, 12, 6, 4, R(H("7bab5a"))))
        layer(cv, lambda t: t.ellipse(16, 17, 6, 3, None, shade_ramp=R(H("f6d77a"))))
    else:
        layer(cv, lambda t: t.ellipse(16, 16, 8, 8, None, shade_ramp=R(C.P["lilac"])))


# --------------------------------------------------------------- upgrades
GLYPHS = {
    "unlock_reading_nook": "book", "unlock_moonlit_terrace": "moon", "pilot_apprentice": "paw1",
    "pilot_journeyman": "paw2", "pilot_master": "paw3", "pilot_priority": "arrow", "pilot_greet": "wave",
    "bar_autopilot": "glass", "brew_timer": "clock", "recipe_cards": "card", "steady_saucer": "saucer",
    "sunrise_sign": "sun", "lantern_hours": "moon", "loyalty_card": "card", "cushioned_seats": "cushion",
    "comfy_slippers": "slipper", "big_tray": "tray", "dish_tub": "tub", "express_courier": "box",
    "early_riser": "sun", "night_owl": "moon", "light_feet": "feather", "haggler": "coin",
    "steady_hands": "hand", "barista_eye": "eye", "second_hand": "tray", "warm_welcome": "heart",
    "green_thumb": "sprout", "wide_spout": "drop", "bumper_crop": "sprout", "smooth_shaker": "glass",
    "sharp_pour": "drop", "cocktail_tray": "tray", "glass_caddy": "glass", "book_strap": "book", "keen_eye": "eye",
}
MEDAL = {"expansion": H("5a7fb8"), "pilot": H("b59ad6"), "manual": H("7bab5a"), "general": H("e8b54a")}


def upgrade(cv, rec):
    iid = rec["id"]
    base = MEDAL.get(rec.get("category", ""), H("e07a86"))
    layer(cv, lambda t: (t.ellipse(16, 16, 14, 14, None, shade_ramp=R(base)), t.ellipse(16, 16, 11, 11, R(C.shade(base, 0.45))[1])))
    g = GLYPHS.get(iid, "star")
    ink = C.shade(base, -0.8)
    glyph(cv, g, ink)


def glyph(cv, g, ink):
    if g == "book":
        cv.rect(9, 11, 16, 22, ink)
        cv.rect(17, 11, 24, 22, ink)
        cv.rect(10, 12, 15, 21, H("fbefd9"))
        cv.rect(18, 12, 23, 21, H("fbefd9"))
    elif g == "moon":
        cv.ellipse(16, 16, 7, 7, ink)
        cv.ellipse(19, 14, 6, 6, (0, 0, 0, 0)) if False else cv.ellipse(19, 14, 6, 6, C.shade(ink, 1.4))
    elif g.startswith("paw"):
        n = int(g[3])
        cv.ellipse(16, 19, 4.5, 3.5, ink)
        for (x, y) in ((11, 14), (14, 11), (18, 11), (21, 14)):
            cv.ellipse(x, y, 1.6, 1.8, ink)
        for j in range(n):
            cv.set(12 + j * 4 + (2 if n == 1 else 0 if n == 3 else 1), 25, H("f6d77a"))
            cv.set(12 + j * 4 + (2 if n == 1 else 0 if n == 3 else 1), 24, H("f6d77a"))
    elif g == "arrow":
        cv.poly([(16, 8), (23, 16), (19, 16), (19, 24), (13, 24), (13, 16), (9, 16)], ink)
    elif g == "wave":
        cv.ellipse(16, 18, 5, 5, ink)
        for x in (12, 15, 18, 21):
            cv.rect(x - 1, 9, x + 1, 16, ink)
    elif g == "glass":
        cv.poly([(10, 9), (22, 9), (16, 17)], ink)
        cv.rect(15, 17, 17, 23, ink)
        cv.rect(12, 23, 20, 25, ink)
    elif g == "clock":
        cv.ellipse(16, 16, 8, 8, ink)
        cv.ellipse(16, 16, 6.5, 6.5, H("fbefd9"))
        cv.line(16, 16, 16, 11, ink)
        cv.line(16, 16, 19, 17, ink)
    elif g == "card":
        cv.rect(8, 11, 24, 22, ink)
        cv.rect(9, 12, 23, 21, H("fbefd9"))
        cv.line(11, 15, 20, 15, ink)
        cv.line(11, 18, 17, 18, ink)
    elif g == "saucer":
        cv.ellipse(16, 20, 9, 3, ink)
        cv.rect(12, 12, 20, 19, ink)
    elif g == "sun":
        cv.ellipse(16, 16, 5, 5, ink)
        for a in range(8):
            x = 16 + math.cos(a * math.pi / 4) * 8
            y = 16 + math.sin(a * math.pi / 4) * 8
            cv.rect(round(x) - 1, round(y) - 1, round(x) + 1, round(y) + 1, ink)
    elif g == "cushion":
        cv.ellipse(16, 17, 9, 6, ink)
        cv.set(16, 17, H("fbefd9"))
    elif g == "slipper":
        cv.ellipse(16, 18, 9, 4, ink)
        cv.ellipse(19, 16, 5, 3, ink)
    elif g == "tray":
        cv.ellipse(16, 20, 10, 3, ink)
        cv.rect(11, 13, 15, 19, ink)
        cv.rect(17, 14, 21, 19, ink)
    elif g == "tub":
        cv.poly([(8, 13), (24, 13), (22, 23), (10, 23)], ink)
        cv.ellipse(13, 11, 2, 2, ink)
        cv.ellipse(18, 10, 2.5, 2.5, ink)
    elif g == "box":
        cv.rect(9, 11, 23, 23, ink)
        cv.line(9, 16, 23, 16, H("fbefd9"))
        cv.line(16, 11, 16, 16, H("fbefd9"))
    elif g == "feather":
        cv.poly([(10, 24), (22, 8), (24, 12), (13, 24)], ink)
    elif g == "coin":
        cv.ellipse(16, 16, 7, 7, ink)
        cv.ellipse(16, 16, 5, 5, H("f6d77a"))
        cv.rect(15, 13, 17, 19, ink)
    elif g == "hand":
        cv.ellipse(16, 19, 5, 5, ink)
        for x in (12, 15, 18, 21):
            cv.rect(x - 1, 10, x + 1, 17, ink)
    elif g == "eye":
        cv.ellipse(16, 16, 9, 5, ink)
        cv.ellipse(16, 16, 7, 3.5, H("fbefd9"))
        cv.ellipse(16, 16, 2.5, 2.5, ink)
    elif g == "heart":
        cv.ellipse(13, 14, 4, 4, ink)
        cv.ellipse(19, 14, 4, 4, ink)
        cv.poly([(9, 15), (23, 15), (16, 23)], ink)
    elif g == "sprout":
        cv.line(16, 24, 16, 14, ink)
        cv.ellipse(12, 13, 4, 2.5, ink)
        cv.ellipse(20, 11, 4, 2.5, ink)
    elif g == "drop":
        cv.ellipse(16, 19, 5, 5, ink)
        cv.poly([(11, 18), (21, 18), (16, 8)], ink)
    else:
        pts = []
        for j in range(10):
            a = -math.pi / 2 + j * math.pi / 5
            r = 8 if j % 2 == 0 else 3.5
            pts.append((16 + math.cos(a) * r, 16.5 + math.sin(a) * r))
        cv.poly(pts, ink)


# --------------------------------------------------------------- cookware (16 x 16)
def cookware(name):
    cv = Canvas(16, 16)
    if name == "order_drink":
        def f(t):
            t.rect(3, 5, 11, 14, R(C.P["cream"])[1])
            t.rect(3, 5, 5, 14, R(C.P["cream"])[2])
            t.ellipse(7, 5, 4, 1.3, R(C.P["coffee"])[1])
            t.ellipse(12, 9, 2.2, 2.2, R(C.P["cream"])[0])
        layer(cv, f)
        cv.set(12, 9, (0, 0, 0, 0))
        cv.set(6, 1, H("ffffff", 170))
        cv.set(7, 2, H("ffffff", 170))
        cv.set(8, 1, H("ffffff", 170))
    elif name == "order_food":
        layer(cv, lambda t: (t.ellipse(8, 11, 7, 3, None, shade_ramp=R(C.P["cream"])), t.ellipse(8, 8, 5, 3.5, None, shade_ramp=R(H("e0a050")))))
        cv.set(6, 7, C.P["leaf"])
        cv.set(9, 6, C.P["red"])
    elif name == "dirty_dish":
        layer(cv, lambda t: (t.ellipse(8, 10, 7, 3.5, None, shade_ramp=R(C.P["cream"])), t.ellipse(8, 9.5, 4.5, 2, R(C.P["cream"])[1])))
        for (x, y) in ((6, 9), (9, 10), (10, 9)):
            cv.set(x, y, H("a07850"))
        cv.set(12, 4, H("c8d8e0"))
        cv.set(13, 3, H("c8d8e0"))
    elif name == "carry_dish":
        for i in range(3):
            layer(cv, lambda t, i=i: t.ellipse(8, 12 - i * 2.5, 6.5, 2.2, None, shade_ramp=R(C.P["cream"])))
    return cv
