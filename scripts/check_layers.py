#!/usr/bin/env python3
"""Checks that every include of the project's code keeps to its layers.

    python3 scripts/check_layers.py [--write-doc] [ROOT]

The rules are ROOT/scripts/layers.txt (its head says how they read). Every
C and C++ file of the tree is read, and each quoted include of a project file
("gameplay/Level/LevelManager.h") must be of the file's own folder or of one
its row allows. Fails, one line a problem, on an include no row allows, on a
file whose folder has no row, on rules that name a folder without a row or
go round in a circle, and on files that go round in a circle.

Files go round in a circle when following includes leads back to where it
started. A header also leads to each source that defines its classes'
members, other than its own (Name.cpp beside Name.h): such a source both
needs the header and completes it, so the two can only be read together
(one class spread over several .cpp files, or a header of several classes
implemented elsewhere).

Inside platform/engine the files keep an inner order too
(scripts/engine_layers.txt), and there a header and its own source count as
one, so that two classes whose sources include each other's headers are a
circle. Exits 1 on any problem. Standard library only.

docs/ARCHITECTURE.md shows the rows between two marks (DOC_BEGIN, DOC_END);
the check fails when they are not the rules' rows in the rules' order, and
--write-doc writes them there afresh from the rules.
"""
import os
import re
import subprocess
import sys

from include_circles import ENGINE, describe_circle, engine_circles, file_circles

RULES = os.path.join("scripts", "layers.txt")
SOURCE_ENDINGS = (".h", ".hh", ".hpp", ".c", ".cc", ".cpp", ".cxx", ".inl", ".ipp")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
TESTS = "tests/"
TESTS_ROW = "tests/*"
DOC = os.path.join("docs", "ARCHITECTURE.md")
DOC_BEGIN = "<!-- The rows of scripts/layers.txt, written by: python3 scripts/check_layers.py --write-doc -->"
DOC_END = "<!-- End of the rows of scripts/layers.txt -->"


class Rules:
    def __init__(self, rows, lines):
        self.rows = rows  # folder -> the folders it names
        self.lines = lines  # folder -> its line in the rules file

    @staticmethod
    def read(path):
        rows, lines, problems = {}, {}, []
        for number, folder, colon, below in rows_of(path):
            if not colon or not folder:
                problems.append("%s:%d: a row is a folder, a colon and the folders it may include" % (RULES, number))
            elif folder in rows:
                problems.append("%s:%d: %s has a row already" % (RULES, number, folder))
            else:
                rows[folder] = below.split()
                lines[folder] = number
        return Rules(rows, lines), problems

    def owner(self, path):
        """The folder of a row a path belongs to, or None."""
        own = self._longest(path)
        if own or not path.startswith(TESTS):
            return own
        mirrored = self._longest(path[len(TESTS):])
        return TESTS + mirrored if mirrored else None

    def _longest(self, path):
        best = None
        for folder in self.rows:
            if folder != TESTS_ROW and (path + "/").startswith(folder + "/"):
                if best is None or len(folder) > len(best):
                    best = folder
        return best

    def named(self, folder):
        """The folders a folder's row names. The tests of a folder with a row
        take what the tests of that folder may include, and their own row's
        folders besides."""
        named = list(self.rows.get(folder, []))
        tested = folder[len(TESTS):] if folder.startswith(TESTS) else None
        if tested in self.rows:
            named += [tested] + [TESTS + below for below in self.rows[tested]] + self.rows.get(TESTS_ROW, [])
        return named

    def reach(self, folder):
        """Every folder `folder` may include, its own aside."""
        seen, waiting = set(), list(self.named(folder))
        while waiting:
            below = waiting.pop()
            if below not in seen:
                seen.add(below)
                waiting.extend(self.named(below) if self.known(below) else [])
        return seen

    def known(self, folder):
        return folder in self.rows or (folder.startswith(TESTS) and folder[len(TESTS):] in self.rows)

    def problems(self):
        found = []
        for folder, below in sorted(self.rows.items()):
            for name in below:
                if not self.known(name):
                    found.append("%s:%d: %s names %s, which has no row" % (RULES, self.lines[folder], folder, name))
        for folder in sorted(self.rows):
            if folder != TESTS_ROW and folder in self.reach(folder):
                found.append("%s:%d: the rows go round in a circle through %s: a layer cannot include one above it"
                             % (RULES, self.lines[folder], folder))
        return found


