#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Calls every C function of a shared wide_arith from Python, through the standard library's
ctypes, as a Python user of the library would:

    tests/ctypes_check.py path/to/libwide_arith.so.1
"""
import ctypes
import random
import sys

INT64_MIN, INT64_MAX = -2**63, 2**63 - 1
UINT64_MAX = 2**64 - 1
TOWARD_ZERO, AWAY_FROM_ZERO, TOWARD_NEGATIVE, TOWARD_POSITIVE, TIES_TO_EVEN, TIES_TO_AWAY = range(6)
OK, OVERFLOW, ZERO_DIVISOR, BAD_ROUNDING = range(4)


class Ratio(ctypes.Structure):
    """wide_arith_ratio: its fields are the library's."""
    _fields_ = [("private", ctypes.c_uint64 * 8)]


class URatio(ctypes.Structure):
    """wide_arith_uratio: its fields are the library's."""
    _fields_ = [("private", ctypes.c_uint64 * 8)]


def load(path):
    lib = ctypes.CDLL(path)
    i64, u8, rounding, out = ctypes.c_int64, ctypes.c_uint8, ctypes.c_int, ctypes.POINTER(ctypes.c_int64)
    ratio = ctypes.POINTER(Ratio)
    u64, uout, uratio = ctypes.c_uint64, ctypes.POINTER(ctypes.c_uint64), ctypes.POINTER(URatio)
    signatures = {
        "wide_arith_prodquo": (i64, [i64, i64, i64]),
        "wide_arith_mulshr64": (i64, [i64, i64, u8]),
        "wide_arith_prodquo_rounded": (i64, [i64, i64, i64, rounding]),
        "wide_arith_mulshr64_rounded": (i64, [i64, i64, u8, rounding]),
        "wide_arith_saturating_prodquo": (i64, [i64, i64, i64, rounding]),
        "wide_arith_saturating_mulshr64": (i64, [i64, i64, u8, rounding]),
        "wide_arith_checked_prodquo": (ctypes.c_int, [out, i64, i64, i64, rounding]),
        "wide_arith_checked_mulshr64": (ctypes.c_int, [out, i64, i64, u8, rounding]),
        "wide_arith_prodquo_with_remainder": (ctypes.c_int, [out, out, i64, i64, i64, rounding]),
        "wide_arith_version": (ctypes.c_char_p, []),
        "wide_arith_ratio_init": (ctypes.c_int, [ratio, i64, i64]),
        "wide_arith_ratio_prodquo": (i64, [ratio, i64]),
        "wide_arith_ratio_prodquo_rounded": (i64, [ratio, i64, rounding]),
        "wide_arith_ratio_saturating_prodquo": (i64, [ratio, i64, rounding]),
        "wide_arith_ratio_checked_prodquo": (ctypes.c_int, [out, ratio, i64, rounding]),
        "wide_arith_ratio_prodquo_with_remainder": (ctypes.c_int, [out, out, ratio, i64, rounding]),
        "wide_arith_uprodquo": (u64, [u64, u64, u64]),
        "wide_arith_umulshr64": (u64, [u64, u64, u8]),
        "wide_arith_uprodquo_rounded": (u64, [u64, u64, u64, rounding]),
        "wide_arith_umulshr64_rounded": (u64, [u64, u64, u8, rounding]),
        "wide_arith_saturating_uprodquo": (u64, [u64, u64, u64, rounding]),
        "wide_arith_saturating_umulshr64": (u64, [u64, u64, u8, rounding]),
        "wide_arith_checked_uprodquo": (ctypes.c_int, [uout, u64, u64, u64, rounding]),
        "wide_arith_checked_umulshr64": (ctypes.c_int, [uout, u64, u64, u8, rounding]),
        "wide_arith_uprodquo_with_remainder": (ctypes.c_int, [uout, uout, u64, u64, u64, rounding]),
        "wide_arith_uratio_init": (ctypes.c_int, [uratio, u64, u64]),
        "wide_arith_uratio_uprodquo": (u64, [uratio, u64]),
        "wide_arith_uratio_uprodquo_rounded": (u64, [uratio, u64, rounding]),
        "wide_arith_uratio_saturating_uprodquo": (u64, [uratio, u64, rounding]),
        "wide_arith_uratio_checked_uprodquo": (ctypes.c_int, [uout, uratio, u64, rounding]),
        "wide_arith_uratio_uprodquo_with_remainder": (ctypes.c_int,
                                                      [uout, uout, uratio, u64, rounding]),
    }
    for name, (restype, argtypes) in signatures.items():
        f = getattr(lib, name)
        f.restype, f.argtypes = restype, argtypes
    return lib


