# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a shell starts it: what its command lines give, the one running copy on the
session bus, and the display Qt reaches by itself.

It runs on its own Xvfb, reachable through the abstract socket only (no file in
/tmp/.X11-unix), with its own session bus. usage: program_start_test.py PATH-TO-vexo2000
"""

import os
import re
import resource
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import zlib
from contextlib import contextmanager

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "integration"))
from xsession import Failure, check, wait_for  # noqa: E402  (also ends the test on SIGTERM)

NAME = "org.vexo2000.Vexo2000"
PATH = "/org/vexo2000/Vexo2000"
NAME_2004 = NAME + ".euro2004"  # the running copy of another championship
CAPTION_2004 = "VEXO 2000 · ЕВРО 2004"
NO_DISPLAY = "vexo2000: no display available (set DISPLAY to an X server)\n"
RUNS = None  # the row's program gets past its command line and opens its window
PACKAGING = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging")


class Session:
    def __init__(self, program):
        self.program = program
        self.folder = tempfile.mkdtemp(prefix="vexo-start-")
        self.processes = []
        self.tmp = self._folder("tmp")
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                 "XDG_SESSION_TYPE", "DBUS_SESSION_BUS_ADDRESS")}
        self.env.update(HOME=self.folder, XDG_DATA_HOME=self._folder("data"),
                        XDG_CONFIG_HOME=self._folder("config"),
                        XDG_RUNTIME_DIR=self._folder("runtime"), TMPDIR=self.tmp)
        try:
            self.display = self._start_server()
            self.env["DISPLAY"] = self.display
            self.env["DBUS_SESSION_BUS_ADDRESS"] = self._start_bus()
        except BaseException:
            self.close()
            raise

    def _folder(self, name):
        path = os.path.join(self.folder, name)
        os.mkdir(path, 0o700)
        return path

    def _start_server(self):
        read_end, write_end = os.pipe()
        self.processes.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp", "-nolisten", "unix"], pass_fds=(write_end,),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], 15)
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                raise Failure("Xvfb did not start")
            number += chunk
        os.close(read_end)
        number = number.decode().strip()
        check(not os.path.exists("/tmp/.X11-unix/X" + number),
              "Xvfb made a socket file although told not to")
        return ":" + number

    def _start_bus(self):
        address = "unix:path=" + os.path.join(self.folder, "bus")
        # Its environment, with the session's data folder among its service folders, goes to the
        # programs it starts.
        self.processes.append(subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--address=" + address], env=self.env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for("the session bus", lambda: os.path.exists(os.path.join(self.folder, "bus")))
        return address

    def run(self, arguments, env=None, timeout=30):
        return subprocess.run([self.program] + arguments, env=env or self.env,
                              stdin=subprocess.DEVNULL, capture_output=True, text=True,
                              timeout=timeout)

    def start(self, arguments=(), env=None, preexec_fn=None, name=NAME):
        """Starts the program and returns it once it owns its name on the bus."""
        log = open(os.path.join(self.folder, "program.log"), "w+")
        process = subprocess.Popen([self.program] + list(arguments), env=env or self.env,
                                   stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                   preexec_fn=preexec_fn)
        process.log = log
        self.processes.insert(0, process)

        def owned_or_ended():
            if process.poll() is not None:
                log.seek(0)
                raise Failure("%s %s ended with %d: %s" % (
                    self.program, " ".join(arguments), process.returncode, log.read()))
            return self.name_owned(name)
        wait_for("the program to own " + name, owned_or_ended)
        process.bus_name = name
        return process

    def output(self, process):
        process.log.seek(0)
        return process.log.read()

    def start_alone(self, env):
        """The program in the environment given, its output in a log; not waited for."""
        log = open(os.path.join(self.folder, "alone.log"), "w+")
        process = subprocess.Popen([self.program], env=env, stdin=subprocess.DEVNULL,
                                   stdout=log, stderr=log)
        process.log = log
        self.processes.insert(0, process)
        return process

    def start_with_window(self, env):
        """The program and its main window. A slow start (a sanitizer build on a loaded machine)
        may take a while; while other tests start X servers of their own, a connection to this
        one is now and then refused at once ("no display available"): the start is tried again,
        twice at most. A copy that ends without a window says why."""
        for attempt in range(3):
            process = self.start_alone(env)
            wait_for("the main window",
                     lambda: process.poll() is not None or self.main_windows(), timeout=60)
            if process.poll() is None:
                return process, self.main_windows()[0]
            output = self.output(process)
            if "no display" not in output or attempt == 2:
                raise Failure("the program ended with %d: %r" % (process.returncode, output))

    def stop(self, process, how=signal.SIGTERM):
        process.send_signal(how)
        process.wait(timeout=10)
        wait_for(process.bus_name + " to be free", lambda: not self.name_owned(process.bus_name))

    def bus_call(self, *arguments):
        return subprocess.run(["dbus-send", "--session", "--print-reply"] + list(arguments),
                              env=self.env, capture_output=True, text=True, timeout=15)

    def name_owned(self, name=NAME):
        reply = self.bus_call("--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus.NameHasOwner", "string:" + name)
        return "boolean true" in reply.stdout

    def owner_pid(self, name):
        reply = self.bus_call("--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus.GetConnectionUnixProcessID", "string:" + name)
        return int(reply.stdout.split()[-1])

    def application_call(self, method, *arguments, name=NAME):
        """Calls org.freedesktop.Application as a launcher does: the bus starts the program's
        service when nobody owns the name."""
        return subprocess.run(
            ["gdbus", "call", "--session", "--dest", name, "--object-path",
             "/" + name.replace(".", "/"), "--method", "org.freedesktop.Application." + method,
             "--"] + list(arguments), env=self.env, capture_output=True, text=True, timeout=15)

    def activate_action(self, action):
        """Calls ActivateAction on the 2000 copy as a launcher does for a desktop action."""
        return self.application_call("ActivateAction", action, "[]", "{}")

    @contextmanager
    def bus_service(self):
        """The program's D-Bus service file, installed for the session's bus as the package
        installs it."""
        folder = os.path.join(self.env["XDG_DATA_HOME"], "dbus-1", "services")
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, NAME + ".service")
        with open(os.path.join(PACKAGING, NAME + ".service.in")) as f:
            text = f.read().replace("@VEXO_INSTALLED_PROGRAM@", self.program)
        with open(path, "w") as f:
            f.write(text)
        try:
            yield
        finally:
            os.remove(path)

    @contextmanager
    def mapped_windows(self):
        """Yields the list of every top-level window mapped while it runs, however briefly,
        filled in when it ends."""
        log = open(os.path.join(self.folder, "xev.log"), "w+")
        xev = subprocess.Popen(["xev", "-root", "-event", "substructure", "-event", "property"],
                               env=self.env, stdout=log, stderr=subprocess.DEVNULL)
        self.processes.insert(0, xev)
        mapped = []

        def watching():
            # A property of the root window set now shows once xev listens.
            self.x("xprop", "-root", "-f", "_VEXO_PROBE", "8s", "-set", "_VEXO_PROBE", "x")
            log.seek(0)
            return "PropertyNotify" in log.read()
        try:
            wait_for("xev to listen", watching)
            yield mapped
        finally:
            time.sleep(0.5)  # the last events on their way to xev
            xev.terminate()
            xev.wait(timeout=10)
            log.seek(0)
            mapped += [int(w, 16) for w in re.findall(r"MapNotify.*\n.*window (0x[0-9a-f]+)",
                                                     log.read())]

    def arguments_of(self, pid):
        with open("/proc/%d/cmdline" % pid) as f:
            return f.read().split("\0")[1:-1]

    def x(self, *command):
        return subprocess.run(command, env=self.env, capture_output=True, text=True,
                              timeout=15).stdout.split()

    def main_windows(self, caption="VEXO 2000"):
        return self.x("xdotool", "search", "--onlyvisible", "--name", "^%s$" % caption)

    def close(self):
        for process in self.processes:
            if process.poll() is None:
                process.kill()
                process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


def command_lines(session):
    """Each command line: what it prints and its exit code, or that it gets to the window."""
    style_sheet = os.path.join(session.folder, "plain.qss")
    with open(style_sheet, "w") as f:
        f.write("QWidget { color: black; }\n")
    version = "Vexo 2000 1.0.4\n"
    rows = [
        ([], RUNS),
        (["-reverse"], RUNS),
        (["--reverse"], RUNS),
        (["-style", "Fusion"], RUNS),
        (["-style=Fusion"], RUNS),
        (["-stylesheet", style_sheet], RUNS),
        (["-platform", "xcb"], RUNS),
        (["-display", session.display], RUNS),
        (["-geometry", "700x500+10+10"], RUNS),
        (["-qwindowgeometry", "700x500"], RUNS),
        (["-qwindowtitle", "--version"], RUNS),  # the value is the option's
        (["-title", "Vexo"], RUNS),
        (["-session", "1234"], RUNS),
        (["-widgetcount"], RUNS),
        (["-name", "vexo", "-nograb"], RUNS),
        (["--version"], (0, version)),
        (["-version"], (0, version)),
        (["-v"], (0, version)),
        (["-reverse", "--version"], (0, version)),
        (["-stylesheet", style_sheet, "--help"], (0, "Usage: vexo2000 [options]")),
        (["--help-all"], (0, "-stylesheet <FILE>")),
        (["--help-all"], (0, "--bus-activated")),
        (["-hello"], (1, "Unknown option 'hello'.")),
        (["--colour"], (1, "Unknown option 'colour'.")),
        (["-style"], (1, "Unknown option 'style'.")),
        (["scores.txt"], (1, "Unexpected argument 'scores.txt'.")),
        (["-platform", "xcb", "scores.txt"], (1, "Unexpected argument 'scores.txt'.")),
        (["--export"], (2, "Missing value after '--export'.")),
        (["--list-tournaments"], (0, "euro2004\tЧемпионат Европы по футболу 2004\n")),
        (["--tournament", "euro1999"], (2, "vexo2000: unknown championship 'euro1999'")),
        (["--tournament"], (2, "Missing value after '--tournament'.")),
        (["--tournament", "euro2004", "--list-tournaments"], (2, "cannot be combined")),
    ]
    for arguments, expected in rows:
        line = "vexo2000 " + " ".join(arguments)
        if expected is RUNS:
            session.stop(session.start(arguments))
            continue
        code, message = expected
        result = session.run(arguments)
        printed = result.stdout if code == 0 else result.stderr
        check(result.returncode == code and message in printed,
              "%s: exit %d, printed %r; expected exit %d and %r" % (
                  line, result.returncode, result.stdout + result.stderr, code, message))


def help_and_manual_agree(session):
    """Every option --help-all names is in the manual page."""
    manual_path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                               "packaging", "vexo2000.1")
    with open(manual_path) as f:
        manual = re.sub(r"\\f[BIR]", " ", f.read()).replace("\\-", "-")
    in_manual = set(re.findall(r"-[\w-]+", manual))
    result = session.run(["--help-all"])
    options = [word for line in result.stdout.splitlines() if line.startswith("  -")
               for word in line.split("  ")[1].replace(",", " ").split() if word[0] == "-"]
    check(len(options) > 20, "--help-all printed: " + result.stdout)
    missing = [option for option in options if option not in in_manual]
    check(not missing, "options --help-all names and the manual page does not: %s" % missing)
    check("--bus-activated" not in session.run(["--help"]).stdout,
          "--help shows the option for the session bus only")


def second_start_hands_over(session):
    first = session.start()
    window = wait_for("the main window", session.main_windows)[0]
    # Without a window manager a window shown is not focused; the hand-over focuses it.
    check(session.x("xdotool", "getwindowfocus") != [window], "the window had the focus")
    for start in ("second", "third"):
        result = session.run([])
        check(result.returncode == 0 and "already running" in result.stdout,
              "a %s start did not hand over: %d %s" % (start, result.returncode,
                                                      result.stdout + result.stderr))
    wait_for("the running copy's window to get the focus",
             lambda: session.x("xdotool", "getwindowfocus") == [window])
    check(first.poll() is None, "the running copy ended")
    check(session.main_windows() == [window], "a later start opened a window")
    session.stop(first)


def another_championship_runs_beside(session):
    """A start of another championship is not handed to the 2000 copy: it runs beside it, and
    its own later starts are handed to it."""
    first = session.start()
    other = session.start(["--tournament", "euro2004"], name=NAME_2004)
    window = wait_for("the 2004 main window", lambda: session.main_windows(CAPTION_2004))[0]
    check(first.poll() is None, "the 2000 copy ended")
    check(len(session.main_windows()) == 1, "the 2000 window went")
    result = session.run(["-tournament", "euro2004"])
    check(result.returncode == 0 and "already running" in result.stdout,
          "a second start of 2004 did not hand over: %d %s" % (
              result.returncode, result.stdout + result.stderr))
    wait_for("the 2004 window to get the focus",
             lambda: session.x("xdotool", "getwindowfocus") == [window])
    check(session.main_windows(CAPTION_2004) == [window], "a later 2004 start opened a window")
    session.stop(other)
    check(session.name_owned(), "the 2000 copy gave its name up with the 2004 one")
    session.stop(first)


def desktop_actions_start_their_championships(session):
    """ActivateAction of a shipped championship's id starts it in a copy of its own; the copy's
    own id brings its window; any other name is refused and starts nothing."""
    first = session.start()
    window = wait_for("the main window", session.main_windows)[0]
    for action in ("euro2005", "--export=/tmp/x.pdf", "../euro2004", "euro2004 ", ""):
        reply = session.activate_action(action)
        check(reply.returncode != 0 and "org.freedesktop.DBus.Error.InvalidArgs" in reply.stderr,
              "ActivateAction(%r) was not refused: %s" % (action, reply.stdout + reply.stderr))
    reply = session.activate_action("euro2000")
    check(reply.returncode == 0, "ActivateAction('euro2000') failed: " + reply.stderr)
    wait_for("the 2000 window to get the focus",
             lambda: session.x("xdotool", "getwindowfocus") == [window])
    check(not session.name_owned(NAME_2004), "a refused action started a championship")
    reply = session.activate_action("euro2004")
    check(reply.returncode == 0, "ActivateAction('euro2004') failed: " + reply.stderr)
    wait_for("the action to start " + NAME_2004, lambda: session.name_owned(NAME_2004))
    started = session.owner_pid(NAME_2004)
    try:
        wait_for("the 2004 main window", lambda: session.main_windows(CAPTION_2004))
        check(first.poll() is None, "the 2000 copy ended")
        arguments = session.arguments_of(started)
        check(arguments == ["--tournament", "euro2004"],
              "the action started %s" % arguments)
    finally:
        os.kill(started, signal.SIGTERM)
    wait_for(NAME_2004 + " to be free", lambda: not session.name_owned(NAME_2004))
    session.stop(first)


def bus_activation_opens_the_chosen_championship_only(session):
    """With nothing running, a desktop action's call to the program's name makes the bus start
    it: only the chosen championship's window opens, and the copy the bus started ends."""
    started = None
    try:
        with session.mapped_windows() as mapped, session.bus_service():
            reply = session.activate_action("euro2004")
            check(reply.returncode == 0, "ActivateAction('euro2004') failed: " + reply.stderr)
            wait_for("the action to start " + NAME_2004, lambda: session.name_owned(NAME_2004))
            started = session.owner_pid(NAME_2004)
            wait_for("the copy the bus started to end", lambda: not session.name_owned(NAME))
            windows = wait_for("the 2004 main window",
                               lambda: session.main_windows(CAPTION_2004))
        check(len(windows) == 1, "%d windows of 2004" % len(windows))
        check(set(mapped) == {int(windows[0])},
              "windows mapped: %s, where only the 2004 one, %s, should be" % (
                  [hex(w) for w in mapped], hex(int(windows[0]))))
    finally:
        if started:
            os.kill(started, signal.SIGTERM)
    wait_for(NAME_2004 + " to be free", lambda: not session.name_owned(NAME_2004))


