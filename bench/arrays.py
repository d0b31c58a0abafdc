#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs bench_arrays once under each vector form (WIDE_ARITH_VECTOR) and prints, per workload,
length and operands, the time an element of each array form in each form and of each peer's loop,
and the widest form's time against the native __int128 loop's (Boost's int128_t loop's where the
compiler has no __int128: 32-bit x86).

Each figure is the median of the repetitions; a form that the processor or the build lacks is left
out (the program names the form it ran).

    bench/arrays.py build/bench                 # after: cmake --workflow --preset bench
    bench/arrays.py build/bench 65536           # one length only
    bench/arrays.py build/bench all times.json  # every length, the times also as JSON (plot.py)
"""
import json
import os
import statistics
import subprocess
import sys

FORMS = ["scalar", "sse2", "avx2", "avx512"]
REPETITIONS = 5


def run(program, form, pattern):
    out = subprocess.run(
        [program, f"--benchmark_filter={pattern}", f"--benchmark_repetitions={REPETITIONS}",
         "--benchmark_enable_random_interleaving=true", "--benchmark_format=json",
         "--benchmark_min_time=0.05"],
        env=dict(os.environ, WIDE_ARITH_VECTOR=form), capture_output=True, text=True, check=True)
    data = json.loads(out.stdout)
    times = {}
    for b in data["benchmarks"]:
        if b.get("run_type") == "iteration":
            times.setdefault(b["run_name"], []).append(1e9 / b["items_per_second"])
    return data["context"].get("vector_form", form), {k: statistics.median(v) for k, v in times.items()}


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/bench"
    length = sys.argv[2] if len(sys.argv) > 2 and sys.argv[2] != "all" else "[0-9]+"
    saved = sys.argv[3] if len(sys.argv) > 3 else None
    program = os.path.join(build, "bench", "bench_arrays")
    ran = {}
    for form in FORMS:
        name, times = run(program, form, f"/{length}/.*/array")
        if name == form:
            ran[form] = times
    _, peers = run(program, "scalar", f"/{length}/.*_loop$")
    if saved:
        with open(saved, "w", encoding="utf-8") as f:
            json.dump({"forms": ran, "peers": peers}, f, indent=1)
    rows = sorted({k.rsplit("/", 1)[0] for k in peers})
    who = sorted({k.rsplit("/", 1)[1] for k in peers})
    kinds = ["array", "array_checked", "array_ties_to_away", "array_ties_to_even"]
    print("ns an element; the widest form against the native __int128 loop in brackets "
          "(Boost's int128_t where the compiler has no __int128)")
    print("| workload | " + " | ".join(f"{k} ({f})" for k in kinds for f in ran) + " | " +
          " | ".join(who) + " |")
    for row in rows:
        native = peers.get(f"{row}/native_int128_loop") or peers.get(f"{row}/boost_int128_loop")
        cells = []
        for kind in kinds:
            for form in ran:
                t = ran[form].get(f"{row}/{kind}")
                widest = form == list(ran)[-1]
                ratio = f" ({t / native:.2f}x)" if widest and native and t else ""
                cells.append(f"{t:.2f}{ratio}" if t else "-")
        cells += [f"{peers[f'{row}/{w}']:.2f}" if f"{row}/{w}" in peers else "-" for w in who]
        print(f"| {row} | " + " | ".join(cells) + " |")


if __name__ == "__main__":
    main()
