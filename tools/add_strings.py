#!/usr/bin/env python3
"""Adds translated texts to the shipped string tables.

    python3 tools/add_strings.py [--replace] tools/translations/finish_and_ads.json [assets]

The input maps a locale code to {key: text}. Every assets/strings/<code>.json
that exists gets the texts of the keys it lacks (its own texts stay, unless
--replace: then the input's texts replace them, for a text reworded in every
language), and is written again in the English table's layout: the same key
order, the same blank lines between groups. A table that does not exist yet
is left alone (and named), so that new keys can wait for their language's
table.
"""

import json
import re
import sys
from pathlib import Path

ENTRY = re.compile(r'^(\s*)"((?:[^"\\]|\\.)*)"\s*:')


def layout_like_english(english_text, texts):
    lines = []
    for line in english_text.splitlines():
        match = ENTRY.match(line)
        if not match:
            lines.append(line)
            continue
        key = json.loads('"' + match.group(2) + '"')
        comma = "," if line.rstrip().endswith(",") else ""
        lines.append(f'{match.group(1)}{json.dumps(key, ensure_ascii=False)}: '
                     f'{json.dumps(texts[key], ensure_ascii=False)}{comma}')
    return "\n".join(lines) + "\n"


def main():
    arguments = sys.argv[1:]
    replace = bool(arguments) and arguments[0] == "--replace"
    arguments = arguments[1:] if replace else arguments
    if len(arguments) not in (1, 2):
        sys.exit(__doc__)
    additions = json.loads(Path(arguments[0]).read_text(encoding="utf-8"))
    assets = Path(arguments[1]) if len(arguments) == 2 else Path(__file__).resolve().parent.parent / "assets"
    strings = assets / "strings"
    english_text = (strings / "en.json").read_text(encoding="utf-8")
    english = json.loads(english_text)
    for code, new_texts in sorted(additions.items()):
        table = strings / f"{code}.json"
        if not table.exists():
            print(f"{code}: no table yet, left alone")
            continue
        texts = json.loads(table.read_text(encoding="utf-8"))
        added = [key for key in new_texts if replace or key not in texts]
        texts.update({key: new_texts[key] for key in added})
        missing = [key for key in english if key not in texts]
        if missing:
            sys.exit(f"{code}: still lacks {', '.join(missing)}")
        dropped = [key for key in texts if key not in english]
        if dropped:
            print(f"{code}: keys the English table no longer has are dropped: {', '.join(dropped)}")
        table.write_text(layout_like_english(english_text, texts), encoding="utf-8")
        print(f"{code}: {len(added)} texts added")


if __name__ == "__main__":
    main()
