"""Loads a script of tools/ as a module and runs its main, for the checks' own tests."""

import contextlib
import importlib.util
import io
import os

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")


def load_tool(file_name):
    """The script tools/<file_name> as a module."""
    spec = importlib.util.spec_from_file_location(file_name.replace("-", "_").replace(".py", ""),
                                                  os.path.join(TOOLS, file_name))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def run_main(tool, arguments):
    """(status, printed lines) of the tool's main over the arguments."""
    printed = io.StringIO()
    with contextlib.redirect_stdout(printed):
        status = tool.main(list(arguments))
    return status, printed.getvalue().splitlines()
