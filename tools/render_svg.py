#!/usr/bin/env python3
"""Rasterise SVG files with SDL2_image, the rasteriser the game itself draws with.

librsvg draws more of SVG than SDL2_image does (no <text>, <use>, clip paths, masks
or filters there), so a picture that looks right in rsvg-convert can still come out
wrong in the game. Render with this to see what the player will see.

    python3 tools/render_svg.py OUT_FOLDER [--width W] FILE.svg ...

Writes OUT_FOLDER/<name>.png for each file (with alpha). Needs libSDL2_image
(Debian: libsdl2-image-2.0-0, pulled in by libsdl2-image-dev). Standard library only.
"""
import argparse
import ctypes
import ctypes.util
import os
import re
import sys


def load_library(names):
    for name in names:
        path = ctypes.util.find_library(name)
        for candidate in filter(None, [path, "lib%s.so" % name, "lib%s-2.0.so.0" % name]):
            try:
                return ctypes.CDLL(candidate)
            except OSError:
                continue
    sys.exit("render_svg: cannot load %s" % names[0])


def view_box_size(path):
    with open(path, encoding="utf-8") as handle:
        text = handle.read(4000)
    match = re.search(r'viewBox\s*=\s*"([^"]+)"', text)
    if not match:
        return None
    numbers = [float(n) for n in re.split(r"[\s,]+", match.group(1).strip())]
    return numbers[2], numbers[3]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("--width", type=int, default=0, help="width in pixels (height keeps the aspect)")
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()

    sdl = load_library(["SDL2-2.0", "SDL2"])
    image = load_library(["SDL2_image-2.0", "SDL2_image"])
    sdl.SDL_RWFromFile.restype = ctypes.c_void_p
    sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]
    sdl.SDL_GetError.restype = ctypes.c_char_p
    image.IMG_LoadSizedSVG_RW.restype = ctypes.c_void_p
    image.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    image.IMG_SavePNG.argtypes = [ctypes.c_void_p, ctypes.c_char_p]

    os.makedirs(args.out, exist_ok=True)
    failed = 0
    for path in args.files:
        width = height = 0
        size = view_box_size(path)
        if args.width and size:
            width = args.width
            height = max(1, round(args.width * size[1] / size[0]))
        stream = sdl.SDL_RWFromFile(path.encode(), b"rb")
        surface = image.IMG_LoadSizedSVG_RW(stream, width, height) if stream else None
        if not surface:
            print("render_svg: %s: %s" % (path, sdl.SDL_GetError().decode()), file=sys.stderr)
            failed += 1
            continue
        # One file name per picture, even when several folders hold a "banner.svg".
        parts = os.path.normpath(path).split(os.sep)
        name = "_".join(parts[-2:]) if len(parts) > 1 else parts[-1]
        target = os.path.join(args.out, os.path.splitext(name)[0] + ".png")
        image.IMG_SavePNG(surface, target.encode())
        sdl.SDL_FreeSurface(surface)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