def source_files(root):
    """The project's C and C++ files, relative to root: git's list where the
    tree is a checkout (build trees and ignored files stay out), else every
    file below root but hidden folders and build/."""
    try:
        listed = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard"], cwd=root,
                                capture_output=True, text=True, check=True).stdout.splitlines()
        top = subprocess.run(["git", "rev-parse", "--show-toplevel"], cwd=root, capture_output=True, text=True,
                             check=True).stdout.strip()
        if os.path.realpath(top) != os.path.realpath(root):
            raise OSError("root is not the top of its checkout")
    except (OSError, subprocess.CalledProcessError):
        listed = []
        for folder, folders, files in os.walk(root):
            folders[:] = [f for f in folders if not f.startswith(".") and not (folder == root and f == "build")]
            listed.extend(os.path.relpath(os.path.join(folder, f), root) for f in files)
    return sorted(p.replace(os.sep, "/") for p in listed
                  if p.endswith(SOURCE_ENDINGS) and os.path.isfile(os.path.join(root, p)))  # not deleted meanwhile


def read_source(root, path):
    """The file's quoted includes as (line number, path as written, path as
    found: beside the file where it is not one from the root), and its lines."""
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as handle:
        lines = handle.read().splitlines()
    found = []
    for number, line in enumerate(lines, 1):
        match = INCLUDE.match(line)
        if match:
            written = match.group(1)
            beside = os.path.normpath(os.path.join(os.path.dirname(path), written)).replace(os.sep, "/")
            if not os.path.isfile(os.path.join(root, written)) and os.path.isfile(os.path.join(root, beside)):
                found.append((number, written, beside))
            else:
                found.append((number, written, written))
    return found, lines


def row_of(line):
    """(folder, the folders it names) of a rules line, or None for a line
    that holds no row (blank, a comment, a fence of the doc's block)."""
    text = line.split("#", 1)[0].strip()
    folder, colon, below = text.partition(":")
    if not colon or not folder.strip() or " " in folder.strip():
        return None
    return folder.strip(), below.split()


def rows_in_order(lines):
    return [row for row in map(row_of, lines) if row]


def rows_as_text(rules_text):
    """The rules' rows for the doc: aligned, comments left out, a blank line
    where the rules file leaves a gap between two groups of rows."""
    out, gap = [], False
    for line in rules_text.splitlines():
        row = row_of(line)
        if row is None:
            gap = gap or bool(out)
            continue
        if gap:
            out.append("")
            gap = False
        out.append(("%-24s %s" % (row[0] + ":", " ".join(row[1]))).rstrip())
    return out


def doc_block(doc_text):
    """(start, end) of the text between the doc's two marks, or None."""
    start = doc_text.find(DOC_BEGIN)
    end = doc_text.find(DOC_END, start + 1) if start >= 0 else -1
    if start < 0 or end < 0:
        return None
    return start + len(DOC_BEGIN), end


def doc_problems(root, rules_text):
    """The doc's rows against the rules': none when the doc is not there."""
    path = os.path.join(root, DOC)
    if not os.path.isfile(path):
        return []
    with open(path, encoding="utf-8") as handle:
        doc_text = handle.read()
    block = doc_block(doc_text)
    advice = "; write them afresh with: python3 scripts/check_layers.py --write-doc"
    if block is None:
        return ["%s: the rows of %s are not there (between %r and %r)%s" % (DOC, RULES, DOC_BEGIN, DOC_END, advice)]
    shown = rows_in_order(doc_text[block[0]:block[1]].splitlines())
    rules = rows_in_order(rules_text.splitlines())
    if shown == rules:
        return []
    for index in range(max(len(shown), len(rules))):
        doc_row = shown[index] if index < len(shown) else None
        rules_row = rules[index] if index < len(rules) else None
        if doc_row != rules_row:
            return ["%s: its rows differ from %s from row %d on: the doc has %s, the rules %s%s"
                    % (DOC, RULES, index + 1, describe(doc_row), describe(rules_row), advice)]
    return []


