# SPDX-License-Identifier: MIT
"""The rounding modes, and the one place that reads a caller's choice of mode and behaviour."""
import enum
from typing import Union


class Rounding(enum.IntEnum):
    """How a quotient that is not a whole number is rounded: the library's six modes, with the
    values of its C enumeration. A function that takes a mode takes a member, its value, or its
    name in upper or lower case.

    >>> Rounding.TIES_TO_EVEN
    <Rounding.TIES_TO_EVEN: 4>
    >>> Rounding("toward_negative") is Rounding.TOWARD_NEGATIVE
    True
    """

    TOWARD_ZERO = 0
    AWAY_FROM_ZERO = 1
    TOWARD_NEGATIVE = 2  # floor, as Python's // rounds
    TOWARD_POSITIVE = 3  # ceiling
    TIES_TO_EVEN = 4  # as Python's round() rounds
    TIES_TO_AWAY = 5

    @classmethod
    def _missing_(cls, value: object) -> "Rounding":
        if isinstance(value, str) and value.upper() in cls.__members__:
            return cls.__members__[value.upper()]
        names = ", ".join(name.lower() for name in cls.__members__)
        raise ValueError(f"{value!r} is not a rounding mode: one of {names}, or 0 to 5")


RoundingLike = Union[Rounding, int, str]


# Every way to name a mode, looked up at once: a call on a few elements should cost little more
# than the C call.
_VALUES = {**{m: int(m) for m in Rounding}, **{n: int(m) for n, m in Rounding.__members__.items()},
           **{n.lower(): int(m) for n, m in Rounding.__members__.items()}}


def mode(rounding: RoundingLike) -> int:
    """The C value of a mode given as a member, its value or its name; ValueError for any other
    value, TypeError for a float, as Python refuses one where it wants an int."""
    if isinstance(rounding, (float, complex)):
        raise TypeError(f"a rounding mode is a Rounding, an int or a name, not {rounding!r}")
    found = _VALUES.get(rounding) if isinstance(rounding, (int, str)) else None
    return int(Rounding(rounding)) if found is None else found


WRAP, SATURATE, CHECK = "wrap", "saturate", "check"


def behaviour(wrap: bool, saturate: bool) -> str:
    """What a quotient that does not fit becomes: its low 64 bits, the nearest bound, or an
    OverflowError."""
    if wrap and saturate:
        raise ValueError("wrap=True and saturate=True ask for two results: choose one")
    return WRAP if wrap else SATURATE if saturate else CHECK