def rounded(p, d, mode):
    """p / d for p, d >= 0 rounded as the mode says, from Python's exact integers."""
    q, r = divmod(p, d)
    up = {TOWARD_ZERO: False, TOWARD_NEGATIVE: False, AWAY_FROM_ZERO: r != 0,
          TOWARD_POSITIVE: r != 0, TIES_TO_EVEN: 2 * r > d or (2 * r == d and q % 2 == 1),
          TIES_TO_AWAY: r != 0 and 2 * r >= d}[mode]
    return q + up


def unsigned(lib, check):
    """The unsigned functions on random operands of every size against Python's integers."""
    rng = random.Random(2026)
    q, r = ctypes.c_uint64(0), ctypes.c_uint64(0)
    ratio = URatio()
    for i in range(3000):
        a, b, c = (rng.getrandbits(rng.randint(1, 64)) for _ in range(3))
        c, n, mode = c or 1, rng.randrange(256), i % 6
        want = rounded(a * b, c, mode)
        shifted = rounded(a * b, 2**n, mode)
        check(f"uprodquo_rounded({a}, {b}, {c}, {mode})",
              lib.wide_arith_uprodquo_rounded(a, b, c, mode), want % 2**64)
        check(f"saturating_uprodquo({a}, {b}, {c}, {mode})",
              lib.wide_arith_saturating_uprodquo(a, b, c, mode), min(want, UINT64_MAX))
        check(f"uprodquo_with_remainder({a}, {b}, {c}, {mode})",
              (lib.wide_arith_uprodquo_with_remainder(ctypes.byref(q), ctypes.byref(r), a, b, c,
                                                      mode), q.value, r.value),
              (OVERFLOW if want > UINT64_MAX else OK, want % 2**64, (a * b - want * c) % 2**64))
        check(f"uratio_checked_uprodquo({a}, {b}, {c}, {mode})",
              (lib.wide_arith_uratio_init(ctypes.byref(ratio), b, c),
               lib.wide_arith_uratio_checked_uprodquo(ctypes.byref(q), ctypes.byref(ratio), a,
                                                      mode), q.value),
              (OK, OVERFLOW if want > UINT64_MAX else OK, want % 2**64))
        check(f"checked_umulshr64({a}, {b}, {n}, {mode})",
              (lib.wide_arith_checked_umulshr64(ctypes.byref(q), a, b, n, mode), q.value),
              (OVERFLOW if shifted > UINT64_MAX else OK, shifted % 2**64))
    check("uprodquo", lib.wide_arith_uprodquo(UINT64_MAX, UINT64_MAX, UINT64_MAX), UINT64_MAX)
    check("umulshr64", lib.wide_arith_umulshr64(UINT64_MAX, UINT64_MAX, 64), UINT64_MAX - 1)
    check("umulshr64_rounded, n = 128",
          lib.wide_arith_umulshr64_rounded(UINT64_MAX, UINT64_MAX, 128, TIES_TO_EVEN), 1)
    check("saturating_umulshr64",
          lib.wide_arith_saturating_umulshr64(UINT64_MAX, 3, 1, TOWARD_ZERO), UINT64_MAX)
    check("uratio_uprodquo", lib.wide_arith_uratio_uprodquo(ctypes.byref(ratio), 0), 0)
    check("uratio_uprodquo_rounded", lib.wide_arith_uratio_uprodquo_rounded(
        ctypes.byref(ratio), 0, AWAY_FROM_ZERO), 0)
    check("uratio_saturating_uprodquo", lib.wide_arith_uratio_saturating_uprodquo(
        ctypes.byref(ratio), 0, AWAY_FROM_ZERO), 0)
    check("uratio_uprodquo_with_remainder", lib.wide_arith_uratio_uprodquo_with_remainder(
        ctypes.byref(q), ctypes.byref(r), ctypes.byref(ratio), 0, TOWARD_ZERO), OK)
    check("uprodquo_with_remainder, a zero divisor", lib.wide_arith_uprodquo_with_remainder(
        ctypes.byref(q), ctypes.byref(r), 7, 1, 0, TOWARD_ZERO), ZERO_DIVISOR)
    check("checked_uprodquo, a bad rounding", lib.wide_arith_checked_uprodquo(
        ctypes.byref(q), 7, 1, 2, 257), BAD_ROUNDING)
    check("uratio_init, a zero divisor", lib.wide_arith_uratio_init(ctypes.byref(ratio), 7, 0),
          ZERO_DIVISOR)


