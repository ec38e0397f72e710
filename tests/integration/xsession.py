# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X server (Xvfb on a free display) with openbox, or with no window manager at all,
and the program running in it.

Everything started here is stopped again when the session ends, also after a failure.
"""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time


class Failure(Exception):
    pass


def end_with_parent():
    """Run in each child before it starts: it gets SIGTERM when this test process dies, even if
    the test is killed before it can clean up."""
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


# A test ended by SIGTERM (a timeout) still runs its clean-up.
signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))


def check(condition, what):
    if not condition:
        raise Failure(what)


def wait_for(what, probe, timeout=15.0, interval=0.1):
    """Polls probe every interval seconds until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(interval)


def require(*programs):
    missing = [p for p in programs if not shutil.which(p)]
    if missing:
        raise Failure("missing programs (scripts/install-deps.sh test installs them): "
                      + " ".join(missing))


class XSession:
    def __init__(self, program, window_manager=True, screen="1280x1024"):
        require("Xvfb", "xprop", "xdotool", "xwininfo",
                *(("openbox", "wmctrl") if window_manager else ()))
        self.program = program
        self.window_manager = window_manager
        self.screen = screen
        self.folder = tempfile.mkdtemp(prefix="vexo-x-")
        self.data = os.path.join(self.folder, "data", "vexo2000")
        os.makedirs(self.data)
        self.processes = []
        self.app = None
        self.env = dict(os.environ)
        self.env.update(HOME=self.folder, XDG_DATA_HOME=os.path.join(self.folder, "data"),
                        XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
                        XDG_RUNTIME_DIR=self.folder, QT_QPA_PLATFORM="xcb")
        self.env.pop("WAYLAND_DISPLAY", None)
        # Never the developer's own session bus, where a running copy of the program would take
        # the test's start over; a test that wants a bus starts one of its own.
        if os.environ.get("VEXO_TEST_SESSION_BUS") != "1":
            self.env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        try:
            self._start_display()
        except BaseException:
            self.close()
            raise

    def _start_display(self):
        """Xvfb and openbox on it. On a machine busy with other X servers an openbox now and then
        finds no server at the number Xvfb gave: the pair is started again, twice at most."""
        for attempt in range(3):
            try:
                self.env["DISPLAY"] = self._start_server()
                if not self.window_manager:
                    return
                self._start("openbox")
                wait_for("openbox", self._window_manager_ready)
                return
            except Failure:
                if attempt == 2:
                    raise
                self._stop_processes()
                self.processes.clear()

    def _window_manager_ready(self):
        if self.processes[-1].poll() is not None:
            with open(os.path.join(self.folder, "openbox.log")) as log:
                raise Failure("openbox ended: " + log.read())
        return "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.run("xprop", "-root",
                                                              "_NET_SUPPORTING_WM_CHECK")

    def _start_server(self):
        read_end, write_end = os.pipe()
        self._start("Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen + "x24",
                    "-nolisten", "tcp", pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 15
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                os.close(read_end)
                raise Failure("Xvfb did not start")
            number += chunk
        os.close(read_end)
        return ":" + number.decode().strip()

    def _start(self, *command, pass_fds=(), **options):
        log = open(os.path.join(self.folder, os.path.basename(command[0]) + ".log"), "w")
        process = subprocess.Popen(command, env=self.env, stdin=subprocess.DEVNULL,
                                   stdout=log, stderr=subprocess.STDOUT, pass_fds=pass_fds,
                                   preexec_fn=end_with_parent, **options)
        log.close()
        self.processes.append(process)
        return process

    def run(self, *command):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=15)
        return result.stdout

    def start_program(self, *arguments, title="VEXO 2000", **extra_env):
        """Starts the program with these arguments and waits for its main window, by its
        title."""
        env = dict(self.env, **extra_env)
        # On a machine busy with other tests' X servers a connection is now and then refused at
        # once ("no display available"): the start is tried again, twice at most.
        for attempt in range(3):
            self.app_log = open(os.path.join(self.folder, "program.log"), "w+")
            self.app = subprocess.Popen([self.program, *arguments], env=env,
                                        stdin=subprocess.DEVNULL, stdout=self.app_log,
                                        stderr=subprocess.STDOUT, preexec_fn=end_with_parent)
            self.processes.insert(0, self.app)
            # A sanitizer build on a busy machine may take its time.
            window = wait_for("window " + title, lambda: self.app.poll() is not None or
                              self.windows().get(title), timeout=60)
            if self.app.poll() is None:
                return window
            output = self.program_output()
            if "no display available" not in output or attempt == 2:
                raise Failure("the program ended with %d before its window showed:\n%s" % (
                    self.app.returncode, output))
            time.sleep(0.5)

    def program_output(self):
        self.app_log.seek(0)
        return self.app_log.read()

    # Windows the window manager manages (without one: the windows that show), by their titles.
    def windows(self):
        found = {}
        if not self.window_manager:
            for window in self.run("xdotool", "search", "--onlyvisible", "--name", "").split():
                found[self.run("xdotool", "getwindowname", window).rstrip("\n")] = window
            return found
        for line in self.run("wmctrl", "-l").splitlines():
            parts = line.split(None, 3)
            if len(parts) == 4:
                found[parts[3]] = parts[0]
            elif len(parts) == 3:
                found[""] = parts[0]
        return found

    def wait_window(self, title):
        return wait_for("window " + title, lambda: self.windows().get(title))

    def wait_gone(self, title):
        wait_for("window " + title + " to go", lambda: title not in self.windows())

    def net_state(self, window):
        return self.run("xprop", "-id", window, "_NET_WM_STATE")

    def wm_state(self, window):
        return self.run("xprop", "-id", window, "WM_STATE")

    def activate(self, window):
        """Gives the window the keyboard, as the window manager does or, without one, the X
        server's input focus alone."""
        if self.window_manager:
            self.run("xdotool", "windowactivate", "--sync", window)
        else:
            self.run("xdotool", "windowfocus", "--sync", window)

    def focused(self):
        """The window that has the keyboard."""
        return self.run("xdotool", "getwindowfocus").strip()

    def keys(self, *keys):
        self.run("xdotool", "key", "--delay", "60", *keys)

    def type(self, text):
        self.run("xdotool", "type", "--delay", "60", text)

    def frame(self, window):
        """The window with its frame, as the window manager puts it: left, top, right and
        bottom edges in pixels of the screen (right and bottom just outside)."""
        left, top = self.place(window)
        info = self.run("xwininfo", "-id", window)
        width = int(info.split("Width:")[1].split()[0])
        height = int(info.split("Height:")[1].split()[0])
        extents = self.run("xprop", "-id", window, "_NET_FRAME_EXTENTS")
        border = [int(n) for n in extents.split("=")[1].split(",")] if "=" in extents else [0] * 4
        return (left - border[0], top - border[2], left + width + border[1],
                top + height + border[3])

    def place(self, window):
        """The absolute top-left corner of the window's client area."""
        info = self.run("xwininfo", "-id", window)
        return (int(info.split("Absolute upper-left X:")[1].split()[0]),
                int(info.split("Absolute upper-left Y:")[1].split()[0]))

    def click(self, window, x, y):
        """Clicks at x, y pixels inside the window's client area."""
        left, top = self.place(window)
        self.run("xdotool", "mousemove", "--sync", str(left + x), str(top + y), "click", "1")

    def file(self, name):
        path = os.path.join(self.data, name)
        if not os.path.exists(path):
            return None
        with open(path, "rb") as f:
            return f.read()

    def write(self, name, data):
        with open(os.path.join(self.data, name), "wb") as f:
            f.write(data)

    def close_program(self, main_window):
        """Closes the main window as its close box does and waits for the program to end."""
        self.run("wmctrl", "-i", "-c", main_window)
        try:
            code = self.app.wait(timeout=20)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end when its main window closed")
        check(code == 0, "the program ended with %d:\n%s" % (code, self.program_output()))

    def _stop_processes(self):
        for process in self.processes:
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def close(self):
        self._stop_processes()
        shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def main(test):
    """Runs test(program) with the program's path from the command line; 0 when it passes."""
    if len(sys.argv) != 2:
        print("usage: %s PATH-TO-vexo2000" % sys.argv[0], file=sys.stderr)
        return 2
    try:
        test(os.path.abspath(sys.argv[1]))
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        return 1
    print("PASS")
    return 0
