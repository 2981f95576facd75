"""The circles of scripts/check_layers.py: files whose includes lead back to
where they started (a header also leading to each source, other than its
own, that defines its classes' members), and the engine's classes (a header
and its own source as one) that use each other. Standard library only."""
import os
import re

HEADER_ENDINGS = (".h", ".hh", ".hpp")
# A class or struct with a body (not a forward declaration), as a header declares it.
CLASS = re.compile(r'^\s*(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)(?:\s+final)?\s*(?::(?!:)|\{|$)')
# A member defined outside its class, at the start of a line: "void AuthManager::SignInWithApple() {".
MEMBER_DEFINITION = re.compile(r'^[A-Za-z_~][^;(=]*?\b([A-Za-z_]\w*)::~?[A-Za-z_]\w*\s*\(')
ENGINE = "platform/engine"


def file_circles(sources):
    """Circles of files: each a list of (file, the next file, how it leads there)."""
    declared = {}  # header -> the classes it declares
    for path, (_, lines) in sources.items():
        if path.endswith(HEADER_ENDINGS):
            declared[path] = {m.group(1) for m in map(CLASS.match, lines) if m}
    edges = {path: {} for path in sources}
    for path, (found_includes, lines) in sources.items():
        for number, _, included in found_includes:
            if included in sources:
                edges[path].setdefault(included, "includes it, line %d" % number)
        if path.endswith(HEADER_ENDINGS):
            continue
        defined = {m.group(1) for m in map(MEMBER_DEFINITION.match, lines) if m}
        for _, _, included in found_includes:
            foreign = sorted(declared.get(included, set()) & defined)
            if foreign and os.path.splitext(included)[0] != os.path.splitext(path)[0]:
                edges[included].setdefault(path, "its %s is defined there" % ", ".join(foreign))
    return circles(edges)


def engine_circles(sources):
    """Circles among the engine's classes: a header and its own source as one."""
    def unit(path):
        return os.path.splitext(path)[0]

    edges = {}
    for path, (found_includes, _) in sources.items():
        if not path.startswith(ENGINE + "/"):
            continue
        edges.setdefault(unit(path), {})
        for number, _, included in found_includes:
            if included.startswith(ENGINE + "/") and included in sources and unit(included) != unit(path):
                edges[unit(path)].setdefault(unit(included), "%s includes it, line %d" % (path, number))
                edges.setdefault(unit(included), {})
    return circles(edges)


def circles(edges):
    """One shortest circle through each group of nodes that reach each other
    (Tarjan's strongly connected components, without recursion)."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []
    for start in sorted(edges):
        if start in index:
            continue
        work = [(start, iter(sorted(edges[start])))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, following = work[-1]
            advanced = False
            for target in following:
                if target not in index:
                    index[target] = low[target] = len(index)
                    stack.append(target)
                    on_stack.add(target)
                    work.append((target, iter(sorted(edges[target]))))
                    advanced = True
                    break
                if target in on_stack:
                    low[node] = min(low[node], index[target])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    groups.append(set(group))
    return [(shortest_circle(edges, group), group) for group in sorted(groups, key=min)]


def shortest_circle(edges, group):
    first = min(group)
    came_from = {first: None}
    waiting = [first]
    while waiting:
        node = waiting.pop(0)
        for target in sorted(edges[node]):
            if target == first:
                steps = [(node, first, edges[node][first])]
                while came_from[node] is not None:
                    steps.insert(0, (came_from[node], node, edges[came_from[node]][node]))
                    node = came_from[node]
                return steps
            if target in group and target not in came_from:
                came_from[target] = node
                waiting.append(target)
    raise AssertionError("a strongly connected group without a circle")


def describe_circle(what, steps, group):
    """"A -> B (how A leads to B) -> A (how B leads back)", and the others
    that go round with them."""
    text = "%s that go round in a circle: %s -> %s" % (
        what, steps[0][0], " -> ".join("%s (%s)" % (to, how) for _, to, how in steps))
    others = sorted(group - {step[0] for step in steps})
    return text + ("; in the same circle: " + ", ".join(others) if others else "")
