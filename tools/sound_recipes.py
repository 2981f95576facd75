"""The recipe of every sound of the game, one function each, named as its file
(sounds/<name>.wav): the squeaks, catch sounds, calls and rustles that
assets/catchables.json names for each kind of catchable, and the interface's
sounds. Each takes the random generator of its own fixed seed."""
import math

from sound_synthesis import (RATE, TAU, bandpass, decay, envelope, exponential_glide, finish, glide, highpass,
                             lowpass, mix, noise, silence, then, tone)


# --- the animals -----------------------------------------------------------------

SQUEAK = ((1, 1.0), (2, 0.25), (3, 0.08))


def squeak(seconds, low, high, vibrato_rate=28.0):
    """One mouse squeak: a quick rise, a held peak and a small fall, with a trill."""
    rise = lambda t: low + (high - low) * math.sin(math.pi * min(1.0, t * 1.6) / 2.0) - (high - low) * 0.25 * max(0.0, t - 0.6)
    return envelope(tone(seconds, rise, SQUEAK, (vibrato_rate, 0.025)), 0.012, seconds * 0.45, 1.6)


def mouse_squeak_1(rng):
    return finish(squeak(0.18, 2900.0, 3700.0))


def mouse_squeak_2(rng):
    return finish(then(squeak(0.11, 3100.0, 3900.0, 32.0), silence(0.05), squeak(0.13, 2900.0, 3600.0, 30.0)))


def mouse_squeak_3(rng):
    fall = tone(0.26, glide(4100.0, 2700.0, 0.7), SQUEAK, (22.0, 0.04))
    return finish(envelope(fall, 0.01, 0.12, 1.5))


def bubble(seconds, low, high):
    """A bubble: a sine whose pitch jumps up as it leaves the water, dying fast."""
    sweep = tone(seconds, exponential_glide(low, high), ((1, 1.0), (2, 0.1)))
    return envelope(decay(sweep, seconds / 3.5), 0.003, seconds * 0.3)


def fish_blip_1(rng):
    return finish(then(bubble(0.09, 520.0, 1500.0), silence(0.03)))


def fish_blip_2(rng):
    return finish(mix((0.0, bubble(0.07, 700.0, 1900.0), 1.0),
                      (0.1, bubble(0.08, 480.0, 1400.0), 0.8),
                      (0.22, bubble(0.09, 620.0, 1700.0), 0.9)))


def fish_blip_3(rng):
    bloop = tone(0.2, lambda t: 900.0 - 450.0 * math.sin(math.pi * t) + 900.0 * t * t, ((1, 1.0), (2, 0.15)))
    return finish(envelope(bloop, 0.006, 0.09, 1.4))


def buzz(seconds, pitch, rng, flutter=34.0):
    """Wings buzzing: a bright, square-ish hum beating at `flutter` Hz, with a little air."""
    hum = tone(seconds, lambda t: pitch * (1.0 + 0.06 * t), tuple((n, 1.0 / n) for n in range(1, 12)))
    beat = [0.55 + 0.45 * math.sin(TAU * flutter * i / RATE) for i in range(len(hum))]
    air = bandpass(noise(seconds, rng), 1500.0, 5000.0)
    return envelope([h * b + 0.6 * a for h, b, a in zip(hum, beat, air)], 0.02, seconds * 0.4)


def chirp(seconds, low, high, harmonics=((1, 1.0), (2, 0.2))):
    return envelope(tone(seconds, glide(low, high, 0.8), harmonics), 0.004, seconds * 0.5, 1.4)


def ladybug_buzz_1(rng):
    return finish(mix((0.0, buzz(0.2, 210.0, rng), 0.8), (0.19, chirp(0.07, 2600.0, 3400.0), 0.9)))


def ladybug_buzz_2(rng):
    return finish(mix((0.0, buzz(0.28, 240.0, rng, 40.0), 0.8), (0.1, chirp(0.05, 3000.0, 3500.0), 0.6),
                      (0.26, chirp(0.06, 2800.0, 3600.0), 0.9)))


def ladybug_buzz_3(rng):
    return finish(mix((0.0, chirp(0.06, 2500.0, 3200.0), 0.9), (0.05, buzz(0.17, 190.0, rng, 30.0), 0.8)))


def flutter(seconds, beats, rng):
    """Soft puffs of air at a wing-beat rate."""
    air = bandpass(noise(seconds, rng), 500.0, 3000.0)
    out = []
    for i, a in enumerate(air):
        beat = 0.5 - 0.5 * math.cos(TAU * beats * i / RATE)
        out.append(a * beat ** 3)
    return envelope(out, 0.02, seconds * 0.3)


def butterfly_flutter_1(rng):
    return finish(mix((0.0, flutter(0.32, 14.0, rng), 0.9), (0.12, chirp(0.08, 3600.0, 4600.0), 0.5)))


def butterfly_flutter_2(rng):
    return finish(mix((0.0, flutter(0.4, 11.0, rng), 0.9), (0.04, chirp(0.06, 4200.0, 4800.0), 0.4),
                      (0.26, chirp(0.08, 3800.0, 4700.0), 0.45)))


