#!/usr/bin/env python3
"""The check for strong symbols that two static library members define, over small libraries built here."""

import os
import subprocess
import sys
import tempfile
import unittest

from ToolLoader import load_tool, run_main

COMPILER = os.environ.get("CXX", "c++")


# Two libraries with the same inline function, template instance and vtable
# (weak, merged by any linker) and with one function each: the same one in
# Clock.cpp and Timer.cpp.
SHARED_HEADER = """
template <typename T> T Twice(T value) { return value + value; }
inline int Half(int value) { return value / 2; }
struct Tick { virtual ~Tick() {} virtual int Length() const { return Twice(1) + Half(4); } };
"""
SOURCES = {
    "Clock.cpp": '#include "Shared.h"\nnamespace kit { int Now() { Tick tick; return tick.Length(); } }\n',
    "Timer.cpp": '#include "Shared.h"\nnamespace kit { int Now() { return Twice(2); } }\n',
    "Alarm.cpp": '#include "Shared.h"\nnamespace kit { int g_rings = 3; int Ring() { Tick tick; return tick.Length() + Half(g_rings); } }\n',
}


class DoubledSymbolsTest(unittest.TestCase):
    def setUp(self):
        self.tool = load_tool("doubled-symbols.py")
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.write("Shared.h", SHARED_HEADER)
        for name, text in SOURCES.items():
            self.write(name, text)

    def write(self, name, text):
        with open(os.path.join(self.folder.name, name), "w", encoding="utf-8") as out:
            out.write(text)

    def library(self, name, *sources):
        objects = []
        for source in sources:
            objects.append(source.replace(".cpp", ".o"))
            subprocess.run([COMPILER, "-fPIC", "-O0", "-c", source, "-o", objects[-1]], check=True,
                           cwd=self.folder.name)
        subprocess.run(["ar", "rcs", name, *objects], check=True, cwd=self.folder.name)
        return os.path.join(self.folder.name, name)

    def run_tool(self, *libraries):
        return run_main(self.tool, libraries)

    def test_a_function_two_libraries_define_is_reported_with_both_members(self):
        clocks = self.library("libClocks.a", "Clock.cpp", "Alarm.cpp")
        timers = self.library("libTimers.a", "Timer.cpp")
        self.assertEqual(self.run_tool(clocks, timers),
                         (1, ["kit::Now(): libClocks.a(Clock.o), libTimers.a(Timer.o)"]))

    def test_two_members_of_one_library_defining_a_function_are_reported(self):
        both = self.library("libBoth.a", "Clock.cpp", "Timer.cpp")
        self.assertEqual(self.run_tool(both), (1, ["kit::Now(): libBoth.a(Clock.o), libBoth.a(Timer.o)"]))

    def test_libraries_sharing_only_weak_definitions_pass(self):
        clocks = self.library("libClocks.a", "Clock.cpp")
        alarms = self.library("libAlarms.a", "Alarm.cpp")
        self.assertEqual(self.run_tool(clocks, alarms), (0, []))

    def test_only_strong_global_definitions_count(self):
        text = "\n".join([
            "",
            "Clock.o:",
            "0000000000000000 T _ZN3kit3NowEv",
            "0000000000000000 D _ZN3kit7g_ringsE",
            "0000000000000000 B _ZN3kit7g_countE",
            "0000000000000000 R _ZN3kit6kLimitE",
            "0000000000000000 i _ZN3kit6ChooseEv",
            "0000000000000000 W _Z4Halfi",
            "0000000000000000 V _ZTV4Tick",
            "0000000000000000 u _ZZ4NextvE5calls",
            "",
            "Empty.o:",
            "0000000000000000 T _ZN3kit5EmptyEv",
        ])
        self.assertEqual(self.tool.definitions(text, "libKit.a"), [
            ("_ZN3kit3NowEv", "libKit.a(Clock.o)"),
            ("_ZN3kit7g_ringsE", "libKit.a(Clock.o)"),
            ("_ZN3kit7g_countE", "libKit.a(Clock.o)"),
            ("_ZN3kit6kLimitE", "libKit.a(Clock.o)"),
            ("_ZN3kit6ChooseEv", "libKit.a(Clock.o)"),
            ("_ZN3kit5EmptyEv", "libKit.a(Empty.o)"),
        ])


if __name__ == "__main__":
    sys.exit(unittest.main())
