# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program killed with SIGKILL at random points of a typing session, under openbox in
Xvfb: scores typed with xdotool into group and knockout windows (wrong texts too), the tabs'
shortcuts, a stage's Load and Save, Load All and Save All. At each kill point the test takes
the state the program shows, kills it, starts it again over the same folders and answers the
start-up question:
  - Restore (Enter): once the stages the question did not name are loaded from their files (as
    the user would), every box, cell, standings row and slot of every window is as it was;
  - Discard (Escape): every window is empty, and the journal sits in the backups folder.
A third of the kills come while digits are being typed into a group: that group must then come
back as it stood after one of the keys, and every other stage as it was.
The state is read through the accessibility bus, as a screen reader reads it: every field of
every window once Ctrl+1 ... Ctrl+7 have opened them all, in the same order before and after.

    kill_restore_test.py PROGRAM [KILLS [SEED]]    (200 kills, a random seed unless told)

The kills are shared by workers that run side by side, each with its own X server, window
manager, D-Bus session and folders."""

import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import time

from xsession import Failure, XSession, check, end_with_parent, main, require, wait_for

WORKERS = 6
KEY_DELAY = "15"  # ms between keys, as a quick typist
STAGES = ["Группа A", "Групп B", "Групп C", "Групп D", "1/4 Финала", "1/2 Финала", "Финал"]
FILES = ["VexoRezA.txt", "VexoRezB.txt", "VexoRezC.txt", "VexoRezD.txt", "VexoRe14.txt",
         "VexoRe12.txt", "VexoRe1.txt"]
GOOD = {""} | {str(d) for d in range(10)}  # the texts a box takes without a message
QUESTION = "Vexo2000"
LAYOUTS = {}  # window title: its changing fields and its buttons, by their place in it


def soon(what, probe, timeout=60.0):
    """Most waits here are for a window of a few milliseconds: poll faster. A sanitizer build on
    two busy cores may take many seconds for one."""
    return wait_for(what, probe, timeout, interval=0.02)


class Bus:
    """The accessibility bus, spoken to directly: a call a field, no client-side cache."""

    def __init__(self):
        from gi.repository import Gio, GLib
        self.GLib = GLib
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                    "GetAddress", None, GLib.VariantType("(s)"), 0, 5000,
                                    None).unpack()[0]
        flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                 | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        self.bus = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)

    def call(self, name, path, interface, method, signature=None, *args):
        parameters = self.GLib.Variant(signature, args) if signature else None
        return self.bus.call_sync(name, path, interface, method, parameters, None, 0, 5000,
                                  None).unpack()

    def application(self, pid):
        """The bus name of the program with that process id, once it is on the bus."""
        for name, _ in self.call("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                                 "org.a11y.atspi.Accessible", "GetChildren")[0]:
            try:
                owner = self.call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus", "GetConnectionUnixProcessID", "(s)",
                                  name)[0]
            except Exception:  # a client gone meanwhile
                continue
            if owner == pid:
                return name
        return None

    def children(self, app, path):
        return [p for _, p in self.call(app, path, "org.a11y.atspi.Accessible", "GetChildren")[0]]

    def name(self, app, path):
        return self.call(app, path, "org.freedesktop.DBus.Properties", "Get", "(ss)",
                         "org.a11y.atspi.Accessible", "Name")[0]

    def description(self, app, path):
        return self.call(app, path, "org.freedesktop.DBus.Properties", "Get", "(ss)",
                         "org.a11y.atspi.Accessible", "Description")[0]

    def role(self, app, path):
        return self.call(app, path, "org.a11y.atspi.Accessible", "GetRoleName")[0]

    def text(self, app, path):
        return self.call(app, path, "org.a11y.atspi.Text", "GetText", "(ii)", 0, -1)[0]

    def enabled(self, app, path):
        low = self.call(app, path, "org.a11y.atspi.Accessible", "GetState")[0][0]
        return bool(low & (1 << 8))  # ATSPI_STATE_ENABLED

    def centre(self, app, path):
        x, y, w, h = self.call(app, path, "org.a11y.atspi.Component", "GetExtents", "(u)", 0)[0]
        return x + w // 2, y + h // 2


def changing(title, role, name):
    """Whether a field of that window can change: the group windows' cells, standings and
    boxes, everything of a knockout window but its buttons, the main window's tabs. A group's
    cell is named after its two teams and its result, a standings label after its row."""
    if role == "text":
        return True
    if title in STAGES[:4]:
        return role == "label" and (" – " in name or ": В " in name)
    return role != "push button" or title == "VEXO 2000"


class Running:
    """One run of the program, from its start to its kill."""

    def __init__(self, session, bus, state_home):
        self.session, self.bus = session, bus
        self.main = session.start_program(XDG_STATE_HOME=state_home,
                                          QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                          QT_ACCESSIBILITY="1")
        self.pid = session.app.pid
        self.app = soon("the program on the accessibility bus",
                            lambda: bus.application(self.pid))
        self.fields = {}  # window title: [(path, role)] of its fields, once it is built
        self.buttons = {}  # (window title, button text): its centre on the screen

    def top_windows(self):
        found = {}
        for path in self.bus.children(self.app, "/org/a11y/atspi/accessible/root"):
            try:
                found[self.bus.name(self.app, path)] = path
            except Exception:  # closed meanwhile
                pass
        return found

    def learn(self, title):
        if title in self.fields:
            return
        path = soon("the window %s on the bus" % title, lambda: self.top_windows().get(title))
        children = self.bus.children(self.app, path)
        if title not in LAYOUTS:  # learnt once: every run builds its windows alike
            fields, buttons = [], {}
            for i, p in enumerate(children):
                role, name = self.bus.role(self.app, p), self.bus.name(self.app, p)
                if role == "push button":
                    buttons[name] = i
                if changing(title, role, name):
                    fields.append((i, role))
            LAYOUTS[title] = fields, buttons
        fields, buttons = LAYOUTS[title]
        self.fields[title] = [(children[i], role) for i, role in fields]
        for name, i in buttons.items():
            self.buttons[(title, name)] = children[i]

    def read_window(self, title):
        rows = []
        for path, role in self.fields[title]:
            row = [role, self.bus.name(self.app, path)]
            if role != "text":
                row.append(self.bus.description(self.app, path))
            else:
                row += [self.bus.text(self.app, path), self.bus.enabled(self.app, path)]
            rows.append(tuple(row))
        return rows

    def press(self, title, button):
        """Clicks the button of that window with the mouse: in order with the keys typed."""
        self.learn(title)
        x, y = self.bus.centre(self.app, self.buttons[(title, button)])
        self.session.run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def question_text(self):
        """The start-up question's text, or None when the program asked nothing."""
        path = self.top_windows().get(QUESTION)
        if not path:
            return None
        texts = [self.bus.name(self.app, p) for p in self.bus.children(self.app, path)]
        return next((t for t in texts if "last typed" in t), None)

    def kill(self):
        os.kill(self.pid, signal.SIGKILL)
        self.session.app.wait()


