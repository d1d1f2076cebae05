"""The interface sounds under ui/: each a function of a seeded random source."""

import math

from dsp import (RATE, TAU, bandpass, bandpass_sweep, concat, fade, harmonic_source, highpass,
                 lowpass, lowpass2, midi_hz, mix_into, multiply, noise, partials, perc_env,
                 reverb, samples, scale, silence, swell_env, sweep)

# Warm bell: near-harmonic with a soft inharmonic shimmer that fades first.
BELL = [(1.0, 1.0, 1.0), (2.0, 0.35, 0.55), (3.01, 0.12, 0.35), (4.17, 0.06, 0.22)]
# Small shop bell: brass-like inharmonic partials.
SMALL_BELL = [(1.0, 1.0, 1.0), (2.32, 0.45, 0.7), (4.25, 0.18, 0.4), (6.63, 0.05, 0.25)]


def burst(rng, seconds, centre, q, decay, attack=0.001):
    """A tap of band-passed noise: the grain of wood, paper, a knife."""
    n = samples(seconds)
    tap = multiply(bandpass(noise(rng, seconds), centre, q), perc_env(n, attack, decay))
    return fade(tap, attack, 0.01)


def thump(freq_from, freq_to, seconds, decay):
    body = sweep(freq_from, freq_to, seconds, curve=0.5)
    return multiply(body, perc_env(len(body), 0.002, decay))


def noise_bed(rng, seconds, low, high, attack, release):
    """Noise kept between two corners, with a soft swell: steam, pours, whooshes."""
    n = samples(seconds)
    bed = lowpass2(highpass(noise(rng, seconds), low), high)
    return multiply(bed, swell_env(n, attack, release))


def wobble(rng, n, rate, depth):
    """A slow random flutter around 1.0, for things that never hold quite still."""
    out = [0.0] * n
    phase = rng.uniform(0, TAU)
    drift = 0.0
    for i in range(n):
        drift += (rng.uniform(-1, 1) - drift * 0.002) * 0.002
        out[i] = 1.0 + depth * (0.6 * math.sin(phase + TAU * rate * i / RATE) + 0.4 * drift)
    return out


def chirps(rng, out, span, pitch, rise, seconds, decay, gain, gap):
    """Scatters little rising blips over `span` (start, end) seconds: drops, bubbles.
    Each of pitch, rise, gain and gap is a (low, high) range drawn per blip."""
    t, end = span
    while t < end:
        f = rng.uniform(*pitch)
        mix_into(out, thump(f, f * rng.uniform(*rise), seconds, decay), t,
                 gain=rng.uniform(*gain))
        t += rng.uniform(*gap)
    return out


def bell_notes(notes, gap, decay, ring, parts=BELL, wet=0.3):
    out = silence(gap * (len(notes) - 1) + ring)
    for i, note in enumerate(notes):
        tone = partials(midi_hz(note), ring, parts, decay=decay, attack=0.004, detune_cents=3.0)
        mix_into(out, tone, i * gap, gain=1.0 - 0.1 * i)
    return reverb(out, wet=wet, tail=0.4)


# --- interface -------------------------------------------------------------


def ui_click(rng):
    tick = partials(1750.0, 0.05, [(1.0, 1.0, 1.0), (2.4, 0.3, 0.5)], decay=0.008, attack=0.0008)
    grain = burst(rng, 0.05, 3200.0, 1.5, 0.004)
    return mix_into(tick, grain, gain=0.35)


def choice_hover(rng):
    # Softer and rounder than the click: the pointer only passed over a choice.
    tick = partials(1180.0, 0.04, [(1.0, 1.0, 1.0), (2.0, 0.2, 0.6)], decay=0.009, attack=0.0015)
    grain = burst(rng, 0.04, 2400.0, 1.2, 0.003)
    return mix_into(tick, grain, gain=0.15)


def chime(count):
    def make(rng):
        # G5, C6, E6: one, two or three stars climb the same bright triad.
        return bell_notes([79, 84, 88][:count], 0.11, 0.45, 1.2)
    return make


def coin(rng):
    out = silence(0.7)
    mix_into(out, partials(midi_hz(83), 0.09, BELL, decay=0.05, attack=0.002))
    mix_into(out, partials(midi_hz(88), 0.6, BELL, decay=0.22, attack=0.002), 0.075)
    return reverb(out, wet=0.2, tail=0.3)


def door_chime(rng):
    out = silence(1.9)
    for i, at in enumerate((0.0, 0.16, 0.29)):
        f = 1250.0 * (1.0 + rng.uniform(-0.006, 0.006))
        strike = partials(f, 1.6 - at, SMALL_BELL, decay=0.42, attack=0.002, detune_cents=4.0)
        mix_into(out, strike, at, gain=(1.0, 0.6, 0.4)[i])
    return reverb(out, wet=0.3, tail=0.5)


