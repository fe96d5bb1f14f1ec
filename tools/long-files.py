#!/usr/bin/env python3
"""Prints the client's source files that are longer than a reader can hold.

    tools/long-files.py [source root]

Every source (.h, .hpp, .cpp, .cc) of a floor (platform/, logical/,
controller/, CorvaPlayWindow/, ui/, plugins/) stays at or under 1,000 lines: a
file that grows past that holds more than one thing and is split along what it
does, into files named for each part. Code that a tool generates into the
build folder, tests, benchmarks and fuzz targets are not counted. Prints each
longer file with its length and then fails.
"""

import os
import sys

FLOORS = ["platform", "logical", "controller", "CorvaPlayWindow", "ui", "plugins"]
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
MOST_LINES = 1000


def line_count(path):
    with open(path, "rb") as source:
        return sum(1 for _ in source)


def long_files(root):
    """(path relative to root, lines) of each floor's source over MOST_LINES, sorted by path."""
    found = []
    for floor in FLOORS:
        for folder, _, files in os.walk(os.path.join(root, floor)):
            for name in files:
                path = os.path.join(folder, name)
                if name.endswith(SOURCE_SUFFIXES) and line_count(path) > MOST_LINES:
                    found.append((os.path.relpath(path, root), line_count(path)))
    return sorted(found)


def main(arguments):
    root = arguments[0] if arguments else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    found = long_files(root)
    for path, lines in found:
        print(f"{path}: {lines} lines (at most {MOST_LINES})")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
