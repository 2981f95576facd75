"""The building blocks of the game's synthesised sounds: tones with glides and
harmonics, noise, envelopes, simple filters, and putting pieces together.
Standard library only."""
import math

RATE = 44100
PEAK = 0.8  # about -2 dBFS, leaves headroom for the mixer
TAU = 2.0 * math.pi


# --- building blocks -------------------------------------------------------------

def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def tone(seconds, frequency, harmonics=((1, 1.0),), vibrato=(0.0, 0.0), phase=0.0):
    """A tone whose frequency follows frequency(t) (t from 0 to 1 over the tone),
    with a vibrato of (rate Hz, depth as a fraction of the frequency). The phase is
    integrated sample by sample, so sweeps are smooth."""
    count = int(round(seconds * RATE))
    rate, depth = vibrato
    out = []
    for i in range(count):
        t = i / max(1, count - 1)
        f = frequency(t) * (1.0 + depth * math.sin(TAU * rate * i / RATE))
        phase += TAU * f / RATE
        out.append(sum(weight * math.sin(n * phase) for n, weight in harmonics))
    return out


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(round(seconds * RATE)))]


def envelope(samples, attack, release, shape=1.0):
    """Linear attack over `attack` seconds, then a curved fall to zero over the last
    `release` seconds (shape > 1 falls faster at first)."""
    count = len(samples)
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i, s in enumerate(samples):
        gain = 1.0
        if i < a:
            gain = i / a
        left = count - 1 - i
        if left < r:
            gain *= (left / r) ** shape
        out.append(s * gain)
    return out


def decay(samples, time_constant):
    return [s * math.exp(-i / (time_constant * RATE)) for i, s in enumerate(samples)]


def lowpass(samples, cutoff):
    k = 1.0 - math.exp(-TAU * cutoff / RATE)
    y = 0.0
    out = []
    for s in samples:
        y += k * (s - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [s - l for s, l in zip(samples, low)]


def bandpass(samples, low, high, stages=3):
    """A soft band: a few one-pole stages on each side, enough to take the hiss off noise."""
    for _ in range(stages):
        samples = lowpass(highpass(samples, low), high)
    return samples


def mix(*tracks):
    """Adds (start seconds, samples, gain) tracks into one."""
    length = max(int(round(start * RATE)) + len(samples) for start, samples, _ in tracks)
    out = [0.0] * length
    for start, samples, gain in tracks:
        offset = int(round(start * RATE))
        for i, s in enumerate(samples):
            out[offset + i] += s * gain
    return out


def then(*parts):
    out = []
    for part in parts:
        out.extend(part)
    return out


def finish(samples, peak=PEAK):
    """Scales to the peak and fades the last few milliseconds so no file ends on a click."""
    top = max(abs(s) for s in samples) or 1.0
    fade = int(0.004 * RATE)
    out = []
    for i, s in enumerate(samples):
        gain = peak / top
        if i < fade:
            gain *= i / fade
        if len(samples) - 1 - i < fade:
            gain *= (len(samples) - 1 - i) / fade
        out.append(s * gain)
    return out


def glide(start, end, curve=1.0):
    """A frequency moving from start to end along t**curve."""
    return lambda t: start + (end - start) * (t ** curve)


def exponential_glide(start, end):
    return lambda t: start * (end / start) ** t
