# SPDX-License-Identifier: GPL-3.0-or-later
"""As a screen reader does, through AT-SPI: open group A with its tab, load a file, read the
standings and the cross table, set the last fixture's scores through the accessible text
interface, follow the focus and save."""

import os
import subprocess
import sys
import tempfile

from xsession import Failure, XSession, check, end_with_parent, main, require, wait_for


def find(root, role, name, timeout=15.0):
    import pyatspi

    def probe():
        try:
            return pyatspi.findDescendant(
                root, lambda a: a is not None and a.getRoleName() == role and a.name == name)
        except Exception:  # the tree changes while it is walked
            return None

    return wait_for("%s %r" % (role, name), probe, timeout)


def focused(accessible):
    import pyatspi
    return accessible.getState().contains(pyatspi.STATE_FOCUSED)


def press(accessible):
    accessible.queryAction().doAction(0)


# Rows 0 to 4 of group A; the last fixture, Англия–Румыния, is left to the reader.
LOADED = "2 1 1 1 0 0 2 0 1 3".split()


def test(program):
    import pyatspi

    with XSession(program) as session:
        # Qt looks for the accessibility bus only as it starts: wake the bus first.
        desktop = pyatspi.Registry.getDesktop(0)
        session.write("VexoRezA.txt", b"".join(s.encode() + b"\r\n" for s in LOADED))
        main_window = session.start_program(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                            QT_ACCESSIBILITY="1")
        app = wait_for("the program on the accessibility bus", lambda: next(
            (a for a in desktop if a is not None and a.name == "vexo2000"), None))

        press(find(app, "push button", "ГРУППА A"))
        group = find(app, "dialog", "Группа A")
        press(find(group, "push button", "Load"))

        # Германия beat Румыния 2:1 and Португалия 3:1 and lost 0:2 to Англия: only Англия can
        # still pass its 6 points, so it is through; Португалия, with 2 points and no match left,
        # is out.
        germany = "Германия: В 2, Н 0, П 1, мячи 5 : 4, очки 6, место 1, уже вышла в плей-офф"
        find(group, "label", germany)
        places = pyatspi.findAllDescendants(
            group, lambda a: a.getRoleName() == "label" and a.name == germany)
        check(len(places) == 6, "the six labels of Германия's row carry its sentence")
        check(any(a.description == "выходит в четвертьфинал" for a in places),
              "the first place does not say it qualifies")
        find(group, "label", "Португалия: В 0, Н 2, П 1, мячи 2 : 4, очки 2, место 3, уже выбыла")
        find(group, "label", "Германия – Англия 0:2")
        find(group, "label", "Англия – Румыния, не сыгран")

        first = find(group, "text", "Англия–Румыния, Англия")
        second = find(group, "text", "Англия–Румыния, Румыния")
        save = find(group, "push button", "Save")
        wait_for("the focus after the load", lambda: focused(first))
        first.queryEditableText().setTextContents("0")
        wait_for("the focus on the partner box", lambda: focused(second))
        second.queryEditableText().setTextContents("0")
        wait_for("the focus on Save", lambda: focused(save))
        find(group, "label", "Англия – Румыния 0:0")
        press(save)
        expected = b"".join(s.encode() + b"\r\n" for s in LOADED + ["0", "0"])
        wait_for("the saved file", lambda: session.file("VexoRezA.txt") == expected)

        session.close_program(main_window)


def in_session_bus(program):
    """Runs the test on a D-Bus session of its own, started for it."""
    if os.environ.get("VEXO_TEST_SESSION_BUS") == "1":
        test(program)
        return
    require("dbus-run-session")
    # The accessibility bus launcher puts its socket in the runtime folder: one of its own, so
    # that tests running side by side do not meet.
    with tempfile.TemporaryDirectory(prefix="vexo-bus-") as runtime:
        env = dict(os.environ, VEXO_TEST_SESSION_BUS="1", XDG_RUNTIME_DIR=runtime)
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "DISPLAY"):
            env.pop(name, None)
        try:
            result = subprocess.run(["dbus-run-session", "--", sys.executable] + sys.argv,
                                    env=env, timeout=110, capture_output=True, text=True,
                                    preexec_fn=end_with_parent)
        except subprocess.TimeoutExpired:
            raise Failure("the test did not end within 110 s")
    if result.returncode != 0:
        sys.stderr.write(result.stdout + result.stderr)
        raise Failure("on the session bus")


if __name__ == "__main__":
    if os.environ.get("VEXO_TEST_SESSION_BUS") == "1":
        sys.exit(main(test))
    sys.exit(main(in_session_bus))