class Worker:
    def __init__(self, program, seed, kills):
        self.seed, self.kills = seed, kills
        self.random = random.Random(seed)
        self.session = XSession(program)
        self.session.env["XDG_STATE_HOME"] = self.state_home = os.path.join(
            self.session.folder, "state")
        self.backups = os.path.join(self.state_home, "vexo2000", "backups")
        self.bus = Bus()
        self.program = None
        self.current = None  # the stage window open, by its index, or None
        self.in_file = [False] * 7  # a stage whose boxes were last set from or into its file
        # Whether every table follows from the boxes' texts alone. A rule that meets an empty
        # or wrong partner leaves the cross table as it was: a load that empties a typed score
        # leaves a cell that only the way there explains, and that no restart can give back.
        # Every start begins settled.
        self.settled = True
        self.log = []

    def note(self, what):
        self.log.append(what)
        del self.log[:-40]

    def keys(self, *keys):
        self.session.run("xdotool", "key", "--delay", KEY_DELAY, *keys)

    def close_messages(self, wait):
        """Closes the message boxes the program raises, each with Enter; waits that long for the
        first."""
        deadline = time.monotonic() + wait
        while True:
            box = self.session.windows().get(QUESTION)
            if box:
                self.session.activate(box)
                self.keys("Return")
                soon("the message box to close",
                         lambda: box not in self.session.windows().values())
                deadline = time.monotonic() + 0.3  # a load may raise another
            elif time.monotonic() > deadline:
                return
            time.sleep(0.02)

    def open(self, stage):
        self.keys("ctrl+%d" % (stage + 1))
        self.current = stage
        try:
            soon(STAGES[stage], lambda: STAGES[stage] in self.session.windows(), 2)
        except Failure:  # a message box that came late took the keys
            self.close_messages(0)
            self.keys("ctrl+%d" % (stage + 1))
            soon(STAGES[stage], lambda: STAGES[stage] in self.session.windows())
        self.program.learn(STAGES[stage])

    def leave(self, title):
        """Closes the stage window with its Exit button."""
        for _ in range(3):
            self.program.press(title, "Exit")
            try:
                return soon("the window to close", lambda: title not in self.session.windows(), 2)
            except Failure:  # the click came while a message box had the mouse
                self.close_messages(0)
        raise Failure("%s does not close with its Exit button" % title)

    # What the user does, drawn at random.
    def step(self):
        r = self.random.random()
        if self.current is None or r < 0.25:
            stage = self.random.randrange(7)
            self.note("open %s" % STAGES[stage])
            self.open(stage)
        elif r < 0.65:
            digits = [str(self.random.randrange(10)) for _ in range(self.random.randint(1, 6))]
            self.note("type %s" % "".join(digits))
            self.keys(*digits)
        elif r < 0.72:
            self.note("type a wrong text")
            self.keys(self.random.choice("xq"))
            self.close_messages(5)
            if self.random.random() < 0.5:
                self.keys(str(self.random.randrange(10)))
        elif r < 0.80:
            self.note("Save %s" % STAGES[self.current])
            self.program.press(STAGES[self.current], "Save")
            self.in_file[self.current] = True
        elif r < 0.88:
            self.note("Load %s" % STAGES[self.current])
            self.program.press(STAGES[self.current], "Load")
            self.in_file[self.current] = True
            self.settled = False
            self.close_messages(0.5 if self.wrong_in_file(self.current) else 0)
        else:
            button = self.random.choice(["Save All", "Load All"])
            self.note(button)
            self.leave(STAGES[self.current])
            self.current = None
            self.session.activate(self.program.main)
            self.program.press("VEXO 2000", button)
            self.in_file = [True] * 7
            self.settled &= button == "Save All"
            if button == "Load All" and any(self.wrong_in_file(s) for s in range(7)):
                self.close_messages(0.5)

    def state(self):
        """Every field of every window, read once Ctrl+1 ... Ctrl+7 have opened each in turn;
        the last key's window showing says the program has handled every key before it."""
        def alone(title):
            shown = self.session.windows()
            return title in shown and not any(t in shown for t in STAGES if t != title)

        # Group A's window first: it shows once every key before it has been handled, and a
        # message box that came meanwhile is closed first.
        for _ in range(5):
            self.close_messages(0.1)
            self.keys("ctrl+1")
            try:
                soon("group A's window alone", lambda: alone(STAGES[0]), 2)
            except Failure:
                continue
            self.keys(*["ctrl+%d" % (stage + 1) for stage in range(1, 7)])
            soon("the final's window alone", lambda: alone(STAGES[-1]))
            if QUESTION not in self.session.windows():
                break
        else:
            raise Failure("the windows do not open with Ctrl+1 ... Ctrl+7")
        self.current = 6
        for title in STAGES:
            self.program.learn(title)
        self.program.learn("VEXO 2000")
        return {title: self.program.read_window(title) for title in STAGES + ["VEXO 2000"]}

    def start(self):
        self.program = Running(self.session, self.bus, self.state_home)
        self.current = None

    def restart(self, expected, kill_number, answer, burst=None):
        """Starts the killed program again and answers its question. burst: the group and the
        boxes' texts it may show, when the kill came while digits were being typed there."""
        kept_before = self.backup_count()
        self.start()
        # The question comes from the event loop once the main window stands; a journal without
        # a typed record asks nothing.
        text = None
        deadline = time.monotonic() + (5 if self.typed_in_journal() else 0.4)
        while time.monotonic() < deadline and text is None:
            text = self.program.question_text()
            time.sleep(0.02)
        where = "kill %d (seed %d, after: %s)" % (kill_number, self.seed, "; ".join(self.log))
        journal = self.journal_bytes()
        where += "; the journal held %r" % journal[-600:]
        if text is None:
            answer = "none"
        box = self.session.windows().get(QUESTION)
        if answer != "none":
            self.session.activate(box)
            self.keys("Return" if answer == "restore" else "Escape")
            soon("the question to close", lambda: box not in self.session.windows().values())
        named = set(re.findall(r"^(.*), last typed ", text or "", re.M))
        check(named <= set(STAGES), "%s: the question names unknown stages: %r" % (where, text))
        if answer == "discard":
            check(self.backup_count() > kept_before,
                  "%s: no journal in the backups after Discard" % where)
            self.in_file = [False] * 7
            got = self.state()
            self.settled = True
            check(got == self.empty, "%s: not empty after Discard: %s" % (
                where, difference(self.empty, got)))
            return
        # A wrong text restored raises its message, as if typed.
        self.close_messages(0.5 if wrong_texts(expected) else 0)
        # What the journal did not give back is in the files: the user loads it. A stage typed
        # just as its file holds it is saved, and not named either.
        typed = texts_of(expected)
        for stage in range(7):
            as_in_file = (self.session.file(FILES[stage]) is not None
                          and any(text for _, text in typed[STAGES[stage]]))
            if STAGES[stage] not in named and (self.in_file[stage] or as_in_file):
                self.in_file[stage] = True
                self.open(stage)
                self.program.press(STAGES[stage], "Load")
                self.close_messages(0.5 if self.wrong_in_file(stage) else 0)
        got = self.state()
        if burst:
            group, choices = burst
            typed = [row[1] for row in texts_of(got)[STAGES[group]]]
            check(typed in choices, "%s: group %s holds %r, not what was typed up to a key: %r"
                  % (where, STAGES[group], typed, choices))
            del got[STAGES[group]], expected[STAGES[group]]
        # A wrong text over a score leaves the cell as it was, whoever typed it.
        if burst or not self.settled or wrong_texts(expected):
            expected, got = texts_of(expected), texts_of(got)
        expected, got = boxes_of_knockouts(expected), boxes_of_knockouts(got)
        check(without_greying(got) == without_greying(expected),
              "%s (%s): not as before the kill: %s" % (where, answer, difference(expected, got)))
        self.settled = True

    def type_and_kill(self, expected):
        """Types digits into a group from its first box on and kills the program while they
        come in; the group and the texts it may show once restored, one for each key handled.
        None if the group holds a wrong text, which a digit would not walk past."""
        group = self.random.randrange(4)
        before = [row[1] for row in texts_of(expected)[STAGES[group]]]
        if any(t not in GOOD for t in before):
            return None
        # The cursor's walk: a digit goes on to the partner box while that is empty, from a
        # match's first box to its second, from the second to the next match, and after the
        # last match to Save. Each digit differs from the text of its box: one typed over the
        # same digit changes nothing, and the cursor stays.
        boxes, cursor, digits, choices = list(before), 0, [], [list(before)]
        while cursor is not None and len(digits) < self.random.randint(2, 12):
            digit = self.random.choice([d for d in "0123456789" if d != boxes[cursor]])
            digits.append(digit)
            boxes[cursor] = digit
            if not boxes[cursor ^ 1] or cursor % 2 == 0:
                cursor ^= 1
            else:
                cursor = cursor + 1 if cursor < 11 else None
            choices.append(list(boxes))
        self.note("type %s into %s and kill" % ("".join(digits), STAGES[group]))
        self.open(group)
        typist = subprocess.Popen(["xdotool", "key", "--delay", KEY_DELAY] + digits,
                                  env=self.session.env)
        time.sleep(self.random.uniform(0, 0.03 * len(digits)))
        self.program.kill()
        typist.wait()
        return group, choices

    def journal_bytes(self):
        try:
            with open(os.path.join(self.state_home, "vexo2000", "journal.txt"), "rb") as f:
                return f.read()
        except FileNotFoundError:
            return b""

    def typed_in_journal(self):
        return any(line.startswith(b"T ") for line in self.journal_bytes().split(b"\n"))

    def wrong_in_file(self, stage):
        saved = self.session.file(FILES[stage])
        return saved is not None and any(line.decode("latin-1") not in GOOD
                                         for line in saved.split(b"\r\n")[:-1])

    def backup_count(self):
        if not os.path.isdir(self.backups):
            return 0
        return len([f for f in os.listdir(self.backups) if f.startswith("journal.")])

    def run(self):
        self.start()
        self.empty = self.state()
        for kill_number in range(self.kills):
            for _ in range(self.random.randint(1, 12)):
                try:
                    self.step()
                except Failure as failure:
                    raise Failure("%s (seed %d, after: %s)" % (failure, self.seed,
                                                               "; ".join(self.log)))
            expected = self.state()
            answer = "discard" if self.random.random() < 0.12 else "restore"
            burst = self.random.random() < 0.3 and answer == "restore" and self.type_and_kill(
                expected)
            if not burst:
                self.note("kill, then %s" % answer)
                self.program.kill()
            self.restart(expected, kill_number, answer, burst)
            self.log = []

    def close(self):
        self.session.close()


