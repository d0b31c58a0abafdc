#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs the benchmark with interleaved repetitions and prints, per workload, the median time per
call of each implementation, its ratio to the reference peer (native __int128 where the target
has it, else Boost), and instructions per call counted by callgrind (when valgrind is installed).

    bench/ratios.py build/bench          # after: cmake --preset bench && cmake --build build/bench
    bench/ratios.py build/bench-m32      # 32-bit x86
"""
import json
import re
import shutil
import statistics
import subprocess
import sys

SETS = 65536


def medians(build):
    out = subprocess.run(
        [f"{build}/bench/bench", "--benchmark_repetitions=15",
         "--benchmark_enable_random_interleaving=true", "--benchmark_min_time=0.05",
         "--benchmark_format=json"], check=True, capture_output=True, text=True).stdout
    runs = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("run_type") == "iteration":
            runs.setdefault(b["run_name"], []).append(b["real_time"] / SETS)  # ns per call
    return {name: statistics.median(times) for name, times in runs.items()}


def instructions(build, workload, impl):
    if not shutil.which("valgrind"):
        return None
    err = subprocess.run(
        ["valgrind", "--tool=callgrind", "--toggle-collect=*Run*", "--callgrind-out-file=/dev/null",
         f"{build}/bench/bench_count", workload, impl],
        check=True, capture_output=True, text=True).stderr
    return int(re.search(r"Collected : (\d+)", err).group(1)) / SETS


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/bench"
    times = medians(build)
    order = ["prodquo_unit", "prodquo_word", "prodquo_long", "prodquo_timestamp", "mulshr64",
             "wide_arith", "native_int128", "boost_int128"]
    workloads = sorted({name.split("/")[0] for name in times}, key=order.index)
    impls = sorted({name.split("/")[1] for name in times}, key=order.index)
    ref = "native_int128" if "native_int128" in impls else impls[-1]
    print(f"| workload | {' | '.join(impls)} | wide_arith / {ref} | instructions per call "
          f"({', '.join(impls)}) |")
    print("|---" * (len(impls) + 3) + "|")
    for w in workloads:
        ns = [times[f"{w}/{i}"] for i in impls]
        ins = [instructions(build, w, i) for i in impls]
        ins_text = ", ".join("-" if n is None else f"{n:.0f}" for n in ins)
        print(f"| {w} | {' | '.join(f'{t:.2f} ns' for t in ns)} | "
              f"{times[f'{w}/wide_arith'] / times[f'{w}/{ref}']:.2f}x | {ins_text} |")


if __name__ == "__main__":
    main()
