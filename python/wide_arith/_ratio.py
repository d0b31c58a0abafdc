# SPDX-License-Identifier: MIT
"""A ratio b/c made once, and the rescaling of whole numpy arrays by it."""
import ctypes
from typing import Optional, Tuple

import numpy as np

from ._library import OVERFLOW, RatioRecord, lib
from ._rounding import SATURATE, WRAP, Rounding, RoundingLike, behaviour, mode
from ._scalar import word


def _operands(array: np.ndarray, out: Optional[np.ndarray], dtype: np.dtype,
              owner: str) -> Tuple[np.ndarray, np.ndarray, int, int]:
    """The input and the output as the C functions read them, and their addresses: the same shape
    and the same layout in memory, C or Fortran order, and no overlap but the same array."""
    if not isinstance(array, np.ndarray) or array.dtype != dtype:
        got = array.dtype if isinstance(array, np.ndarray) else type(array).__name__
        raise TypeError(f"{owner}.rescale takes a numpy {dtype} array, not {got}")
    if out is None:
        out = np.empty_like(array, order="K")  # contiguous, in the input's order
        if array.strides != out.strides:
            array = np.array(array, order="F" if not out.flags.c_contiguous else "C")
        return array, out, array.ctypes.data, out.ctypes.data
    if not isinstance(out, np.ndarray) or out.dtype != dtype:
        got = out.dtype if isinstance(out, np.ndarray) else type(out).__name__
        raise TypeError(f"{owner}.rescale: out must be a numpy {dtype} array, not {got}")
    if out.shape != array.shape:
        raise ValueError(f"{owner}.rescale: out has the shape {out.shape}, the input {array.shape}")
    if not out.flags.writeable:
        raise ValueError(f"{owner}.rescale: out is read-only")
    if not (out.flags.c_contiguous or out.flags.f_contiguous):
        raise ValueError(f"{owner}.rescale: out must be contiguous")
    a, q = array.ctypes.data, out.ctypes.data
    # An input in another layout, or one that overlaps out other than as the same elements, is
    # read through a copy in out's layout: the C functions walk both in memory order.
    if not (a == q and array.strides == out.strides) and (
            array.strides != out.strides or np.may_share_memory(array, out)):
        array = np.array(array, order="F" if not out.flags.c_contiguous else "C")
        a = array.ctypes.data
    return array, out, a, q


def overflow(what: str, first: int, out: np.ndarray, dtype: np.dtype) -> OverflowError:
    """The error for the element at position `first` of out in memory order, named by its index,
    which is also the error's `index` attribute."""
    order = "C" if out.flags.c_contiguous else "F"
    index = tuple(int(i) for i in np.unravel_index(first, out.shape, order=order))
    error = OverflowError(f"{what} at {index} does not fit in {dtype}")
    error.index = index  # type: ignore[attr-defined]
    return error


class _Ratio:
    _dtype: np.dtype
    _unsigned: bool
    _u: str

    def __init__(self, b: int, c: int) -> None:
        self._b, self._c = word("b", b, self._unsigned), word("c", c, self._unsigned)
        self._record = RatioRecord()
        if self._c == 0:
            raise ZeroDivisionError(f"{type(self).__name__}({self._b}, 0): division by zero")
        getattr(lib, f"wide_arith_{self._u}ratio_init")(ctypes.byref(self._record), self._b,
                                                         self._c)
        u = self._u
        self._wrapping = getattr(lib, f"wide_arith_{u}ratio_{u}prodquo_n")
        self._saturating = getattr(lib, f"wide_arith_{u}ratio_saturating_{u}prodquo_n")
        self._checked = getattr(lib, f"wide_arith_{u}ratio_checked_{u}prodquo_n")

    @property
    def b(self) -> int:
        """The multiplier, as given (the ratio keeps b/c reduced)."""
        return self._b

    @property
    def c(self) -> int:
        """The divisor, as given."""
        return self._c

    def __repr__(self) -> str:
        return f"{type(self).__name__}({self._b}, {self._c})"

    def rescale(self, array: np.ndarray, rounding: RoundingLike = Rounding.TOWARD_ZERO,
                out: Optional[np.ndarray] = None, *, wrap: bool = False,
                saturate: bool = False) -> np.ndarray:
        """Every element a of the array as a*b/c, rounded as asked, in a new array or in out
        (which may be the input itself), and returns it. A quotient that does not fit raises
        OverflowError, naming the index of the first in memory order (its `index` attribute);
        out then holds every quotient, wrapped to 64 bits. With wrap=True the quotients wrap,
        with saturate=True they are clamped, and nothing is raised.

        The array must have this ratio's dtype (TypeError for another), in any shape; a C- or
        Fortran-ordered one is read in place, any other through one contiguous copy. out must
        be contiguous, of the input's shape and dtype, and writable (ValueError otherwise).
        """
        r, how = mode(rounding), behaviour(wrap, saturate)
        array, out, a, q = _operands(array, out, self._dtype, type(self).__name__)
        first = self._rescale(q, a, array.size, r, how)
        if first is not None:
            raise overflow(f"{self!r}.rescale: the quotient", first, out, self._dtype)
        return out

    def _rescale(self, q: int, a: int, n: int, r: int, how: str) -> Optional[int]:
        # The n elements at address a into those at q: the position, in memory order, of the first
        # quotient that did not fit where that is an error, or None. The ratio is made and the
        # mode checked, so the status is OK or OVERFLOW.
        record = ctypes.byref(self._record)
        if how == WRAP:
            self._wrapping(q, record, a, n, r)
        elif how == SATURATE:
            self._saturating(q, record, a, n, r)
        else:
            first = ctypes.c_size_t()
            if self._checked(q, ctypes.byref(first), record, a, n, r) == OVERFLOW:
                return first.value
        return None


class Ratio(_Ratio):
    """b/c for int64 b and c, made once: rescale multiplies and never divides, and gives for
    each element what prodquo(a, b, c) gives. A c of 0 raises ZeroDivisionError.

    >>> import numpy as np
    >>> ticks = np.array([135000, 135001, 10**14], dtype=np.int64)  # 90 kHz
    >>> Ratio(1_000_000_000, 90_000).rescale(ticks, "ties_to_even")  # in nanoseconds
    array([         1500000000,          1500011111, 1111111111111111111])
    >>> Ratio(1_000_000_000, 1).rescale(ticks)
    Traceback (most recent call last):
    OverflowError: Ratio(1000000000, 1).rescale: the quotient at (2,) does not fit in int64
    >>> Ratio(-1, 3).rescale(np.array([[1, 2], [-4, 5]], dtype=np.int64), Rounding.TOWARD_NEGATIVE)
    array([[-1, -1],
           [ 1, -2]])
    """

    _dtype, _unsigned, _u = np.dtype(np.int64), False, ""


class URatio(_Ratio):
    """b/c for uint64 b and c, made once, for uint64 arrays as Ratio is for int64 ones.

    >>> import numpy as np
    >>> URatio(3, 5).rescale(np.array([2**64 - 1, 1], dtype=np.uint64), "ties_to_away")
    array([11068046444225730969,                    1], dtype=uint64)
    """

    _dtype, _unsigned, _u = np.dtype(np.uint64), True, "u"
