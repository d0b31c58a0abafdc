#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Python package's speed against numpy's own arithmetic and a loop over Python's exact ints:

    PYTHONPATH=<prefix>/lib/python3/dist-packages python3 bench/python.py           # 1 Mi elements
    PYTHONPATH=... python3 bench/python.py --quick                                  # a smoke run

90 kHz ticks (|a| < 2^40, all positive) to nanoseconds: numpy's `a * 1_000_000_000 // 90_000`
(which wraps once a*b passes 2^63), Ratio.rescale in every mode, checked and wrapping, into a new
array and into `out`, and a list comprehension of Python's `(a * 1_000_000_000) // 90_000` on a
tenth of the elements; then one call on 16 elements. Each figure is the median of the repetitions,
numpy and the package interleaved, in ns an element (the 16-element call in us).
"""
import statistics
import sys
import time

import numpy as np

import wide_arith


def median_time(function, calls, repetitions):
    times = []
    for _ in range(repetitions):
        start = time.perf_counter()
        for _ in range(calls):
            function()
        times.append((time.perf_counter() - start) / calls)
    return statistics.median(times)


def main():
    quick = "--quick" in sys.argv
    n, repetitions = (4096, 3) if quick else (1 << 20, 11)
    calls = max(1, (1 << 22) // n)
    a = np.random.default_rng(2027).integers(0, 2**40, n, dtype=np.int64)
    out = np.empty_like(a)
    ratio = wide_arith.Ratio(1_000_000_000, 90_000)
    workloads = {"numpy a * 1_000_000_000 // 90_000": lambda: a * 1_000_000_000 // 90_000}
    for mode in wide_arith.Rounding:
        name = mode.name.lower()
        workloads[f"rescale {name}"] = lambda m=mode: ratio.rescale(a, m)
        workloads[f"rescale {name}, out"] = lambda m=mode: ratio.rescale(a, m, out)
    workloads["rescale toward_zero, wrap=True"] = lambda: ratio.rescale(a, wrap=True)
    # Interleaved: each repetition of every workload before the next repetition of any.
    times = {name: [] for name in workloads}
    for _ in range(repetitions):
        for name, function in workloads.items():
            times[name].append(median_time(function, calls, 1) / n * 1e9)
    ns = {name: statistics.median(t) for name, t in times.items()}
    numpy_ns = ns["numpy a * 1_000_000_000 // 90_000"]
    exact = [int(v) for v in a[: max(1, n // 10)]]
    loop_ns = median_time(lambda: [(v * 1_000_000_000) // 90_000 for v in exact], 1,
                          repetitions) / len(exact) * 1e9
    small = a[:16]
    small_us = median_time(lambda: ratio.rescale(small, "ties_to_even"), 2000, repetitions) * 1e6
    print(f"wide_arith {wide_arith.__version__}, vector form {wide_arith.vector_form()}, "
          f"numpy {np.__version__}, {n} elements, median of {repetitions}")
    for name, t in ns.items():
        print(f"{name:40} {t:6.3f} ns  {t / numpy_ns:5.2f}x numpy  {loop_ns / t:6.1f}x faster "
              "than the loop")
    print(f"{'Python loop of exact ints':40} {loop_ns:6.3f} ns")
    print(f"{'rescale of 16 elements, ties_to_even':40} {small_us:6.2f} us a call")
    if ratio.rescale(a[:4], "toward_negative").tolist() != [v * 10**9 // 90_000 for v in exact[:4]]:
        sys.exit("FAIL: rescale does not give Python's floor division")


if __name__ == "__main__":
    main()
