# SPDX-License-Identifier: MIT
"""The installed package as a whole: its docstrings' examples, how it finds the library, and what
it refuses to load."""
import ctypes
import doctest
import importlib
import os
import shutil
import subprocess
import sys

import pytest

import wide_arith
from wide_arith import _library

MODULES = ["wide_arith", "wide_arith._rounding", "wide_arith._scalar", "wide_arith._ratio",
           "wide_arith._time"]
PACKAGE = os.path.dirname(wide_arith.__file__)


@pytest.mark.parametrize("name", MODULES)
def test_docstring_examples(name):
    result = doctest.testmod(importlib.import_module(name), optionflags=doctest.ELLIPSIS)
    assert result.attempted > 0 and result.failed == 0


def test_the_library_is_called_without_the_gil():
    assert type(_library.lib) is ctypes.CDLL  # a PyDLL would hold it


def load(package_parent, **env):
    """What `import wide_arith` does in a fresh interpreter that finds the package there."""
    return subprocess.run(
        [sys.executable, "-c", "import wide_arith._library as l; print(l.lib._name)"],
        env=dict(os.environ, PYTHONPATH=package_parent, **env), capture_output=True, text=True)


def prefix_of_install():
    # <prefix>/<python dir>/wide_arith: the prefix is where the library's relative path leads.
    from wide_arith import _where
    library = os.path.normpath(os.path.join(PACKAGE, _where.LIBRARY))
    return os.path.commonpath([library, PACKAGE]), library


def test_a_moved_prefix_finds_its_own_library(tmp_path):
    prefix, library = prefix_of_install()
    moved = tmp_path / "moved"
    shutil.copytree(prefix, moved, symlinks=True)
    parent = moved / os.path.relpath(os.path.dirname(PACKAGE), prefix)
    run = load(str(parent))
    assert run.returncode == 0, run.stderr
    assert run.stdout.strip() == str(moved / os.path.relpath(library, prefix))


def copy_of_package(tmp_path, **where):
    """The package alone, elsewhere, with its _where.py's values replaced."""
    target = tmp_path / "wide_arith"
    shutil.copytree(PACKAGE, target, ignore=shutil.ignore_patterns("__pycache__"))
    from wide_arith import _where
    values = {"LIBRARY": _where.LIBRARY, "SONAME": _where.SONAME, "VERSION": _where.VERSION,
              **where}
    (target / "_where.py").write_text("".join(f"{k} = {v!r}\n" for k, v in values.items()))
    return str(tmp_path)


def test_without_the_library_beside_it_the_loader_finds_it_by_its_soname(tmp_path):
    _, library = prefix_of_install()
    run = load(copy_of_package(tmp_path), LD_LIBRARY_PATH=os.path.dirname(library))
    assert run.returncode == 0, run.stderr
    assert run.stdout.strip() == os.path.basename(library)


@pytest.mark.parametrize("where, message", [
    ({"VERSION": "999.0.0"}, "of another major version"),
    ({"LIBRARY": "nowhere/libwide_arith.so.1", "SONAME": "libno_such_library.so.1"},
     "does not load"),
])
def test_a_library_that_does_not_fit_stops_the_import(tmp_path, where, message):
    _, library = prefix_of_install()
    run = load(copy_of_package(tmp_path, **where), LD_LIBRARY_PATH=os.path.dirname(library))
    assert run.returncode != 0 and "ImportError" in run.stderr and message in run.stderr
