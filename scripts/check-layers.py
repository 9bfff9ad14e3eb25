#!/usr/bin/env python3
"""Lists the include arrows between the folders of src/ and fails on one that runs up.

A folder may include itself and the folders below it in FLOORS, never one above it; src/
includes nothing of tests/. Every file of src/ must sit in a folder of the table, so that a new
folder gets its place here. Exit status 1 names each file and include that breaks the order.
"""

import os
import re
import sys

# Lowest first. The ground floor is what every page stands on: configuration, settings and the
# worker helper (base), the records (models), the shared widgets (widgets). The rule kit lies
# below every rule family, so it knows none; the program's top (app) is included by nothing.
FLOORS = [
    "base",
    "models",
    "widgets",
    "session",
    "search",
    "rules/kit",
    "rules/landbook",
    "rules/strata",
    "rules/mortgage",
    "recordpages",
    "maps",
    "documents",
    "checks",
    "app",
]

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_ENDINGS = (".h", ".cpp")


def folder_of(path):
    """The FLOORS folder a path inside src/ belongs to (the longest that holds it), or None."""
    best = None
    for folder in FLOORS:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def sources(top):
    for here, dirs, files in os.walk(top):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_ENDINGS):
                yield os.path.relpath(os.path.join(here, name), top).replace(os.sep, "/")


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    src = os.path.join(root, "src")
    tests = os.path.join(root, "tests")
    floor = {folder: i for i, folder in enumerate(FLOORS)}

    arrows = {}
    faults = []
    for path in sources(src):
        here = folder_of(path)
        if here is None:
            faults.append(f"src/{path}: not in any folder of the floor table (scripts/check-layers.py)")
            continue
        with open(os.path.join(src, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = m.group(1)
                where = f"src/{path}:{number}: #include \"{target}\""
                if os.path.isfile(os.path.join(src, target)):
                    there = folder_of(target)
                    if there is None:
                        faults.append(f"{where}: the included file is in no folder of the floor table")
                        continue
                    if there == here:
                        continue
                    arrows[(here, there)] = arrows.get((here, there), 0) + 1
                    if floor[there] > floor[here]:
                        faults.append(f"{where}: {here} includes {there}, which lies above it")
                elif os.path.isfile(os.path.join(tests, target)):
                    faults.append(f"{where}: src includes tests/{target}")
                elif os.path.isdir(os.path.join(src, target.split("/")[0])):
                    # A path into src/ that is gone: a file moved to another floor.
                    faults.append(f"{where}: no such file in src/")

    print("include arrows between folders (from -> to: includes), lowest floor first:")
    for (here, there), count in sorted(arrows.items(), key=lambda a: (floor[a[0][0]], floor[a[0][1]])):
        mark = "  UP" if floor[there] > floor[here] else ""
        print(f"  {here} -> {there}: {count}{mark}")
    if faults:
        print(f"{len(faults)} include(s) break the floors:", file=sys.stderr)
        for fault in faults:
            print("  " + fault, file=sys.stderr)
        return 1
    print(f"{len(arrows)} arrows, none runs up")
    return 0


if __name__ == "__main__":
    sys.exit(main())
