#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Counts the instructions that a call of each form of the long division executes, on 32-bit ARM
(which runs here only under an emulator, where time means nothing), 32-bit x86 and x86-64:
bench/steps.cpp is built for each target with the compiler of its CI stage and run under
qemu-user with every instruction logged (-singlestep -d exec,nochain), and each call is followed
from the form's entry until it returns to main. Each form runs on two operand sets: a form with
no branch on the operands runs the same path for both, the same instructions in the same order,
as the form the library runs on each target must. The forms run 96 steps for every input, so
"a step" is the call's count over 96, the call's fixed part included. The code size of each
form's function comes from the symbol table.

    bench/steps.py            # every target whose compiler and qemu are installed
    bench/steps.py --check    # and fail where the form the library runs branches on the
                              # operands, or, where the rule follows these counts (32-bit ARM;
                              # x86 follows time), is not the branch-free form that executes the
                              # fewest instructions

Debian: gcc-arm-none-eabi, libnewlib-arm-none-eabi, clang, binutils-arm-linux-gnueabihf,
libstdc++-12-dev-armhf-cross, g++-multilib, qemu-user. The Cortex-M builds run under qemu-arm's
Linux emulation on an application-profile CPU, which executes their Thumb instructions as written.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
FORMS = ["for64", "for32", "add_back"]
ABOVE = ["above63_for64", "above63_for32"]  # an unsigned divisor above 2^63 (forms.h)
STEPS = 96

# What --check holds on each target: the form the library runs for a divisor up to 2^63, the one it
# runs for an unsigned divisor above 2^63, and a ratio's call each take the same path for any
# operands, but where a target's row names the claim as one that does not hold there (its
# compiler makes a select a branch). docs/performance.md lists the same exceptions; a claim that
# starts to hold where it is listed fails the check too, so that the list stays true.
CLAIMS = {"division": "the long division it runs", "above63": "its long division above 2^63",
          "ratio": "a ratio's call", "signs": "Prodquo, on operands of other signs,"}

# name, compiler and flags, nm, qemu, the form the library runs there (forms.h), whether the
# rule follows these counts there, and the claims that do not hold there
M_PROFILE = ["-nostartfiles", "--specs=nosys.specs", "-fno-exceptions"]
TARGETS = [
    ("Cortex-M0, g++ -Os", ["arm-none-eabi-g++", "-mcpu=cortex-m0", "-mthumb", "-Os", *M_PROFILE],
     "arm-none-eabi-nm", "qemu-arm", "for32", True, ()),
    ("Cortex-M0, g++ -O2", ["arm-none-eabi-g++", "-mcpu=cortex-m0", "-mthumb", "-O2", *M_PROFILE],
     "arm-none-eabi-nm", "qemu-arm", "for32", True, ()),
    ("Cortex-M3, g++ -Os", ["arm-none-eabi-g++", "-mcpu=cortex-m3", "-mthumb", "-Os", *M_PROFILE],
     "arm-none-eabi-nm", "qemu-arm", "for32", True, ()),
    ("Cortex-M3, g++ -O2", ["arm-none-eabi-g++", "-mcpu=cortex-m3", "-mthumb", "-O2", *M_PROFILE],
     "arm-none-eabi-nm", "qemu-arm", "for32", True, ()),
    ("armhf, clang -O2", ["clang++", "--target=arm-linux-gnueabihf", "-O2", "-static"],
     "arm-linux-gnueabihf-nm", "qemu-arm", "for32", True, ()),
    ("32-bit x86, g++ -O3", ["g++", "-m32", "-O3", "-static"], "nm", "qemu-i386", "add_back", False, ()),
    ("32-bit x86, clang -O3", ["clang++", "-m32", "-O3", "-static"], "nm", "qemu-i386", "for64", False, ()),
    ("x86-64, g++ -O3", ["g++", "-O3", "-static"], "nm", "qemu-x86_64", "for64", False, ()),
    ("x86-64, clang -O3", ["clang++", "-O3", "-static"], "nm", "qemu-x86_64", "for64", False, ()),
    ("x86-64, g++ -Os", ["g++", "-Os", "-static"], "nm", "qemu-x86_64", "for32", False, ()),
    ("x86-64, clang -Os", ["clang++", "-Os", "-static"], "nm", "qemu-x86_64", "for32", False, ()),
    ("riscv64, clang -O2", ["clang++", "--target=riscv64-linux-gnu", "-O2", "-static"],
     "riscv64-linux-gnu-nm", "qemu-riscv64", "for64", False, ("division", "above63")),
    ("32-bit PowerPC, clang -O2", ["clang++", "--target=powerpc-linux-gnu", "-msecure-plt", "-O2",
                                   "-static", "-B/usr/powerpc-linux-gnu/lib",
                                   "-L/usr/powerpc-linux-gnu/lib"],
     "powerpc-linux-gnu-nm", "qemu-ppc", "for32", False, ("division", "ratio", "signs")),
]


