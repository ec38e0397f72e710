#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a user waits for, in the real program against floors that link QtWidgets alone:
the time from the spawn of the process to its first painted frame, under the X server (run
this under Xvfb) and offscreen; the peak RSS and the private dirty memory once all ten windows
have been opened, against the one-label floor at its first frame; a typed score, from the key to
the repainted window, against a box that one label follows.

Every process is timed from outside: bench/frame_hook.cpp, preloaded into the program and the
floors alike, reports the frames, the memory and the keys on a pipe and quits the process. The
program starts as a user starts it, `vexo2000` with no arguments (and `--tournament euro2004`,
`euro2016`, `wc2014` or `wc2026` for the start-up of another championship, the typed score in
the 32- and 48-team ones, and every window of the 48-team one opened), in folders of its own (the caller gives the session bus
that its single-instance guard takes a name on).

Every round starts each kind once, in random order, so that noise of the machine falls on all of
them alike. A ratio is the median over the rounds of the ratio within each round; the figures
under them are medians over the rounds.
    program_vs_floors.py PROGRAM FLOOR HOOK [ROUNDS]"""
import atexit
import os
import random
import shutil
import signal
import statistics
import sys
import tempfile
import time

from report_pipe import read_report

program, floor, hook = (os.path.abspath(path) for path in sys.argv[1:4])
rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 30
keys = 200  # typed keys in one typed run, after as many again of warm-up

tabs = [f"frmFirst/Image{i}" for i in range(1, 8)]
runs = {  # name: the command and what the hook does in it
    "bare": ([floor, "bare"], {}),
    "one-label": ([floor, "one-label"], {}),
    "program": ([program], {}),
    "program, euro2004": ([program, "--tournament", "euro2004"], {}),
    "program, euro2016": ([program, "--tournament", "euro2016"], {}),
    "program, wc2014": ([program, "--tournament", "wc2014"], {}),
    "ten windows": ([program], {"VEXO_BENCH_CLICKS": ",".join(tabs + ["frmFirst/butHelp",
                                                                        "frmFirst/butAbout"])}),
    "typed, program": ([program], {"VEXO_BENCH_CLICKS": "frmFirst/Image1",
                                   "VEXO_BENCH_TYPE": "frmG_A/Text0_0,frmG_A/Text1_0=1"}),
    "typed, floor": ([floor, "typing"], {"VEXO_BENCH_TYPE": "box"}),
    "typed, program, wc2014": ([program, "--tournament", "wc2014"],
                               {"VEXO_BENCH_CLICKS": "frmFirst/Image1",
                                "VEXO_BENCH_TYPE": "frmG_A/Text0_0,frmG_A/Text1_0=1"}),
    "program, wc2026": ([program, "--tournament", "wc2026"], {}),
    "typed, program, wc2026": ([program, "--tournament", "wc2026"],
                               {"VEXO_BENCH_CLICKS": "frmFirst/Image1",
                                "VEXO_BENCH_TYPE": "frmG_A/Text0_0,frmG_A/Text1_0=1"}),
    # The 2026 World Cup's eighteen stage windows (tabs Image1 to Image7, then Image11 on), help
    # and About.
    "every window, wc2026": ([program, "--tournament", "wc2026"],
                             {"VEXO_BENCH_CLICKS": ",".join(
                                 tabs + [f"frmFirst/Image{i}" for i in range(11, 22)]
                                 + ["frmFirst/butHelp", "frmFirst/butAbout"])}),
}
others = ("program, euro2004", "program, euro2016", "program, wc2014", "program, wc2026")
kinds = [("xcb", name) for name in runs] + \
        [("offscreen", name) for name in ("bare", "one-label", "program", *others,
                                          "typed, program", "typed, floor",
                                          "typed, program, wc2014", "typed, program, wc2026")]

# Beside the build, on the disk: the journal of every typed digit is synced there, and a
# memory file system would hide what that costs.
home = tempfile.mkdtemp(prefix="vexo-bench-", dir=os.path.dirname(program))
atexit.register(shutil.rmtree, home)


def file_system_of(path):
    best = ("", "?")
    with open("/proc/mounts") as mounts:
        for line in mounts:
            _, point, kind = line.split()[:3]
            if path.startswith(point.rstrip("/") + "/") and len(point) > len(best[0]):
                best = (point, kind)
    return best[1]


state_kind = file_system_of(home)
if state_kind in ("tmpfs", "ramfs"):
    sys.exit(f"the state folder {home} is on {state_kind}: put the build on a disk")
base_env = dict(os.environ, LD_PRELOAD=hook, VEXO_BENCH_KEYS=str(keys),
                XDG_DATA_HOME=f"{home}/data", XDG_CONFIG_HOME=f"{home}/config",
                XDG_RUNTIME_DIR=f"{home}/runtime")
os.mkdir(f"{home}/runtime", 0o700)
log = f"{home}/output.txt"


def run(platform, name):
    command, extra = runs[name]
    read_end, write_end = os.pipe()
    os.set_inheritable(write_end, True)
    # A state folder of its own: the journal on, and none left by the run before to ask about.
    state = tempfile.mkdtemp(prefix="state-", dir=home)
    env = dict(base_env, QT_QPA_PLATFORM=platform, VEXO_BENCH_FD=str(write_end),
               XDG_STATE_HOME=state, **extra)
    output = [(os.POSIX_SPAWN_OPEN, 1, log, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644),
              (os.POSIX_SPAWN_DUP2, 1, 2)]
    spawned = time.monotonic_ns()
    pid = os.posix_spawn(command[0], command, env, file_actions=output)
    os.close(write_end)
    deadline = time.monotonic() + 60
    line = read_report(read_end)
    if not line.endswith(b"\n"):
        os.kill(pid, signal.SIGKILL)
    ended, status = os.waitpid(pid, os.WNOHANG)
    while not ended and time.monotonic() < deadline:
        time.sleep(0.002)
        ended, status = os.waitpid(pid, os.WNOHANG)
    if not ended:  # it reported but does not end
        os.kill(pid, signal.SIGKILL)
        status = os.waitpid(pid, 0)[1]
    code = os.waitstatus_to_exitcode(status)
    shutil.rmtree(state)
    if code != 0 or not line.endswith(b"\n") or line.startswith(b"error="):
        with open(log) as f:
            sys.exit(f"{name} ({platform}) failed, exit {code}: "
                     f"{line.decode().strip() or 'no report'}\n{f.read()}")
    values = {key: float(value) for key, value in (pair.split("=") for pair in line.decode().split())}
    for key in ("first_frame_ns", "last_frame_ns"):
        if key in values:
            values[key.replace("_ns", "_ms")] = (values[key] - spawned) / 1e6
    return values


for kind in kinds:  # warms the font cache, the file cache and the bus; not counted
    run(*kind)
samples = {kind: [] for kind in kinds}
for _ in range(rounds):
    order = kinds[:]
    random.shuffle(order)
    for kind in order:
        samples[kind].append(run(*kind))


def within(a, b, key, key_b=None):
    return [x[key] / y[key_b or key] for x, y in zip(samples[a], samples[b])]


def median(kind, key):
    return statistics.median(sample[key] for sample in samples[kind])


def spread(values):
    if len(values) < 2:
        return "(one round)"
    low, _, high = statistics.quantiles(values, n=4)
    return f"{low:.2f} to {high:.2f}"


first_paint = {platform: within((platform, "program"), (platform, "one-label"), "first_frame_ms")
               for platform in ("xcb", "offscreen")}
typed = within(("xcb", "typed, program"), ("xcb", "typed, floor"), "repaint_us")
rss = within(("xcb", "ten windows"), ("xcb", "one-label"), "peak_rss_kb")
private = within(("xcb", "ten windows"), ("xcb", "one-label"), "private_dirty_kb")
print(f"first paint, xcb: program / one-label floor = {statistics.median(first_paint['xcb']):.2f}")
print("first paint, offscreen: program / one-label floor = "
      f"{statistics.median(first_paint['offscreen']):.2f}")
for other in others:
    for platform in ("xcb", "offscreen"):
        ratio = within((platform, other), (platform, "program"), "first_frame_ms")
        print(f"start-up of another championship, {platform}: {other.split(', ')[1]} / euro2000 = "
              f"{statistics.median(ratio):.3f}")
print(f"typed score, xcb: program / floor = {statistics.median(typed):.2f}")
for other in ("wc2014", "wc2026"):
    for platform in ("xcb", "offscreen"):
        ratio = within((platform, f"typed, program, {other}"), (platform, "typed, program"),
                       "repaint_us")
        print(f"typed score, {platform}: {other} / euro2000 = {statistics.median(ratio):.2f}")
print(f"peak RSS, ten windows: program / one-label floor = {statistics.median(rss):.2f}")
print(f"private memory, ten windows: program / one-label floor = {statistics.median(private):.2f}")
for key, what in (("peak_rss_kb", "peak RSS"), ("private_dirty_kb", "private memory")):
    ratio = within(("xcb", "every window, wc2026"), ("xcb", "one-label"), key)
    print(f"{what}, every window of wc2026: program / one-label floor = "
          f"{statistics.median(ratio):.2f}")

print(f"  medians of {rounds} interleaved rounds, inside one D-Bus session bus; the program's "
      f"journal in a fresh state folder on {state_kind} each run:")
for platform in ("xcb", "offscreen"):
    line = ", ".join(f"{name} {median((platform, name), 'first_frame_ms'):.1f} ms"
                     for name in ("bare", "one-label", "program", *others))
    print(f"  first paint, {platform}: {line}")
print(f"  ten windows, xcb: the last painted {median(('xcb', 'ten windows'), 'last_frame_ms'):.0f} "
      "ms after the spawn; every window of wc2026: "
      f"{median(('xcb', 'every window, wc2026'), 'last_frame_ms'):.0f} ms")
for platform in ("xcb", "offscreen"):
    line = ", ".join(f"{who} {median((platform, 'typed, ' + who), 'repaint_us'):.0f} µs "
                     f"(through the views {median((platform, 'typed, ' + who), 'views_us'):.1f} µs)"
                     for who in ("program", "floor", "program, wc2014", "program, wc2026"))
    print(f"  typed score, {platform}, key to repainted window: {line}")
for key, what in (("peak_rss_kb", "peak RSS"), ("private_dirty_kb", "private dirty"),
                  ("shared_dirty_kb", "dirty, shared with the X server (backing stores)")):
    line = ", ".join(f"{label} {median(('xcb', name), key) / 1024:.1f} MB" for name, label in
                     (("bare", "bare"), ("one-label", "one-label"), ("program", "main window"),
                      ("ten windows", "ten windows"),
                      ("every window, wc2026", "every window of wc2026")))
    print(f"  {what}, xcb: {line}")
print(f"  within-round ratios, middle half: first paint xcb {spread(first_paint['xcb'])}, "
      f"offscreen {spread(first_paint['offscreen'])}, typed score {spread(typed)}")