def describe(row):
    return '"%s: %s"' % (row[0], " ".join(row[1])) if row else "no more rows"


def write_doc(root):
    rules_path, path = os.path.join(root, RULES), os.path.join(root, DOC)
    with open(rules_path, encoding="utf-8") as handle:
        rows = rows_as_text(handle.read())
    with open(path, encoding="utf-8") as handle:
        doc_text = handle.read()
    block = doc_block(doc_text)
    if block is None:
        print("%s: put the two marks where the rows go:\n%s\n%s" % (DOC, DOC_BEGIN, DOC_END))
        return 1
    fresh = doc_text[:block[0]] + "\n```text\n" + "\n".join(rows) + "\n```\n" + doc_text[block[1]:]
    with open(path, "w", encoding="utf-8") as handle:
        handle.write(fresh)
    print("check_layers: %s shows the %d rows of %s" % (DOC, len(rows_in_order(rows)), RULES))
    return 0


def check(root):
    """The problems that fail, the findings that are only reported, and the
    number of files read."""
    rules_path = os.path.join(root, RULES)
    if not os.path.isfile(rules_path):
        return ["%s is missing" % RULES], [], 0
    rules, problems = Rules.read(rules_path)
    problems += rules.problems()
    with open(rules_path, encoding="utf-8") as handle:
        problems += doc_problems(root, handle.read())
    files = source_files(root)
    sources = {path: read_source(root, path) for path in files}
    reaches = {}
    problems += inner_order_problems(root, files)
    homeless = {}  # the row a file lacks -> its files
    for path in files:
        own = rules.owner(path)
        if own is None:
            homeless.setdefault(missing_row(path), []).append(path)
            continue
        if own not in reaches:
            reaches[own] = rules.reach(own)
        problems += upward_includes(rules, path, sources[path][0], own, reaches[own])
    for row, paths in sorted(homeless.items()):
        problems.append(no_row(root, row, paths))
    found = [("files", *circle) for circle in file_circles(sources)]
    found += [("classes of %s (a header and its source as one)" % ENGINE, *circle) for circle in engine_circles(sources)]
    problems += [describe_circle(what, steps, group) for what, steps, group in found]
    return problems, len(files)


def upward_includes(rules, path, found_includes, own, reach):
    found = []
    for number, _, included in found_includes:
        target = rules.owner(included)
        if target is None or target == own or target in reach:
            continue  # not a project file (generated, a library's), or allowed
        allowed = ", ".join(sorted(reach)) or "nothing but its own files"
        found.append("%s:%d: includes %s (%s), but %s may include only %s (%s)"
                     % (path, number, included, target, own, allowed, RULES))
    return found


def no_row(root, row, paths):
    tested = row[len(TESTS):] if row.startswith(TESTS) else None
    if tested and os.path.isdir(os.path.join(root, tested)):
        advice = '"%s: <the folders it may include>" (the tests of %s follow its row)' % (tested, tested)
    else:
        advice = '"%s: <the folders it may include>"' % row
    return "%s: no row in %s for %s (%d file%s); add %s" % (paths[0], RULES, row, len(paths),
                                                           "" if len(paths) == 1 else "s", advice)


def missing_row(path):
    """The folder a file without a row shows: platform/<name>, tests/<name>,
    tests/platform/<name>, else the top folder."""
    parts = path.split("/")
    depth = 1 + (parts[0] in ("platform", "tests")) + (parts[:2] == ["tests", "platform"])
    return "/".join(parts[:max(1, min(depth, len(parts) - 1))])


