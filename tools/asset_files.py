"""What tools/check_assets.py reads of the asset files themselves: an SVG's
view box, a WAV's loudest sample and length, a collider polygon's area.
A file that cannot be read gives None (or 0), as the file check reports it."""
import re
import struct
import wave
import xml.etree.ElementTree as ElementTree

FULL_SCALE = 32767


def local(tag):
    return tag.rsplit("}", 1)[-1]


def float_or_none(text):
    try:
        return float(text)
    except ValueError:
        return None


def parse_view_box(text):
    if not text:
        return None
    parts = [float_or_none(p) for p in re.split(r"[\s,]+", text.strip())]
    if len(parts) != 4 or None in parts or parts[2] <= 0 or parts[3] <= 0:
        return None
    return parts


def svg_view_box(full):
    try:
        return parse_view_box(ElementTree.parse(full).getroot().get("viewBox"))
    except (ElementTree.ParseError, OSError):
        return None  # reported by the file check


def wav_peak(full):
    """The loudest sample of a 16-bit WAV file, as a fraction of full scale (0 when unreadable)."""
    try:
        with wave.open(full, "rb") as sound:
            frames = sound.readframes(sound.getnframes())
    except (wave.Error, EOFError, OSError):
        return 0.0
    samples = struct.unpack("<%dh" % (len(frames) // 2), frames[: len(frames) // 2 * 2])
    return max((abs(sample) for sample in samples), default=0) / FULL_SCALE


def wav_duration(full):
    try:
        with wave.open(full, "rb") as sound:
            return sound.getnframes() / float(sound.getframerate())
    except (wave.Error, EOFError, OSError):
        return None  # reported by the file check


def polygon_area(points):
    area = 0.0
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        area += x1 * y2 - x2 * y1
    return area / 2.0
