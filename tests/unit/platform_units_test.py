#!/usr/bin/env python3
"""No two units of platform/ include each other, however long the way round.

A unit is a header with its source (a folder and a file name without its ending: platform/form
is form.h with form.cpp); it includes what either file includes. A circle of units is a pair of
classes that can be understood, built and tested only together.
Usage: platform_units_test.py SOURCE_DIR
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"(platform/[^"]+)"', re.M)


def units(root):
    """unit -> the units its files include, for every file of platform/."""
    graph = {}
    for folder, _, files in os.walk(os.path.join(root, "platform")):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            unit = os.path.splitext(os.path.relpath(path, root))[0]
            with open(path, encoding="utf-8") as f:
                included = {os.path.splitext(i)[0] for i in INCLUDE.findall(f.read())}
            graph.setdefault(unit, set()).update(included - {unit})
    return graph


def circle(graph):
    """One circle of units, in order, or None."""
    state = {}  # unit -> 1 while on the way, 2 when done

    def visit(unit, way):
        state[unit] = 1
        for next_unit in sorted(graph.get(unit, ())):
            if state.get(next_unit) == 1:
                return way[way.index(next_unit):] + [next_unit]
            if next_unit not in state:
                found = visit(next_unit, way + [next_unit])
                if found:
                    return found
        state[unit] = 2
        return None

    for unit in sorted(graph):
        if unit not in state:
            found = visit(unit, [unit])
            if found:
                return found
    return None


def main():
    root = sys.argv[1]
    graph = units(root)
    if len(graph) < 20:
        print("only %d units under %s/platform: the wrong folder?" % (len(graph), root))
        return 1
    found = circle(graph)
    if found:
        print("units of platform/ that include each other: " + " -> ".join(found))
        return 1
    print("%d units of platform/, no circle" % len(graph))
    return 0


if __name__ == "__main__":
    sys.exit(main())
