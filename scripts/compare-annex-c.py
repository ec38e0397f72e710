#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares World Cup 2026's combination table of the best thirds, row by row, in three places:
the regulations' Annex C (its PDF, read with pdftotext), a second public transcription (a JSON
list of {"combination": "EFGHIJKL", "matchups": {"1A": "E", ...}}) and a description file.

    scripts/compare-annex-c.py REGULATIONS.pdf TRANSCRIPTION.json [DESCRIPTION.json]

A row is the set of eight groups whose thirds go through and, for the winners of A, B, D, E, G,
I, K and L in that order, the group whose third each meets. Prints how many rows agree and every
row that differs; exits 1 if any differs or a table is not 495 distinct rows.
"""
import itertools
import json
import re
import subprocess
import sys

WINNERS = ["1A", "1B", "1D", "1E", "1G", "1I", "1K", "1L"]
CHOICES = {"".join(c) for c in itertools.combinations("ABCDEFGHIJKL", 8)}
# An option of Annex C: its number, then the third that meets each winner ("3E 3J ... 3K").
OPTION = re.compile(r"^(?:C\. )?(\d+) ((?:3[A-L] ){7}3[A-L])$")


def table(pairs, source):
    out = {}
    for groups, thirds in pairs:
        key = "".join(sorted(groups))
        if key in out:
            sys.exit(f"{source}: the groups {key} have two rows")
        out[key] = thirds
    if set(out) != CHOICES:
        sys.exit(f"{source}: {len(out)} rows, not one for each of the 495 choices")
    return out


def from_regulations(pdf):
    text = subprocess.run(["pdftotext", "-raw", pdf, "-"], check=True, capture_output=True,
                          text=True).stdout
    options = {}
    for line in text.splitlines():
        match = OPTION.match(line.strip())
        if match:
            options[int(match.group(1))] = match.group(2).replace("3", "").replace(" ", "")
    if sorted(options) != list(range(1, 496)):
        sys.exit(f"{pdf}: options 1 to 495 not all found")
    return table(((t, t) for t in options.values()), pdf)


def from_transcription(path):
    with open(path, encoding="utf-8") as f:
        rows = json.load(f)
    return table(((r["combination"], "".join(r["matchups"][w] for w in WINNERS)) for r in rows),
                 path)


def from_description(path):
    with open(path, encoding="utf-8") as f:
        rows = json.load(f)["thirds"]["combinations"]
    return table(((r["groups"], r["thirds"]) for r in rows), path)


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    tables = [from_regulations(sys.argv[1]), from_transcription(sys.argv[2])]
    if len(sys.argv) == 4:
        tables.append(from_description(sys.argv[3]))
    differ = [k for k in sorted(CHOICES) if len({t[k] for t in tables}) > 1]
    print(f"{495 - len(differ)} of 495 rows agree in {len(tables)} tables")
    for key in differ:
        print(key + ": " + " ".join(t[key] for t in tables))
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
