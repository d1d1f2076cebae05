"""The lamps' light: the soft round glow every room's point lights add to the light map.

Opaque grey, white at the middle falling smoothly to black at the rim, so a light adds
its colour times its energy and nothing at its edge. Light is not pixel art: the glow is
a smooth ramp, drawn once and scaled by each light's texture_scale.
"""
import math

from .canvas import Canvas

LIGHTS_DIR = "assets/sprites/lights"
GLOW_SIZE = 128


def glow():
    cv = Canvas(GLOW_SIZE, GLOW_SIZE)
    r = GLOW_SIZE / 2.0
    for y in range(GLOW_SIZE):
        for x in range(GLOW_SIZE):
            t = max(0.0, 1.0 - math.hypot(x + 0.5 - r, y + 0.5 - r) / r)
            v = int(round(255 * t * t * (3 - 2 * t)))
            cv.set(x, y, (v, v, v, 255))
    return cv


def build(reg, data):
    reg.add(LIGHTS_DIR + "/lamp_glow.png", glow(), "lights")
