#!/usr/bin/env python3
"""Prints the includes of the client's own code that run up the floors.

    tools/upward-includes.py [--all] [source root]

Floors, from the bottom: platform/, logical/, controller/, CorvaPlayWindow/,
ui/, plugins/. A file includes its own floor and those below it; of logical/,
platform/ sees only logical/PublicInterface/, as the closed libraries it stands
in for know the client only through its public interfaces. tests/, bench/ and
fuzz/ may include anything. An include is resolved as the compiler would:
beside the including file first, then the include roots of the tree.

Prints each upward include that is not an allowed exception, and each allowed
exception that no longer occurs, and then fails; --all also prints the allowed
exceptions that still occur, marked "allowed".
"""

import os
import re
import sys

FLOORS = ["platform", "logical", "controller", "CorvaPlayWindow", "ui", "plugins"]
# The one part of logical/ the stand-ins of the closed libraries may see.
PLATFORM_SEES = "logical/PublicInterface/"
# Where the build looks for a quoted include after the including file's folder.
INCLUDE_ROOTS = ["", "platform", "plugins"]
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")

# Upward includes kept on purpose: (including file, included file, why). The
# check fails once one no longer occurs, so the list only shrinks.
ALLOWED = [
]

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')


def floor_of(path):
    top = path.split("/", 1)[0]
    return FLOORS.index(top) if top in FLOORS else None


def resolve(root, source, name):
    for base in [os.path.dirname(source)] + INCLUDE_ROOTS:
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def how_it_runs_up(source, target):
    """What is wrong with source including target, or None."""
    source_floor, target_floor = floor_of(source), floor_of(target)
    if target_floor is None:
        return None
    if source_floor == 0 and target_floor == 1:
        return None if target.startswith(PLATFORM_SEES) else f"outside {PLATFORM_SEES}"
    return "a floor above" if target_floor > source_floor else None


def sources(root):
    for floor in FLOORS:
        for folder, _, files in os.walk(os.path.join(root, floor)):
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root)


def upward_includes(root):
    for source in sorted(sources(root)):
        with open(os.path.join(root, source), encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = resolve(root, source, match.group(1))
                wrong = target and how_it_runs_up(source, target)
                if wrong:
                    yield source, number, target, wrong


def main(arguments):
    show_allowed = "--all" in arguments
    rest = [argument for argument in arguments if argument != "--all"]
    root = rest[0] if rest else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    allowed = {(source, target) for source, target, _ in ALLOWED}
    seen = set()
    failed = False
    for source, number, target, wrong in upward_includes(root):
        if (source, target) in allowed:
            seen.add((source, target))
            if show_allowed:
                print(f"{source}:{number}: includes {target} (allowed)")
            continue
        print(f"{source}:{number}: includes {target}, {wrong}")
        failed = True
    for source, target, why in ALLOWED:
        if (source, target) not in seen:
            print(f"{source}: no longer includes {target}: take it off the allowed exceptions")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