def resonance(rng):
    seconds = 2.2
    n = samples(seconds)
    pad = silence(seconds)
    for note in (60, 67, 72, 76, 79):
        tone = partials(midi_hz(note), seconds, [(1.0, 1.0, 1.0), (2.0, 0.2, 1.0)], decay=3.0,
                        attack=0.01, detune_cents=7.0, vibrato=(5.0 + rng.uniform(0, 1), 0.002))
        mix_into(pad, tone, gain=0.3)
    pad = multiply(pad, swell_env(n, 0.45, 1.2))
    for i, note in enumerate((84, 88, 91, 96, 91)):
        sparkle = partials(midi_hz(note), 0.9, BELL, decay=0.25, attack=0.003)
        mix_into(pad, sparkle, 0.25 + i * 0.13, gain=0.28)
    return reverb(pad, wet=0.5, room=0.78, tail=0.8)


def plop(rng):
    drop = thump(260.0, 900.0, 0.12, 0.035)
    return mix_into(drop, burst(rng, 0.02, 1200.0, 1.0, 0.003), gain=0.2)


def dish_pop(rng):
    out = silence(0.5)
    mix_into(out, thump(420.0, 1300.0, 0.09, 0.025))
    mix_into(out, burst(rng, 0.03, 2500.0, 1.2, 0.004), gain=0.3)
    mix_into(out, partials(midi_hz(91), 0.4, BELL, decay=0.12, attack=0.002), 0.05, gain=0.35)
    return reverb(out, wet=0.18, tail=0.2)


def brew_stop(rng):
    out = silence(0.35)
    for at, gain in ((0.0, 1.0), (0.045, 0.55)):
        mix_into(out, thump(240.0, 140.0, 0.12, 0.03), at, gain)
        mix_into(out, burst(rng, 0.04, 1900.0, 2.0, 0.006), at, gain * 0.5)
    mix_into(out, partials(2100.0, 0.25, SMALL_BELL, decay=0.05), 0.045, gain=0.08)
    return out


def page_turn(rng):
    seconds = 0.45
    n = samples(seconds)
    rustle = bandpass_sweep(noise(rng, seconds), 1400.0, 4200.0, 0.9)
    shape = [math.sin(math.pi * min(1.0, i / n)) ** 1.5 for i in range(n)]
    rustle = multiply(rustle, shape)
    mix_into(rustle, burst(rng, 0.06, 900.0, 1.0, 0.012), 0.34, gain=0.8)
    return rustle


def watering(rng):
    seconds = 1.4
    out = scale(noise_bed(rng, seconds, 300.0, 1800.0, 0.15, 0.35), 0.25)
    chirps(rng, out, (0.05, seconds - 0.25), (900.0, 2600.0), (1.3, 1.9), 0.05, 0.012,
           (0.15, 0.4), (0.015, 0.05))
    return reverb(out, wet=0.2, tail=0.2)


def purchase(rng):
    out = silence(0.9)
    mix_into(out, burst(rng, 0.04, 2800.0, 2.5, 0.006), gain=0.5)
    mix_into(out, thump(600.0, 300.0, 0.08, 0.02), gain=0.4)
    for i, note in enumerate((84, 88, 91)):
        mix_into(out, partials(midi_hz(note), 0.7, BELL, decay=0.2, attack=0.002), 0.06 + i * 0.07,
                 gain=0.5)
    return reverb(out, wet=0.25, tail=0.3)


# --- preparation -------------------------------------------------------------


def chop_once(rng, gain=1.0):
    out = silence(0.18)
    mix_into(out, thump(180.0, 110.0, 0.12, 0.025))
    mix_into(out, burst(rng, 0.08, 3000.0, 1.8, 0.008), gain=0.6)
    mix_into(out, burst(rng, 0.1, 700.0, 1.2, 0.02), gain=0.4)
    return scale(out, gain)


def prep_chop(rng):
    return chop_once(rng)


def prep_chop_miss(rng):
    whoosh = bandpass_sweep(noise(rng, 0.28), 2200.0, 600.0, 1.2)
    whoosh = multiply(whoosh, swell_env(len(whoosh), 0.08, 0.18))
    mix_into(whoosh, thump(150.0, 80.0, 0.15, 0.04), 0.18, gain=0.6)
    return whoosh


def swish(rng, seconds, low, high):
    n = samples(seconds)
    s = bandpass_sweep(noise(rng, seconds), low, high, 1.4)
    return multiply(s, [math.sin(math.pi * i / n) ** 2 for i in range(n)])


