"""Babble syllables: a buzzing glottis through vowel formants, pitched to the species."""

import math

from dsp import (bandpass, harmonic_source, highpass, lowpass, mix_into, multiply, noise,
                 perc_env, samples, swell_env)

# Vowel formants (F1, F2, F3) in Hz for an adult human; small animals scale them up.
VOWELS = {
    "a": (800.0, 1200.0, 2500.0),
    "e": (500.0, 1800.0, 2500.0),
    "i": (320.0, 2300.0, 3000.0),
    "o": (500.0, 900.0, 2400.0),
    "u": (350.0, 800.0, 2300.0),
}

# Pitch (Hz) and formant scale by a word of the species: smaller means higher.
SPECIES_VOICES = [
    ("dormouse", 760.0, 1.45),
    ("mouse", 760.0, 1.45),
    ("sparrow", 820.0, 1.5),
    ("guinea", 640.0, 1.35),
    ("squirrel", 600.0, 1.35),
    ("hedgehog", 470.0, 1.3),
    ("rabbit", 500.0, 1.3),
    ("chameleon", 360.0, 1.2),
    ("duck", 330.0, 1.15),
    ("cat", 400.0, 1.2),
    ("red panda", 380.0, 1.15),
    ("otter", 350.0, 1.1),
    ("shiba", 340.0, 1.1),
    ("fox", 300.0, 1.05),
    ("swan", 280.0, 1.0),
    ("owl", 210.0, 0.95),
    ("tortoise", 150.0, 0.85),
    ("bear", 105.0, 0.8),
]
DEFAULT_VOICE = (300.0, 1.0)

# Ducks and swans speak through the nose: a narrow band is lifted.
NASAL = ("duck", "swan")


def species_voice(species):
    word = species.lower()
    for key, f0, formant in SPECIES_VOICES:
        if key in word:
            return f0, formant
    return DEFAULT_VOICE


def syllable(rng, f0, formant_scale, vowel, contour, nasal):
    seconds = rng.uniform(0.13, 0.19) * (1.15 if f0 < 200 else 1.0)
    n = samples(seconds)
    jitter = [1.0 + 0.01 * math.sin(6.0 * math.pi * i / n) for i in range(n)]
    curve = [f0 * (1.0 + contour * (i / n - 0.3)) * j for i, j in enumerate(jitter)]
    source = harmonic_source(curve, n_harm=40, tilt=1.3)
    voiced = [0.0] * n
    for k, (formant, q) in enumerate(zip(VOWELS[vowel], (5.0, 8.0, 10.0))):
        band = bandpass(source, formant * formant_scale, q)
        mix_into(voiced, band, gain=(1.0, 0.6, 0.25)[k])
    if nasal:
        mix_into(voiced, bandpass(source, 1100.0 * formant_scale, 6.0), gain=0.7)
    voiced = multiply(voiced, swell_env(n, 0.025, 0.06))
    if rng.random() < 0.6:
        onset = lowpass(highpass(noise(rng, 0.03), 2500.0), 6000.0)
        onset = multiply(onset, perc_env(len(onset), 0.002, 0.008))
        mix_into(voiced, onset, gain=0.15)
    return voiced


def voice_clips(rng, species):
    """Three different syllables for one guest: vowel and melody change, the voice stays."""
    f0, formant = species_voice(species)
    f0 *= rng.uniform(0.95, 1.05)
    nasal = any(word in species.lower() for word in NASAL)
    vowels = rng.sample(sorted(VOWELS), 3)
    contours = (0.18, -0.15, 0.05)
    return [syllable(rng, f0, formant, v, c, nasal) for v, c in zip(vowels, contours)]

