#!/usr/bin/env python3
"""Checks the game's authored assets before anything loads them.

    python3 tools/check_assets.py [ASSETS_FOLDER]

- levels.json, catchables.json and sounds.json are well formed, every path they
  name exists, every level's kind of catchable is described, and the numbers make
  sense (ranges low to high, sizes positive, each sound's "length" its real
  duration, every kind of sound mixed at a volume from 0 to 1 with a whole number
  of voices, a call and a rustle for every kind of catchable), and what can sound
  at once during a play stays below full scale. Each kind's "art" has its
  banner's pose, and its "sound" recipes name the very files it plays.
- Every SVG parses, has a viewBox and uses only what SDL2_image's rasteriser draws:
  no <text> (it is not drawn), no <use>, clip paths, masks, filters, patterns,
  embedded images or style sheets, and no gradient with bare fractions as its
  bounding-box coordinates (SDL2_image reads cx="0.5" as half a pixel from the
  picture's origin, and even "0" as the origin; "50%" and "0%" work).
  Every url(#id) points at an element of the same file.
- Every WAV is 16-bit mono PCM at 44.1 kHz; every PNG is 8 bits per channel.

Prints one line per problem and exits 1 if there was any. Standard library only.
"""
import json
import os
import re
import sys
import wave
import xml.etree.ElementTree as ElementTree

from asset_files import local, parse_view_box, polygon_area, svg_view_box, wav_duration, wav_peak

SVG_NS = "{http://www.w3.org/2000/svg}"
# Elements SDL2_image's SVG rasteriser skips or gets wrong; a picture using them
# looks right in a browser and wrong in the game.
UNDRAWN = {"text", "tspan", "textPath", "use", "clipPath", "mask", "filter", "pattern", "image", "style",
           "foreignObject", "symbol", "marker"}
BOUNDING_BOX_COORDINATES = {
    "linearGradient": ("x1", "y1", "x2", "y2"),
    "radialGradient": ("cx", "cy", "r", "fx", "fy"),
}
SAMPLE_RATE = 44100
LENGTH_TOLERANCE = 0.001  # seconds
# The kinds of sound the game mixes, and the interface sounds named in sounds.json.
SOUND_KINDS = ("squeak", "catch", "call", "rustle", "button", "coin", "jingle")
INTERFACE_SOUNDS = ("button", "coin", "jingle")
# The sounds of each kind of catchable that sounds.json names, by kind of catchable.
CATCHABLE_SOUND_LISTS = ("calls", "rustles")
# What can sound at once during a play: every voice of these kinds at its
# volume, each at the loudest peak of its files. A call needs a long while
# without a touch and a touch ends it, a catch needs a touch: the two never
# sound together, so only the louder of them counts.
PLAY_SOUNDS = (("squeak",), ("catch", "call"), ("rustle",))


