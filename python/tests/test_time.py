# SPDX-License-Identifier: MIT
"""rescale_time against exact fractions: units, ticks, NaT, the edges of datetime64, errors."""
from fractions import Fraction

import numpy as np
import pytest
from oracle import INT64_MAX, INT64_MIN, expected, randoms

from wide_arith import Rounding, rescale_time

SECONDS = {"W": 604800, "D": 86400, "h": 3600, "m": 60, "s": 1, "ms": Fraction(1, 10**3),
           "us": Fraction(1, 10**6), "ns": Fraction(1, 10**9), "ps": Fraction(1, 10**12),
           "fs": Fraction(1, 10**15), "as": Fraction(1, 10**18)}
PAIRS = [("s", "ns"), ("ns", "s"), ("ns", "us"), ("us", "ms"), ("D", "s"), ("h", "ns"),
         ("ms", "W"), ("as", "s"), ("s", "as"), ("25us", "10ms"), ("7s", "3ms")]


def length(unit):
    count = "".join(ch for ch in unit if ch.isdigit())
    return int(count or 1) * Fraction(SECONDS[unit.lstrip("0123456789")])


@pytest.mark.parametrize("kind", ["m8", "M8"])
@pytest.mark.parametrize("source, target", PAIRS)
def test_units_against_exact_fractions(kind, source, target):
    raw = [0, 1, -1, INT64_MAX, INT64_MIN + 1] + list(randoms(False, 300, seed=len(source)))
    a = np.array(raw, dtype=np.int64).view(f"{kind}[{source}]")
    ratio = length(source) / length(target)
    for rounding in Rounding:
        wanted = [expected(v * ratio, rounding, False, "saturate") for v in raw]
        wanted = [INT64_MIN + 1 if w == INT64_MIN else w for w in wanted]  # not NaT
        q = rescale_time(a, target, rounding, saturate=True)
        assert q.dtype == np.dtype(f"{kind}[{target}]")
        assert q.view(np.int64).tolist() == wanted, rounding


def test_nat_stays_nat_in_every_behaviour():
    a = np.array([10, "NaT", -10, "NaT"], dtype="m8[s]")
    for keywords in ({}, {"wrap": True}, {"saturate": True}):
        q = rescale_time(a, "ms", **keywords)
        assert np.isnat(q).tolist() == [False, True, False, True]
        assert q.view(np.int64)[[0, 2]].tolist() == [10_000, -10_000]
    ticks = rescale_time(a, Fraction(1, 90_000))
    assert ticks.dtype == np.int64 and ticks.tolist() == [900_000, INT64_MIN, -900_000, INT64_MIN]


def test_ticks_of_a_clock_given_as_a_fraction_or_an_int():
    a = np.array([1_500_000_001, -1], dtype="M8[ns]")
    assert rescale_time(a, Fraction(1, 90_000), "toward_positive").tolist() == [135001, 0]
    assert rescale_time(a, Fraction(1, 90_000), "toward_negative").tolist() == [135000, -1]
    assert rescale_time(a, 2, "ties_to_away").tolist() == [1, 0]


def test_overflow_is_raised_with_its_index_and_nothing_lands_on_nat():
    a = np.array([0, "NaT", 2**62, 2**62], dtype="m8[s]")
    with pytest.raises(OverflowError, match=r"the value at \(2,\) does not fit") as raised:
        rescale_time(a, "ms")
    assert raised.value.index == (2,)
    # -2**63 fits in int64 but is NaT: as a value it does not fit.
    with pytest.raises(OverflowError) as raised:
        rescale_time(np.array(["NaT", 5, -(2**62)], dtype="m8[s]"), Fraction(1, 2))
    assert raised.value.index == (2,)
    clamped = rescale_time(np.array([-(2**62), 2**62], dtype="m8[s]"), "ms", saturate=True)
    assert clamped.view(np.int64).tolist() == [INT64_MIN + 1, INT64_MAX]


def test_strided_and_multidimensional_arrays():
    a = np.arange(24, dtype=np.int64).reshape(4, 6).view("m8[ms]")
    assert rescale_time(a[:, ::2], "us").view(np.int64).tolist() == (
        a[:, ::2].view(np.int64) * 1000).tolist()


@pytest.mark.parametrize("call, error, message", [
    (lambda: rescale_time(np.zeros(2, np.int64), "ns"), TypeError, "datetime64 or timedelta64"),
    (lambda: rescale_time([1, 2], "ns"), TypeError, "not list"),
    (lambda: rescale_time(np.zeros(2, "M8[M]"), "D"), ValueError, "no fixed length"),
    (lambda: rescale_time(np.zeros(2, "m8[s]"), "Y"), ValueError, "no fixed length"),
    (lambda: rescale_time(np.zeros(2, "m8"), "s"), ValueError, "no fixed length"),
    (lambda: rescale_time(np.zeros(2, "m8[s]"), "fortnight"), ValueError, "not a numpy time unit"),
    (lambda: rescale_time(np.zeros(2, "m8[s]"), 0.5), TypeError, "tick's length"),
    (lambda: rescale_time(np.zeros(2, "m8[s]"), Fraction(-1, 2)), ValueError, "more than 0"),
    (lambda: rescale_time(np.zeros(2, "m8[W]"), "as"), OverflowError, "does not fit in int64"),
    (lambda: rescale_time(np.zeros(2, "m8[s]"), "ms", "up"), ValueError, "not a rounding mode"),
])
def test_errors(call, error, message):
    with pytest.raises(error, match=message):
        call()