def rows_of(path):
    """(line number, name, colon, what follows it) of each row of a rules
    file: its lines without their comments, blank ones left out."""
    with open(path, encoding="utf-8") as handle:
        for number, text in enumerate(handle, 1):
            text = text.split("#", 1)[0].strip()
            if text:
                name, colon, rest = text.partition(":")
                yield number, name.strip(), colon, rest


# The engine's files keep an inner order of their own, written down beside the
# rules: the engine is one folder, but its files build on each other.
INNER_ORDER = os.path.join("scripts", "engine_layers.txt")
INNER_FOLDER = "platform/engine/"


class Place:
    """Where a unit of the engine (a header and its source, Name.h and
    Name.cpp, by their shared name) stands in the inner order."""

    def __init__(self, rank, layer, line):
        self.rank, self.layer, self.line = rank, layer, line


def read_inner_order(path):
    """unit -> its Place, and the problems of the file itself."""
    places, problems, layers = {}, [], set()
    for number, layer, colon, units in rows_of(path):
        if not colon or not layer or not units.split():
            problems.append("%s:%d: a row is a layer's name, a colon and its files' names" % (INNER_ORDER, number))
            continue
        if layer in layers:
            problems.append("%s:%d: the layer %s has a row already" % (INNER_ORDER, number, layer))
        layers.add(layer)
        for unit in units.split():
            if unit in places:
                problems.append("%s:%d: %s has its place on line %d already"
                                % (INNER_ORDER, number, unit, places[unit].line))
            else:
                places[unit] = Place(len(places), layer, number)
    return places, problems


def inner_order_problems(root, files):
    """A file of the engine whose unit has no place in the inner order, a
    place without a file, and an include of a unit placed after the file's
    own: none when the tree has no inner order."""
    path = os.path.join(root, INNER_ORDER)
    if not os.path.isfile(path):
        return []
    places, problems = read_inner_order(path)
    units = {}  # unit -> its files
    for source in files:
        if source.startswith(INNER_FOLDER):
            units.setdefault(os.path.splitext(source[len(INNER_FOLDER):])[0], []).append(source)
    for unit, sources in sorted(units.items()):
        if unit not in places:
            problems.append("%s: no place in %s for %s; name it in the row of its layer, after the files it "
                            "includes" % (sources[0], INNER_ORDER, unit))
            continue
        for source in sources:
            problems += later_includes(root, source, unit, places)
    for unit, place in sorted(places.items()):
        if unit not in units:
            problems.append("%s:%d: %s is no file of %s" % (INNER_ORDER, place.line, unit, INNER_FOLDER.rstrip("/")))
    return problems


def later_includes(root, source, unit, places):
    """The includes of `source`, a file of `unit`, of units placed after it."""
    own = places[unit]
    found = []
    with open(os.path.join(root, source), encoding="utf-8", errors="replace") as handle:
        for number, line in enumerate(handle, 1):
            match = INCLUDE.match(line)
            included = match.group(1) if match else ""
            target = os.path.splitext(included[len(INNER_FOLDER):])[0]
            if not included.startswith(INNER_FOLDER) or target == unit or target not in places:
                continue
            place = places[target]
            if place.rank > own.rank:
                where = ("after %s in their row, %s" % (unit, own.layer) if place.layer == own.layer
                         else "in %s, a layer above %s's, %s" % (place.layer, unit, own.layer))
                found.append("%s:%d: includes %s, which stands %s, in %s: an engine file includes only what "
                             "stands before it there" % (source, number, included, where, INNER_ORDER))
    return found


def main():
    arguments = sys.argv[1:]
    writing = "--write-doc" in arguments
    arguments = [argument for argument in arguments if argument != "--write-doc"]
    root = os.path.abspath(arguments[0] if arguments else os.path.join(os.path.dirname(__file__), ".."))
    if writing:
        return write_doc(root)
    problems, files = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print("check_layers: %d problem%s in the layers" % (len(problems), "" if len(problems) == 1 else "s"))
        return 1
    print("check_layers: %d files keep to their layers" % files)
    return 0


if __name__ == "__main__":
    sys.exit(main())
