# SPDX-License-Identifier: MIT
"""The examples in the installed package's docstrings, run as doctests."""
import doctest
import importlib

import pytest

import wide_arith

MODULES = ["wide_arith", "wide_arith._rounding", "wide_arith._scalar", "wide_arith._ratio",
           "wide_arith._time"]


@pytest.mark.parametrize("name", MODULES)
def test_docstring_examples(name):
    result = doctest.testmod(importlib.import_module(name), optionflags=doctest.ELLIPSIS)
    assert result.attempted > 0 and result.failed == 0


def test_the_package_under_test_is_installed_with_its_library():
    assert wide_arith.__version__.count(".") == 2
    assert "python" in wide_arith.__file__  # from the install's package folder, not the source
