# SPDX-License-Identifier: MIT
"""The shared library and the C functions that the package calls, each with its signature."""
import ctypes
import os

from . import _where

OK, OVERFLOW, ZERO_DIVISOR, BAD_ROUNDING = range(4)
INT64_MIN, INT64_MAX, UINT64_MAX = -(2**63), 2**63 - 1, 2**64 - 1


class RatioRecord(ctypes.Structure):
    """wide_arith_ratio and wide_arith_uratio: a record that only the library reads."""

    _fields_ = [("private", ctypes.c_uint64 * 8)]


def _load() -> ctypes.CDLL:
    # The library installed with this package, found relative to it, so that a prefix that is
    # moved keeps working; where it is not there, the one the system's loader finds.
    path = os.path.normpath(os.path.join(os.path.dirname(__file__), _where.LIBRARY))
    if not os.path.exists(path):
        path = _where.SONAME
    try:
        return ctypes.CDLL(path)
    except OSError as e:
        raise ImportError(f"wide_arith: the shared library {path} does not load: {e}") from e


lib = _load()


def _declare() -> None:
    i64, u64, u8, size = ctypes.c_int64, ctypes.c_uint64, ctypes.c_uint8, ctypes.c_size_t
    status, mode, ptr = ctypes.c_int, ctypes.c_int, ctypes.c_void_p
    record = ctypes.POINTER(RatioRecord)
    signatures = {"wide_arith_version": (ctypes.c_char_p, []),
                  "wide_arith_vector_form": (ctypes.c_char_p, [])}
    for u, word in (("", i64), ("u", u64)):
        out = ctypes.POINTER(word)
        signatures.update({
            f"wide_arith_checked_{u}prodquo": (status, [out, word, word, word, mode]),
            f"wide_arith_saturating_{u}prodquo": (word, [word, word, word, mode]),
            f"wide_arith_checked_{u}mulshr64": (status, [out, word, word, u8, mode]),
            f"wide_arith_saturating_{u}mulshr64": (word, [word, word, u8, mode]),
            f"wide_arith_{u}ratio_init": (status, [record, word, word]),
            # The arrays' addresses are passed as integers: numpy gives them so, at no cost.
            f"wide_arith_{u}ratio_{u}prodquo_n": (status, [ptr, record, ptr, size, mode]),
            f"wide_arith_{u}ratio_saturating_{u}prodquo_n": (status, [ptr, record, ptr, size, mode]),
            f"wide_arith_{u}ratio_checked_{u}prodquo_n":
                (status, [ptr, ctypes.POINTER(size), record, ptr, size, mode]),
        })
    for name, (restype, argtypes) in signatures.items():
        try:
            function = getattr(lib, name)
        except AttributeError as e:
            raise ImportError(f"wide_arith: the shared library has no {name}: it is older than "
                              f"the package, {_where.VERSION}") from e
        function.restype, function.argtypes = restype, argtypes


_declare()
version = lib.wide_arith_version().decode()
if version.split(".")[0] != _where.VERSION.split(".")[0]:
    raise ImportError(f"wide_arith: the package {_where.VERSION} found the library {version}, "
                      "of another major version")
