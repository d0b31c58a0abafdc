#!/usr/bin/env python3
"""Writes the seed corpus: boundary operands in the fuzzer's input format (a, b, c as 8 bytes
little-endian each, then n as one byte)."""
import itertools
import pathlib
import struct

EDGES = [0, 1, -1, 2, 3, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x100000000, -0x100000000,
         2**62, 2**63 - 1, -2**63, -0x5555555555555556, 0x5555555555555555, 2**60]
COUNTS = [0, 1, 31, 32, 33, 63, 64, 65, 95, 96, 97, 127, 128, 255]

out = pathlib.Path(__file__).with_name("corpus")
out.mkdir(exist_ok=True)
picks = [EDGES[i] for i in (0, 1, 2, 5, 7, 8, 10, 11, 12, 13)]
for i, (a, b, c) in enumerate(itertools.product(picks, repeat=3)):
    if i % 20:
        continue  # a spread of the combinations is enough to seed every path
    n = COUNTS[i % len(COUNTS)]
    (out / f"seed-{i:04d}").write_bytes(struct.pack("<qqqB", a, b, c, n))
