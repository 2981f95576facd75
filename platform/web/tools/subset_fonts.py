#!/usr/bin/env python3
"""Writes the browser's fonts: the faces the desktop finds through
fontconfig, cut down with fontTools' pyftsubset to the characters the game
can show (every text of the string tables, plus ASCII and the signs
numbers are written with), and the table the browser's font lookup reads.
A CJK face takes only what it can be asked for: the characters of its own
language's table (the game picks the Japanese, Korean, Simplified or
Traditional face by the text's language), plus the CJK characters of any
table outside those four languages; the four would otherwise each carry
the others' ideographs.

    subset_fonts.py STRINGS_FOLDER OUT_FOLDER

writes OUT_FOLDER/<face file> and OUT_FOLDER/fonts.json. The faces come from
Debian's fonts-noto-core, fonts-noto-cjk and fonts-dejavu-core.
"""

import json
import subprocess
import sys
from pathlib import Path

NOTO = Path("/usr/share/fonts/truetype/noto")
CJK = Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")
DEJAVU = Path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")

# family, bold, source, face in the collection, file written, the one
# language whose table it serves (None: every table)
FACES = [
    ("Noto Sans", False, NOTO / "NotoSans-Regular.ttf", 0, "NotoSans-Regular.ttf"),
    ("Noto Sans", True, NOTO / "NotoSans-Bold.ttf", 0, "NotoSans-Bold.ttf"),
    ("Noto Sans Arabic", False, NOTO / "NotoSansArabic-Regular.ttf", 0, "NotoSansArabic-Regular.ttf"),
    ("Noto Sans Thai", False, NOTO / "NotoSansThai-Regular.ttf", 0, "NotoSansThai-Regular.ttf"),
    ("Noto Sans Devanagari", False, NOTO / "NotoSansDevanagari-Regular.ttf", 0, "NotoSansDevanagari-Regular.ttf"),
    ("Noto Sans CJK JP", False, CJK, 0, "NotoSansCJKjp-Regular.otf", "ja"),
    ("Noto Sans CJK KR", False, CJK, 1, "NotoSansCJKkr-Regular.otf", "ko"),
    ("Noto Sans CJK SC", False, CJK, 2, "NotoSansCJKsc-Regular.otf", "zh-Hans"),
    ("Noto Sans CJK TC", False, CJK, 3, "NotoSansCJKtc-Regular.otf", "zh-Hant"),
    ("Noto Sans Math", False, NOTO / "NotoSansMath-Regular.ttf", 0, "NotoSansMath-Regular.ttf"),
    ("Noto Sans Symbols", False, NOTO / "NotoSansSymbols-Regular.ttf", 0, "NotoSansSymbols-Regular.ttf"),
    ("Noto Sans Symbols2", False, NOTO / "NotoSansSymbols2-Regular.ttf", 0, "NotoSansSymbols2-Regular.ttf"),
    ("DejaVu Sans", False, DEJAVU, 0, "DejaVuSans.ttf"),
]

# Digits, Latin letters and punctuation (typed text, numbers, the {0} of a
# format), the group separators of the number cultures (no-break and narrow
# no-break space) and the signs the game writes: the x2 multiplication
# sign, infinity for an endless play, dashes, quotes and the ellipsis.
SIGNS = "".join(chr(c) for c in range(0x20, 0x7F)) + "\u00a0\u202f\u00d7\u221e\u2013\u2014\u2018\u2019\u201c\u201d\u2026\u00ab\u00bb"


CJK_LANGUAGES = {"ja", "ko", "zh-Hans", "zh-Hant"}
FIRST_CJK = 0x2E80  # CJK radicals; kana, Hangul and the ideographs lie above


def table_characters(table):
    characters = set()
    for text in json.loads(table.read_text(encoding="utf-8")).values():
        characters.update(text)
    return characters


# What a face must hold: every table's characters, or for a face of one CJK
# `language`, that table's and the CJK characters of the non-CJK tables.
def game_characters(strings, language=None):
    characters = set(SIGNS)
    for table in sorted(strings.glob("*.json")):
        found = table_characters(table)
        if language is None or table.stem == language:
            characters.update(found)
        elif table.stem not in CJK_LANGUAGES:
            characters.update(c for c in found if ord(c) >= FIRST_CJK)
    characters.discard("\n")
    return "".join(sorted(characters))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    strings, out = Path(sys.argv[1]), Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    text_file = out / "characters.txt"
    table = []
    for family, bold, source, index, name, *language in FACES:
        text_file.write_text(game_characters(strings, *language), encoding="utf-8")
        subprocess.run(["pyftsubset", str(source), f"--font-number={index}", f"--text-file={text_file}",
                        "--layout-features=*", f"--output-file={out / name}"], check=True)
        table.append({"family": family, "bold": bold, "italic": False, "file": f"fonts/{name}", "index": 0})
    text_file.unlink()
    (out / "fonts.json").write_text(json.dumps({"faces": table}, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
