# SPDX-License-Identifier: MIT
"""What a*b/c rounds to in each mode, from Python's exact integers and fractions alone, and the
operands where the library's arithmetic changes its course."""
import math
import random
from fractions import Fraction

from wide_arith import Rounding

INT64_MIN, INT64_MAX, UINT64_MAX = -(2**63), 2**63 - 1, 2**64 - 1


def rounded(x: Fraction, rounding: Rounding) -> int:
    half = Fraction(1, 2)
    return {
        Rounding.TOWARD_ZERO: math.trunc(x),
        Rounding.AWAY_FROM_ZERO: -math.floor(-x) if x > 0 else math.floor(x),
        Rounding.TOWARD_NEGATIVE: math.floor(x),
        Rounding.TOWARD_POSITIVE: math.ceil(x),
        Rounding.TIES_TO_EVEN: round(x),  # Python rounds a Fraction's ties to even
        Rounding.TIES_TO_AWAY: math.floor(x + half) if x >= 0 else math.ceil(x - half),
    }[rounding]


def expected(x: Fraction, rounding: Rounding, unsigned: bool, how: str):
    """The result for how = "check" (None where it does not fit), "wrap" or "saturate"."""
    q = rounded(x, rounding)
    low, high = (0, UINT64_MAX) if unsigned else (INT64_MIN, INT64_MAX)
    if low <= q <= high:
        return q
    if how == "check":
        return None
    if how == "saturate":
        return high if q > high else low
    q %= 2**64
    return q if unsigned or q <= INT64_MAX else q - 2**64


def edges(unsigned: bool):
    """Operands at the boundaries: 0, 1, 2, the 32-bit halves, the ends of the type."""
    found = {0, 1, 2, 3, 2**31, 2**32 - 1, 2**32, 2**32 + 1, 2**62, 2**63 - 1}
    if unsigned:
        found |= {2**63, 2**63 + 1, UINT64_MAX - 1, UINT64_MAX}
    else:
        found |= {-v for v in found} | {INT64_MIN, INT64_MIN + 1}
    return sorted(found)


def randoms(unsigned: bool, count: int, seed: int):
    """Operands of every magnitude, each bit length as likely as any other."""
    rng = random.Random(seed)
    for _ in range(count):
        v = rng.getrandbits(rng.randint(0, 63 if not unsigned else 64))
        yield v if unsigned or rng.random() < 0.5 else -v