def prep_stir(rng):
    out = silence(0.34)
    mix_into(out, swish(rng, 0.3, 700.0, 1600.0))
    mix_into(out, partials(2600.0, 0.12, SMALL_BELL, decay=0.03), 0.2, gain=0.12)
    return out


def prep_flip(rng):
    out = silence(0.4)
    mix_into(out, swish(rng, 0.16, 800.0, 2600.0))
    mix_into(out, thump(210.0, 120.0, 0.15, 0.03), 0.2, gain=0.8)
    mix_into(out, noise_bed(rng, 0.18, 2500.0, 6000.0, 0.005, 0.15), 0.2, gain=0.3)
    return out


# --- coffee --------------------------------------------------------------------


def coffee_grind(rng):
    seconds = 1.6
    n = samples(seconds)
    motor = harmonic_source([95.0 * w for w in wobble(rng, n, 7.0, 0.03)], n_harm=30, tilt=1.2)
    motor = lowpass(motor, 1800.0)
    crunch = [0.0] * n
    for i in range(n):
        if rng.random() < 0.012:
            crunch[i] = rng.uniform(-1.0, 1.0)
    crunch = bandpass(crunch, 2600.0, 0.8)
    bed = highpass(noise(rng, seconds), 1500.0)
    out = [0.25 * m + 2.5 * c + 0.1 * b for m, c, b in zip(motor, crunch, bed)]
    return multiply(out, swell_env(n, 0.08, 0.25))


def milk_pour(rng):
    """A stream of tiny bubbles over a soft rush; the cup's note rises as it fills."""
    seconds = 1.3
    n = samples(seconds)
    out = scale(noise_bed(rng, seconds, 150.0, 1100.0, 0.08, 0.3), 0.35)
    mix_into(out, bandpass_sweep(noise(rng, seconds), 600.0, 1300.0, 5.0), gain=0.5)
    chirps(rng, out, (0.04, seconds - 0.25), (500.0, 1300.0), (1.5, 2.2), 0.035, 0.008,
           (0.1, 0.35), (0.01, 0.04))
    return multiply(lowpass2(out, 3500.0), swell_env(n, 0.05, 0.3))


def hiss(rng, seconds, attack, release, low=2500.0):
    n = samples(seconds)
    bed = lowpass(highpass(noise(rng, seconds), low), 9000.0)
    flutter = wobble(rng, n, 13.0, 0.15)
    return multiply([b * f for b, f in zip(bed, flutter)], swell_env(n, attack, release))


def steam_hiss(rng):
    return hiss(rng, 1.3, 0.12, 0.45)


# --- cooking stations -------------------------------------------------------------


def cook_hiss(rng):
    out = hiss(rng, 1.0, 0.03, 0.6, low=1800.0)
    return mix_into(out, noise_bed(rng, 0.4, 200.0, 700.0, 0.01, 0.3), gain=0.3)


def cook_stir(rng):
    out = silence(0.75)
    mix_into(out, swish(rng, 0.32, 600.0, 1500.0))
    mix_into(out, swish(rng, 0.32, 1500.0, 600.0), 0.38, gain=0.85)
    return out


def cook_sizzle(rng):
    seconds = 1.3
    n = samples(seconds)
    bed = scale(noise_bed(rng, seconds, 3000.0, 8000.0, 0.05, 0.4), 0.35)
    pops = [0.0] * n
    for i in range(n):
        if rng.random() < 0.01:
            pops[i] = rng.uniform(-1.0, 1.0) * rng.uniform(0.3, 1.0)
    pops = bandpass(pops, 4200.0, 0.7)
    out = [b + 3.0 * p for b, p in zip(bed, pops)]
    return multiply(out, swell_env(n, 0.03, 0.4))


def cook_rumble(rng):
    seconds = 1.3
    n = samples(seconds)
    puff = noise_bed(rng, 0.3, 300.0, 1600.0, 0.01, 0.25)
    low = lowpass(lowpass(noise(rng, seconds), 220.0), 220.0)
    hum = partials(72.0, seconds, [(1.0, 1.0, 1.0), (2.0, 0.4, 1.0)], decay=5.0, attack=0.1)
    out = [6.0 * a + 0.25 * b for a, b in zip(low, hum)]
    out = multiply(out, swell_env(n, 0.12, 0.5))
    return mix_into(out, puff, gain=0.5)


