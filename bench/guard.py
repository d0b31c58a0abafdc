#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Guards the library's speed with a count that does not depend on the machine: callgrind's
instructions per call of each workload (latency loop, random signs; on x86 Prodquo takes the same
path whatever the signs, which bench/steps.py checks, so all-positive operands count the same),
for the plain routines, each rounding form,
a ratio made once and the unsigned family, compared with the baseline in bench/instructions.json. A count that rises by more than
MARGIN fails.

    bench/guard.py NAME BUILD [NAME BUILD ...]     check each build against its baseline
    bench/guard.py --update NAME BUILD [...]       write the builds' counts as the new baseline

NAME is the baseline's key for that build (gcc-x86-64, clang-i386, ...), BUILD a configured and
built benchmark folder (cmake --preset bench && cmake --build --preset bench-build). A change that
moves a count updates the baseline in the same commit, and says why.
"""
import json
import os
import shutil
import sys

from ratios import FAMILY, UNSIGNED, instructions, listed

# A ratio made once, on the ratio workloads: truncated, and in three modes.
RATIO = ["ratio", "ratio_ties_to_away", "ratio_toward_negative", "ratio_ties_to_even"]

MARGIN = 0.05


def keys(build):
    """What the guard counts, from the benchmark's own list: each workload of the plain routines
    (the key is the workload), and each rounding form on every workload it runs (WORKLOAD/FORM)."""
    runs = listed(build)
    plain = list(dict.fromkeys(w for w, _, p in runs if p == "wide_arith"))
    forms = [f"{w}/{p}" for p in (*FAMILY, *RATIO) for w in plain
             if (w, "random/latency", p) in runs]
    every = list(dict.fromkeys(w for w, _, _ in runs))
    unsigned = [f"{w}/{p}" for p in UNSIGNED for w in every if (w, "random/latency", p) in runs]
    return plain + forms + unsigned
BASELINE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "instructions.json")


def counts(build):
    def count(key):
        workload, _, form = key.partition("/")
        return round(instructions(build, workload, "random", form or "wide_arith"), 1)
    return {key: count(key) for key in keys(build)}


def main(argv):
    update = argv[:1] == ["--update"]
    args = argv[1:] if update else argv
    if not args or len(args) % 2:
        sys.exit(__doc__)
    if not shutil.which("valgrind"):
        sys.exit("the guard needs valgrind (Debian: valgrind)")
    baseline = {}
    if os.path.exists(BASELINE):
        with open(BASELINE, encoding="utf-8") as f:
            baseline = json.load(f)
    failed = []
    for name, build in zip(args[::2], args[1::2]):
        now = counts(build)
        if update:
            baseline[name] = now
            print(f"{name}: {now}")
            continue
        if name not in baseline:
            sys.exit(f"no baseline for {name} in {BASELINE}: run with --update")
        for w in now:
            if w not in baseline[name]:
                sys.exit(f"no baseline for {name} {w} in {BASELINE}: run with --update")
            was, got = baseline[name][w], now[w]
            change = got / was - 1
            verdict = "ok"
            if change > MARGIN:
                verdict = "FAIL"
                failed.append(f"{name} {w}")
            elif change < -MARGIN:
                verdict = "lower: update the baseline"
            print(f"{name:14} {w:31} {was:8.1f} -> {got:8.1f} instructions a call "
                  f"({change:+.1%}) {verdict}")
    if update:
        with open(BASELINE, "w", encoding="utf-8") as f:
            json.dump(baseline, f, indent=2, sort_keys=True)
            f.write("\n")
    elif failed:
        sys.exit(f"instruction counts up by more than {MARGIN:.0%}: {', '.join(failed)}")


if __name__ == "__main__":
    main(sys.argv[1:])