class Checker:
    def __init__(self, assets):
        self.assets = assets
        self.problems = []
        self.checked = 0

    def problem(self, where, text):
        self.problems.append("%s: %s" % (where, text))

    def path(self, where, relative, extensions):
        """An authored path: relative, inside the assets folder, of the right kind, present."""
        if not isinstance(relative, str) or not relative:
            self.problem(where, "path %r is not a non-empty string" % (relative,))
            return None
        if os.path.isabs(relative) or ".." in relative.replace("\\", "/").split("/"):
            self.problem(where, "path %r must stay inside the assets folder" % relative)
            return None
        if not relative.lower().endswith(extensions):
            self.problem(where, "path %r should end in %s" % (relative, " or ".join(extensions)))
        full = os.path.join(self.assets, relative)
        if not os.path.isfile(full):
            self.problem(where, "%s does not exist" % relative)
            return None
        return full

    # --- data files -----------------------------------------------------------

    def load_json(self, name):
        full = os.path.join(self.assets, name)
        try:
            with open(full, encoding="utf-8") as handle:
                return json.load(handle)
        except (OSError, ValueError) as error:
            self.problem(name, "cannot be read: %s" % error)
            return None

    def number(self, where, value, positive=True):
        if isinstance(value, bool) or not isinstance(value, (int, float)):
            self.problem(where, "%r is not a number" % (value,))
            return False
        if positive and not value > 0:
            self.problem(where, "%r should be above zero" % (value,))
            return False
        return True

    def range(self, where, value, positive=True):
        if not isinstance(value, list) or len(value) != 2:
            self.problem(where, "%r is not a [min, max] pair" % (value,))
            return
        if self.number(where, value[0], positive) and self.number(where, value[1], positive) and value[0] > value[1]:
            self.problem(where, "min %r is above max %r" % (value[0], value[1]))

    def named_entries(self, file_name, list_name, key):
        """Yields (where, entry, name) for each object in the file's list, reporting a
        missing list, entries that are not objects and missing or repeated names."""
        document = self.load_json(file_name)
        entries = document.get(list_name) if isinstance(document, dict) else None
        if document is not None and (not isinstance(entries, list) or not entries):
            self.problem(file_name, 'needs a non-empty "%s" list' % list_name)
        if not isinstance(entries, list):
            return
        names = set()
        for index, entry in enumerate(entries):
            where = "%s: %s[%d]" % (file_name, list_name, index)
            if not isinstance(entry, dict):
                self.problem(where, "is not an object")
                continue
            name = entry.get(key)
            if not isinstance(name, str) or not name:
                self.problem(where, 'needs a "%s"' % key)
            elif name in names:
                self.problem(where, '%s "%s" is used twice' % (key, name))
            else:
                where = '%s: "%s"' % (file_name, name)
            names.add(name)
            yield where, entry, name

    def levels(self, kinds):
        for where, level, _ in self.named_entries("levels.json", "levels", "levelName"):
            kind = level.get("catchable")
            if kinds is not None and kind not in kinds:
                self.problem(where, 'catchable "%s" is not described in catchables.json' % (kind,))
            self.path(where + ".banner", level.get("banner"), (".svg", ".png"))
            background = self.path(where + ".background", level.get("background"), (".svg", ".png"))
            self.picture_size(where + ".backgroundPixels", background, level.get("backgroundPixels"))
            self.number(where + ".backgroundWorldHeight", level.get("backgroundWorldHeight"))

    def catchables(self):
        """Checks catchables.json; returns the kinds it describes (None if unreadable)."""
        if not os.path.isfile(os.path.join(self.assets, "catchables.json")):
            self.problem("catchables.json", "is missing")
            return None
        kinds = set()
        for where, entry, kind in self.named_entries("catchables.json", "catchables", "kind"):
            kinds.add(kind)
            self.catchable(where, entry)
        return kinds

    def sounds(self, kinds):
        """Checks sounds.json: the mix of every kind of sound the game plays, the
        interface's own sounds, and a call and a rustle for each kind of catchable."""
        document = self.load_json("sounds.json")
        if not isinstance(document, dict):
            return
        mix = document.get("mix")
        if not isinstance(mix, dict):
            self.problem("sounds.json", 'needs a "mix" object')
            mix = {}
        for kind in SOUND_KINDS:
            where = "sounds.json: mix.%s" % kind
            entry = mix.get(kind)
            if not isinstance(entry, dict):
                self.problem(where, "is missing")
                continue
            volume = entry.get("volume")
            if self.number(where + ".volume", volume) and volume > 1:
                self.problem(where + ".volume", "%r is above 1 (as recorded)" % (volume,))
            voices = entry.get("voices")
            if not isinstance(voices, int) or isinstance(voices, bool) or voices < 0:
                self.problem(where + ".voices", "%r is not a whole number of zero or more" % (voices,))
        for name in INTERFACE_SOUNDS:
            self.sound("sounds.json: " + name, document.get(name))
        for name in CATCHABLE_SOUND_LISTS:
            by_kind = document.get(name)
            if not isinstance(by_kind, dict):
                self.problem("sounds.json", 'needs a "%s" object, one sound per kind of catchable' % name)
                continue
            for kind in sorted(kinds or ()):
                if kind not in by_kind:
                    self.problem("sounds.json: %s" % name, 'has no sound for "%s"' % kind)
            for kind, sound in by_kind.items():
                if kinds is not None and kind not in kinds:
                    self.problem("sounds.json: %s.%s" % (name, kind), "is no kind of catchable.json")
                self.sound("sounds.json: %s.%s" % (name, kind), sound)
        self.play_headroom(mix, document)

    def play_headroom(self, mix, document):
        """The voices of a play at their volumes and their files' peaks add up to
        less than full scale."""
        peaks = {}
        catchables = self.load_json("catchables.json") or {}
        for entry in catchables.get("catchables", []) if isinstance(catchables, dict) else []:
            for sound in entry.get("sounds") or []:
                peaks.setdefault("squeak", []).append(sound)
            peaks.setdefault("catch", []).append(entry.get("catchSound"))
        for name, kind in (("calls", "call"), ("rustles", "rustle")):
            peaks[kind] = list((document.get(name) or {}).values())
        total = 0.0
        shares = []
        for group in PLAY_SOUNDS:
            loudest = 0.0
            for kind in group:
                entry = mix.get(kind) if isinstance(mix.get(kind), dict) else {}
                peak = max([wav_peak(os.path.join(self.assets, sound["path"])) for sound in peaks.get(kind, [])
                            if isinstance(sound, dict) and isinstance(sound.get("path"), str)] or [0.0])
                share = float(entry.get("volume", 0.0)) * int(entry.get("voices", 0)) * peak
                loudest = max(loudest, share)
            shares.append("%s %.2f" % ("/".join(group), loudest))
            total += loudest
        if total >= 1.0:
            self.problem("sounds.json: mix", "what can sound at once during a play reaches %.2f of full scale (%s)"
                         % (total, ", ".join(shares)))

    def picture_size(self, where, picture, pixels):
        """An authored [width, height] in whole pixels that matches the picture's own size."""
        if not (isinstance(pixels, list) and len(pixels) == 2
                and all(isinstance(p, int) and not isinstance(p, bool) and p > 0 for p in pixels)):
            self.problem(where, "%r is not [width, height] in whole pixels" % (pixels,))
        elif picture and picture.endswith(".svg"):
            box = svg_view_box(picture)
            if box and (box[2], box[3]) != (pixels[0], pixels[1]):
                self.problem(where, "%r differs from the picture's viewBox size %gx%g" % (pixels, box[2], box[3]))

    def catchable(self, where, entry):
        sprite = self.path(where + ".sprite", entry.get("sprite"), (".svg", ".png"))
        self.picture_size(where + ".spritePixels", sprite, entry.get("spritePixels"))
        self.number(where + ".worldHeight", entry.get("worldHeight"))
        self.collider(where + ".collider", entry.get("collider"))

        movement = entry.get("movement")
        if not isinstance(movement, dict):
            self.problem(where + ".movement", "is missing")
        else:
            for field in ("baseMoveSpeed", "baseRotationSpeed", "turnAngleLimit", "delayAfterZoneLeave"):
                self.number("%s.movement.%s" % (where, field), movement.get(field))
            self.range(where + ".movement.rangeOfMoveTargetsUpdates", movement.get("rangeOfMoveTargetsUpdates"))

        sounds = entry.get("sounds")
        if not isinstance(sounds, list) or not sounds:
            self.problem(where + ".sounds", "needs at least one sound")
        else:
            for index, sound in enumerate(sounds):
                self.sound("%s.sounds[%d]" % (where, index), sound)
        self.range(where + ".soundDelayRange", entry.get("soundDelayRange"))
        self.sound(where + ".catchSound", entry.get("catchSound"))
        capacity = entry.get("poolCapacity")
        if not isinstance(capacity, int) or isinstance(capacity, bool) or capacity < 0:
            self.problem(where + ".poolCapacity", "%r is not a whole number of zero or more" % (capacity,))
        self.recipes(where, entry)

    def recipes(self, where, entry):
        """What the tools make for the kind: its banner's pose, and the sounds
        make_sounds.py writes for it, which must be the files it plays (else the
        recipes changed and the script was not run again)."""
        art = entry.get("art")
        banner = art.get("banner") if isinstance(art, dict) else None
        if not isinstance(banner, dict):
            self.problem(where + ".art.banner", "is missing")
        else:
            self.number(where + ".art.banner.size", banner.get("size"))
            self.number(where + ".art.banner.angle", banner.get("angle"), positive=False)
            centre = banner.get("centre")
            if not (isinstance(centre, list) and len(centre) == 2):
                self.problem(where + ".art.banner.centre", "%r is not an [x, y] point" % (centre,))
        sound = entry.get("sound")
        if not isinstance(sound, dict):
            self.problem(where + ".sound", "is missing")
            return
        played = {"sounds": [s.get("path") for s in entry.get("sounds") or [] if isinstance(s, dict)],
                  "catch": (entry.get("catchSound") or {}).get("path")}
        for field, paths in played.items():
            names = sound.get(field)
            made = ["sounds/%s.wav" % name for name in names] if isinstance(names, list) else \
                "sounds/%s.wav" % (names,)
            if made != paths:
                self.problem("%s.sound.%s" % (where, field),
                             "%r names other sounds than it plays (%r): run tools/make_sounds.py" % (names, paths))

    def collider(self, where, collider):
        if not isinstance(collider, dict):
            self.problem(where, "is missing")
            return
        kind = collider.get("type")
        if kind == "circle":
            self.number(where + ".radius", collider.get("radius"))
        elif kind == "box":
            self.number(where + ".width", collider.get("width"))
            self.number(where + ".height", collider.get("height"))
        elif kind == "polygon":
            points = collider.get("points")
            if not (isinstance(points, list) and len(points) >= 3
                    and all(isinstance(p, list) and len(p) == 2 for p in points)):
                self.problem(where + ".points", "needs three or more [x, y] points")
                return
            for index, point in enumerate(points):
                for value in point:
                    self.number("%s.points[%d]" % (where, index), value, positive=False)
            if abs(polygon_area(points)) < 1e-6:
                self.problem(where + ".points", "enclose no area")
        else:
            self.problem(where + ".type", '%r is not "circle", "box" or "polygon"' % (kind,))

    def sound(self, where, sound):
        if not isinstance(sound, dict):
            self.problem(where, "is not an object")
            return
        full = self.path(where + ".path", sound.get("path"), (".wav",))
        length = sound.get("length")
        if not self.number(where + ".length", length) or not full:
            return
        duration = wav_duration(full)
        if duration is not None and abs(duration - length) > LENGTH_TOLERANCE:
            self.problem(where + ".length", "says %.4f s but %s lasts %.4f s" % (length, sound["path"], duration))

    # --- files ----------------------------------------------------------------

    def files(self):
        for folder, _, names in sorted(os.walk(self.assets)):
            for name in sorted(names):
                full = os.path.join(folder, name)
                where = os.path.relpath(full, self.assets)
                lower = name.lower()
                if lower.endswith(".svg"):
                    self.checked += 1
                    self.svg(where, full)
                elif lower.endswith(".wav"):
                    self.checked += 1
                    self.wav(where, full)
                elif lower.endswith(".png"):
                    self.checked += 1
                    self.png(where, full)

    def svg(self, where, full):
        try:
            root = ElementTree.parse(full).getroot()
        except (ElementTree.ParseError, OSError) as error:
            self.problem(where, "is not well-formed XML: %s" % error)
            return
        if root.tag != SVG_NS + "svg":
            self.problem(where, "root element is <%s>, not an SVG <svg>" % local(root.tag))
            return
        box = parse_view_box(root.get("viewBox"))
        if box is None:
            self.problem(where, "needs a viewBox of four numbers with a positive width and height")
        ids = {element.get("id") for element in root.iter() if element.get("id")}
        for element in root.iter():
            tag = local(element.tag)
            if tag in UNDRAWN:
                self.problem(where, "has a <%s> element, which the game's SVG renderer does not draw" % tag)
            if tag in BOUNDING_BOX_COORDINATES and element.get("gradientUnits") != "userSpaceOnUse":
                for name in BOUNDING_BOX_COORDINATES[tag]:
                    value = element.get(name)
                    if value is not None and not value.strip().endswith("%"):
                        self.problem(where, '<%s id="%s"> %s="%s": give bounding-box coordinates in percent'
                                     % (tag, element.get("id"), name, value))
            for name, value in element.attrib.items():
                for reference in re.findall(r"url\(#([^)]+)\)", value):
                    if reference not in ids:
                        self.problem(where, "%s refers to #%s, which the file does not define" % (local(name), reference))

    def wav(self, where, full):
        try:
            with wave.open(full, "rb") as sound:
                if sound.getsampwidth() != 2:
                    self.problem(where, "is %d-bit, not 16-bit" % (8 * sound.getsampwidth()))
                if sound.getnchannels() != 1:
                    self.problem(where, "has %d channels, not mono" % sound.getnchannels())
                if sound.getframerate() != SAMPLE_RATE:
                    self.problem(where, "is at %d Hz, not %d Hz" % (sound.getframerate(), SAMPLE_RATE))
                if sound.getnframes() == 0:
                    self.problem(where, "is empty")
        except (wave.Error, EOFError, OSError) as error:
            self.problem(where, "is not a PCM WAV file: %s" % error)

    def png(self, where, full):
        with open(full, "rb") as handle:
            head = handle.read(33)
        if len(head) < 33 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
            self.problem(where, "is not a PNG file")
            return
        depth = head[24]
        if depth != 8:
            self.problem(where, "has %d bits per channel; ship 8-bit PNGs" % depth)


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
    if not os.path.isdir(assets):
        print("check_assets: %s is not a folder" % assets)
        return 1
    checker = Checker(assets)
    kinds = checker.catchables()
    checker.levels(kinds)
    checker.sounds(kinds)
    checker.files()
    for line in checker.problems:
        print(line)
    print("check_assets: %d pictures and sounds checked, %d problem%s"
          % (checker.checked, len(checker.problems), "" if len(checker.problems) == 1 else "s"))
    return 1 if checker.problems else 0


if __name__ == "__main__":
    sys.exit(main())