def butterfly_flutter_3(rng):
    return finish(mix((0.0, flutter(0.24, 16.0, rng), 0.9), (0.14, chirp(0.09, 4500.0, 3700.0), 0.5)))


PEW = ((1, 1.0), (2, 0.35), (3, 0.2))


def pew(seconds, start, end):
    return envelope(tone(seconds, exponential_glide(start, end), PEW), 0.003, seconds * 0.6, 1.3)


def laser_pew_1(rng):
    return finish(pew(0.16, 2400.0, 420.0))


def laser_pew_2(rng):
    return finish(envelope(tone(0.12, exponential_glide(900.0, 3400.0), PEW, (60.0, 0.03)), 0.003, 0.05, 1.2))


def laser_pew_3(rng):
    return finish(mix((0.0, pew(0.11, 2800.0, 600.0), 1.0), (0.13, pew(0.12, 2400.0, 520.0), 0.8)))


def click_chirp(seconds, pitch, rng):
    """One gecko-like click: a very short chirp with a bit of grit."""
    body = tone(seconds, glide(pitch * 1.25, pitch, 0.5), ((1, 1.0), (2, 0.3)))
    grit = highpass(noise(seconds, rng), 3000.0)
    return decay([b + 0.3 * g for b, g in zip(body, grit)], seconds / 3.0)


def chirp_train(pitches, gap, rng, length=0.022):
    tracks = []
    for n, pitch in enumerate(pitches):
        tracks.append((n * gap, click_chirp(length, pitch, rng), 1.0 - 0.08 * n))
    return mix(*tracks)


def lizard_chirp_1(rng):
    return finish(then(chirp_train([2200.0, 2300.0, 2250.0, 2150.0], 0.055, rng), silence(0.03)))


def lizard_chirp_2(rng):
    return finish(then(chirp_train([1900.0, 2000.0, 2050.0, 2000.0, 1900.0, 1800.0], 0.045, rng), silence(0.02)))


def lizard_chirp_3(rng):
    return finish(then(chirp_train([2500.0, 2350.0, 2200.0], 0.07, rng, 0.028), silence(0.03)))


# --- the interface ---------------------------------------------------------------

def bell(seconds, fundamental, partials):
    count = int(round(seconds * RATE))
    out = [0.0] * count
    for ratio, weight, time_constant in partials:
        f = fundamental * ratio
        for i in range(count):
            out[i] += weight * math.sin(TAU * f * i / RATE) * math.exp(-i / (time_constant * RATE))
    return envelope(out, 0.002, seconds * 0.3)


def coin_clink(rng):
    # A small metal coin: a few inharmonic partials that ring and fade, struck twice.
    partials = ((1.0, 1.0, 0.12), (2.76, 0.45, 0.07), (5.40, 0.2, 0.04), (8.93, 0.08, 0.02))
    strike = lowpass(bell(0.3, 2100.0, partials), 9000.0)
    return finish(mix((0.0, strike, 1.0), (0.07, lowpass(bell(0.23, 2640.0, partials), 9000.0), 0.55)), 0.6)


def button_tap(rng):
    knock = tone(0.08, exponential_glide(1100.0, 520.0), ((1, 1.0), (2, 0.2)))
    click = lowpass(noise(0.08, rng), 4000.0)
    tap = decay([k + 0.35 * c * math.exp(-i / (0.004 * RATE)) for i, (k, c) in enumerate(zip(knock, click))], 0.02)
    return finish(then(tap, silence(0.02)), 0.55)


BELL = ((1.0, 1.0, 0.25), (2.0, 0.35, 0.15), (3.01, 0.15, 0.08), (4.2, 0.06, 0.05))


def finish_jingle(rng):
    # Four bell notes climbing a major chord, the last one left to ring.
    notes = [(0.0, 1046.5, 0.3), (0.12, 1318.5, 0.3), (0.24, 1568.0, 0.3), (0.36, 2093.0, 0.75)]
    return finish(mix(*[(start, bell(length, pitch, BELL), 1.0 - 0.1 * n)
                        for n, (start, pitch, length) in enumerate(notes)]), 0.7)


# --- the catches: a sound of the kind's own, bright and short, ending on a chime -----

def sparkle(start, pitch):
    """The reward at the end of every catch sound: a small high bell."""
    return (start, bell(0.2, pitch, ((1.0, 1.0, 0.06), (2.76, 0.3, 0.03))), 0.5)


def mouse_catch(rng):
    return finish(mix((0.0, squeak(0.09, 3300.0, 4400.0, 36.0), 1.0), sparkle(0.07, 3950.0)))


def fish_catch(rng):
    return finish(mix((0.0, bubble(0.12, 380.0, 1700.0), 1.0), (0.06, bubble(0.08, 800.0, 2400.0), 0.7),
                      sparkle(0.11, 3520.0)))


def ladybug_catch(rng):
    return finish(mix((0.0, buzz(0.09, 260.0, rng, 44.0), 0.7), (0.06, chirp(0.07, 2800.0, 3900.0), 0.9),
                      sparkle(0.12, 3730.0)))


