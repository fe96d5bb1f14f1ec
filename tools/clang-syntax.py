#!/usr/bin/env python3
"""Checks with clang the units that a target of a gcc build compiles.

    tools/clang-syntax.py [--jobs N] <build dir> <clang++> <target>

./fuzz.sh builds the fuzz targets, and every library they link, with clang;
./test.sh builds with gcc. clang rejects code that gcc takes (a non-dependent
call in a template whose return type is incomplete there, a lambda capturing a
structured binding), so a change that passes the tests could stop the fuzz
build. This check asks ninja for the sources the target is built from, takes
their commands from the build's compile_commands.json and runs each with clang
and -fsyntax-only: no code is generated, so it costs a fraction of a build.

Left out are the sources Qt's tools generate (moc, uic, rcc): they only repeat
the headers, which the units that include them are checked with. A header the
build forces into its units (CMake's precompiled header) is precompiled once
by clang for all units of the same flags, as the fuzz build does; -Werror is
dropped, as the fuzz build keeps its warnings as warnings. Prints the
diagnostics of each unit clang rejects and then fails.
"""

import argparse
import json
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

SOURCE_SUFFIXES = (".c", ".cc", ".cpp")
GENERATED = "_autogen" + os.sep
# Options of gcc's compile steps a syntax check has no use for; those of
# OPTIONS_WITH_VALUE take the next argument along.
DROPPED = {"-c", "-Werror", "-Winvalid-pch", "-MD", "-MMD"}
OPTIONS_WITH_VALUE = {"-o", "-MF", "-MT", "-MQ"}
# What of a rejected unit's diagnostics is printed.
MOST_LINES = 40


class Unit:
    """A source with its compile options and the header forced into it, if any."""

    def __init__(self, source, directory, arguments):
        self.source = source
        self.directory = directory
        self.options = []
        self.forced = None
        words = iter(arguments[1:])
        for word in words:
            if word in OPTIONS_WITH_VALUE:
                next(words, None)
            elif word == "-include":
                self.forced = next(words, None)
            elif word not in DROPPED and os.path.normpath(os.path.join(directory, word)) != source:
                self.options.append(word)

    def syntax_command(self, clang, pch):
        """clang over the unit, the forced header from its precompiled form when there is one, else as text
        (clang's driver would take the gcc precompiled header beside it for one of its own)."""
        command = [clang, *self.options]
        if self.forced:
            command += ["-Xclang", "-include-pch" if pch else "-include", "-Xclang", pch or self.forced]
        return command + ["-fsyntax-only", self.source]


def target_sources(build_dir, target):
    """The absolute paths of the sources the target is built from, at any depth."""
    listed = subprocess.run(["ninja", "-C", build_dir, "-t", "inputs", target], check=True, capture_output=True,
                            text=True).stdout
    return {os.path.normpath(os.path.join(build_dir, line)) for line in listed.splitlines()
            if line.endswith(SOURCE_SUFFIXES)}


def checked_units(build_dir, target):
    """The units to check, sorted by source."""
    sources = target_sources(build_dir, target)
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as database:
        entries = json.load(database)
    units = {}
    for entry in entries:
        source = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if source in sources and GENERATED not in source:
            arguments = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
            units[source] = Unit(source, entry["directory"], arguments)
    return [units[source] for source in sorted(units)]


def run(command, directory):
    result = subprocess.run(command, cwd=directory, capture_output=True, text=True)
    return result.returncode, result.stderr


def precompile(units, clang, folder, pool):
    """One clang precompiled header per forced header and options: {(header, options): path}. A header
    clang cannot precompile is left out, and its units read it as text."""
    wanted = {}
    for unit in units:
        if unit.forced:
            wanted.setdefault((unit.forced, tuple(unit.options)), unit)
    built = {}
    jobs = []
    for index, (key, unit) in enumerate(wanted.items()):
        path = os.path.join(folder, f"{index}.pch")
        command = [clang, *unit.options, "-x", "c++-header", unit.forced, "-o", path]
        jobs.append((key, path, pool.submit(run, command, unit.directory)))
    for key, path, job in jobs:
        if job.result()[0] == 0:
            built[key] = path
    return built


def main(arguments):
    parser = argparse.ArgumentParser(description="Checks a target's units with clang -fsyntax-only.")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("build_dir")
    parser.add_argument("clang")
    parser.add_argument("target")
    options = parser.parse_args(arguments)
    if not shutil.which(options.clang):
        print(f"{options.clang} is not installed: install clang (debian-packages.txt)")
        return 1
    build_dir = os.path.abspath(options.build_dir)
    units = checked_units(build_dir, options.target)
    if not units:
        print(f"No compiled source of {options.target} in {build_dir}")
        return 1
    rejected = 0
    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        pchs = precompile(units, options.clang, folder, pool)

        def check(unit):
            return run(unit.syntax_command(options.clang, pchs.get((unit.forced, tuple(unit.options)))),
                       unit.directory)

        for unit, (status, diagnostics) in zip(units, pool.map(check, units)):
            if status == 0:
                continue
            rejected += 1
            print(f"{os.path.relpath(unit.source, build_dir)}: rejected by clang")
            for line in diagnostics.splitlines()[:MOST_LINES]:
                print(f"    {line}")
    if rejected:
        print(f"{rejected} of {len(units)} units of {options.target} do not compile with clang")
    return 1 if rejected else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