def config_header(folder):
    """The library's generated config.h, written here for the build (the version is not needed)."""
    include = os.path.join(folder, "wide_arith")
    os.makedirs(include, exist_ok=True)
    with open(os.path.join(ROOT, "wide_arith", "config.h.in"), encoding="utf-8") as f:
        text = re.sub(r"@[A-Za-z_]+@", "0", f.read())
    text = re.sub(r"#cmakedefine\s+(\w+).*", r"/* #undef \1 */", text)
    with open(os.path.join(include, "config.h"), "w", encoding="utf-8") as f:
        f.write(text)


def symbols(nm, program):
    """The [start, end) address of each form and of main, from the symbol table, and those of
    the run-time library's division routines."""
    out = subprocess.run([nm, "-S", program], check=True, capture_output=True, text=True).stdout
    found, divisions, code = {}, [], []
    for line in out.splitlines():
        fields = line.split()
        if len(fields) != 4:
            continue
        start = int(fields[0], 16)
        if nm.startswith("arm-"):
            start &= ~1  # the Thumb bit; elsewhere code may start at an odd address (x86 at -Os)
        if fields[2] in "TtWw":
            code.append((start, start + int(fields[1], 16)))
        if fields[3] == "main" or fields[3].startswith("wide_arith_steps_"):
            found[fields[3].replace("wide_arith_steps_", "")] = (start, start + int(fields[1], 16))
        elif re.match(r"__(aeabi_.*div|u?div|u?mod)", fields[3]):
            divisions.append((start, start + int(fields[1], 16)))
        elif fields[3] == "__aeabi_lmul":
            found["lmul"] = (start, start + int(fields[1], 16))
    return found, divisions, code


def code_size(paths, code):
    """The bytes of every function that the calls' paths run, callees included."""
    return sum(e - s for s, e in code if any(s <= pc < e for path in paths for pc in path))


