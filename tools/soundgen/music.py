"""The background track: a slow lo-fi café loop of soft keys, round bass and brushed drums.

Everything is mixed into a circular buffer, so tails that run past the end come
in at the start, and the last bar is a short break: the loop point sits in a
quiet place and the track joins itself without a seam."""

import random

from dsp import fade, lowpass, mix_into, normalise, reverb, samples
from instruments import bass, electric_piano, hat, kick, piano, snare

BPM = 80
BEAT = 60.0 / BPM
BAR = 4 * BEAT
BARS = 32
SWING = 0.62  # the off-beat eighth sits late, as lo-fi does

# (bass root, keys voicing) per bar of each four-bar phrase.
SECTION_A = [
    (41, [57, 60, 64, 65]),   # Fmaj7
    (40, [55, 59, 62, 64]),   # Em7
    (38, [53, 57, 60, 62]),   # Dm7
    (36, [52, 55, 59, 60]),   # Cmaj7
]
SECTION_B = [
    (45, [55, 60, 64, 67]),   # Am7
    (38, [53, 57, 60, 64]),   # Dm9
    (43, [53, 57, 59, 64]),   # G13
    (36, [52, 55, 59, 62]),   # Cmaj9
]
FORM = [SECTION_A, SECTION_A, SECTION_B, SECTION_B, SECTION_A, SECTION_A, SECTION_B, SECTION_B]
MELODY_SCALE = [69, 72, 74, 76, 79, 81, 84]  # A minor pentatonic over C, high and light


def eighth(beat, off):
    return BEAT * (beat + (SWING if off else 0.0))


class Cache:
    """Each note is rendered once; the loop only mixes copies."""

    def __init__(self, rng):
        self.rng = rng
        self.store = {}

    def get(self, key, make):
        if key not in self.store:
            self.store[key] = make()
        return self.store[key]


def compose(seed=8012):
    rng = random.Random(seed)
    cache = Cache(random.Random(seed + 1))
    length = samples(BAR * BARS)
    keys = [0.0] * length
    low = [0.0] * length
    drums = [0.0] * length

    def add(bus, sound, at, gain):
        at += rng.uniform(-0.008, 0.008)
        mix_into(bus, sound, max(0.0, at), gain, wrap=True)

    chords = [bar for section in FORM for bar in section]
    degree = 2
    for index, (root, voicing) in enumerate(chords):
        start = index * BAR
        last = index == BARS - 1
        phrase_bar = index % 4
        # Keys: a long chord on one, a lighter push on the swung "and" of two.
        hits = [(0.0, 0.8)] if last else [(0.0, 0.8), (eighth(1, True), 0.5)]
        if phrase_bar == 3 and not last:
            hits.append((eighth(3, True), 0.4))
        for at, velocity in hits:
            for k, note in enumerate(voicing):
                ep = cache.get(("ep", note), lambda note=note: electric_piano(note))
                add(keys, ep, start + at + 0.012 * k, velocity * 0.32)
        # Bass: root on one, the fifth or root again on the swung "and" of two.
        add(low, cache.get(("bass", root, 1.4), lambda r=root: bass(r, 1.4)), start, 0.9)
        if not last:
            second = root + 7 if phrase_bar % 2 else root
            add(low, cache.get(("bass", second, 0.7), lambda r=second: bass(r, 0.7)),
                start + eighth(1, True), 0.7)
        # Drums: out for the first two bars, and the last bar breathes after one.
        if 2 <= index and not last:
            add(drums, cache.get("kick", kick), start, 0.75)
            add(drums, cache.get("kick", kick), start + eighth(1, True), 0.55)
            if phrase_bar == 3:
                add(drums, cache.get("kick", kick), start + eighth(3, False), 0.4)
            for beat in (1, 3):
                sound = cache.get(("snare", beat), lambda: snare(cache.rng))
                add(drums, sound, start + beat * BEAT, 0.5)
            for beat in range(4):
                for off in (False, True):
                    opened = beat == 3 and off and phrase_bar == 3
                    sound = cache.get(("hat", opened), lambda o=opened: hat(cache.rng, o))
                    add(drums, sound, start + eighth(beat, off), 0.12 if off else 0.18)
        # Melody: sparse piano in the second half of each section pair.
        if index >= 8 and not last and (index // 4) % 2 == 1:
            for beat in sorted(rng.sample([0, 1, 1.5, 2, 3, 3.5], rng.choice([1, 2, 2, 3]))):
                degree = max(0, min(len(MELODY_SCALE) - 1, degree + rng.choice([-2, -1, 1, 1, 2])))
                note = MELODY_SCALE[degree]
                tone = cache.get(("piano", note), lambda n=note: piano(cache.rng, n, 1.8, 0.7))
                add(keys, tone, start + beat * BEAT, 0.28)

    keys = reverb(keys, wet=0.35, room=0.8, damp=0.45, wrap=True)
    drums = lowpass(drums, 7000.0)
    mix = [k + b + d for k, b, d in zip(keys, low, drums)]
    mix = lowpass(mix, 8000.0)
    # The ends hold only the break's quiet tail; a few ms of fade guard against a decoder's gap.
    return fade(normalise(mix, target_db=-18.0, peak_db=-3.0), 0.004, 0.004)
