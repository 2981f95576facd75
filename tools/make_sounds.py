#!/usr/bin/env python3
"""Synthesises every sound of the game: the squeaks, the catch sound, the attention
call and the rustle of each kind of catchable, the coin clink, the button tap and
the finish jingle.

    python3 tools/make_sounds.py [ASSETS_FOLDER]

Writes 16-bit mono 44.1 kHz WAV files into ASSETS_FOLDER/sounds/ and puts each
file's real length in seconds beside its path: every catchable's sound list and
catch sound into ASSETS_FOLDER/catchables.json, the interface sounds and every
kind's call and rustle into ASSETS_FOLDER/sounds.json (the other fields of both,
the mix included, are left as they are).
Standard library only; every random draw comes from a generator with a fixed seed,
so running it again gives the same bytes.

The sounds are short and high: cats hear up to about 64 kHz and prick up their ears
at the chirps and squeaks of small animals. Everything stays well below the 22 kHz
that 44.1 kHz can carry.
"""
import array
import json
import os
import random
import sys
import wave

import sound_recipes
from sound_synthesis import RATE

# The interface's sounds, under their names in sounds.json.
INTERFACE_SOUNDS = {"coin": "coin_clink", "button": "button_tap", "jingle": "finish_jingle"}


def write_wav(path, samples):
    pcm = array.array("h", (max(-32767, min(32767, int(round(s * 32767)))) for s in samples))
    if sys.byteorder != "little":
        pcm.byteswap()
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())
    return len(pcm) / RATE


def make(recipe, folder, seed):
    samples = getattr(sound_recipes, recipe)(random.Random(seed))
    name = recipe + ".wav"
    length = write_wav(os.path.join(folder, name), samples)
    return "sounds/" + name, length


def dump_json(value, indent=0):
    """JSON with objects broken over lines and short lists of numbers kept on one line."""
    pad = "  " * indent
    if isinstance(value, dict):
        items = ['%s  %s: %s' % (pad, json.dumps(k), dump_json(v, indent + 1)) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if all(isinstance(v, (int, float)) for v in value) or all(isinstance(v, list) for v in value):
            return "[" + ", ".join(dump_json(v, indent + 1) for v in value) + "]"
        return "[\n" + ",\n".join(pad + "  " + dump_json(v, indent + 1) for v in value) + "\n" + pad + "]"
    return json.dumps(value)


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
    folder = os.path.join(assets, "sounds")
    os.makedirs(folder, exist_ok=True)

    # One seed after the other, in this order: a new sound at the end leaves
    # every file before it as it was.
    seeds = iter(range(20240602, 20250000))

    def sound(recipe):
        path, length = make(recipe, folder, next(seeds))
        print("%-32s %.3f s" % (path, length))
        return {"path": path, "length": round(length, 4)}

    # Each kind's recipes: "sound" in catchables.json.
    with open(os.path.join(assets, "catchables.json"), encoding="utf-8") as handle:
        recipes = {entry["kind"]: entry["sound"] for entry in json.load(handle)["catchables"] if "sound" in entry}
    lists = {kind: [sound(name) for name in recipe["sounds"]] for kind, recipe in recipes.items()}
    interface = {name: sound(recipe) for name, recipe in INTERFACE_SOUNDS.items()}
    catches = {kind: sound(recipe["catch"]) for kind, recipe in recipes.items()}
    calls = {kind: sound(recipe["call"]) for kind, recipe in recipes.items()}
    rustles = {kind: sound(recipe["rustle"]) for kind, recipe in recipes.items()}

    def update(name, change):
        path = os.path.join(assets, name)
        document = {}
        if os.path.exists(path):
            with open(path, encoding="utf-8") as handle:
                document = json.load(handle)
        change(document)
        with open(path, "w", encoding="utf-8") as handle:
            handle.write(dump_json(document) + "\n")
        print("updated", name)

    def catchables(catalogue):
        for entry in catalogue["catchables"]:
            if entry["kind"] in lists:
                entry["sounds"] = lists[entry["kind"]]
                entry["catchSound"] = catches[entry["kind"]]

    update("catchables.json", catchables)
    update("sounds.json", lambda document: document.update(interface, calls=calls, rustles=rustles))


if __name__ == "__main__":
    main()
