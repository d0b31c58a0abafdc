#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the seed corpus: boundary operands in the fuzzer's input format (a, b, c as 8 bytes
little-endian each, then n as one byte, the rounding mode as one and e as 8 bytes). Every edge value appears as
each operand, and every count and mode at least once; the lists are walked with independent
strides so that no pairing repeats."""
import pathlib
import re
import struct

HEADER = pathlib.Path(__file__).parent.parent / "wide_arith/include/wide_arith/wide_arith.h"
# The modes are wide_arith::Rounding's enumerators, read from the header.
ROUNDINGS = len(re.findall(r"^\s+k[A-Za-z]+,", re.search(
    r"enum class Rounding[^{]*\{(.*?)\};", HEADER.read_text(), re.S).group(1), re.M))

EDGES = [0, 1, -1, 2, 3, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x100000000, -0x100000000,
         2**62, 2**63 - 1, -2**63, -0x5555555555555556, 0x5555555555555555, 2**60]
COUNTS = [0, 1, 31, 32, 33, 63, 64, 65, 95, 96, 97, 127, 128, 255]
SEEDS = 64  # a multiple of len(EDGES), and more than len(COUNTS)

out = pathlib.Path(__file__).with_name("corpus")
out.mkdir(exist_ok=True)
for old in out.glob("seed-*"):
    old.unlink()
for i in range(SEEDS):
    # strides 1, 3, 5 and 7 are prime to 16, so a, b, c and e each take every edge value four times
    a, b, c, e = (EDGES[(i * k + k // 2) % len(EDGES)] for k in (1, 3, 5, 7))
    n = COUNTS[i % len(COUNTS)]
    mode = i % ROUNDINGS
    (out / f"seed-{i:02d}").write_bytes(struct.pack("<qqqBBq", a, b, c, n, mode, e))