def main():
    lib = load(sys.argv[1])
    checks = []

    def check(what, got, want):
        checks.append(what)
        if got != want:
            sys.exit(f"FAIL: {what} gave {got}, want {want}")

    check("prodquo, the program's operands", lib.wide_arith_prodquo(
        -0x5555555555555556, 0x5555555555555555, 1 << 60), 0x38E38E38E38E38E2)
    check("mulshr64", lib.wide_arith_mulshr64(-3, 1, 1), -1)
    check("prodquo_rounded, a bad rounding whose low 8 bits are a mode",
          lib.wide_arith_prodquo_rounded(7, 1, 2, 257), 3)
    check("prodquo_rounded, ties to even", lib.wide_arith_prodquo_rounded(5, 1, 2, TIES_TO_EVEN), 2)
    check("mulshr64_rounded, toward negative", lib.wide_arith_mulshr64_rounded(-1, 1, 200,
                                                                               TOWARD_NEGATIVE), -1)
    check("saturating_prodquo", lib.wide_arith_saturating_prodquo(INT64_MIN, -1, 1, TOWARD_ZERO),
          INT64_MAX)
    check("saturating_mulshr64", lib.wide_arith_saturating_mulshr64(INT64_MIN, INT64_MIN, 63,
                                                                    TOWARD_ZERO), INT64_MAX)
    q, r = ctypes.c_int64(0), ctypes.c_int64(0)
    check("checked_prodquo, an overflow", lib.wide_arith_checked_prodquo(
        ctypes.byref(q), 0xFFFFFFFF, 0x100000001, 2, TIES_TO_EVEN), OVERFLOW)
    check("checked_prodquo's wrapped value", q.value, INT64_MIN)
    q.value = 42
    check("checked_prodquo, a zero divisor", lib.wide_arith_checked_prodquo(
        ctypes.byref(q), 7, 3, 0, TOWARD_ZERO), ZERO_DIVISOR)
    check("checked_prodquo leaves the result alone", q.value, 42)
    check("checked_mulshr64, a bad rounding", lib.wide_arith_checked_mulshr64(
        ctypes.byref(q), 7, 3, 1, 99), BAD_ROUNDING)
    check("prodquo_with_remainder", lib.wide_arith_prodquo_with_remainder(
        ctypes.byref(q), ctypes.byref(r), -7, 1, 2, TOWARD_NEGATIVE), OK)
    check("its quotient and remainder", (q.value, r.value), (-4, 1))
    check("prodquo_with_remainder, a zero divisor", lib.wide_arith_prodquo_with_remainder(
        ctypes.byref(q), ctypes.byref(r), -7, 1, 0, TOWARD_NEGATIVE), ZERO_DIVISOR)
    ratio = Ratio()
    check("ratio_init", lib.wide_arith_ratio_init(ctypes.byref(ratio), 1000000000, 90000), OK)
    check("ratio_prodquo", lib.wide_arith_ratio_prodquo(ctypes.byref(ratio), 135000), 1500000000)
    check("ratio_prodquo_rounded, toward positive", lib.wide_arith_ratio_prodquo_rounded(
        ctypes.byref(ratio), 1, TOWARD_POSITIVE), 11112)
    check("ratio_saturating_prodquo", lib.wide_arith_ratio_saturating_prodquo(
        ctypes.byref(ratio), INT64_MAX, TOWARD_ZERO), INT64_MAX)
    check("ratio_checked_prodquo, an overflow", lib.wide_arith_ratio_checked_prodquo(
        ctypes.byref(q), ctypes.byref(ratio), INT64_MAX, TOWARD_ZERO), OVERFLOW)
    check("ratio_prodquo_with_remainder", lib.wide_arith_ratio_prodquo_with_remainder(
        ctypes.byref(q), ctypes.byref(r), ctypes.byref(ratio), 7, TOWARD_ZERO), OK)
    check("its quotient and remainder", (q.value, r.value), (77777, 70000))
    check("ratio_init, a zero divisor", lib.wide_arith_ratio_init(ctypes.byref(ratio), 7, 0),
          ZERO_DIVISOR)
    unsigned(lib, check)
    version = lib.wide_arith_version().decode()
    print(f"ctypes: wide_arith {version} from {sys.argv[1]}: {len(checks)} checks passed, "
          "a zero divisor through the checked form included, and the unsigned functions against "
          "Python's integers")


if __name__ == "__main__":
    main()
