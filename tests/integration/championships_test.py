# SPDX-License-Identifier: GPL-3.0-or-later
"""The Championships dialog (Ctrl+O) as a user and a screen reader meet it, through AT-SPI: every
championship's row is heard, Escape closes the dialog, Enter starts another championship beside
this one, a description file that fails the check is refused and nothing is kept, one that passes
is kept in the data folder and listed from then on, a double click starts it again by its id, and
"Open with the real results" fills the boxes without touching the data folder."""

import json
import os
import signal
import subprocess
import sys

from xsession import Failure, XSession, check, main, wait_for
from screen_reader_test import find, in_session_bus, press

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WC2014 = "Чемпионат мира по футболу 2014, 2014, 32 команды, 8 групп, 5 раундов плей-офф"
OPEN_2000 = ("Чемпионат Европы по футболу 2000, 2000, 16 команд, 4 группы, 3 раунда плей-офф, "
             "открыт")
CUP = "Кубок, 2004, 16 команд, 4 группы, 3 раунда плей-офф, свой"
CUP_CAPTION = "VEXO 2000 · КУБОК"


def cup_description():
    with open(os.path.join(SOURCE, "resources", "tournaments", "euro2004.json"),
              encoding="utf-8") as f:
        description = json.load(f)
    description.update(id="cup", name="Кубок", main_caption=CUP_CAPTION)
    return json.dumps(description, ensure_ascii=False, indent=2).encode()


def test(program):
    import pyatspi

    with XSession(program) as session:
        desktop = pyatspi.Registry.getDesktop(0)
        cups = os.path.join(session.folder, "cups")
        os.makedirs(cups)
        cup, bad = os.path.join(cups, "cup.json"), os.path.join(cups, "bad.json")
        with open(cup, "wb") as f:
            f.write(cup_description())
        with open(bad, "wb") as f:
            f.write(cup_description().replace(b'"group": "A"', b'"group": "Q"', 1))
        refusal = subprocess.run([program, "--check", bad], env=session.env, capture_output=True,
                                 text=True, timeout=30).stderr.strip()
        check(refusal.startswith("vexo2000: " + bad), "--check does not refuse the bad file")
        refusal = refusal[len("vexo2000: "):]
        kept_folder = os.path.join(session.data, "tournaments")

        main_window = session.start_program(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                            QT_ACCESSIBILITY="1")
        app = wait_for("the program on the accessibility bus", lambda: next(
            (a for a in desktop if a is not None and a.name == "vexo2000"), None))
        started = []  # the copies the dialog started, ended at the end whatever happens

        def open_dialog():
            session.activate(main_window)
            session.keys("ctrl+o")
            session.wait_window("Championships")
            return find(app, "dialog", "Championships")

        def wait_started(title):
            window = session.wait_window(title)
            pid = session.run("xprop", "-id", window, "_NET_WM_PID").split("=")[-1].strip()
            started.append(int(pid))
            return window

        def end_started(window):
            session.run("wmctrl", "-i", "-c", window)
            session.wait_gone(session.run("xdotool", "getwindowname", window).strip())

        def choose_file(path):
            press(find(open_dialog(), "push button", "Open file..."))
            session.wait_window("Open a championship")
            session.type(path)
            session.keys("Return")

        try:
            dialog = open_dialog()
            find(dialog, "table cell", WC2014)
            find(dialog, "table cell", OPEN_2000)
            session.keys("Escape")
            session.wait_gone("Championships")

            # The open row is chosen at first; eleven rows down is 2014's, and Enter starts it.
            open_dialog()
            session.keys(*["Down"] * 11, "Return")
            wc2014 = wait_started("VEXO 2000 · ЧМ 2014")
            check(main_window in session.windows().values(), "the 2000 window stays open")

            choose_file(bad)
            session.wait_window("Vexo2000")
            find(app, "label", refusal)
            session.keys("Return")
            session.wait_gone("Vexo2000")
            check(not os.path.exists(kept_folder), "a refused file was kept")

            choose_file(cup)
            window = wait_started(CUP_CAPTION)
            with open(os.path.join(kept_folder, "cup.json"), "rb") as f:
                check(f.read() == cup_description(), "the kept copy is not the file's bytes")
            end_started(window)
            os.remove(cup)

            # Kept, it is listed, and a double click starts it by its id.
            row = find(open_dialog(), "table cell", CUP)
            box = row.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            session.run("xdotool", "mousemove", "--sync", str(box.x + box.width // 2),
                        str(box.y + box.height // 2), "click", "--repeat", "2", "1")
            end_started(wait_started(CUP_CAPTION))

            # The real results: of the open championship into its own boxes, of another into
            # the boxes of its running copy.
            press(find(open_dialog(), "push button", "Open with the real results"))
            session.wait_gone("Championships")
            press(find(app, "push button", "ГРУППА A"))
            find(app, "label", "Германия – Англия 0:1")
            dialog = open_dialog()
            session.keys(*["Down"] * 11)
            press(find(dialog, "push button", "Open with the real results"))
            session.wait_gone("Championships")
            copy = wait_for("2014's copy on the accessibility bus", lambda: next(
                (a for a in desktop if a is not None and a.name == "vexo2000" and
                 a.get_process_id() == started[0]), None))
            press(find(copy, "push button", "ГРУППА A"))
            find(copy, "label", "Бразилия – Хорватия 3:1")
            check(os.listdir(session.data) == ["tournaments"],
                  "the real results touched the data folder: %s" % os.listdir(session.data))
            end_started(wc2014)

            session.close_program(main_window)
        finally:
            for pid in started:
                try:
                    os.kill(pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass


if __name__ == "__main__":
    if os.environ.get("VEXO_TEST_SESSION_BUS") == "1":
        sys.exit(main(test))
    sys.exit(main(in_session_bus))
