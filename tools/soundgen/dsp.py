"""Small mono DSP kit: every sound is a list of floats in -1..1 at RATE."""

import math
import struct
import wave

RATE = 22050
TAU = 2.0 * math.pi


def samples(seconds):
    return max(1, int(round(seconds * RATE)))


def silence(seconds):
    return [0.0] * samples(seconds)


def db(value):
    return 10.0 ** (value / 20.0)


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def mix_into(dst, src, at_seconds=0.0, gain=1.0, wrap=False):
    """Adds src into dst; with wrap, whatever runs past the end comes in at the start."""
    start = int(round(at_seconds * RATE))
    n = len(dst)
    if wrap:
        for i, v in enumerate(src):
            dst[(start + i) % n] += v * gain
        return dst
    end = min(n, start + len(src))
    for i in range(max(0, start), end):
        dst[i] += src[i - start] * gain
    return dst


def concat(*parts):
    out = []
    for part in parts:
        out.extend(part)
    return out


def scale(x, gain):
    return [v * gain for v in x]


def multiply(x, env):
    return [a * b for a, b in zip(x, env)]


# --- envelopes -------------------------------------------------------------


def perc_env(n, attack, decay):
    """A linear attack, then an exponential decay with time constant `decay` (seconds)."""
    a = max(1, int(attack * RATE))
    k = math.exp(-1.0 / max(1e-6, decay * RATE))
    out = [0.0] * n
    level = 1.0
    for i in range(n):
        if i < a:
            out[i] = i / a
        else:
            out[i] = level
            level *= k
    return out


