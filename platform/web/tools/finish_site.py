#!/usr/bin/env python3
"""Finishes a built page folder: puts in the page's own files (index.html,
page.js, the manifest), the icons rendered from the game's icon, and the
service worker with the list of the build's files and a name for the build
made from their contents (so any change makes a new cache); then writes each
text, wasm and data file's precompressed twins beside it (NAME.gz, NAME.br),
which scripts/web.sh, nginx's gzip_static/brotli_static and the like serve to
a browser that accepts them.

    finish_site.py SITE_FOLDER PAGE_FOLDER ICON_SVG

SITE_FOLDER already holds emscripten's pounce.js, pounce.wasm and pounce.data.
"""

import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys
from pathlib import Path

PAGE_FILES = ["index.html", "page.js", "manifest.webmanifest"]
BUILT_FILES = ["pounce.js", "pounce.wasm", "pounce.data"]
ICON_SIZES = [192, 512]
COMPRESSED = {".html", ".js", ".json", ".webmanifest", ".wasm", ".data", ".svg"}


# gzip at its best level, without a time stamp inside (the same build, the
# same bytes), and brotli at its best (Debian's brotli). A twin is never
# older than its file: a server takes an older one for a leftover.
def write_twins(file):
    gz, br = file.with_name(file.name + ".gz"), file.with_name(file.name + ".br")
    gz.write_bytes(gzip.compress(file.read_bytes(), compresslevel=9, mtime=0))
    subprocess.run(["brotli", "--best", "--force", "--output=" + str(br), str(file)], check=True)
    os.utime(br)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    site, page, icon = (Path(argument) for argument in sys.argv[1:])
    for name in PAGE_FILES:
        shutil.copyfile(page / name, site / name)
    icons = []
    for size in ICON_SIZES:
        name = f"icon-{size}.png"
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(site / name), str(icon)],
                       check=True)
        icons.append(name)
    files = PAGE_FILES + icons + BUILT_FILES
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