def bus_activation_asking_for_the_window_opens_it(session):
    """With nothing running, Activate, Open, and the 2000 championship's own action start the
    program through the bus and open its window, as a plain start does."""
    for method, arguments in (("Activate", ["{}"]), ("Open", ["[]", "{}"]),
                              ("ActivateAction", ["euro2000", "[]", "{}"])):
        with session.bus_service():
            reply = session.application_call(method, *arguments)
        check(reply.returncode == 0, "%s failed: %s" % (method, reply.stderr))
        wait_for("the 2000 window after " + method, session.main_windows)
        started = session.owner_pid(NAME)
        check(session.arguments_of(started) == ["--bus-activated"],
              "the bus started %s" % session.arguments_of(started))
        check(len(session.main_windows()) == 1 and not session.name_owned(NAME_2004),
              "%s opened more than the 2000 window" % method)
        os.kill(started, signal.SIGTERM)
        wait_for(NAME + " to be free", lambda: not session.name_owned(NAME))


def a_waiting_copy_without_a_call_ends_by_itself(session):
    """A copy the bus started that gets no call ends by itself, with exit status 0 and without
    a window; one whose window a call opened runs on."""
    waiting = session.start(["--bus-activated"])
    shown = session.start(["--bus-activated", "--tournament", "euro2004"], name=NAME_2004)
    started = time.monotonic()
    check(session.application_call("Activate", "{}", name=NAME_2004).returncode == 0,
          "Activate of the waiting 2004 copy failed")
    wait_for("the 2004 window", lambda: session.main_windows(CAPTION_2004))

    def waiting_copy_ended():
        check(not session.main_windows(), "the waiting copy opened its window")
        return waiting.poll() is not None
    wait_for("the waiting copy to end", waiting_copy_ended, timeout=60)
    check(waiting.returncode == 0 and session.output(waiting) == "",
          "the waiting copy ended with %d: %s" % (waiting.returncode, session.output(waiting)))
    check(time.monotonic() - started > 10, "the waiting copy did not wait for a call")
    check(not session.name_owned(NAME), "the waiting copy left its name behind")
    time.sleep(3)  # past the 2004 copy's own wait
    check(shown.poll() is None and session.main_windows(CAPTION_2004),
          "the 2004 copy whose window was opened ended")
    session.stop(shown)