def swell_env(n, attack, release, curve=2.0):
    """Rises over `attack`, holds, falls over `release`; smooth ends for noise beds."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = [1.0] * n
    for i in range(min(a, n)):
        out[i] = (0.5 - 0.5 * math.cos(math.pi * i / a)) ** (curve / 2.0)
    for i in range(min(r, n)):
        j = n - 1 - i
        out[j] *= (0.5 - 0.5 * math.cos(math.pi * i / r)) ** (curve / 2.0)
    return out


def fade(x, fade_in=0.002, fade_out=0.012):
    """Short raised-cosine ends so no file starts or stops on a step."""
    n = len(x)
    a = min(n, max(1, int(fade_in * RATE)))
    r = min(n, max(1, int(fade_out * RATE)))
    for i in range(a):
        x[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(r):
        x[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / r)
    x[-1] = 0.0
    return x


# --- sources ---------------------------------------------------------------


def _tail(x, seconds=0.015):
    """Ends a tone that is cut off while still sounding, without a click."""
    r = min(len(x) // 4, samples(seconds))
    for i in range(r):
        x[len(x) - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / max(1, r))
    return x


def partials(freq, seconds, parts, decay=0.4, attack=0.003, detune_cents=0.0, vibrato=None):
    """A sum of sines: parts are (ratio, amplitude, decay scale); each partial
    decays on its own, higher ones usually faster, as struck things do."""
    n = samples(seconds)
    out = [0.0] * n
    a = max(1, int(attack * RATE))
    for ratio, amp, decay_scale in parts:
        for detune in ((-detune_cents, detune_cents) if detune_cents else (0.0,)):
            f = freq * ratio * 2.0 ** (detune / 1200.0)
            if f >= RATE * 0.45:
                continue
            k = math.exp(-1.0 / max(1e-6, decay * decay_scale * RATE))
            w = TAU * f / RATE
            level = amp / (2.0 if detune_cents else 1.0)
            phase = 0.0
            for i in range(n):
                env = level * (i / a if i < a else 1.0)
                if vibrato:
                    rate, depth = vibrato
                    phase += w * (1.0 + depth * math.sin(TAU * rate * i / RATE))
                    out[i] += env * math.sin(phase)
                else:
                    out[i] += env * math.sin(w * i)
                if i >= a:
                    level *= k
    return _tail(out)


def sweep(f_start, f_end, seconds, curve=1.0):
    """A sine gliding from f_start to f_end (exponential when curve is 1)."""
    n = samples(seconds)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = (i / max(1, n - 1)) ** curve
        f = f_start * (f_end / f_start) ** t
        phase += TAU * f / RATE
        out[i] = math.sin(phase)
    return _tail(out)


def noise(rng, seconds):
    return [rng.uniform(-1.0, 1.0) for _ in range(samples(seconds))]


def harmonic_source(f0_curve, n_harm=24, tilt=1.0):
    """A band-limited buzz following a per-sample pitch curve (a glottis, a motor)."""
    n = len(f0_curve)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        f = f0_curve[i]
        phase += TAU * f / RATE
        top = min(n_harm, int(RATE * 0.45 / max(1.0, f)))
        s = 0.0
        for h in range(1, top + 1):
            s += math.sin(h * phase) / h ** tilt
        out[i] = s
    return out


# --- filters ---------------------------------------------------------------


def lowpass(x, cutoff):
    a = 1.0 - math.exp(-TAU * cutoff / RATE)
    y = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y += a * (v - y)
        out[i] = y
    return out


def lowpass2(x, cutoff):
    """Two poles: a steeper slope where one pole leaves noise too bright."""
    return lowpass(lowpass(x, cutoff), cutoff)


def highpass(x, cutoff):
    low = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, low)]


def _biquad(x, b0, b1, b2, a0, a1, a2):
    b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
    x1 = x2 = y1 = y2 = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out[i] = y
    return out


def bandpass(x, centre, q):
    """Constant peak gain band-pass (a formant, a resonance)."""
    w = TAU * min(centre, RATE * 0.45) / RATE
    alpha = math.sin(w) / (2.0 * q)
    return _biquad(x, alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * math.cos(w), 1.0 - alpha)


def bandpass_sweep(x, f_start, f_end, q, block=64):
    """A band-pass whose centre glides; coefficients change every `block` samples."""
    out = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    n = len(x)
    for start in range(0, n, block):
        t = start / max(1, n - 1)
        f = f_start * (f_end / f_start) ** t
        w = TAU * min(f, RATE * 0.45) / RATE
        alpha = math.sin(w) / (2.0 * q)
        a0 = 1.0 + alpha
        b0, b2 = alpha / a0, -alpha / a0
        a1, a2 = -2.0 * math.cos(w) / a0, (1.0 - alpha) / a0
        for i in range(start, min(n, start + block)):
            v = x[i]
            y = b0 * v + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, v, y1, y
            out[i] = y
    return out


def high_shelf(x, freq, gain_db):
    a = 10.0 ** (gain_db / 40.0)
    w = TAU * freq / RATE
    cw, sw = math.cos(w), math.sin(w)
    alpha = sw / 2.0 * math.sqrt(2.0)
    sa = 2.0 * math.sqrt(a) * alpha
    return _biquad(x,
                   a * ((a + 1) + (a - 1) * cw + sa),
                   -2 * a * ((a - 1) + (a + 1) * cw),
                   a * ((a + 1) + (a - 1) * cw - sa),
                   (a + 1) - (a - 1) * cw + sa,
                   2 * ((a - 1) - (a + 1) * cw),
                   (a + 1) - (a - 1) * cw - sa)


def reverb(x, wet=0.25, room=0.7, damp=0.35, tail=0.6, wrap=False):
    """A small Schroeder room: four damped combs into two all-passes.
    With wrap the tail runs round to the start, for a seamless loop."""
    n = len(x)
    length = n if wrap else n + samples(tail)
    src = list(x) + [0.0] * (length - n)
    if wrap:
        src = src + src  # run twice so the combs are filled when the second pass starts
    wet_sum = [0.0] * len(src)
    for delay_ms in (29.7, 37.1, 41.1, 43.7):
        d = int(delay_ms * RATE / 1000.0)
        buf = [0.0] * d
        idx = 0
        store = 0.0
        for i, v in enumerate(src):
            out = buf[idx]
            store = out * (1.0 - damp) + store * damp
            buf[idx] = v + store * room
            idx = (idx + 1) % d
            wet_sum[i] += out
    for delay_ms, g in ((5.0, 0.7), (1.7, 0.7)):
        d = int(delay_ms * RATE / 1000.0)
        buf = [0.0] * d
        idx = 0
        for i, v in enumerate(wet_sum):
            b = buf[idx]
            y = -v * g + b
            buf[idx] = v + b * g
            idx = (idx + 1) % d
            wet_sum[i] = y
    if wrap:
        wet_sum = wet_sum[length:]
        src = src[:length]
    return [d + w * wet * 0.25 for d, w in zip(src, wet_sum)]


# --- level -----------------------------------------------------------------


def peak(x):
    return max((abs(v) for v in x), default=0.0)


def loudness(x):
    """Mean power of the louder 20 ms blocks after a rough ear weighting (bass
    counts less, presence more), in dB: close enough to rank soft against loud."""
    weighted = high_shelf(highpass(x, 120.0), 1500.0, 4.0)
    block = samples(0.02)
    powers = []
    for start in range(0, len(weighted), block):
        chunk = weighted[start:start + block]
        powers.append(sum(v * v for v in chunk) / len(chunk))
    if not powers:
        return -120.0
    loudest = max(powers)
    gated = [p for p in powers if p > loudest * 1e-3]
    mean = sum(gated) / len(gated)
    return 10.0 * math.log10(max(mean, 1e-12))


def normalise(x, target_db=-20.0, peak_db=-3.0):
    """Brings the weighted level to `target_db`, unless that would lift the peak past `peak_db`."""
    top = peak(x)
    if top <= 0.0:
        return x
    gain = db(target_db - loudness(x))
    gain = min(gain, db(peak_db) / top)
    return [v * gain for v in x]


def write_wav(path, x, rate=RATE):
    frames = bytearray()
    for v in x:
        s = int(round(max(-1.0, min(1.0, v)) * 32767.0))
        frames += struct.pack("<h", s)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(bytes(frames))
