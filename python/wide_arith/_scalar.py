# SPDX-License-Identifier: MIT
"""a*b/c and a*b/2**n for Python ints, through the library's checked and saturating functions."""
import ctypes
import operator

from ._library import INT64_MAX, INT64_MIN, OVERFLOW, UINT64_MAX, lib
from ._rounding import SATURATE, WRAP, Rounding, RoundingLike, behaviour, mode


def word(name: str, value: int, unsigned: bool) -> int:
    """value as an int64 (or uint64): TypeError for what is not an integer, OverflowError for one
    outside the type, as numpy and ctypes refuse it."""
    value = operator.index(value)
    low, high, kind = (0, UINT64_MAX, "uint64") if unsigned else (INT64_MIN, INT64_MAX, "int64")
    if not low <= value <= high:
        raise OverflowError(f"{name} = {value} is outside {kind}")
    return value


def _call(u: str, form: str, a: int, b: int, last: int, rounding: RoundingLike, wrap: bool,
          saturate: bool) -> int:
    # form is the C name, "prodquo" or "mulshr64"; last is c or the shift count, already checked.
    r, how = mode(rounding), behaviour(wrap, saturate)
    if how == SATURATE:
        return getattr(lib, f"wide_arith_saturating_{u}{form}")(a, b, last, r)
    quotient = (ctypes.c_uint64 if u else ctypes.c_int64)()
    status = getattr(lib, f"wide_arith_checked_{u}{form}")(ctypes.byref(quotient), a, b, last, r)
    if status == OVERFLOW and how != WRAP:
        name, kind = u + form.replace("64", ""), "uint64" if u else "int64"
        raise OverflowError(f"{name}({a}, {b}, {last}) does not fit in {kind}")
    return quotient.value


def _prodquo(u: str, a: int, b: int, c: int, rounding: RoundingLike, wrap: bool,
             saturate: bool) -> int:
    a, b, c = (word(name, v, bool(u)) for name, v in (("a", a), ("b", b), ("c", c)))
    if c == 0:
        raise ZeroDivisionError(f"{u}prodquo({a}, {b}, 0): division by zero")
    return _call(u, "prodquo", a, b, c, rounding, wrap, saturate)


def _mulshr(u: str, a: int, b: int, n: int, rounding: RoundingLike, wrap: bool,
            saturate: bool) -> int:
    a, b, n = word("a", a, bool(u)), word("b", b, bool(u)), operator.index(n)
    if n < 0:
        raise ValueError("negative shift count")
    # |a*b| < 2**128, so every count from 128 up leaves the same fraction of a unit (or none), and
    # 255 rounds as any larger count would: the C count is a byte.
    return _call(u, "mulshr64", a, b, min(n, 255), rounding, wrap, saturate)


def prodquo(a: int, b: int, c: int, rounding: RoundingLike = Rounding.TOWARD_ZERO, *,
            wrap: bool = False, saturate: bool = False) -> int:
    """a*b/c for int64 a, b and c, with the product held exactly, rounded as asked: what Python's
    own integers give, (a * b) // c for TOWARD_NEGATIVE. A quotient outside int64 raises
    OverflowError, or with wrap=True gives its low 64 bits as an int64, or with saturate=True the
    nearest bound. An operand outside int64 raises OverflowError, a c of 0 ZeroDivisionError.

    >>> prodquo(135000, 1_000_000_000, 90_000)
    1500000000
    >>> prodquo(-7, 1, 2), prodquo(-7, 1, 2, "toward_negative"), (-7 * 1) // 2
    (-3, -4, -4)
    >>> prodquo(2**62, 4, 2)
    Traceback (most recent call last):
    OverflowError: prodquo(4611686018427387904, 4, 2) does not fit in int64
    >>> prodquo(2**62, 4, 2, wrap=True), prodquo(2**62, 4, 2, saturate=True)
    (-9223372036854775808, 9223372036854775807)
    """
    return _prodquo("", a, b, c, rounding, wrap, saturate)


def uprodquo(a: int, b: int, c: int, rounding: RoundingLike = Rounding.TOWARD_ZERO, *,
             wrap: bool = False, saturate: bool = False) -> int:
    """prodquo for uint64 operands: a quotient of 2**64 or more overflows.

    >>> uprodquo(2**64 - 1, 1_000_000_000, 3_000_000_000)
    6148914691236517205
    >>> uprodquo(7, 1, 2, Rounding.TIES_TO_EVEN), uprodquo(2**64 - 1, 3, 2, saturate=True)
    (4, 18446744073709551615)
    """
    return _prodquo("u", a, b, c, rounding, wrap, saturate)


def mulshr(a: int, b: int, n: int, rounding: RoundingLike = Rounding.TOWARD_ZERO, *,
           wrap: bool = False, saturate: bool = False) -> int:
    """a*b/2**n for int64 a and b and any count n >= 0, rounded as asked: (a * b) >> n for
    TOWARD_NEGATIVE. Overflow and the keywords are prodquo's; a negative n raises ValueError.

    >>> mulshr(3 << 16, 1 << 15, 16)  # 3.0 times 0.5 in Q16 fixed point
    98304
    >>> mulshr(-1, 1, 1), mulshr(-1, 1, 1, "toward_negative"), (-1 * 1) >> 1
    (0, -1, -1)
    >>> mulshr(-(2**63), -(2**63), 63, saturate=True)
    9223372036854775807
    """
    return _mulshr("", a, b, n, rounding, wrap, saturate)


def umulshr(a: int, b: int, n: int, rounding: RoundingLike = Rounding.TOWARD_ZERO, *,
            wrap: bool = False, saturate: bool = False) -> int:
    """mulshr for uint64 operands.

    >>> hex(umulshr(2**64 - 1, 2**64 - 1, 64))
    '0xfffffffffffffffe'
    >>> umulshr(2**64 - 1, 2**64 - 1, 128, "ties_to_even")
    1
    """
    return _mulshr("u", a, b, n, rounding, wrap, saturate)