def texts_of(state):
    """The boxes alone."""
    return {title: [("box %d" % i, row[2]) for i, row in
                    enumerate(row for row in rows if row[0] == "text")]
            for title, rows in state.items()}


def wrong_texts(state):
    return any(row[0] == "text" and row[2] not in GOOD for rows in state.values() for row in rows)


def boxes_of_knockouts(state):
    """A knockout slot keeps its team while the match that fed it is undecided, a name the files
    do not hold: after a restart only the boxes of the knockout windows can be as they were."""
    knockouts = set(STAGES[4:])
    boxes = texts_of(state)
    return {title: boxes[title] if title in knockouts else rows for title, rows in state.items()}


def without_greying(state):
    """Penalty boxes open only while their window shows: those restored into a hidden window
    stay greyed, as after Load All, though typed into an open one."""
    return {title: [row[:3] for row in rows] for title, rows in state.items()}


def difference(expected, got):
    out = []
    for title in expected:
        for a, b in zip(expected[title], got.get(title, [])):
            if a != b:
                out.append("%s: %r, now %r" % (title, a, b))
        if len(expected[title]) != len(got.get(title, [])):
            out.append("%s: %d fields, now %d" % (title, len(expected[title]),
                                                  len(got.get(title, []))))
    return "; ".join(out[:8]) or "(the same)"