def butterfly_catch(rng):
    return finish(mix((0.0, flutter(0.14, 18.0, rng), 0.8), (0.05, chirp(0.08, 4000.0, 5000.0), 0.6),
                      sparkle(0.11, 4190.0)))


def laser_catch(rng):
    zap = envelope(tone(0.11, exponential_glide(500.0, 3600.0), PEW, (70.0, 0.02)), 0.003, 0.04, 1.2)
    return finish(mix((0.0, zap, 1.0), sparkle(0.09, 4430.0)))


def lizard_catch(rng):
    return finish(mix((0.0, chirp_train([2600.0, 2900.0, 3200.0], 0.03, rng, 0.02), 1.0), sparkle(0.1, 3320.0)))


# --- the calls: a burst of the kind's own sound, heard when the cat has not touched ---
# --- the screen for a long while; longer and busier than a squeak, never harsh    ---

def mouse_call(rng):
    pitches = [(3000.0, 3800.0), (3200.0, 4000.0), (3100.0, 4100.0), (3400.0, 4300.0), (3300.0, 4400.0)]
    return finish(mix(*[(0.11 * n, squeak(0.09, low, high, 30.0 + 2.0 * n), 1.0 - 0.05 * n)
                        for n, (low, high) in enumerate(pitches)]))


def fish_call(rng):
    starts = [0.0, 0.08, 0.15, 0.27, 0.33, 0.45]
    return finish(mix(*[(start, bubble(0.08, rng.uniform(450.0, 700.0), rng.uniform(1500.0, 2100.0)), 1.0 - 0.06 * n)
                        for n, start in enumerate(starts)]))


def ladybug_call(rng):
    return finish(mix((0.0, buzz(0.5, 220.0, rng, 38.0), 0.7), (0.08, chirp(0.06, 2700.0, 3500.0), 0.9),
                      (0.22, chirp(0.06, 2900.0, 3700.0), 0.9), (0.36, chirp(0.07, 3000.0, 3900.0), 1.0)))


def butterfly_call(rng):
    return finish(mix((0.0, flutter(0.6, 13.0, rng), 0.8), (0.06, chirp(0.07, 3900.0, 4700.0), 0.6),
                      (0.2, chirp(0.07, 4100.0, 4900.0), 0.6), (0.34, chirp(0.09, 4300.0, 5100.0), 0.65)))


def laser_call(rng):
    return finish(mix(*[(0.12 * n, pew(0.1, 3000.0 - 150.0 * n, 700.0), 1.0 - 0.06 * n) for n in range(5)]))


def lizard_call(rng):
    pitches = [2100.0, 2250.0, 2400.0, 2300.0, 2450.0, 2600.0, 2500.0, 2350.0]
    return finish(then(chirp_train(pitches, 0.065, rng, 0.026), silence(0.03)))


# --- the rustles: soft scratching of one hidden at an edge or keeping still ---------

def scratches(seconds, rate, low, high, rng, length=0.03):
    """Little claws or leaves: short bursts of filtered noise at about `rate` a
    second, each a little louder or softer than the last."""
    tracks = []
    at = rng.uniform(0.0, 0.5 / rate)
    while at < seconds - length:
        burst = envelope(bandpass(noise(length, rng), low, high, 2), 0.002, length * 0.7, 1.5)
        tracks.append((at, burst, rng.uniform(0.5, 1.0)))
        at += rng.uniform(0.5, 1.5) / rate
    return mix((0.0, silence(seconds), 0.0), *tracks)


def mouse_rustle(rng):
    return finish(envelope(scratches(0.6, 14.0, 2500.0, 7000.0, rng, 0.02), 0.05, 0.15))


def fish_rustle(rng):
    swell = [0.5 - 0.5 * math.cos(TAU * 2.5 * i / RATE) for i in range(int(0.7 * RATE))]
    water = bandpass(noise(0.7, rng), 200.0, 1200.0)
    ripple = [w * s for w, s in zip(water, swell)]
    return finish(envelope(mix((0.0, ripple, 1.0), (0.3, bubble(0.06, 500.0, 1100.0), 0.4)), 0.08, 0.2))


def ladybug_rustle(rng):
    return finish(envelope(scratches(0.6, 10.0, 1800.0, 6000.0, rng, 0.04), 0.05, 0.15))


def butterfly_rustle(rng):
    return finish(mix((0.0, flutter(0.6, 9.0, rng), 1.0), (0.0, scratches(0.6, 6.0, 2000.0, 6000.0, rng), 0.3)))


def laser_rustle(rng):
    hum = tone(0.6, lambda t: 120.0, tuple((n, 0.6 / n) for n in range(1, 8)))
    crackle = scratches(0.6, 18.0, 3000.0, 9000.0, rng, 0.008)
    return finish(envelope([0.25 * h + c for h, c in zip(hum, crackle)], 0.06, 0.2))


def lizard_rustle(rng):
    return finish(envelope(scratches(0.65, 12.0, 1000.0, 4500.0, rng, 0.035), 0.04, 0.15))
