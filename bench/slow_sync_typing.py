#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A typed score on a disk whose every sync takes 50 ms (bench/slow_sync.cpp, preloaded beside
bench/frame_hook.cpp): twelve digits typed into group A's first box 10 ms apart by the clock,
whatever the program is doing, and the time from the last one to the first frame after it. The
program starts as a user starts it, in folders of its own on the disk beside the build; each
run gets a fresh state folder, so every digit goes through the recovery journal. The figure is
the median over the rounds. Run it under Xvfb, inside a D-Bus session bus.
    slow_sync_typing.py PROGRAM HOOK SLOW_SYNC [ROUNDS]"""
import os
import shutil
import signal
import statistics
import sys
import tempfile

from report_pipe import read_report

program, hook, slow_sync = (os.path.abspath(path) for path in sys.argv[1:4])
rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 30
keys, interval_ms = 12, 10

home = tempfile.mkdtemp(prefix="vexo-bench-slow-", dir=os.path.dirname(program))
os.mkdir(f"{home}/runtime", 0o700)
base_env = dict(os.environ, LD_PRELOAD=f"{hook} {slow_sync}", QT_QPA_PLATFORM="xcb",
                VEXO_BENCH_CLICKS="frmFirst/Image1",
                VEXO_BENCH_TYPE="frmG_A/Text0_0,frmG_A/Text1_0=1",
                VEXO_BENCH_BURST=f"{keys},{interval_ms}",
                XDG_DATA_HOME=f"{home}/data", XDG_CONFIG_HOME=f"{home}/config",
                XDG_RUNTIME_DIR=f"{home}/runtime")


def run():
    read_end, write_end = os.pipe()
    os.set_inheritable(write_end, True)
    state = tempfile.mkdtemp(prefix="state-", dir=home)
    env = dict(base_env, VEXO_BENCH_FD=str(write_end), XDG_STATE_HOME=state)
    pid = os.posix_spawn(program, [program], env, file_actions=[
        (os.POSIX_SPAWN_OPEN, 1, f"{home}/output.txt", os.O_WRONLY | os.O_CREAT | os.O_TRUNC,
         0o644), (os.POSIX_SPAWN_DUP2, 1, 2)])
    os.close(write_end)
    line = read_report(read_end)
    if not line.endswith(b"\n"):
        os.kill(pid, signal.SIGKILL)
    code = os.waitstatus_to_exitcode(os.waitpid(pid, 0)[1])
    shutil.rmtree(state)
    if code != 0 or not line.startswith(b"last_key_to_frame_us="):
        with open(f"{home}/output.txt") as f:
            sys.exit(f"failed, exit {code}: {line.decode().strip() or 'no report'}\n{f.read()}")
    return float(line.split(b"=")[1]) / 1e3


try:
    run()  # warms the caches; not counted
    samples = [run() for _ in range(rounds)]
finally:
    shutil.rmtree(home)
print(f"typed score, 50 ms sync: last key to last frame = {statistics.median(samples):.0f} ms")
low, _, high = statistics.quantiles(samples, n=4) if len(samples) > 1 else (samples[0],) * 3
print(f"  {keys} digits {interval_ms} ms apart, median of {rounds} runs (middle half "
      f"{low:.0f} to {high:.0f} ms)")
