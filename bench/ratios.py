#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs the benchmark with interleaved repetitions and prints, per workload, wide_arith's time
relative to the reference peer (native __int128 where the target has it, else Boost's int128_t)
in each variant, and the worst of them; the same for the library with every step in the form for
64-bit registers (forms64) and for 32-bit ones (forms32), and Prodquo with the long division
that adds back 2d (add_back); each rounding, checked, saturating and
remainder form against the plain routine; the library's ties-to-away rounding against FFmpeg's
av_rescale_rnd (AV_ROUND_NEAR_INF), on the all-positive operands it is defined for; a ratio made
once (ratio, ratio_ties_to_away) against the reference, the general routine and FFmpeg; the
unsigned routines (unsigned, uratio) against the signed ones on the same all-positive operands,
which take the same path, and on the unsigned workloads against native unsigned __int128 (or
Boost's uint128_t), with their forms against the plain UProdquo, and a divisor above 2^63 against
the signed long division; then instructions per call counted by callgrind (when valgrind is
installed).

Each ratio is the median over the repetitions of wide_arith's time divided by the peer's in the
same repetition, so that a slow moment of a shared machine falls on both.

    bench/ratios.py build/bench          # after: cmake --workflow --preset bench
    bench/ratios.py build/bench-m32      # 32-bit x86
"""
import json
import re
import shutil
import statistics
import subprocess
import sys

SETS = 65536
REPETITIONS = 10
VARIANTS = ["random/throughput", "random/latency", "positive/throughput", "positive/latency"]
FAMILY = ["ties_to_away", "checked", "saturating", "remainder"]
UNSIGNED = ["unsigned", "unsigned_ties_to_away", "unsigned_checked", "unsigned_saturating",
            "unsigned_remainder", "uratio"]


def listed(build):
    """The benchmark's own list of what it runs, as (workload, variant, peer) in its order: the
    workloads and peers are written once, in bench.cpp and peers.cpp."""
    out = subprocess.run([f"{build}/bench/bench", "--benchmark_list_tests"], check=True,
                         capture_output=True, text=True).stdout
    runs = []
    for name in out.split():
        workload, signs, loop, peer = name.split("/")
        runs.append((workload, f"{signs}/{loop}", peer))
    return runs


def workloads(build):
    return list(dict.fromkeys(w for w, _, _ in listed(build)))


def times(build):
    out = subprocess.run(
        [f"{build}/bench/bench", f"--benchmark_repetitions={REPETITIONS}",
         "--benchmark_enable_random_interleaving=true", "--benchmark_min_time=0.05",
         "--benchmark_format=json"], check=True, capture_output=True, text=True).stdout
    runs = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("run_type") == "iteration":
            runs.setdefault(b["run_name"], []).append(b["real_time"] / SETS)  # ns per call
    return runs


def instructions(build, workload, signs, peer):
    if not shutil.which("valgrind"):
        return None
    err = subprocess.run(
        ["valgrind", "--tool=callgrind", "--toggle-collect=*CountedPass*",
         "--callgrind-out-file=/dev/null", f"{build}/bench/bench", "--count", workload, signs, peer],
        check=True, capture_output=True, text=True).stderr
    return int(re.search(r"Collected : (\d+)", err).group(1)) / SETS


def table(runs, workloads, lib, ref, variants=VARIANTS):
    print(f"\n{lib} / {ref}, median of per-repetition ratios ({REPETITIONS} repetitions):\n")
    print(f"| workload | {' | '.join(variants)} | worst | {lib}, worst variant |")
    print("|---" * (len(variants) + 3) + "|")
    for w in workloads:
        if any(f"{w}/{v}/{p}" not in runs for v in variants for p in (lib, ref)):
            continue
        ratios = {v: statistics.median(mine / peer for mine, peer in
                                       zip(runs[f"{w}/{v}/{lib}"], runs[f"{w}/{v}/{ref}"]))
                  for v in variants}
        worst = max(variants, key=ratios.get)
        lib_ns = statistics.median(runs[f"{w}/{worst}/{lib}"])
        cells = " | ".join(f"{ratios[v]:.2f}x" for v in variants)
        print(f"| {w} | {cells} | **{ratios[worst]:.2f}x** | {lib_ns:.2f} ns ({worst}) |")


def across(runs, lib, base, variants=VARIANTS):
    """One row: lib's workload/peer against base's, another workload, in each variant."""
    (lw, lp), (bw, bp) = lib, base
    if any(f"{w}/{v}/{p}" not in runs for v in variants for w, p in (lib, base)):
        return
    print(f"\n{lw} with {lp} / {bw} with {bp}, median of per-repetition ratios:\n")
    print(f"| {' | '.join(variants)} | worst |")
    print("|---" * (len(variants) + 1) + "|")
    ratios = [statistics.median(m / p for m, p in zip(runs[f"{lw}/{v}/{lp}"], runs[f"{bw}/{v}/{bp}"]))
              for v in variants]
    print(f"| {' | '.join(f'{r:.2f}x' for r in ratios)} | **{max(ratios):.2f}x** |")


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/bench"
    runs = times(build)
    names = [name.split("/") for name in runs]
    workloads_run = workloads(build)
    peers = list(dict.fromkeys(n[3] for n in names))
    ref = "native_int128" if "native_int128" in peers else "boost_int128"
    forms = ("forms64", "forms32", "add_back")
    peers = [p for p in ("wide_arith", *forms, "native_int128", "boost_int128",
                         "ties_to_away", "checked", "saturating", "remainder", "ratio",
                         "ratio_ties_to_away", "ffmpeg", "native_uint128", "boost_uint128", *UNSIGNED)
             if p in peers]

    pairs = [(lib, ref) for lib in ("wide_arith", *forms) if lib in peers]
    if "forms64" in peers and "forms32" in peers:
        pairs.append(("forms64", "forms32"))
    if "add_back" in peers and "forms32" in peers:
        pairs.append(("add_back", "forms32"))
    pairs += [(form, "wide_arith") for form in FAMILY if form in peers]
    # A ratio made once against the general routine, with the same b and c read at each call.
    if "ratio" in peers:
        pairs += [("ratio", ref), ("ratio", "wide_arith")]
    for lib, base in pairs:
        table(runs, workloads_run, lib, base)
    positive = [v for v in VARIANTS if "positive" in v]
    if "unsigned" in peers:
        # the same operands, below 2^63, through the same path with no sign
        table(runs, workloads_run, "unsigned", "wide_arith", positive)
        if "uratio" in peers:
            table(runs, workloads_run, "uratio", "ratio", positive)
        uref = "native_uint128" if "native_uint128" in peers else "boost_uint128"
        if uref in peers:
            table(runs, workloads_run, "unsigned", uref)
        for form in UNSIGNED[1:-1]:
            if form in peers:
                table(runs, workloads_run, form, "unsigned")
        across(runs, ("uprodquo_above63", "unsigned"), ("prodquo_long", "wide_arith"))
    if "ffmpeg" in peers:
        table(runs, workloads_run, "ties_to_away", "ffmpeg", positive)
        if "ratio_ties_to_away" in peers:
            table(runs, workloads_run, "ratio_ties_to_away", "ffmpeg", positive)

    if shutil.which("valgrind"):
        print("\ninstructions per call (callgrind, latency loop):\n")
        print(f"| workload | {' | '.join(f'{p} {s}' for p in peers for s in ('random', 'positive'))} |")
        print("|---" * (2 * len(peers) + 1) + "|")
        for w in workloads_run:
            cells = [instructions(build, w, s, p) if f"{w}/{s}/throughput/{p}" in runs else None
                     for p in peers for s in ("random", "positive")]
            print(f"| {w} | {' | '.join('-' if c is None else f'{c:.0f}' for c in cells)} |")


if __name__ == "__main__":
    main()
