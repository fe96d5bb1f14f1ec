#!/usr/bin/env python3
"""The clang check of a target's units, over a small gcc build made here."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

from ToolLoader import load_tool, run_main

COMPILER = os.environ.get("CXX", "c++")
CLANG = os.environ.get("CLANGXX", "clang++")

# gcc takes a non-dependent call with an incomplete return type in a template
# nobody instantiates; clang refuses it where the template is defined.
INCOMPLETE_RETURN = """
struct Record;
Record Make(int);
template <class T>
T Fill(T t)
{
    t.record = Make(1);
    return t;
}
"""
COMPLETE_RETURN = "struct Record {};\n" + INCOMPLETE_RETURN
# Uses what the forced header includes only, and clang warns of its unused
# field where gcc does not: the build's -Werror is not the fuzz build's.
USES_FORCED_HEADER = """
class Counter
{
public:
    int Count() const { return int(std::vector<int>{1, 2}.size()); }

private:
    int m_unused = 0;
};
"""
BUILD_NINJA = """
rule cc
  command = {compiler} -c $in -o $out
rule link
  command = {compiler} $in -o $out
build Good.o: cc Good.cpp
build Bad.o: cc Bad.cpp
build app_autogen/mocs_compilation.o: cc app_autogen/mocs_compilation.cpp
build Other.o: cc Other.cpp
build app: link Good.o Bad.o app_autogen/mocs_compilation.o
build other: link Other.o
"""


class ClangSyntaxTest(unittest.TestCase):
    def setUp(self):
        self.tool = load_tool("clang-syntax.py")
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.write("pch.hxx", "#include <vector>\n")
        # The gcc form of the forced header, which clang's driver would take for one of its own.
        subprocess.run([COMPILER, "-std=c++17", "-x", "c++-header", "pch.hxx", "-o", "pch.hxx.gch"], check=True,
                       cwd=self.folder.name)
        self.write("Good.cpp", USES_FORCED_HEADER)
        self.write("Bad.cpp", INCOMPLETE_RETURN)
        # Neither a generated source nor one of another target is checked.
        self.write("app_autogen/mocs_compilation.cpp", INCOMPLETE_RETURN)
        self.write("Other.cpp", INCOMPLETE_RETURN)
        self.write("build.ninja", BUILD_NINJA.format(compiler=COMPILER))
        entries = []
        for source in ["Good.cpp", "Bad.cpp", "app_autogen/mocs_compilation.cpp", "Other.cpp"]:
            command = [COMPILER, "-std=c++17", "-Wall", "-Werror", "-Winvalid-pch", "-include",
                       self.path("pch.hxx"), "-o", source + ".o", "-c", self.path(source)]
            entries.append({"directory": self.folder.name, "command": " ".join(command), "file": self.path(source)})
        self.write("compile_commands.json", json.dumps(entries))

    def path(self, name):
        return os.path.join(self.folder.name, name)

    def write(self, name, text):
        os.makedirs(os.path.dirname(self.path(name)), exist_ok=True)
        with open(self.path(name), "w", encoding="utf-8") as out:
            out.write(text)

    def check(self):
        return run_main(self.tool, ["--jobs", "2", self.folder.name, CLANG, "app"])

    def test_what_gcc_builds_and_clang_rejects_is_reported_for_the_target_only(self):
        for source in ["Good.cpp", "Bad.cpp"]:
            subprocess.run([COMPILER, "-std=c++17", "-Wall", "-Werror", "-include", "pch.hxx", "-c", source, "-o",
                            "/dev/null"], check=True, cwd=self.folder.name)
        status, lines = self.check()
        self.assertEqual(status, 1)
        self.assertEqual(lines[0], "Bad.cpp: rejected by clang")
        self.assertTrue(any("incomplete return type 'Record'" in line for line in lines), lines)
        self.assertEqual(lines[-1], "1 of 2 units of app do not compile with clang")
        self.assertFalse(any(line.startswith(("Good.cpp", "Other.cpp", "app_autogen")) for line in lines), lines)

    def test_a_target_clang_takes_passes_with_its_forced_header_and_warnings(self):
        self.write("Bad.cpp", COMPLETE_RETURN)
        self.assertEqual(self.check(), (0, []))

    def test_a_missing_clang_fails_and_says_what_to_install(self):
        status, lines = run_main(self.tool, [self.folder.name, "no-such-clang++", "app"])
        self.assertEqual(status, 1)
        self.assertEqual(lines, ["no-such-clang++ is not installed: install clang (debian-packages.txt)"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
