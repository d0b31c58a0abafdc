# SPDX-License-Identifier: MIT
"""Exact unit casts of datetime64 and timedelta64 arrays, NaT kept."""
from fractions import Fraction
from numbers import Rational
from typing import Optional, Union

import numpy as np

from ._library import INT64_MAX, INT64_MIN
from ._ratio import Ratio, _operands, overflow
from ._rounding import CHECK, SATURATE, Rounding, RoundingLike, behaviour, mode

# Each unit of numpy's that has a fixed length, in seconds. Years and months have none.
_SECONDS = {"W": Fraction(7 * 86400), "D": Fraction(86400), "h": Fraction(3600), "m": Fraction(60),
            "s": Fraction(1), **{unit: Fraction(1, 10**(3 * k))
                                 for k, unit in enumerate(("ms", "us", "ns", "ps", "fs", "as"), 1)}}


def _length(unit: str, count: int) -> Fraction:
    """The length in seconds of numpy's unit `count` `unit`s."""
    if unit not in _SECONDS:
        raise ValueError(f"the unit {unit!r} has no fixed length in seconds: "
                         f"one of {', '.join(_SECONDS)}")
    return count * _SECONDS[unit]


def rescale_time(array: np.ndarray, to_unit: Union[str, Rational],
                 rounding: RoundingLike = Rounding.TOWARD_ZERO, *, wrap: bool = False,
                 saturate: bool = False) -> np.ndarray:
    """A datetime64 or timedelta64 array in another unit, each value exactly rescaled and rounded
    as asked (numpy's own cast truncates toward zero, and its intermediate product may wrap).
    to_unit is numpy's name of a unit ("ns", "10ms", "D"), and the result has that unit; or the
    length of a tick in seconds as an int or a Fraction, and the result is an int64 array of ticks.
    NaT stays NaT. A value that does not fit (NaT's own value, -2**63, included) raises
    OverflowError as Ratio.rescale does, or with wrap=True wraps (and may land on NaT), or with
    saturate=True is clamped to the nearest value that is not NaT.

    Units of no fixed length (years, months, generic) raise ValueError, and so does a pair of units
    whose ratio does not fit in int64 (attoseconds and minutes or longer), OverflowError.

    >>> import numpy as np
    >>> from fractions import Fraction
    >>> t = np.array([1_500_000_001, "NaT"], dtype="m8[ns]")
    >>> rescale_time(t, "ms", "ties_to_even")
    array([ 1500, 'NaT'], dtype='timedelta64[ms]')
    >>> rescale_time(t, Fraction(1, 90_000), "toward_positive")  # 90 kHz ticks
    array([              135001, -9223372036854775808])
    >>> rescale_time(np.array(["2038-01-19T03:14:08"], dtype="M8[s]"), "ns")
    array(['2038-01-19T03:14:08.000000000'], dtype='datetime64[ns]')
    """
    r, how = mode(rounding), behaviour(wrap, saturate)
    if not isinstance(array, np.ndarray) or array.dtype.kind not in "mM":
        got = array.dtype if isinstance(array, np.ndarray) else type(array).__name__
        raise TypeError(f"rescale_time takes a numpy datetime64 or timedelta64 array, not {got}")
    if isinstance(to_unit, str):
        try:
            unit, count = np.datetime_data(np.dtype(f"m8[{to_unit}]"))
        except TypeError as e:
            raise ValueError(f"{to_unit!r} is not a numpy time unit") from e
        result_dtype = np.dtype(f"{array.dtype.kind}8[{count}{unit}]")
        to_length = _length(unit, count)
    elif isinstance(to_unit, Rational) and not isinstance(to_unit, bool):
        if to_unit <= 0:
            raise ValueError(f"a tick's length is more than 0 seconds, not {to_unit}")
        result_dtype, to_length = np.dtype(np.int64), Fraction(to_unit)
    else:
        raise TypeError(f"to_unit is a numpy time unit or a tick's length in seconds (an int or "
                        f"a Fraction), not {to_unit!r}")
    ratio = _length(*np.datetime_data(array.dtype)) / to_length
    if not (ratio.numerator <= INT64_MAX and ratio.denominator <= INT64_MAX):
        raise OverflowError(f"the ratio {ratio} of the units does not fit in int64")
    values, out, a, q = _operands(array.view(np.int64), None, np.dtype(np.int64), "rescale_time")
    nat = values == INT64_MIN
    if nat.any():
        values = np.where(nat, 0, values)  # in out's layout, as values is
        a = values.ctypes.data
    first = Ratio(ratio.numerator, ratio.denominator)._rescale(q, a, values.size, r, how)
    # -2**63 is NaT: a quotient that lands there does not fit either.
    landed = (out == INT64_MIN) & ~nat
    if how == CHECK and landed.any():
        at = int(np.argmax(landed.ravel(order="K")))
        first = at if first is None else min(first, at)
    if first is not None:
        raise overflow("rescale_time: the value", first, out, result_dtype)
    if how == SATURATE:
        out[landed] = INT64_MIN + 1
    out[nat] = INT64_MIN
    return out.view(result_dtype)
