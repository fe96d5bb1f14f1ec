#!/usr/bin/env python3
"""Prints the references of the client's own code that run up the floors.

    tools/upward-includes.py [--all] [source root]

Floors, from the bottom: platform/, logical/, controller/, CorvaPlayWindow/,
ui/, plugins/. A file uses its own floor and those below it; of logical/,
platform/ sees only logical/PublicInterface/, as the closed libraries it stands
in for know the client only through its public interfaces. tests/, bench/ and
fuzz/ stand above every floor and may use anything.

What a file of a floor uses:
- a source (.h, .hpp, .cpp, .cc): its includes, resolved as the compiler
  would: beside the including file first, then the include roots of the tree;
- a resource file (.qrc): the files it compiles in, beside it;
- a Designer form (.ui): the headers of its custom widgets (resolved as
  includes, which uic makes of them) and the resource files it names;
- a CMake file (CMakeLists.txt, .cmake): the paths it names under the source
  tree, and the targets it names that a CMake file of a floor above defines.

Prints each upward reference that is not an allowed exception, and each
allowed exception that no longer occurs, and then fails; --all also prints the
allowed exceptions that still occur, marked "allowed".
"""

import os
import re
import sys

FLOORS = ["platform", "logical", "controller", "CorvaPlayWindow", "ui", "plugins"]
# Above every floor: they may use anything and nothing of a floor uses them.
ON_TOP = ["tests", "bench", "fuzz"]
# The one part of logical/ the stand-ins of the closed libraries may see.
PLATFORM_SEES = "logical/PublicInterface/"
# Where the build looks for a quoted include after the including file's folder.
INCLUDE_ROOTS = ["", "platform", "plugins"]
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")

# Upward references kept on purpose: (referring file, what it names as
# printed, why). The check fails once one no longer occurs, so the list only
# shrinks.
ALLOWED = [
]

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
QRC_FILE = re.compile(r"<file\b[^>]*>([^<]+)</file>")
FORM_HEADER = re.compile(r"<header\b[^>]*>([^<]+)</header>")
FORM_RESOURCE = re.compile(r'<include\s+location="([^"]+)"')
# A path under the source tree; it ends where a variable, a glob or a quote starts.
CMAKE_TREE_PATH = re.compile(r"\$\{(PROJECT_SOURCE_DIR|CMAKE_SOURCE_DIR|CMAKE_CURRENT_SOURCE_DIR)\}/([\w./+-]*)")
CMAKE_TARGET_DEFINITION = re.compile(
    r"\b(?:add_library|add_executable|add_custom_target|corvane_add_\w+)\(\s*([\w.+-]+)")
CMAKE_WORD = re.compile(r"[\w.+-]+")


def floor_of(path):
    top = path.split("/", 1)[0]
    if top in FLOORS:
        return FLOORS.index(top)
    return len(FLOORS) if top in ON_TOP else None


def is_cmake(path):
    return os.path.basename(path) == "CMakeLists.txt" or path.endswith(".cmake")


def how_it_runs_up(source, target):
    """What is wrong with source using target, or None."""
    source_floor, target_floor = floor_of(source), floor_of(target)
    if target_floor is None:
        return None
    if source_floor == 0 and target_floor == 1:
        return None if target.startswith(PLATFORM_SEES) else f"outside {PLATFORM_SEES}"
    if target_floor == len(FLOORS):
        return "above the floors"
    return "a floor above" if target_floor > source_floor else None


def resolve_include(root, source, name):
    for base in [os.path.dirname(source)] + INCLUDE_ROOTS:
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def beside(source, name):
    return os.path.normpath(os.path.join(os.path.dirname(source), name.strip()))


def cmake_tree_path(source, variable, path):
    base = os.path.dirname(source) if variable == "CMAKE_CURRENT_SOURCE_DIR" else ""
    # A trailing "/" stays: "logical/" names the folder, not a file of that name.
    return os.path.normpath(os.path.join(base, path)) + ("/" if path.endswith("/") else "")


def without_comment(line):
    # CMake comments; a "#" inside a quoted argument is rare enough in this tree.
    return line.split("#", 1)[0]


def sources(root):
    for floor in FLOORS:
        for folder, _, files in os.walk(os.path.join(root, floor)):
            for name in sorted(files):
                path = os.path.relpath(os.path.join(folder, name), root)
                if name.endswith(SOURCE_SUFFIXES + (".qrc", ".ui")) or is_cmake(path):
                    yield path


def cmake_targets(root):
    """The targets the CMake files of the floors and of tests/, bench/ and fuzz/ define, by name."""
    defined = {}
    for top in FLOORS + ON_TOP:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                path = os.path.relpath(os.path.join(folder, name), root)
                if not is_cmake(path):
                    continue
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as text:
                    for line in text:
                        for target in CMAKE_TARGET_DEFINITION.findall(without_comment(line)):
                            defined.setdefault(target, path)
    return defined


def references(root, source, line, targets):
    """(the reference as printed, the file it stands for or None) for each use on the line."""
    if source.endswith(SOURCE_SUFFIXES):
        match = INCLUDE.match(line)
        target = match and resolve_include(root, source, match.group(1))
        if target:
            yield f"includes {target}", target
    elif source.endswith(".qrc"):
        for name in QRC_FILE.findall(line):
            yield f"names {name.strip()}", beside(source, name)
    elif source.endswith(".ui"):
        for name in FORM_HEADER.findall(line):
            yield f"names {name.strip()}", resolve_include(root, source, name.strip())
        for name in FORM_RESOURCE.findall(line):
            yield f"names {name}", beside(source, name)
    else:
        code = without_comment(line)
        for variable, path in CMAKE_TREE_PATH.findall(code):
            target = cmake_tree_path(source, variable, path)
            yield f"names {target}", target
        for word in CMAKE_WORD.findall(code):
            if word in targets:
                yield f"names target {word}", targets[word]


def upward_references(root):
    targets = cmake_targets(root)
    for source in sorted(sources(root)):
        with open(os.path.join(root, source), encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                for reference, target in references(root, source, line, targets):
                    wrong = target and how_it_runs_up(source, target)
                    if wrong:
                        # Where the reference names the file otherwise, the file follows.
                        where = "" if reference.endswith(" " + target) else f" ({target})"
                        yield source, number, reference, wrong + where


def main(arguments):
    show_allowed = "--all" in arguments
    rest = [argument for argument in arguments if argument != "--all"]
    root = rest[0] if rest else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    allowed = {(source, reference) for source, reference, _ in ALLOWED}
    seen = set()
    failed = False
    for source, number, reference, wrong in upward_references(root):
        if (source, reference) in allowed:
            seen.add((source, reference))
            if show_allowed:
                print(f"{source}:{number}: {reference} (allowed)")
            continue
        print(f"{source}:{number}: {reference}, {wrong}")
        failed = True
    for source, reference, why in ALLOWED:
        if (source, reference) not in seen:
            print(f"{source}: no longer {reference}: take it off the allowed exceptions")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
