#!/usr/bin/env python3
"""Finishes a built page folder: puts in the page's own files (index.html
with the game's picture on its loading screen and page.js inside it, with
the sizes and file lists of what it downloads: the downloads start with the
page's first bytes; the manifest), the asset shares packed by
pack_assets.py, the icons rendered from the game's icon (a maskable one
among them) and the manifest's screenshots, and the service worker with the
list of the build's files and a name for the build made from their contents
(so any change makes a new cache); then writes each text, wasm and data
file's precompressed twins beside it (NAME.gz, NAME.br), which
scripts/web.sh, nginx's gzip_static/brotli_static and the like serve to a
browser that accepts them.

    finish_site.py SITE_FOLDER PAGE_FOLDER ICON_SVG PACKED_FOLDER SCREENSHOTS_FOLDER

SITE_FOLDER already holds emscripten's pounce.js and pounce.wasm.
"""

import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

PAGE_FILES = ["index.html", "manifest.webmanifest"]
BUILT_FILES = ["pounce.js", "pounce.wasm"]
ICON_SIZES = [192, 512]
MASKABLE_ICON = "icon-maskable-512.png"
# The manifest's screenshots, from the README's: offered when installing,
# never part of a visit (the service worker does not keep them).
SCREENSHOTS = {"screenshot-level-choice.png": "level-choice.png", "screenshot-gameplay.png": "gameplay.png"}
COMPRESSED = {".html", ".js", ".json", ".webmanifest", ".wasm", ".data", ".svg"}
# A maskable icon's picture keeps to the middle 80 % (the safe zone every
# mask leaves whole) on a background of the tile's own orange.
MASKABLE_BACKGROUND = "#ff9f45"


# The icon's drawing without its <svg> wrapper and comments.
def icon_drawing(icon):
    text = re.sub(r"<!--.*?-->", "", icon.read_text(encoding="utf-8"), flags=re.S)
    return text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")].strip()


def render_icons(site, icon):
    names = []
    for size in ICON_SIZES:
        name = f"icon-{size}.png"
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(site / name), str(icon)],
                       check=True)
        names.append(name)
    maskable = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512">'
                f'<rect width="512" height="512" fill="{MASKABLE_BACKGROUND}"/>'
                f'<g transform="translate(51.2 51.2) scale(0.8)">{icon_drawing(icon)}</g></svg>')
    subprocess.run(["rsvg-convert", "-w", "512", "-h", "512", "-o", str(site / MASKABLE_ICON)],
                   input=maskable.encode(), check=True)
    return names + [MASKABLE_ICON]


# gzip at its best level, without a time stamp inside (the same build, the
# same bytes), and brotli at its best (Debian's brotli). A twin is never
# older than its file: a server takes an older one for a leftover.
def write_twins(file):
    gz, br = file.with_name(file.name + ".gz"), file.with_name(file.name + ".br")
    gz.write_bytes(gzip.compress(file.read_bytes(), compresslevel=9, mtime=0))
    subprocess.run(["brotli", "--best", "--force", "--output=" + str(br), str(file)], check=True)
    os.utime(br)


def write_page(site, page, icon, shares):
    script = (page / "page.js").read_text(encoding="utf-8")
    script = script.replace("@WASM_BYTES@", str((site / "pounce.wasm").stat().st_size))
    script = script.replace("@SHARES@", json.dumps(shares, separators=(",", ":")))
    html = (page / "index.html").read_text(encoding="utf-8")
    html = html.replace("@ICON@", icon_drawing(icon)).replace("@PAGE_SCRIPT@", script)
    (site / "index.html").write_text(html, encoding="utf-8")
    shutil.copyfile(page / "manifest.webmanifest", site / "manifest.webmanifest")


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    site, page, icon, packed, screenshots = (Path(argument) for argument in sys.argv[1:])
    shares = json.loads((packed / "shares.json").read_text(encoding="utf-8"))
    for share in shares:
        shutil.copyfile(packed / share["file"], site / share["file"])
    write_page(site, page, icon, shares)
    icons = render_icons(site, icon)
    for name, source in SCREENSHOTS.items():
        shutil.copyfile(screenshots / source, site / name)
    files = PAGE_FILES + icons + BUILT_FILES + [share["file"] for share in shares]
    build = hashlib.sha256()
    for name in files:
        build.update(name.encode())
        build.update(hashlib.sha256((site / name).read_bytes()).digest())
    worker = (page / "sw.js").read_text(encoding="utf-8")
    worker = worker.replace("@BUILD@", build.hexdigest()[:16]).replace("@FILES@", json.dumps(files))
    (site / "sw.js").write_text(worker, encoding="utf-8")
    for name in files + ["sw.js"]:
        if Path(name).suffix in COMPRESSED:
            write_twins(site / name)


if __name__ == "__main__":
    main()