def cook_whirr(rng):
    seconds = 1.3
    n = samples(seconds)
    speed = [110.0 + 70.0 * min(1.0, i / (0.35 * RATE)) for i in range(n)]
    speed = [s * w for s, w in zip(speed, wobble(rng, n, 11.0, 0.02))]
    motor = lowpass(harmonic_source(speed, n_harm=20, tilt=1.0), 2400.0)
    whine = bandpass(noise(rng, seconds), 1200.0, 4.0)
    out = [0.3 * m + 0.6 * w for m, w in zip(motor, whine)]
    return multiply(out, swell_env(n, 0.1, 0.35))


def cook_whistle(rng):
    seconds = 1.3
    n = samples(seconds)
    glide = [1650.0 + 180.0 * min(1.0, i / (0.5 * RATE)) for i in range(n)]
    wob = wobble(rng, n, 6.0, 0.006)
    phase = 0.0
    tone = [0.0] * n
    for i in range(n):
        phase += TAU * glide[i] * wob[i] / RATE
        tone[i] = math.sin(phase) + 0.08 * math.sin(2.0 * phase)
    breath = bandpass(noise(rng, seconds), 1800.0, 2.5)
    out = [0.4 * t + 0.5 * b for t, b in zip(tone, breath)]
    return multiply(out, swell_env(n, 0.25, 0.35))


def cook_chop(rng):
    out = silence(0.75)
    for i, at in enumerate((0.0, 0.24, 0.48)):
        mix_into(out, chop_once(rng, 1.0 - 0.1 * i), at)
    return out


def cook_toast(rng):
    out = silence(1.2)
    for i in range(4):
        tick = partials(2400.0 + rng.uniform(-80, 80), 0.04, [(1.0, 1.0, 1.0), (2.7, 0.4, 0.6)],
                        decay=0.006, attack=0.0008)
        mix_into(out, tick, i * 0.16, gain=0.35)
    pop_at = 0.72
    mix_into(out, thump(300.0, 700.0, 0.12, 0.03), pop_at)
    mix_into(out, burst(rng, 0.06, 1600.0, 1.0, 0.01), pop_at, gain=0.5)
    spring = partials(980.0, 0.45, SMALL_BELL, decay=0.09, attack=0.002)
    mix_into(out, spring, pop_at + 0.01, gain=0.25)
    return reverb(out, wet=0.15, tail=0.2)


def cook_bubble(rng):
    seconds = 1.3
    n = samples(seconds)
    out = scale(noise_bed(rng, seconds, 80.0, 500.0, 0.1, 0.3), 0.6)
    chirps(rng, out, (0.03, seconds - 0.2), (180.0, 520.0), (1.6, 2.4), 0.07, 0.018,
           (0.3, 0.8), (0.04, 0.13))
    return multiply(out, swell_env(n, 0.05, 0.3))


# Every interface sound the game asks for, by name.
UI_SOUNDS = {
    "ui_click": ui_click,
    "choice_hover": choice_hover,
    "door_chime": door_chime,
    "coin": coin,
    "resonance": resonance,
    "plop": plop,
    "dish_pop": dish_pop,
    "brew_stop": brew_stop,
    "chime_1": chime(1),
    "chime_2": chime(2),
    "chime_3": chime(3),
    "page_turn": page_turn,
    "watering": watering,
    "purchase": purchase,
    "prep_chop": prep_chop,
    "prep_chop_miss": prep_chop_miss,
    "prep_stir": prep_stir,
    "prep_flip": prep_flip,
    "coffee_grind": coffee_grind,
    "milk_pour": milk_pour,
    "steam_hiss": steam_hiss,
    "cook_hiss": cook_hiss,
    "cook_stir": cook_stir,
    "cook_sizzle": cook_sizzle,
    "cook_rumble": cook_rumble,
    "cook_whirr": cook_whirr,
    "cook_whistle": cook_whistle,
    "cook_chop": cook_chop,
    "cook_toast": cook_toast,
    "cook_bubble": cook_bubble,
}


def footstep(rng):
    """One step on a wooden floor: a soft heel thud and the board's hollow knock."""
    out = silence(0.22)
    heel = thump(rng.uniform(95.0, 125.0), 70.0, 0.15, rng.uniform(0.025, 0.035))
    mix_into(out, heel)
    knock = burst(rng, 0.12, rng.uniform(650.0, 900.0), 3.0, 0.025)
    mix_into(out, knock, 0.004, gain=rng.uniform(0.5, 0.8))
    mix_into(out, burst(rng, 0.03, 2500.0, 1.0, 0.004), gain=0.12)
    if rng.random() < 0.5:
        creak = bandpass(concat(silence(0.03), noise(rng, 0.08)), rng.uniform(1100, 1500), 12.0)
        mix_into(out, multiply(creak, swell_env(len(creak), 0.04, 0.04)), 0.02, gain=0.3)
    return lowpass(out, 5000.0)


STEP_SURFACES = {"wood": footstep}