def bogus_callers_do_not_stop_the_running_copy(session):
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    # As many open files as a desktop session allows a program.
    first = session.start(preexec_fn=lambda: resource.setrlimit(
        resource.RLIMIT_NOFILE, (min(1024, hard), hard)))
    held = []
    # Callers that connect to the program's own socket, if it has one, and never say a word.
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    for folder in (session.env["XDG_RUNTIME_DIR"], session.tmp):
        for root, _, files in os.walk(folder):
            for name in files:
                path = os.path.join(root, name)
                if not name.startswith("vexo2000") or not os.path.exists(path):
                    continue
                for _ in range(min(hard - 100, 1500)):
                    client = socket.socket(socket.AF_UNIX)
                    try:
                        client.connect(path)
                    except OSError:
                        client.close()
                        break
                    held.append(client)
    # Callers on the bus with calls the program does not have, wrong arguments, and one that
    # never reads its answer.
    stuck = subprocess.Popen(["dbus-send", "--session", "--print-reply", "--dest=" + NAME, PATH,
                              "org.freedesktop.Application.Open", "string:nonsense"],
                             env=session.env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    stuck.send_signal(signal.SIGSTOP)
    bogus = [["org.freedesktop.Application.Activate", "string:nonsense"],
             ["org.freedesktop.Application.Quit"], ["org.vexo2000.Nothing.Here", "int32:7"]]
    callers = []
    for i in range(150):
        callers.append(subprocess.Popen(
            ["dbus-send", "--session", "--dest=" + NAME, PATH] + bogus[i % len(bogus)],
            env=session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    for caller in callers:
        caller.wait(timeout=30)
    try:
        result = session.run([], timeout=40)
        check(result.returncode == 0 and "already running" in result.stdout,
              "after bogus callers a start did not hand over: %d %s" % (
                  result.returncode, result.stdout + result.stderr))
        check(first.poll() is None, "the running copy ended")
    finally:
        stuck.kill()
        stuck.wait()
        for client in held:
            client.close()
        resource.setrlimit(resource.RLIMIT_NOFILE, (soft, hard))
    session.stop(first)


def nothing_in_the_shared_temporary_folder(session):
    """Without a runtime folder nothing goes to the temporary folder, where others could
    reach it."""
    env = dict(session.env)
    del env["XDG_RUNTIME_DIR"]
    first = session.start(env=env)
    result = session.run([], env=env)
    check(result.returncode == 0 and "already running" in result.stdout,
          "a second start without a runtime folder did not hand over: " + result.stdout +
          result.stderr)
    left = [os.path.join(root, name) for root, _, files in os.walk(session.tmp)
            for name in files if "vexo" in name]
    check(not left, "files of the program in the temporary folder: %s" % left)
    session.stop(first)


def a_crashed_copy_frees_the_next_start(session):
    crashed = session.start()
    session.stop(crashed, signal.SIGKILL)
    session.stop(session.start())


def no_session_bus_runs_without_the_guard(session):
    env = dict(session.env, DBUS_SESSION_BUS_ADDRESS="unix:path=" +
               os.path.join(session.folder, "no-bus"))
    alone, _ = session.start_with_window(env)
    alone.terminate()
    alone.wait(timeout=10)
    check(session.output(alone) == "", "without a session bus the program said something")
    wait_for("the window to go", lambda: not session.main_windows())


def without_a_bus_a_second_copy_leaves_the_first_alone(session):
    """Without a session bus the state folder's lock keeps a second start of the same championship
    off the journal and the results files, with or without a bus of its own: it says so in one
    line and a box and ends, and the first copy's files stand as they were. A killed copy's lock
    keeps no later start out."""
    env = dict(session.env, DBUS_SESSION_BUS_ADDRESS="unix:path=" +
               os.path.join(session.folder, "no-bus"))
    data = os.path.join(session.env["XDG_DATA_HOME"], "vexo2000")
    state = os.path.join(session.folder, ".local", "state", "vexo2000")
    os.makedirs(data, exist_ok=True)
    os.makedirs(state, exist_ok=True)
    results = os.path.join(data, "VexoRezA.txt")
    journal = os.path.join(state, "journal.txt")
    with open(results, "w") as f:
        f.write("2\r\n1\r\n")
    record = "L 1 A 0 1 "
    with open(journal, "w") as f:  # as a copy that loaded group A leaves it: nothing to offer
        f.write("vexo2000 journal 1\n%s%08x\n2\n" % (record, zlib.crc32((record + "2").encode())))

    def files():
        return {path: (os.stat(path).st_ino, os.stat(path).st_mtime_ns, open(path, "rb").read())
                for folder in (data, state) for path in
                (os.path.join(folder, name) for name in sorted(os.listdir(folder)))
                if os.path.isfile(path)}

    first, window = session.start_with_window(env)
    before = files()
    # The second start has no bus either, or one on which the first owns no name.
    for second_env in (env, session.env):
        second = subprocess.Popen([session.program], env=second_env, stdin=subprocess.DEVNULL,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        session.processes.insert(0, second)
        try:
            box = wait_for("the second copy's box", lambda: second.poll() is None and session.x(
                "xdotool", "search", "--onlyvisible", "--name", "^Vexo2000$"))[0]
        except Failure:
            second.kill()
            raise Failure("the second copy showed no box and %s" % (
                "ended with %d" % second.returncode if second.poll() is not None and
                second.returncode != -signal.SIGKILL else "ran beside the first"))
        check(session.main_windows() == [window], "the second copy opened a main window")
        session.x("xdotool", "windowfocus", "--sync", box)
        session.x("xdotool", "key", "Return")
        out, err = second.communicate(timeout=10)
        check(second.returncode == 1 and out == "" and
              err == "Vexo2000 is already running for this championship\n",
              "the second copy ended with %d and printed %r" % (second.returncode, out + err))
        check(first.poll() is None, "the first copy ended")
        check(files() == before, "the second copy touched the files")
    first.kill()
    first.wait(timeout=10)
    wait_for("the killed copy's window to go", lambda: not session.main_windows())
    after_kill, _ = session.start_with_window(env)  # the killed copy's lock holds nothing
    after_kill.terminate()
    after_kill.wait(timeout=10)
    check(session.output(after_kill) == "", "after a kill the next start said " +
          session.output(after_kill))
    wait_for("the window to go", lambda: not session.main_windows())


def no_display_in_one_line(session):
    unused = ":%d" % (int(session.display[1:]) + 57)
    for what, changes in (("no DISPLAY", {"DISPLAY": None}),
                          ("a display nobody serves", {"DISPLAY": unused}),
                          ("the xcb platform asked for", {"DISPLAY": None,
                                                          "QT_QPA_PLATFORM": "xcb"})):
        env = dict(session.env)
        for key, value in changes.items():
            if value is None:
                env.pop(key, None)
            else:
                env[key] = value
        result = session.run([], env=env)
        check(result.returncode == 1 and result.stderr == NO_DISPLAY and result.stdout == "",
              "%s: exit %d, printed %r" % (what, result.returncode,
                                           result.stdout + result.stderr))


def main():
    if len(sys.argv) != 2:
        print("usage: %s PATH-TO-vexo2000" % sys.argv[0], file=sys.stderr)
        return 2
    missing = [p for p in ("Xvfb", "xdotool", "xev", "xprop", "dbus-daemon", "dbus-send",
                           "gdbus") if not shutil.which(p)]
    if missing:
        print("FAIL: missing programs (scripts/install-deps.sh test installs them): " +
              " ".join(missing), file=sys.stderr)
        return 1
    failures = 0
    session = Session(os.path.abspath(sys.argv[1]))
    try:
        for test in (command_lines, help_and_manual_agree, second_start_hands_over,
                     another_championship_runs_beside,
                     desktop_actions_start_their_championships,
                     bus_activation_opens_the_chosen_championship_only,
                     bus_activation_asking_for_the_window_opens_it,
                     a_waiting_copy_without_a_call_ends_by_itself,
                     bogus_callers_do_not_stop_the_running_copy,
                     nothing_in_the_shared_temporary_folder, a_crashed_copy_frees_the_next_start,
                     no_session_bus_runs_without_the_guard,
                     without_a_bus_a_second_copy_leaves_the_first_alone, no_display_in_one_line):
            try:
                test(session)
                print("PASS", test.__name__)
            except (Failure, subprocess.TimeoutExpired) as failure:
                failures += 1
                print("FAIL", test.__name__ + ":", failure, file=sys.stderr)
                for process in session.processes:
                    if process.poll() is None and process.args[0] == session.program:
                        process.kill()
                        process.wait()
                for name in (NAME_2004, NAME):
                    if session.name_owned(name):
                        try:
                            os.kill(session.owner_pid(name), signal.SIGKILL)
                        except (IndexError, ProcessLookupError):
                            pass  # it ended in the meantime
                    wait_for(name + " to be free", lambda: not session.name_owned(name))
    finally:
        session.close()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
