#!/usr/bin/env python3
"""The floors check over small trees: what it takes for a reference that runs up."""

import contextlib
import importlib.util
import io
import os
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "upward-includes.py")


def load_tool():
    spec = importlib.util.spec_from_file_location("upward_includes", TOOL)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


# Files every case's tree holds: one of each kind on several floors.
BASE_TREE = {
    "platform/Kit/Kit.h": "#pragma once\n",
    "platform/Kit/Kit.png": "",
    "platform/CMakeLists.txt": "add_library(Kit STATIC Kit/Kit.h)\n",
    "logical/PublicInterface/IThing.h": "#pragma once\n",
    "logical/Entity/Thing.h": "#pragma once\n",
    "logical/CMakeLists.txt": "add_library(corvane_logical STATIC Entity/Thing.h)\n",
    "ui/Page/Page.h": "#pragma once\n",
    "ui/Page/Page.png": "",
    "ui/CMakeLists.txt": "corvane_add_area(corvane_ui \"${CMAKE_CURRENT_SOURCE_DIR}\")\n",
    "plugins/App/App.h": "#pragma once\n",
    "plugins/App/Images/App.png": "",
    "plugins/CMakeLists.txt": "corvane_add_area(App \"${CMAKE_CURRENT_SOURCE_DIR}/App\" DEPS corvane_ui Kit)\n",
    "tests/CMakeLists.txt": "add_executable(ui_tests Page.cpp)\n",
    "tests/ui/Fixture.h": "#pragma once\n",
}

QRC = "<RCC><qresource prefix=\"/x\">\n<file alias=\"a.png\">{}</file>\n</qresource></RCC>\n"
FORM = "<ui><customwidgets><customwidget><header>{}</header></customwidget></customwidgets></ui>\n"

# (what it shows, files added to the base tree, allowed exceptions, the line printed or None when it passes)
CASES = [
    ("includes and references that point down pass", {
        "plugins/App/App.cpp": '#include "App/App.h"\n#include "ui/Page/Page.h"\n#include "Kit/Kit.h"\n',
        "ui/Page/Page.cpp": '#include "logical/Entity/Thing.h"\n#include <vector>\n',
        "platform/Kit/Kit.cpp": '#include "logical/PublicInterface/IThing.h"\n',
        "plugins/App/App.qrc": QRC.format("../../ui/Page/Page.png"),
        "ui/Page/Page.ui": FORM.format("Kit/Kit.h"),
        "ui/Page/CMakeLists.txt": 'target_link_libraries(corvane_ui PRIVATE Kit)  # App links it, not the other way\n',
     }, [], None),
    ("an include of a floor above", {
        "platform/Kit/Kit.cpp": '#include "ui/Page/Page.h"\n',
     }, [], "platform/Kit/Kit.cpp:1: includes ui/Page/Page.h, a floor above"),
    ("an include of logical/ outside its public interfaces from platform/", {
        "platform/Kit/Kit.cpp": '#include "logical/Entity/Thing.h"\n',
     }, [], "platform/Kit/Kit.cpp:1: includes logical/Entity/Thing.h, outside logical/PublicInterface/"),
    ("an include found beside the including file", {
        "logical/Entity/Thing.cpp": '#include "../../ui/Page/Page.h"\n',
     }, [], "logical/Entity/Thing.cpp:1: includes ui/Page/Page.h, a floor above"),
    ("a resource file that compiles in a picture of a floor above", {
        "ui/Page/Page.qrc": QRC.format("../../plugins/App/Images/App.png"),
     }, [], "ui/Page/Page.qrc:2: names ../../plugins/App/Images/App.png, a floor above"
            " (plugins/App/Images/App.png)"),
    ("a form whose custom widget's header is on a floor above", {
        "ui/Page/Page.ui": FORM.format("App/App.h"),
     }, [], "ui/Page/Page.ui:1: names App/App.h, a floor above (plugins/App/App.h)"),
    ("a form that names a resource file of a floor above", {
        "plugins/App/App.qrc": QRC.format("Images/App.png"),
        "ui/Page/Page.ui": '<ui><resources><include location="../../plugins/App/App.qrc"/></resources></ui>\n',
     }, [], "ui/Page/Page.ui:1: names ../../plugins/App/App.qrc, a floor above (plugins/App/App.qrc)"),
    ("a CMake file that names a source of a floor above", {
        "platform/Kit/CMakeLists.txt": 'file(GLOB scripts "${PROJECT_SOURCE_DIR}/logical/Entity/*.sql")\n',
     }, [], "platform/Kit/CMakeLists.txt:1: names logical/Entity/, outside logical/PublicInterface/"),
    ("a CMake file that names a test source", {
        "ui/Page/CMakeLists.txt": 'add_library(Probe MODULE "${CMAKE_CURRENT_SOURCE_DIR}/../../tests/ui/Fixture.h")\n',
     }, [], "ui/Page/CMakeLists.txt:1: names tests/ui/Fixture.h, above the floors"),
    ("a CMake file that links a target of a floor above", {
        "logical/Entity/CMakeLists.txt": "target_link_libraries(corvane_logical PUBLIC corvane_ui)\n",
     }, [], "logical/Entity/CMakeLists.txt:1: names target corvane_ui, a floor above (ui/CMakeLists.txt)"),
    ("an allowed exception that still occurs passes", {
        "platform/Kit/Kit.cpp": '#include "ui/Page/Page.h"\n',
     }, [("platform/Kit/Kit.cpp", "includes ui/Page/Page.h", "a test")], None),
    ("an allowed exception that no longer occurs", {
     }, [("platform/Kit/Kit.cpp", "includes ui/Page/Page.h", "a test")],
     "platform/Kit/Kit.cpp: no longer includes ui/Page/Page.h: take it off the allowed exceptions"),
]


class UpwardReferencesTest(unittest.TestCase):
    def run_tool(self, files, allowed):
        tool = load_tool()
        tool.ALLOWED = allowed
        with tempfile.TemporaryDirectory() as root:
            for path, text in {**BASE_TREE, **files}.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                    out.write(text)
            printed = io.StringIO()
            with contextlib.redirect_stdout(printed):
                status = tool.main([root])
        return status, printed.getvalue().splitlines()

    def test_cases(self):
        for name, files, allowed, expected in CASES:
            with self.subTest(name):
                status, lines = self.run_tool(files, allowed)
                if expected is None:
                    self.assertEqual((status, lines), (0, []))
                else:
                    self.assertEqual((status, lines), (1, [expected]))


if __name__ == "__main__":
    sys.exit(unittest.main())
