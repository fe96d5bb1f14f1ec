#!/usr/bin/env python3
"""The check for source files over 1,000 lines, over small trees made here."""

import os
import sys
import tempfile
import unittest

from ToolLoader import load_tool, run_main


class LongFilesTest(unittest.TestCase):
    def setUp(self):
        self.tool = load_tool("long-files.py")
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def write(self, path, lines):
        full = os.path.join(self.folder.name, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write("int x;\n" * lines)

    def check(self):
        return run_main(self.tool, [self.folder.name])

    def test_a_tree_of_short_sources_passes(self):
        self.write("ui/Page.cpp", 1000)
        self.write("platform/Lib/Lib.h", 10)
        self.assertEqual(self.check(), (0, []))

    def test_each_source_of_a_floor_over_the_limit_is_named(self):
        cases = [("ui/Big/Page.cpp", 1001), ("logical/Node.h", 1500), ("platform/Lib/Deep/Impl.cc", 2000),
                 ("plugins/Module.hpp", 1001)]
        for path, lines in cases:
            self.write(path, lines)
        status, printed = self.check()
        self.assertEqual(status, 1)
        self.assertEqual(printed, [f"{path}: {lines} lines (at most 1000)" for path, lines in sorted(cases)])

    def test_what_stands_above_the_floors_or_is_no_source_is_not_counted(self):
        for path in ["tests/ui/PageTest.cpp", "bench/Start.cpp", "fuzz/Parse.cpp", "ui/Page.ui", "ui/Page.qrc",
                     "build/ui/moc_Page.cpp"]:
            self.write(path, 3000)
        self.assertEqual(self.check(), (0, []))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
