#!/usr/bin/env python3
"""Packs the page's assets into two shares, each one file the page
downloads whole and writes into its file system under /assets:

- pounce.data, what the game needs before its first frame (the settings,
  catalogues, string tables, pictures, fonts and libthai's dictionary);
- pounce-more.data, what no screen before a play needs (the sounds),
  streamed once the first frame is on the screen.

    pack_assets.py STAGED_FOLDER OUT_FOLDER

writes OUT_FOLDER/pounce.data, OUT_FOLDER/pounce-more.data and
OUT_FOLDER/shares.json: [{"file", "bytes", "files": [[path, start, end]]}],
the first share first.
"""

import json
import sys
from pathlib import Path

SHARES = ["pounce.data", "pounce-more.data"]
# Folders of the staged assets that go in the second share.
STREAMED = ("sounds/",)


def share_of(relative):
    return 1 if relative.startswith(STREAMED) else 0


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    staged, out = Path(sys.argv[1]), Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    shares = [{"file": name, "bytes": 0, "files": []} for name in SHARES]
    bodies = [bytearray() for _ in SHARES]
    for file in sorted(path for path in staged.rglob("*") if path.is_file()):
        relative = file.relative_to(staged).as_posix()
        index = share_of(relative)
        body = bodies[index]
        start = len(body)
        body += file.read_bytes()
        shares[index]["files"].append([relative, start, len(body)])
    for share, body in zip(shares, bodies):
        share["bytes"] = len(body)
        (out / share["file"]).write_bytes(body)
    (out / "shares.json").write_text(json.dumps(shares, separators=(",", ":")) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
