#!/usr/bin/env python3
"""Builds each level's banner (its tile on the level-choice screen) from the level's
own background and catchable pictures, so a banner always matches what the level
looks like.

    python3 tools/make_banners.py [ASSETS_FOLDER]

Writes assets/levels/<kind>/banner.svg for every level in assets/levels.json. The
banner is the middle of the background, scaled to the banner's width, with the
catchable large in the centre, turned as if it were running: how it sits there is
its kind's "art" in assets/catchables.json ("banner": its height in banner pixels,
its turn in degrees, clockwise from running up, and its centre). Everything is inlined
(SDL2_image draws no <use>), and every id is prefixed so the two pictures' gradients
cannot collide. Standard library only.
"""
import json
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

SVG = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"
BANNER_WIDTH = 480
BANNER_HEIGHT = 360

ElementTree.register_namespace("", SVG)
ElementTree.register_namespace("xlink", XLINK)


def view_box(root):
    return [float(n) for n in re.split(r"[\s,]+", root.get("viewBox").strip())]


def prefixed(root, prefix):
    """The picture's children with every id and reference to one made unique."""
    for element in root.iter():
        if "id" in element.attrib:
            element.set("id", prefix + element.get("id"))
        for name, value in list(element.attrib.items()):
            if "url(#" in value:
                element.set(name, value.replace("url(#", "url(#" + prefix))
            if name == "{%s}href" % XLINK and value.startswith("#"):
                element.set(name, "#" + prefix + value[1:])
    return list(root)


def group(children, transform):
    g = ElementTree.Element("{%s}g" % SVG, {"transform": transform})
    g.extend(children)
    return g


def banner(background_path, sprite_path, pose):
    background = ElementTree.parse(background_path).getroot()
    sprite = ElementTree.parse(sprite_path).getroot()
    _, _, bw, bh = view_box(background)
    _, _, sw, sh = view_box(sprite)

    scale = BANNER_WIDTH / bw
    offset_y = (BANNER_HEIGHT - bh * scale) / 2
    sprite_scale = pose["size"] / sh
    cx, cy = pose["centre"]

    root = ElementTree.Element("{%s}svg" % SVG, {"viewBox": "0 0 %d %d" % (BANNER_WIDTH, BANNER_HEIGHT)})
    root.append(ElementTree.Comment(
        " Made by tools/make_banners.py from %s and %s: edit those and run it again. "
        % (os.path.basename(os.path.dirname(background_path)) + "/background.svg",
           "catchables/" + os.path.basename(sprite_path))))
    root.append(group(prefixed(background, "bg-"), "translate(0 %.2f) scale(%.5f)" % (offset_y, scale)))
    root.append(group(prefixed(sprite, "sp-"),
                      "translate(%g %g) rotate(%g) scale(%.5f) translate(%g %g)"
                      % (cx, cy, pose["angle"], sprite_scale, -sw / 2, -sh / 2)))
    ElementTree.indent(root, space="  ")
    return ElementTree.tostring(root, encoding="unicode") + "\n"


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
    with open(os.path.join(assets, "levels.json"), encoding="utf-8") as handle:
        levels = json.load(handle)["levels"]
    with open(os.path.join(assets, "catchables.json"), encoding="utf-8") as handle:
        kinds = {c["kind"]: c for c in json.load(handle)["catchables"]}
    for level in levels:
        kind = kinds[level["catchable"]]
        text = banner(os.path.join(assets, level["background"]), os.path.join(assets, kind["sprite"]),
                      kind["art"]["banner"])
        with open(os.path.join(assets, level["banner"]), "w", encoding="utf-8") as handle:
            handle.write(text)
        print("wrote", level["banner"])


if __name__ == "__main__":
    main()
