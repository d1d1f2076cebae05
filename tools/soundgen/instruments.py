"""Pitched voices shared by the seat notes and the music."""

import math

from dsp import (RATE, TAU, lowpass, midi_hz, mix_into, multiply, noise, partials, perc_env,
                 samples, swell_env)


def piano(rng, note, seconds=1.6, velocity=1.0):
    """A soft felt piano: stretched partials on two slightly detuned strings,
    brighter and quicker to fade as they go up, with a muffled hammer."""
    f = midi_hz(note)
    stretch = 0.0004
    parts = []
    for n in range(1, 9):
        ratio = n * math.sqrt(1.0 + stretch * n * n)
        amp = (1.0 / n ** 1.7) * (0.6 + 0.4 * velocity)
        parts.append((ratio, amp, 1.0 / (1.0 + 0.6 * (n - 1))))
    decay = 0.9 * (1.0 - (note - 48) / 90.0)
    tone = partials(f, seconds, parts, decay=decay, attack=0.004, detune_cents=1.5)
    hammer = lowpass(noise(rng, 0.03), 1200.0)
    hammer = multiply(hammer, perc_env(len(hammer), 0.001, 0.006))
    mix_into(tone, hammer, gain=0.15 * velocity)
    return multiply(tone, swell_env(len(tone), 0.001, 0.25))


def electric_piano(note, seconds=2.2):
    """Warm tine keys: a round fundamental, a little octave and a short bell-like tine."""
    f = midi_hz(note)
    body = partials(f, seconds, [(1.0, 1.0, 1.0), (2.0, 0.22, 0.6), (3.0, 0.05, 0.4)],
                    decay=1.1, attack=0.006, detune_cents=2.0)
    tine = partials(f, 0.3, [(7.0, 0.06, 1.0), (4.0, 0.05, 1.0)], decay=0.05, attack=0.002)
    mix_into(body, tine)
    n = len(body)
    trem = [1.0 - 0.12 * (0.5 + 0.5 * math.sin(TAU * 4.5 * i / RATE)) for i in range(n)]
    return multiply(body, multiply(trem, swell_env(n, 0.001, 0.3)))


def bass(note, seconds):
    f = midi_hz(note)
    tone = partials(f, seconds, [(1.0, 1.0, 1.0), (2.0, 0.25, 0.7), (3.0, 0.06, 0.5)],
                    decay=0.8, attack=0.012)
    return multiply(lowpass(tone, 700.0), swell_env(len(tone), 0.005, 0.08))


def kick():
    n = samples(0.32)
    phase = 0.0
    out = [0.0] * n
    for i in range(n):
        t = i / RATE
        phase += TAU * (48.0 + 70.0 * math.exp(-t / 0.03)) / RATE
        out[i] = math.sin(phase)
    return multiply(out, perc_env(n, 0.002, 0.09))


def snare(rng):
    """A brushed rim rather than a crack: soft noise with a faint body."""
    n = samples(0.25)
    brush = lowpass(noise(rng, 0.25), 4500.0)
    brush = [b - a for b, a in zip(brush, lowpass(brush, 900.0))]
    out = multiply(brush, perc_env(n, 0.004, 0.06))
    body = partials(190.0, 0.25, [(1.0, 1.0, 1.0)], decay=0.035, attack=0.002)
    return mix_into(out, body, gain=0.35)


def hat(rng, open_=False):
    seconds = 0.18 if open_ else 0.06
    n = samples(seconds)
    x = noise(rng, seconds)
    x = [a - b for a, b in zip(x, lowpass(x, 6000.0))]
    return multiply(x, perc_env(n, 0.001, 0.05 if open_ else 0.012))


# The seat notes: eight notes on a pentatonic scale, so any random run sounds kind.
NOTE_SCALES = {"piano": [60, 62, 64, 67, 69, 72, 74, 76]}


def seat_note(rng, family, variant):
    note = NOTE_SCALES[family][variant - 1]
    return piano(rng, note, seconds=1.5, velocity=0.8)
