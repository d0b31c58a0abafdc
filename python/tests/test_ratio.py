# SPDX-License-Identifier: MIT
"""Ratio.rescale and URatio.rescale against Python's exact integers: every length around the
vector widths, every layout numpy gives, out, in place, overlap, and the errors."""
import os
from fractions import Fraction

import numpy as np
import pytest
from oracle import INT64_MAX, INT64_MIN, UINT64_MAX, edges, expected, randoms

import wide_arith
from wide_arith import Ratio, Rounding, URatio

RATIOS = [(1_000_000_000, 90_000), (48_000, 44_100), (-1, 3), (INT64_MAX, INT64_MIN),
          (1, INT64_MAX), (7, 1)]
URATIOS = [(1_000_000_000, 90_000), (3, 5), (UINT64_MAX, 2**63 + 1), (1, UINT64_MAX)]


def values(unsigned, n, seed):
    pool = edges(unsigned) + list(randoms(unsigned, n, seed))
    dtype = np.uint64 if unsigned else np.int64
    return np.array([pool[(seed + 7 * i) % len(pool)] for i in range(n)], dtype=dtype)


def want(a, b, c, rounding, unsigned, how):
    return [expected(Fraction(int(x) * b, c), rounding, unsigned, how) for x in a]


@pytest.mark.parametrize("unsigned, b, c", [(False, *r) for r in RATIOS] + [(True, *r) for r in URATIOS])
@pytest.mark.parametrize("how", ["check", "wrap", "saturate"])
def test_every_length_against_exact_integers(unsigned, b, c, how):
    ratio = (URatio if unsigned else Ratio)(b, c)
    for n in list(range(0, 40)) + [63, 64, 65, 1000]:
        a = values(unsigned, n, seed=n)
        rounding = Rounding(n % 6)
        wanted = want(a, b, c, rounding, unsigned, how)
        keywords = {"wrap": how == "wrap", "saturate": how == "saturate"}
        if None in wanted:
            with pytest.raises(OverflowError) as raised:
                ratio.rescale(a, rounding, **keywords)
            assert raised.value.index == (wanted.index(None),)
        else:
            q = ratio.rescale(a, rounding, **keywords)
            assert q.dtype == a.dtype and q.tolist() == wanted, (n, rounding)


def test_overflow_names_the_first_index_and_out_holds_the_wrapped_values():
    a = np.array([[1, 2**61], [3, 2**62]], dtype=np.int64)
    out = np.zeros_like(a)
    with pytest.raises(OverflowError, match=r"Ratio\(4, 1\).rescale: the quotient at \(0, 1\)"):
        Ratio(4, 1).rescale(a, out=out)
    assert out.tolist() == Ratio(4, 1).rescale(a, wrap=True).tolist() == [[4, INT64_MIN], [12, 0]]


@pytest.mark.parametrize("rounding", list(Rounding))
def test_in_place_and_into_out(rounding):
    a = values(False, 100, seed=3)
    wanted = Ratio(48_000, 44_100).rescale(a, rounding, saturate=True)
    out = np.empty_like(a)
    assert Ratio(48_000, 44_100).rescale(a, rounding, out, saturate=True) is out
    assert out.tolist() == wanted.tolist()
    assert Ratio(48_000, 44_100).rescale(a, rounding, a, saturate=True) is a
    assert a.tolist() == wanted.tolist()


def test_layouts_any_shape_fortran_order_strided_and_overlapping():
    ratio, base = Ratio(-7, 3), values(False, 120, seed=5)
    for a in (base.reshape(4, 5, 6), np.asfortranarray(base.reshape(10, 12)), base[::3],
              base.reshape(10, 12)[:, 2:9], base.reshape(10, 12).T, np.array(base[7])):
        q = ratio.rescale(a, saturate=True)
        assert q.shape == a.shape
        assert q.ravel().tolist() == want(a.ravel(), -7, 3, Rounding.TOWARD_ZERO, False, "saturate")
    shifted = base.copy()  # out overlaps the input one element on: read through a copy
    ratio.rescale(shifted[:-1], out=shifted[1:], saturate=True)
    assert shifted[1:].tolist() == ratio.rescale(base[:-1], saturate=True).tolist()


def test_fortran_order_overflow_is_named_by_its_index():
    a = np.asfortranarray(np.array([[0, 0, 0], [0, 0, 2**62]], dtype=np.int64))
    with pytest.raises(OverflowError) as raised:
        Ratio(2, 1).rescale(a)
    assert raised.value.index == (1, 2)


@pytest.mark.parametrize("call, error, message", [
    (lambda: Ratio(1, 0), ZeroDivisionError, "division by zero"),
    (lambda: URatio(1, 0), ZeroDivisionError, "division by zero"),
    (lambda: Ratio(1, 2**63), OverflowError, "outside int64"),
    (lambda: URatio(-1, 2), OverflowError, "outside uint64"),
    (lambda: Ratio(1, 2).rescale(np.zeros(3, np.int64), 9), ValueError, "not a rounding mode"),
    (lambda: Ratio(1, 2).rescale(np.zeros(3, np.int32)), TypeError, "int64 array, not int32"),
    (lambda: Ratio(1, 2).rescale(np.zeros(3, np.uint64)), TypeError, "int64 array, not uint64"),
    (lambda: URatio(1, 2).rescale(np.zeros(3, np.int64)), TypeError, "uint64 array, not int64"),
    (lambda: Ratio(1, 2).rescale(np.zeros(3, ">i8")), TypeError, "int64 array"),
    (lambda: Ratio(1, 2).rescale(np.zeros(3, "m8[ns]")), TypeError, "timedelta64"),
    (lambda: Ratio(1, 2).rescale([1, 2, 3]), TypeError, "not list"),
    (lambda: Ratio(1, 2).rescale(np.zeros(3, np.int64), out=np.zeros(3, np.int32)), TypeError,
     "out must be a numpy int64 array"),
    (lambda: Ratio(1, 2).rescale(np.zeros(3, np.int64), out=np.zeros(4, np.int64)), ValueError,
     "shape"),
    (lambda: Ratio(1, 2).rescale(np.zeros(3, np.int64), out=np.zeros(6, np.int64)[::2]),
     ValueError, "contiguous"),
    (lambda: Ratio(1, 2).rescale(np.zeros(3, np.int64), out=np.broadcast_to(np.int64(0), 3)),
     ValueError, "read-only"),
    (lambda: Ratio(1, 2).rescale(np.zeros(3, np.int64), wrap=True, saturate=True), ValueError,
     "choose one"),
])
def test_errors(call, error, message):
    with pytest.raises(error, match=message):
        call()


def test_a_refused_call_leaves_out_alone():
    out = np.full(3, 5, np.int64)
    with pytest.raises(ValueError):
        Ratio(1, 2).rescale(np.zeros(3, np.int64), "nearest", out)
    assert out.tolist() == [5, 5, 5]


def test_the_ratio_says_what_it_is():
    assert repr(Ratio(1_000_000_000, 90_000)) == "Ratio(1000000000, 90000)"
    assert (URatio(3, 5).b, URatio(3, 5).c) == (3, 5)


def test_the_vector_form_is_the_one_asked_for():
    rescale = Ratio(1, 2).rescale(np.arange(100, dtype=np.int64))  # the first array call chooses
    assert rescale[-1] == 49
    if os.environ.get("WIDE_ARITH_VECTOR") == "scalar":
        assert wide_arith.vector_form() == "scalar"
    else:
        assert wide_arith.vector_form() in ("scalar", "sse2", "avx2", "avx512", "neon")
