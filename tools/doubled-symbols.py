#!/usr/bin/env python3
"""Prints the strong global symbols that more than one static library member defines.

    tools/doubled-symbols.py <static library>...

Which member of which static library a symbol comes from depends on the
linker when two members define it: GNU ld looks for a symbol only in the
libraries after the reference that needs it and takes the first that defines
it, lld also takes one from the libraries before the reference. With no symbol
defined twice, every linker takes the same members and the executables hold
the same code.

Reads each library's global definitions with `nm -g --defined-only` and keeps
the strong ones: weak symbols (inline functions, template instances, vtables
and the like, types V and W) and GNU unique ones (u) are merged by every
linker alike. Prints each symbol with the members defining it, as
"symbol: library(member), library(member)", and then fails.
"""

import os
import subprocess
import sys

STRONG_TYPES = set("ABCDGRSTi")


def definitions(nm_output, library):
    """(symbol, "library(member)") for each strong definition in the text `nm -g --defined-only` printed."""
    found = []
    member = ""
    for line in nm_output.splitlines():
        if line.endswith(":"):
            member = line[:-1]
            continue
        fields = line.split()
        if len(fields) == 3 and fields[1] in STRONG_TYPES:
            found.append((fields[2], f"{library}({member})"))
    return found


def doubled(all_definitions):
    """{symbol: [where, ...]} for each symbol defined more than once, in the order given."""
    places = {}
    for symbol, where in all_definitions:
        places.setdefault(symbol, []).append(where)
    return {symbol: wheres for symbol, wheres in sorted(places.items()) if len(wheres) > 1}


def read_definitions(path):
    output = subprocess.run(["nm", "-g", "--defined-only", path], check=True, capture_output=True,
                            text=True).stdout
    return definitions(output, os.path.basename(path))


def readable(symbols):
    """The symbols' names as the source spells them."""
    output = subprocess.run(["c++filt"], input="\n".join(symbols), check=True, capture_output=True,
                            text=True).stdout
    return output.splitlines()


def main(arguments):
    if not arguments:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    found = doubled(entry for path in arguments for entry in read_definitions(path))
    for name, wheres in zip(readable(list(found)), found.values()):
        print(f"{name}: {', '.join(wheres)}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
