#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the array forms' time per element against the array's length, one panel a workload,
from the JSON that bench/arrays.py saves, as an SVG of plain lines and text:

    python3 bench/arrays.py build/bench all build/arrays.json
    python3 bench/plot.py build/arrays.json docs/arrays.svg

Each vector form's wrapping array form, and each peer's loop, is a line over the lengths run
(1 Ki, 64 Ki and 1 Mi elements), on a logarithmic time axis.
"""
import json
import math
import sys

COLOURS = {"scalar": "#7f7f7f", "sse2": "#1f77b4", "avx2": "#2ca02c", "avx512": "#d62728",
           "native_int128_loop": "#000000", "ratio_loop": "#9467bd", "ffmpeg_loop": "#ff7f0e",
           "mul_overflow_loop": "#8c564b", "boost_int128_loop": "#e377c2"}
WIDTH, HEIGHT, COLUMNS = 300, 220, 3
LEFT, TOP, RIGHT, BOTTOM = 46, 28, 24, 34


def series(data):
    """{workload: {name: {length: ns}}} from arrays.py's JSON, all-positive operands only."""
    found = {}
    for source, name_of in ((data["forms"], lambda form, kind: form if kind == "array" else None),
                            ({"": data["peers"]}, lambda form, kind: kind)):
        for form, times in source.items():
            for key, ns in times.items():
                workload, length, operands, kind = key.split("/")
                name = name_of(form, kind)
                if name and operands == "positive":
                    found.setdefault(workload, {}).setdefault(name, {})[int(length)] = ns
    return found


def panel(x0, y0, workload, lines, low, high):
    lengths = sorted({n for points in lines.values() for n in points})
    def px(n):
        span = max(1, len(lengths) - 1)
        return x0 + LEFT + (WIDTH - LEFT - RIGHT) * lengths.index(n) / span
    def py(ns):
        t = (math.log10(ns) - math.log10(low)) / (math.log10(high) - math.log10(low))
        return y0 + HEIGHT - BOTTOM - (HEIGHT - TOP - BOTTOM) * t
    out = [f'<text x="{x0 + WIDTH / 2}" y="{y0 + 16}" text-anchor="middle" '
           f'font-weight="bold">{workload}</text>']
    for decade in range(math.floor(math.log10(low)), math.ceil(math.log10(high)) + 1):
        ns = 10.0 ** decade
        if low <= ns <= high:
            out.append(f'<line x1="{x0 + LEFT}" x2="{x0 + WIDTH - RIGHT}" y1="{py(ns):.1f}" '
                       f'y2="{py(ns):.1f}" stroke="#dddddd"/>')
            out.append(f'<text x="{x0 + LEFT - 4}" y="{py(ns) + 4:.1f}" text-anchor="end">'
                       f'{ns:g}</text>')
    for n in lengths:
        label = f"{n // 1048576} Mi" if n >= 1048576 else f"{n // 1024} Ki"
        out.append(f'<text x="{px(n):.1f}" y="{y0 + HEIGHT - BOTTOM + 16}" '
                   f'text-anchor="middle">{label}</text>')
    for name, points in lines.items():
        path = " ".join(f"{px(n):.1f},{py(ns):.1f}" for n, ns in sorted(points.items()))
        out.append(f'<polyline points="{path}" fill="none" stroke-width="2" '
                   f'stroke="{COLOURS.get(name, "#17becf")}"/>')
    return out


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    with open(argv[0], encoding="utf-8") as f:
        found = series(json.load(f))
    every = [ns for lines in found.values() for points in lines.values() for ns in points.values()]
    low, high = min(every) / 1.2, max(every) * 1.2
    rows = math.ceil(len(found) / COLUMNS)
    legend = sorted({name for lines in found.values() for name in lines}, key=list(COLOURS).index)
    height = rows * HEIGHT + 40 + 16 * math.ceil(len(legend) / 4)
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{COLUMNS * WIDTH}" height="{height}" '
           'font-family="sans-serif" font-size="11">',
           f'<rect width="{COLUMNS * WIDTH}" height="{height}" fill="white"/>']
    out.append(f'<text x="10" y="16">ns an element (logarithmic), all-positive operands, against '
               'the array\'s length: each vector form\'s array form, and each peer in a loop</text>')
    for i, workload in enumerate(sorted(found)):
        out += panel((i % COLUMNS) * WIDTH, 20 + (i // COLUMNS) * HEIGHT, workload,
                     found[workload], low, high)
    for i, name in enumerate(legend):
        x, y = 10 + (i % 4) * 220, 20 + rows * HEIGHT + 12 + (i // 4) * 16
        out.append(f'<line x1="{x}" x2="{x + 20}" y1="{y}" y2="{y}" stroke-width="2" '
                   f'stroke="{COLOURS.get(name, "#17becf")}"/>')
        out.append(f'<text x="{x + 26}" y="{y + 4}">{name}</text>')
    out.append("</svg>")
    with open(argv[1], "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main(sys.argv[1:])
