#!/usr/bin/python3
"""Where the desktop put a program's controls, read over the accessibility bus (AT-SPI).

  a11y_extents.py --wake                 starts the accessibility bus on the session bus, so
                                         that a program started afterwards joins it
  a11y_extents.py APP NAME...            one JSON object: for each accessible NAME of the
                                         application APP, the first one found, its box and its
                                         parent's and grandparent's, as [x, y, width, height]
                                         on the screen; waits up to 30 s for all to be there
  a11y_extents.py --names APP PREFIX     a JSON list of the accessible names of APP's controls
                                         that begin with PREFIX (a label's name is its text),
                                         as they stand now, at most 50 of 200 characters each

Run by Debian's python3, whose python3-pyatspi it needs; the bus from DBUS_SESSION_BUS_ADDRESS.
"""
import json
import sys
import time

import pyatspi


def box(accessible):
    e = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return [e.x, e.y, e.width, e.height]


def find(node, names, found, depth=0):
    if node is None or depth > 12:
        return
    if node.name in names and node.name not in found:
        found[node.name] = node
    for child in node:
        find(child, names, found, depth + 1)


def named(node, prefix, out, depth=0):
    if node is None or depth > 12 or len(out) >= 50:
        return
    if node.name and node.name.startswith(prefix):
        out.append(node.name[:200])
    for child in node:
        named(child, prefix, out, depth + 1)


def main(argv):
    if argv[1:] == ["--wake"]:
        pyatspi.Registry.getDesktop(0).childCount
        return 0
    if argv[1:2] == ["--names"] and len(argv) == 4:
        out = []
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == argv[2]:
                named(app, argv[3], out)
        print(json.dumps(out))
        return 0
    app_name, names = argv[1], set(argv[2:])
    deadline = time.monotonic() + 30
    while True:
        found = {}
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == app_name:
                find(app, names, found)
        if len(found) == len(names) or time.monotonic() > deadline:
            break
        time.sleep(0.2)
    out = {}
    for name, node in found.items():
        parent = node.parent
        out[name] = {"box": box(node), "parent": box(parent), "grandparent": box(parent.parent)}
    print(json.dumps(out))
    return 0 if len(found) == len(names) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
