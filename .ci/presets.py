#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What CI takes from CMakePresets.json, where each target is one configure preset whose
"vendor": {"wide_arith": {...}} says what CI does with it:

    "ci": how its stage runs it: "workflow" (configure, build, test), "firmware" (.ci/firmware on
          the board) or "windows" (the workflow, then .ci/windows); a preset without it is not
          a stage of its own. The stage's title is the preset's displayName.
    "packages": the Debian packages it needs beyond those of the presets it inherits from

    .ci/presets.py stages                one line a stage, in the file's order: PRESET RUN TITLE (tabs)
    .ci/presets.py packages [PRESET...]  every package that those presets (or all) need, once each
"""
import json
import os
import sys

PRESETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "CMakePresets.json")


def main(argv):
    with open(PRESETS, encoding="utf-8") as f:
        presets = {p["name"]: p for p in json.load(f)["configurePresets"]}

    def ours(name):
        return presets[name].get("vendor", {}).get("wide_arith", {})

    def packages(name):
        inherits = presets[name].get("inherits", [])
        if isinstance(inherits, str):
            inherits = [inherits]
        found = [p for base in inherits for p in packages(base)]
        return found + ours(name).get("packages", [])

    if argv == ["stages"]:
        for name in presets:
            if "ci" in ours(name):
                print(f"{name}\t{ours(name)['ci']}\t{presets[name]['displayName']}")
    elif argv[:1] == ["packages"] and all(name in presets for name in argv[1:]):
        names = argv[1:] or presets
        print("\n".join(dict.fromkeys(p for name in names for p in packages(name))))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
