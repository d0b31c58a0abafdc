#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Counts the instructions that one call of each form of the long division executes on the 32-bit
targets that run here only under an emulator, where time means nothing: bench/steps.cpp is built
for each target with the compiler its CI stage uses, run once under qemu-user with every
instruction logged (-singlestep -d exec,nochain), and each form's call counted from its entry to
its return. The code size of each form's function is read from the symbol table. The forms run
the same 96 steps for every input, so "a step" is the call's count over 96, the call's fixed part
included.

    bench/steps.py            # every target whose compiler and qemu are installed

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
STEPS = 96

# name, compiler and flags, nm, qemu
M_PROFILE = ["-nostartfiles", "--specs=nosys.specs", "-fno-exceptions"]
TARGETS = [
    ("Cortex-M0, g++ -Os", ["arm-none-eabi-g++", "-mcpu=cortex-m0", "-mthumb", "-Os", *M_PROFILE],
     "arm-none-eabi-nm", "qemu-arm"),
    ("Cortex-M0, g++ -O2", ["arm-none-eabi-g++", "-mcpu=cortex-m0", "-mthumb", "-O2", *M_PROFILE],
     "arm-none-eabi-nm", "qemu-arm"),
    ("Cortex-M3, g++ -Os", ["arm-none-eabi-g++", "-mcpu=cortex-m3", "-mthumb", "-Os", *M_PROFILE],
     "arm-none-eabi-nm", "qemu-arm"),
    ("Cortex-M3, g++ -O2", ["arm-none-eabi-g++", "-mcpu=cortex-m3", "-mthumb", "-O2", *M_PROFILE],
     "arm-none-eabi-nm", "qemu-arm"),
    ("armhf, clang -O2", ["clang++", "--target=arm-linux-gnueabihf", "-O2", "-static"],
     "arm-linux-gnueabihf-nm", "qemu-arm"),
    ("32-bit x86, g++ -O3", ["g++", "-m32", "-O3", "-static"], "nm", "qemu-i386"),
    ("32-bit x86, clang -O3", ["clang++", "-m32", "-O3", "-static"], "nm", "qemu-i386"),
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
    """The [start, end) address of each form and of main, from the symbol table."""
    out = subprocess.run([nm, "-S", program], check=True, capture_output=True, text=True).stdout
    found = {}
    for line in out.splitlines():
        fields = line.split()
        if len(fields) == 4 and (fields[3] == "main" or fields[3].startswith("wide_arith_steps_")):
            start = int(fields[0], 16) & ~1  # the Thumb bit
            found[fields[3].replace("wide_arith_steps_", "")] = (start, start + int(fields[1], 16))
    return found


def counts(trace, ranges):
    """Instructions from each form's entry until the call returns to main, callees included."""
    main_start, main_end = ranges.pop("main")
    pcs = []
    with open(trace, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = re.search(r"\[[0-9a-f]+/([0-9a-f]+)/", line)
            if m:
                pcs.append(int(m.group(1), 16))
    result = {}
    for form, (start, _) in ranges.items():
        begin = pcs.index(start)
        n = 0
        while not main_start <= pcs[begin + n] < main_end:
            n += 1
        result[form] = n
    return result


def main():
    rows = []
    with tempfile.TemporaryDirectory() as folder:
        config_header(folder)
        for name, compiler, nm, qemu in TARGETS:
            if not (shutil.which(compiler[0]) and shutil.which(nm) and shutil.which(qemu)):
                print(f"{name}: skipped ({compiler[0]}, {nm} or {qemu} not installed)")
                continue
            program = os.path.join(folder, "steps")
            build = subprocess.run(
                [*compiler, "-std=c++17", "-DNDEBUG", f"-I{ROOT}/wide_arith/src",
                 f"-I{ROOT}/wide_arith/include", f"-I{folder}", f"{HERE}/steps.cpp", "-o",
                 program], capture_output=True, text=True)
            if build.returncode != 0:
                print(f"{name}: skipped, the build failed:\n{build.stderr}")
                continue
            trace = os.path.join(folder, "trace")
            subprocess.run([qemu, "-singlestep", "-d", "exec,nochain", "-D", trace, program],
                           capture_output=True)
            ranges = symbols(nm, program)
            rows.append((name, counts(trace, ranges), {f: e - s for f, (s, e) in ranges.items()}))
    print(f"\n| target | {' | '.join(FORMS)} |")
    print("|---" * (len(FORMS) + 1) + "|")
    for name, n, size in rows:
        cells = [f"{n[f]} a call, {n[f] / STEPS:.1f} a step, {size[f]} bytes" for f in FORMS]
        print(f"| {name} | {' | '.join(cells)} |")


if __name__ == "__main__":
    sys.exit(main())
