# SPDX-License-Identifier: GPL-3.0-or-later
"""The line a program under bench/frame_hook.cpp writes to the pipe VEXO_BENCH_FD names."""
import os
import select
import time


def read_report(read_end, timeout=60):
    """What arrives on read_end until the writer closes it or timeout seconds pass; the pipe is
    closed then. A report is whole when it ends with a line break."""
    line = b""
    deadline = time.monotonic() + timeout
    while (left := deadline - time.monotonic()) > 0 and select.select([read_end], [], [], left)[0]:
        chunk = os.read(read_end, 4096)
        if not chunk:
            break
        line += chunk
    os.close(read_end)
    return line
