#!/usr/bin/env python3
"""Checks that every include of the project's code keeps to its layers.

    python3 scripts/check_layers.py [ROOT]

The rules are ROOT/scripts/layers.txt (its head says how they read). Every
C and C++ file of the tree is read, and each quoted include of a project file
("gameplay/Level/LevelManager.h") must be of the file's own folder or of one
its row allows. Fails, one line a problem, on an include no row allows, on a
file whose folder has no row, and on rules that name a folder without a row or
go round in a circle. Exits 1 on any problem. Standard library only.
"""
import os
import re
import subprocess
import sys

RULES = os.path.join("scripts", "layers.txt")
SOURCE_ENDINGS = (".h", ".hh", ".hpp", ".c", ".cc", ".cpp", ".cxx", ".inl", ".ipp")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
TESTS = "tests/"
TESTS_ROW = "tests/*"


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


def includes(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as handle:
        for number, line in enumerate(handle, 1):
            found = INCLUDE.match(line)
            if found:
                yield number, found.group(1)


def check(root):
    rules_path = os.path.join(root, RULES)
    if not os.path.isfile(rules_path):
        return ["%s is missing" % RULES], 0
    rules, problems = Rules.read(rules_path)
    problems += rules.problems()
    files = source_files(root)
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
        problems += upward_includes(root, rules, path, own, reaches[own])
    for row, paths in sorted(homeless.items()):
        problems.append(no_row(root, row, paths))
    return problems, len(files)


def upward_includes(root, rules, path, own, reach):
    found = []
    for number, included in includes(root, path):
        beside = os.path.normpath(os.path.join(os.path.dirname(path), included)).replace(os.sep, "/")
        if not os.path.isfile(os.path.join(root, included)) and os.path.isfile(os.path.join(root, beside)):
            included = beside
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
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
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