def run_worker(program, seed, kills):
    worker = Worker(program, seed, kills)
    try:
        worker.run()
    finally:
        worker.close()


def test(program):
    require("dbus-run-session")
    print("seed %d, %d kills" % (seed, kills), flush=True)
    started = time.monotonic()
    workers = []
    for i in range(WORKERS):
        share = kills // WORKERS + (1 if i < kills % WORKERS else 0)
        runtime = tempfile.mkdtemp(prefix="vexo-bus-")
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime, VEXO_TEST_SESSION_BUS="1")
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "DISPLAY"):
            env.pop(name, None)
        command = ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                   "--worker", program, str(seed * 100 + i), str(share)]
        workers.append((runtime, subprocess.Popen(
            command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
            preexec_fn=end_with_parent)))
    failures = []
    for runtime, worker in workers:
        output = worker.communicate()[0]
        subprocess.run(["rm", "-rf", runtime])
        if worker.returncode != 0:
            told = [line for line in output.splitlines() if line.startswith("FAIL:")]
            failures.append("\n".join(told) or output)
    print("%d kills in %.0f s" % (kills, time.monotonic() - started))
    check(not failures, "\n".join(failures))


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "--worker":
        try:
            run_worker(os.path.abspath(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]))
        except Failure as failure:
            print("FAIL:", failure)
            sys.exit(1)
        sys.exit(0)
    kills = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else random.randrange(1 << 30)
    del sys.argv[2:]
    sys.exit(main(test))