def paths(trace, ranges):
    """The path of each call of each form: the address of each instruction from the form's entry
    until the call returns to main, callees included."""
    main_start, main_end = ranges.pop("main")
    pcs = []
    with open(trace, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = re.search(r"\[[0-9a-f]+/([0-9a-f]+)/", line)
            if m:
                pcs.append(int(m.group(1), 16))
    result = {}
    for form, (start, _) in ranges.items():
        result[form] = []
        for begin in (i for i, pc in enumerate(pcs) if pc == start):
            end = begin
            while not main_start <= pcs[end] < main_end:
                end += 1
            result[form].append(pcs[begin:end])
    return result


def main():
    check = sys.argv[1:] == ["--check"]
    rows = []
    ratio_rows = []
    above_rows = []
    wrong = []
    with tempfile.TemporaryDirectory() as folder:
        config_header(folder)
        for name, compiler, nm, qemu, runs, by_count, exceptions in TARGETS:
            if not (shutil.which(compiler[0]) and shutil.which(nm) and shutil.which(qemu)):
                wrong.append(f"{name}: not counted ({compiler[0]}, {nm} or {qemu} missing)")
                continue
            program = os.path.join(folder, "steps")
            build = subprocess.run(
                [*compiler, "-std=c++17", "-DNDEBUG", f"-I{ROOT}/wide_arith/src",
                 f"-I{ROOT}/wide_arith/include", f"-I{folder}", f"{HERE}/steps.cpp", "-o",
                 program], capture_output=True, text=True)
            if build.returncode != 0:
                wrong.append(f"{name}: not counted, the build failed:\n{build.stderr}")
                continue
            trace = os.path.join(folder, "trace")
            subprocess.run([qemu, "-singlestep", "-d", "exec,nochain", "-D", trace, program],
                           capture_output=True)
            ranges, divisions, code = symbols(nm, program)
            calls = paths(trace, ranges)
            ratio = calls.pop("ratio")
            prodquo = calls.pop("prodquo")
            above = {f: calls.pop(f) for f in ABOVE}
            above_runs = "above63_for64" if runs == "for64" else "above63_for32"
            branched = set()  # the claims that do not hold here
            above_rows.append((name, {f: len(c[0]) for f, c in above.items()},
                               {f for f, c in above.items() if any(p != c[0] for p in c)},
                               {f: ranges[f][1] - ranges[f][0] for f in ABOVE}))
            if any(path != above[above_runs][0] for path in above[above_runs]):
                branched.add("above63")
            for f in ABOVE:
                ranges.pop(f)
            # A target without a widening multiply (Cortex-M0) calls the run-time library's
            # 64-bit product, which skips one add where no carry comes out of its middle sum:
            # that core has no branch predictor for a caller's data to defeat, so the ratio's
            # path is compared outside it.
            lmul = ranges.pop("lmul", (0, 0))
            calls.pop("lmul", None)
            outside = [[pc for pc in path if not lmul[0] <= pc < lmul[1]] for path in ratio]
            ratio_rows.append((name, len(ratio[0]), code_size(ratio, code),
                               [len(p) for p in prodquo], code_size(prodquo, code)))
            if any(path != outside[0] for path in outside):
                branched.add("ratio")
            if any(s <= pc < e for path in ratio for pc in path for s, e in divisions):
                wrong.append(f"{name}: a ratio's call reaches a division routine")
            n = {f: len(c[0]) for f, c in calls.items()}
            branches = {f for f, c in calls.items() if any(path != c[0] for path in c)}
            rows.append((name, n, branches, {f: e - s for f, (s, e) in ranges.items()}))
            if runs in branches:
                branched.add("division")
            # Prodquo's two sets, then the same magnitudes with other signs.
            if prodquo[0] != prodquo[2] or prodquo[1] != prodquo[3]:
                branched.add("signs")
            for claim, what in CLAIMS.items():
                if claim in branched and claim not in exceptions:
                    wrong.append(f"{name}: {what} branches on the operands")
                if claim in exceptions and claim not in branched:
                    wrong.append(f"{name}: {what} no longer branches on the operands: take it "
                                 "off this target's exceptions, here and in docs/performance.md")
            fewest = min((f for f in FORMS if f not in branches), key=lambda f: n[f], default=runs)
            if by_count and n[fewest] < n[runs]:
                wrong.append(f"{name}: the library runs {runs}, {n[runs]} instructions a call, "
                             f"but {fewest} takes {n[fewest]}")
    print(f"\n| target | {' | '.join(FORMS)} |")
    print("|---" * (len(FORMS) + 1) + "|")
    for name, n, branches, size in rows:
        cells = [f"{n[f]} a call, {n[f] / STEPS:.1f} a step, {size[f]} bytes" +
                 (" (branches on the operands)" if f in branches else "") for f in FORMS]
        print(f"| {name} | {' | '.join(cells)} |")
    print(f"\n| target | {' | '.join(ABOVE)} |")
    print("|---" * (len(ABOVE) + 1) + "|")
    for name, n, branches, size in above_rows:
        cells = [f"{n[f]} a call, {n[f] / STEPS:.1f} a step, {size[f]} bytes" +
                 (" (branches on the operands)" if f in branches else "") for f in ABOVE]
        print(f"| {name} | {' | '.join(cells)} |")
    print("\n| target | a ratio's call, instructions | its code, callees included | "
          "Prodquo, one-word divisor, long division | its code |")
    print("|---|---|---|---|---|")
    for name, n, size, prodquo, prodquo_size in ratio_rows:
        print(f"| {name} | {n} | {size} bytes | {prodquo[0]}, {prodquo[1]} | {prodquo_size} bytes |")
    for line in wrong:
        print(f"{'FAIL' if check else 'note'}: {line}")
    return 1 if check and wrong else 0


if __name__ == "__main__":
    sys.exit(main())
