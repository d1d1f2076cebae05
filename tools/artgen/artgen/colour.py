"""Colours and shading ramps.

Every ramp runs dark -> light with a warm hue shift: shadows lean toward plum,
lights toward butter yellow, which keeps the whole set in one cosy key.
"""
import colorsys

SHADOW_TINT = (74, 48, 82)      # plum: where shadows lean
LIGHT_TINT = (255, 244, 214)    # butter: where lights lean
OUTLINE = (58, 36, 48)          # the darkest line; outlines are this mixed with the fill


def hexc(text, alpha=255):
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


def rgb(r, g, b, a=255):
    return (int(round(r)), int(round(g)), int(round(b)), a)


def from_unit(r, g, b):
    return rgb(r * 255, g * 255, b * 255)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3)) + (a[3] if len(a) > 3 else 255,)


def shade(c, t):
    """t < 0 darkens toward the shadow tint, t > 0 lightens toward the light tint."""
    base = c if len(c) == 4 else c + (255,)
    if t < 0:
        dark = mix(base, SHADOW_TINT + (255,), min(1.0, -t * 0.55))
        return mix(dark, (0, 0, 0, 255), min(1.0, -t * 0.25))
    return mix(base, LIGHT_TINT + (255,), min(1.0, t))


def ramp(c):
    """Four tones: shadow, base, light, highlight."""
    return [shade(c, -0.55), c if len(c) == 4 else c + (255,), shade(c, 0.28), shade(c, 0.6)]


def outline_of(c):
    return mix(OUTLINE + (255,), c, 0.18)


def saturate(c, f):
    h, l, s = colorsys.rgb_to_hls(c[0] / 255, c[1] / 255, c[2] / 255)
    r, g, b = colorsys.hls_to_rgb(h, l, max(0.0, min(1.0, s * f)))
    return rgb(r * 255, g * 255, b * 255, c[3] if len(c) > 3 else 255)


def hue_shift(c, deg):
    h, l, s = colorsys.rgb_to_hls(c[0] / 255, c[1] / 255, c[2] / 255)
    r, g, b = colorsys.hls_to_rgb((h + deg / 360.0) % 1.0, l, s)
    return rgb(r * 255, g * 255, b * 255, c[3] if len(c) > 3 else 255)


# The named palette the recipes draw from.
P = {
    "ink": hexc("3a2430"),
    "cream": hexc("fbefd9"),
    "paper": hexc("f4e2c4"),
    "white": hexc("fffaf0"),
    "blush": hexc("f2a7a0"),
    "rose": hexc("e07a86"),
    "berry": hexc("a8405a"),
    "red": hexc("c8463c"),
    "orange": hexc("e58a3a"),
    "honey": hexc("e8b54a"),
    "butter": hexc("f6d77a"),
    "leaf": hexc("7bab5a"),
    "moss": hexc("5a7f45"),
    "mint": hexc("9fd6b8"),
    "teal": hexc("4f8f8a"),
    "sky": hexc("8cc3e0"),
    "blue": hexc("5a7fb8"),
    "navy": hexc("3b4a78"),
    "lilac": hexc("b59ad6"),
    "plum": hexc("6f4a7e"),
    "oak": hexc("c48a54"),
    "walnut": hexc("7a4a2e"),
    "cherry": hexc("9a4a3a"),
    "pine": hexc("d9a868"),
    "coffee": hexc("6b4230"),
    "cocoa": hexc("8a5a40"),
    "brass": hexc("d4a84a"),
    "copper": hexc("c87a4a"),
    "silver": hexc("b8bcc4"),
    "iron": hexc("4a4a52"),
    "stone": hexc("a09a90"),
    "charcoal": hexc("3a3640"),
    "terracotta": hexc("c8704a"),
    "chalk": hexc("2f4a3e"),
    "glass": hexc("cfe8f0", 220),
}
