# SPDX-License-Identifier: MIT
"""The scalar functions against Python's exact integers, and their errors."""
import itertools
from fractions import Fraction

import pytest
from oracle import INT64_MAX, INT64_MIN, UINT64_MAX, edges, expected, randoms

import wide_arith
from wide_arith import Rounding

FUNCTIONS = {  # name: (function, unsigned, exact value of a*b/last)
    "prodquo": (wide_arith.prodquo, False, lambda a, b, c: Fraction(a * b, c)),
    "uprodquo": (wide_arith.uprodquo, True, lambda a, b, c: Fraction(a * b, c)),
    "mulshr": (wide_arith.mulshr, False, lambda a, b, n: Fraction(a * b, 2**n)),
    "umulshr": (wide_arith.umulshr, True, lambda a, b, n: Fraction(a * b, 2**n)),
}


def operand_sets(name, unsigned):
    values = edges(unsigned)
    if "mulshr" in name:
        lasts = [0, 1, 31, 32, 63, 64, 65, 127, 128, 200, 255, 256, 1000]
    else:
        lasts = [v for v in values if v != 0]
    sets = [(a, b, last) for a in values for b in values[::3] for last in lasts[::2]]
    rand = list(randoms(unsigned, 3 * 400, seed=len(name)))
    sets += [(a, b, abs(c) % 300 if "mulshr" in name else c or 1)
             for a, b, c in zip(rand[0::3], rand[1::3], rand[2::3])]
    return sets


@pytest.mark.parametrize("name", FUNCTIONS)
@pytest.mark.parametrize("how", ["check", "wrap", "saturate"])
def test_against_exact_integers(name, how):
    function, unsigned, exact = FUNCTIONS[name]
    for (a, b, last), rounding in itertools.product(operand_sets(name, unsigned), Rounding):
        want = expected(exact(a, b, last), rounding, unsigned, how)
        keywords = {"wrap": how == "wrap", "saturate": how == "saturate"}
        if want is None:
            with pytest.raises(OverflowError, match="does not fit"):
                function(a, b, last, rounding, **keywords)
        else:
            assert function(a, b, last, rounding, **keywords) == want, (a, b, last, rounding)


def test_floor_is_python_floor_division():
    for a, b, c, n in [(-7, 1, 2, 1), (7, -1, 2, 2), (-(2**62), 3, 7, 5),
                       (2**62 + 1, -(2**62), INT64_MAX, 70)]:
        assert wide_arith.prodquo(a, b, c, "toward_negative") == (a * b) // c
        assert wide_arith.mulshr(a, b, n, Rounding.TOWARD_NEGATIVE) == (a * b) >> n


@pytest.mark.parametrize("rounding", [Rounding.TIES_TO_EVEN, 4, "ties_to_even", "TIES_TO_EVEN"])
def test_a_mode_by_member_value_or_name(rounding):
    assert wide_arith.prodquo(5, 1, 2, rounding) == 2


@pytest.mark.parametrize("call, error, message", [
    (lambda: wide_arith.prodquo(1, 2, 0), ZeroDivisionError, "division by zero"),
    (lambda: wide_arith.uprodquo(1, 2, 0, saturate=True), ZeroDivisionError, "division by zero"),
    (lambda: wide_arith.prodquo(1, 2, 3, 6), ValueError, "not a rounding mode"),
    (lambda: wide_arith.prodquo(1, 2, 3, -1), ValueError, "not a rounding mode"),
    (lambda: wide_arith.prodquo(1, 2, 3, "floor"), ValueError, "not a rounding mode"),
    (lambda: wide_arith.prodquo(1, 2, 3, 2.0), TypeError, "rounding mode"),
    (lambda: wide_arith.prodquo(1, 2, 3, wrap=True, saturate=True), ValueError, "choose one"),
    (lambda: wide_arith.prodquo(1.5, 2, 3), TypeError, "integer"),
    (lambda: wide_arith.prodquo(2**63, 1, 1), OverflowError, "a = 9223372036854775808 is outside int64"),
    (lambda: wide_arith.prodquo(1, 1, INT64_MIN - 1), OverflowError, "outside int64"),
    (lambda: wide_arith.uprodquo(-1, 1, 1), OverflowError, "a = -1 is outside uint64"),
    (lambda: wide_arith.umulshr(UINT64_MAX + 1, 1, 1), OverflowError, "outside uint64"),
    (lambda: wide_arith.mulshr(1, 1, -1), ValueError, "negative shift count"),
    (lambda: wide_arith.mulshr(2**62, 8, 1), OverflowError, r"mulshr\(4611686018427387904, 8, 1\)"),
])
def test_errors(call, error, message):
    with pytest.raises(error, match=message):
        call()


def test_numpy_integers_are_integers():
    np = pytest.importorskip("numpy")
    assert wide_arith.prodquo(np.int64(135000), np.int32(1_000_000_000), 90_000) == 1500000000
