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

A sound (16-bit PCM WAV) is packed with its samples as what predicting each
from the two before it leaves over (wrapping at 16 bits), the low bytes of
all of them first, then the high bytes; its entry names where in the file
they lie: [path, start, end, samplesStart, samplesEnd]. Brotli finds far
more in those than in the samples themselves (the sounds' share goes over
the wire in about three quarters of the bytes), and page.js restores the
file, byte for byte, as it writes it.
"""

import array
import json
import struct
import sys
from pathlib import Path

SHARES = ["pounce.data", "pounce-more.data"]
# Folders of the staged assets that go in the second share.
STREAMED = ("sounds/",)


def share_of(relative):
    return 1 if relative.startswith(STREAMED) else 0


def samples_of(wav):
    """Where the 16-bit PCM samples of a WAV file lie in it: (start, end), or
    None for anything else (left as it is)."""
    if len(wav) < 12 or wav[0:4] != b"RIFF" or wav[8:12] != b"WAVE":
        return None
    at, sixteen_bit_pcm = 12, False
    while at + 8 <= len(wav):
        kind, size = wav[at:at + 4], struct.unpack_from("<I", wav, at + 4)[0]
        body = at + 8
        if kind == b"fmt " and size >= 16:
            tag, _, _, _, _, bits = struct.unpack_from("<HHIIHH", wav, body)
            sixteen_bit_pcm = tag == 1 and bits == 16
        elif kind == b"data":
            end = min(body + size, len(wav))
            return (body, body + (end - body) // 2 * 2) if sixteen_bit_pcm else None
        at = body + size + (size & 1)
    return None


def predicted(wav, start, end):
    """The file with its samples as residuals of the prediction 2 x the last
    sample - the one before, in two planes: low bytes, then high bytes."""
    samples = array.array("h", wav[start:end])
    if sys.byteorder != "little":
        samples.byteswap()
    residuals = array.array("H", bytes(len(samples) * 2))
    last, before = 0, 0
    for i, sample in enumerate(samples):
        residuals[i] = (sample - 2 * last + before) & 0xFFFF
        last, before = sample, last
    planes = bytes(r & 0xFF for r in residuals) + bytes(r >> 8 for r in residuals)
    return wav[:start] + planes + wav[end:]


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
        contents = file.read_bytes()
        samples = samples_of(contents) if relative.endswith(".wav") else None
        body += predicted(contents, *samples) if samples else contents
        shares[index]["files"].append([relative, start, len(body), *(samples or ())])
    for share, body in zip(shares, bodies):
        share["bytes"] = len(body)
        (out / share["file"]).write_bytes(body)
    (out / "shares.json").write_text(json.dumps(shares, separators=(",", ":")) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
