#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up to the first painted frame and peak memory of the program against a bare Qt window
and a bare window with one label of text (the floor of any window that shows text), on the X
server (run under Xvfb) and offscreen. Every round starts each kind once, in random order, so
that noise of the machine falls on all of them alike. A ratio is the median over the rounds of
the ratio within each round, which the machine's slower and faster minutes leave alone; the
times below it are medians over the rounds.
Then the cost of one typed score through the views to the repainted window, offscreen."""
import os
import random
import statistics
import subprocess
import sys
import time

probe = sys.argv[1]
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 30
kinds = [("xcb", mode) for mode in ("bare", "one-label", "program", "ten-windows")] + \
        [("offscreen", mode) for mode in ("bare", "one-label", "program")]


def run(platform, mode):
    env = dict(os.environ, QT_QPA_PLATFORM=platform)
    env["VEXO_SPAWN_NS"] = str(time.monotonic_ns())
    out = subprocess.run([probe, mode], env=env, check=True, capture_output=True, text=True).stdout
    return {key: float(value) for key, value in (pair.split("=") for pair in out.split())}


for kind in kinds:  # warm the font cache and the file cache; not counted
    run(*kind)
samples = {kind: [] for kind in kinds}
for _ in range(rounds):
    order = kinds[:]
    random.shuffle(order)
    for kind in order:
        samples[kind].append(run(*kind))


def median(kind, key):
    return statistics.median(sample[key] for sample in samples[kind])


def ratio(platform, mode, base, key):
    return statistics.median(a[key] / b[key] for a, b in
                             zip(samples[(platform, mode)], samples[(platform, base)]))


for platform in ("xcb", "offscreen"):
    print(f"first paint, {platform}: program / bare = "
          f"{ratio(platform, 'program', 'bare', 'first_paint_ms'):.2f}")
    print(f"first paint, {platform}: program / one-label floor = "
          f"{ratio(platform, 'program', 'one-label', 'first_paint_ms'):.2f}")
print(f"peak RSS, ten windows: program / bare = {ratio('xcb', 'ten-windows', 'bare', 'peak_rss_kb'):.2f}")
print(f"peak RSS, main window: program / bare = {ratio('xcb', 'program', 'bare', 'peak_rss_kb'):.2f}")
rss = {mode: median(("xcb", mode), "peak_rss_kb") for mode in ("bare", "program", "ten-windows")}

typed = [run("offscreen", "typed-score") for _ in range(5)]
repaint = statistics.median(t["repaint_us"] for t in typed)
views = statistics.median(t["views_us"] for t in typed)
print(f"typed score, offscreen: through the views {views:.1f} µs, to the repainted window {repaint:.0f} µs")

print(f"\nmedians of {rounds} interleaved rounds:")
for platform in ("xcb", "offscreen"):
    line = ", ".join(f"{mode} {median((platform, mode), 'first_paint_ms'):.1f} ms"
                     for mode in ("bare", "one-label", "program"))
    print(f"  first paint, {platform}: {line}")
line = ", ".join(f"{mode} {rss[mode] / 1024:.1f} MB" for mode in ("bare", "program", "ten-windows"))
print(f"  peak RSS, xcb: {line}")
