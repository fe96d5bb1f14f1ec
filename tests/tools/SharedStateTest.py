#!/usr/bin/env python3
"""The check for state both the client and a plug-in module keep, over small programs built here."""

import os
import subprocess
import sys
import tempfile
import unittest

from ToolLoader import load_tool, run_main

COMPILER = os.environ.get("CXX", "c++")


# A small library with state of every kind, and read-only data that the
# toolchain places among the writable data (a class with a vtable).
LIBRARY = """
#include <mutex>
namespace kit {
int g_next = 7;
int g_zero;
std::mutex g_mutex;
namespace { int g_hidden = 3; }
struct Shape { virtual ~Shape(); virtual int Sides() const { return 0; } };
Shape::~Shape() = default;
int Next() { static int calls = 0; std::lock_guard<std::mutex> lock(g_mutex); Shape shape;
             return g_next++ + g_hidden++ + g_zero++ + ++calls + shape.Sides(); }
}
"""
MAIN = "namespace kit { int Next(); }\nint main() { return kit::Next() == 0; }\n"
MODULE = "namespace kit { int Next(); }\nnamespace plugin { int g_own = 1; }\nint Run() { return kit::Next() + plugin::g_own; }\n"
LIBRARY_STATE = [
    "kit::(anonymous namespace)::g_hidden",
    "kit::Next()::calls",
    "kit::g_mutex",
    "kit::g_next",
    "kit::g_zero",
]


class SharedStateTest(unittest.TestCase):
    def setUp(self):
        self.tool = load_tool("shared-state.py")
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        for name, text in {"Kit.cpp": LIBRARY, "main.cpp": MAIN, "Module.cpp": MODULE}.items():
            with open(self.path(name), "w", encoding="utf-8") as out:
                out.write(text)

    def path(self, name):
        return os.path.join(self.folder.name, name)

    def build(self, output, *arguments):
        subprocess.run([COMPILER, "-fPIC", "-O1", "-o", self.path(output), *arguments], check=True,
                       cwd=self.folder.name)
        return self.path(output)

    def run_tool(self, executable, module):
        return run_main(self.tool, [executable, module])

    def test_a_static_library_in_the_executable_and_a_module_is_reported_with_all_its_state(self):
        executable = self.build("client", "main.cpp", "Kit.cpp", "-rdynamic")
        module = self.build("Module.so", "-shared", "Module.cpp", "Kit.cpp")
        status, lines = self.run_tool(executable, module)
        self.assertEqual(status, 1)
        self.assertEqual(lines, [f"Module.so: {symbol}, also in client" for symbol in LIBRARY_STATE])

    def test_a_shared_library_that_both_link_passes(self):
        library = self.build("libKit.so", "-shared", "Kit.cpp")
        executable = self.build("client", "main.cpp", library, f"-Wl,-rpath,{self.folder.name}")
        module = self.build("Module.so", "-shared", "Module.cpp", library)
        self.assertEqual(self.run_tool(executable, module), (0, []))

    def test_the_toolchain_and_the_read_only_tables_are_no_state(self):
        lines = [
            "0000000000004010 B __bss_start",
            "0000000000004010 b completed.0",
            "0000000000003de8 d _DYNAMIC",
            "0000000000004008 d DW.ref.__gxx_personality_v0",
            "0000000000003d90 d vtable for kit::Shape",
            "0000000000003d80 d typeinfo for kit::Shape",
            "0000000000003d70 V typeinfo name for kit::Shape",
            "0000000000004020 b guard variable for kit::Instance()::instance",
            "0000000000003d60 d CPage::staticMetaObject",
            "0000000000004030 b std::__ioinit",
            "0000000000004031 b (anonymous namespace)::dummy",
            "0000000000001139 T kit::Next()",
            "0000000000002000 R kit::kLimit",
            "0000000000004040 u kit::Holder<int>::value",
            "0000000000004048 b kit::Instance()::instance",
            "0000000000004050 D kit::g_next",
            "0000000000004058 d kit::(anonymous namespace)::g_hidden",
        ]
        self.assertEqual(self.tool.stateful_symbols(lines),
                         {"kit::Instance()::instance", "kit::g_next", "kit::(anonymous namespace)::g_hidden"})


if __name__ == "__main__":
    sys.exit(unittest.main())
