#!/usr/bin/env python3
"""Prints the state that an executable and a plug-in module it loads each keep.

    tools/shared-state.py <executable> <module>...

A static library linked into both the client and one of its plug-in modules
gives each a copy of the library's globals: either the two keep apart what is
meant to be one (the handles, logins and queues of a device library), or the
module's references are bound to the executable's copy by accident of symbol
interposition, and the address sanitizer reports the doubled globals at start.
Libraries that hold state are shared libraries, so that there is one copy.

Reads each file's defined symbols with `nm -C --defined-only` and keeps the
writable data ones (types B, D, b, d, also local ones: a file-local global is
state all the same). Left out are what the toolchain puts in every file and
what only looks like data: linker and runtime names (a leading "_" or ".",
"DW.ref.", "completed.0"), the read-only tables of classes placed among the
writable data for relocation (vtables, type information, meta-objects), the
guard flags beside the static objects that are listed themselves, and the
standard library's own. Prints each symbol both an executable and a module
define, as "module: symbol", and then fails.
"""

import os
import re
import subprocess
import sys

DATA_TYPES = set("BDbdGgSs")
TOOLCHAIN = re.compile(r"^(_|\.|DW\.ref\.|completed\.\d+$)")
NOT_STATE = re.compile(
    r"^(vtable for |VTT for |construction vtable for |typeinfo for |typeinfo name for |guard variable for "
    r"|std::|__gnu_cxx::)"
    r"|::staticMetaObject$"
    # The empty object whose constructor registers a compiled-in resource file.
    r"|^\(anonymous namespace\)::dummy$")


def stateful_symbols(nm_lines):
    """The names of the stateful globals among the lines `nm -C --defined-only` printed."""
    names = set()
    for line in nm_lines:
        fields = line.rstrip("\n").split(" ", 2)
        if len(fields) < 3 or fields[1] not in DATA_TYPES:
            continue
        name = fields[2]
        if not TOOLCHAIN.search(name) and not NOT_STATE.search(name):
            names.add(name)
    return names


def shared_state(executable_symbols, module_symbols):
    """(module, symbol) for each symbol the executable and a module both define, sorted."""
    return sorted((module, symbol) for module, symbols in module_symbols.items()
                  for symbol in symbols & executable_symbols)


def read_symbols(path):
    output = subprocess.run(["nm", "-C", "--defined-only", path], check=True, capture_output=True,
                            text=True).stdout
    return stateful_symbols(output.splitlines())


def main(arguments):
    if len(arguments) < 2:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    executable = read_symbols(arguments[0])
    modules = {os.path.basename(path): read_symbols(path) for path in arguments[1:]}
    found = shared_state(executable, modules)
    for module, symbol in found:
        print(f"{module}: {symbol}, also in {os.path.basename(arguments[0])}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
