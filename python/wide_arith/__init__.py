# SPDX-License-Identifier: MIT
"""Exact 64-bit multiply-divide for Python ints and numpy arrays: a*b/c and a*b/2**n with the
product held exactly in 128 bits, rounded in any of six modes, with overflow raised as Python
raises it, or wrapped, or clamped.

numpy's own `arr * 1_000_000_000 // 90_000` wraps silently once a*b passes 2**63; here the product
is exact and a quotient that does not fit raises OverflowError:

>>> import numpy as np, wide_arith
>>> ticks = np.array([135000, 10**14], dtype=np.int64)  # a 90 kHz clock
>>> wide_arith.Ratio(1_000_000_000, 90_000).rescale(ticks)  # in nanoseconds
array([         1500000000, 1111111111111111111])
>>> (ticks * 1_000_000_000 // 90_000)[1] == 1111111111111111111
False

Scalars: prodquo, uprodquo, mulshr, umulshr. Arrays: Ratio and URatio, made once, and their
rescale. Time: rescale_time for datetime64 and timedelta64 arrays. Rounding names the modes.
A zero divisor raises ZeroDivisionError, a bad mode ValueError, an array of another dtype
TypeError. The package calls the C functions of the shared library installed with it.
"""
from ._library import version as _version
from ._library import lib as _lib
from ._ratio import Ratio, URatio
from ._rounding import Rounding
from ._scalar import mulshr, prodquo, umulshr, uprodquo
from ._time import rescale_time

__all__ = ["Rounding", "prodquo", "uprodquo", "mulshr", "umulshr", "Ratio", "URatio",
           "rescale_time", "vector_form"]
__version__ = _version


def vector_form() -> str:
    """The vector form that rescale runs in this process: "scalar", "sse2", "avx2", "avx512" or
    "neon", the widest that the processor has; the environment variable WIDE_ARITH_VECTOR, read
    at the first array call, caps it.

    >>> vector_form() in ("scalar", "sse2", "avx2", "avx512", "neon")
    True
    """
    return str(_lib.wide_arith_vector_form().decode())
