#!/usr/bin/env python3
"""Writes the browser's fonts: the faces the desktop finds through
fontconfig, cut down with fontTools' pyftsubset to the characters the game
can show (every text of the string tables, plus ASCII and the signs
numbers are written with), and the table the browser's font lookup reads.

The faces are those of the languages table (ASSETS_FOLDER/languages.json):
the family of every script a language is written in, Han characters by
language as the game picks them, and the symbol faces the game tries last.
A Han face takes only what it can be asked for: the characters of the
tables of its own languages (the game picks the Japanese, Korean,
Simplified or Traditional face by the text's language), plus the CJK
characters of the tables of the languages not written in Han; the four
would otherwise each carry the others' ideographs.

    subset_fonts.py ASSETS_FOLDER OUT_FOLDER

writes OUT_FOLDER/<face file> and OUT_FOLDER/fonts.json. The faces come from
Debian's fonts-noto-core, fonts-noto-cjk and fonts-dejavu-core.
"""

import json
import subprocess
import sys
from pathlib import Path

FOLDERS = [Path("/usr/share/fonts/truetype/noto"), Path("/usr/share/fonts/truetype/dejavu")]
CJK = Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")
CJK_FAMILY = "Noto Sans CJK "
# The faces of the CJK collection, in its order.
CJK_REGIONS = ["JP", "KR", "SC", "TC", "HK"]
HAN = "Hani"

def speaks(starts, code):
    """As the game matches a text's language to a row's languages."""
    code = code.lower().replace("_", "-")
    return any(code.startswith(start.lower().replace("_", "-")) for start in starts)


def family_for(rows, script, code):
    row = rows.get(script) or rows["Latn"]
    for other in row.get("byLanguage", []):
        if speaks(other["languages"], code):
            return other["family"]
    return row["family"]


def families(table):
    """Every family a language is drawn in, in the scripts table's order, with
    the languages whose Han characters it draws (None: not a Han face)."""
    rows = {row["script"]: row for row in table["scripts"]}
    order = []
    for row in table["scripts"]:
        order += [row["family"]] + [other["family"] for other in row.get("byLanguage", [])]
    used = {}
    for language in table["languages"]:
        for script in language["scripts"]:
            served = used.setdefault(family_for(rows, script, language["code"]), set())
            if script == HAN:
                served.add(language["code"])
    return [(family, used[family] or None) for family in dict.fromkeys(order) if family in used]


def faces(table):
    """family, bold, source, face in the collection, file written, the
    languages whose tables it serves (None: every table)."""
    main = table["scripts"][0]["family"]
    for family, han in families(table) + [(family, None) for family in table["symbolFamilies"]]:
        if family.startswith(CJK_FAMILY):
            region = family[len(CJK_FAMILY):]
            yield family, False, CJK, CJK_REGIONS.index(region), f"NotoSansCJK{region.lower()}-Regular.otf", han
            continue
        # The main face keeps its own bold; the others are made bold as they are drawn.
        for bold in (False, True) if family == main else (False,):
            stem = family.replace(" ", "")
            names = [stem + "-Bold.ttf"] if bold else [stem + "-Regular.ttf", stem + ".ttf"]
            source = next(folder / name for name in names for folder in FOLDERS if (folder / name).exists())
            yield family, bold, source, 0, source.name, None


# Digits, Latin letters and punctuation (typed text, numbers, the {0} of a
# format), the group separators of the number cultures (no-break and narrow
# no-break space) and the signs the game writes: the x2 multiplication
# sign, infinity for an endless play, dashes, quotes and the ellipsis.
SIGNS = "".join(chr(c) for c in range(0x20, 0x7F)) + "\u00a0\u202f\u00d7\u221e\u2013\u2014\u2018\u2019\u201c\u201d\u2026\u00ab\u00bb"


FIRST_CJK = 0x2E80  # CJK radicals; kana, Hangul and the ideographs lie above


def table_characters(table):
    characters = set()
    for text in json.loads(table.read_text(encoding="utf-8")).values():
        characters.update(text)
    return characters


# What a face must hold: every table's characters, or for a Han face of
# `languages`, their tables' and the CJK characters of the tables of the
# languages not written in Han.
def game_characters(strings, han_languages, languages=None):
    characters = set(SIGNS)
    for table in sorted(strings.glob("*.json")):
        found = table_characters(table)
        if languages is None or table.stem in languages:
            characters.update(found)
        elif table.stem not in han_languages:
            characters.update(c for c in found if ord(c) >= FIRST_CJK)
    characters.discard("\n")
    return "".join(sorted(characters))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    assets, out = Path(sys.argv[1]), Path(sys.argv[2])
    strings = assets / "strings"
    languages = json.loads((assets / "languages.json").read_text(encoding="utf-8"))
    han_languages = {language["code"] for language in languages["languages"] if HAN in language["scripts"]}
    out.mkdir(parents=True, exist_ok=True)
    text_file = out / "characters.txt"
    table = []
    for family, bold, source, index, name, served in faces(languages):
        text_file.write_text(game_characters(strings, han_languages, served), encoding="utf-8")
        subprocess.run(["pyftsubset", str(source), f"--font-number={index}", f"--text-file={text_file}",
                        "--layout-features=*", f"--output-file={out / name}"], check=True)
        table.append({"family": family, "bold": bold, "italic": False, "file": f"fonts/{name}", "index": 0})
    text_file.unlink()
    (out / "fonts.json").write_text(json.dumps({"faces": table}, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
