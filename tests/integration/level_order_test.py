# SPDX-License-Identifier: GPL-3.0-or-later
"""The fan's order of level teams in the real program, under openbox in Xvfb: World Cup 2018's
group H loaded from its file, Japan and Senegal level beyond the results; Ctrl+L opens "Level
teams", Down and Ctrl+Up put Senegal first, Enter accepts. The program is killed with SIGKILL
before any save, started again and restored (Enter); Save All then writes the order the fan
gave beside the group's results file."""

import os
import signal
import sys
import time

from xsession import XSession, check, main, wait_for

CAPTION = "VEXO 2000 · ЧМ 2018"
GROUP_H = "Группа H · ЧМ 2018"
EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples",
                        "wc2018")
# The Load button of a stage window (120 twips across, 6600 down) and Save All of the main
# window (7080, 6840), 81 by 25 pixels, in pixels of their windows' client areas.
LOAD = (8 + 40, 440 + 12)
SAVE_ALL = (472 + 40, 456 + 12)
ORDER_FILE = os.path.join("wc2018", "VexoRezH.level.txt")


def group_window(session):
    """Group H's window, whatever the caption it carries."""
    def find():
        for title, window in session.windows().items():
            if title.startswith("Групп") and "H" in title:
                return window
        return None
    return wait_for("group H's window", find)


def test(program):
    with XSession(program) as session:
        os.makedirs(os.path.join(session.data, "wc2018"))
        with open(os.path.join(EXAMPLES, "VexoRezH.txt"), "rb") as results:
            session.write(os.path.join("wc2018", "VexoRezH.txt"), results.read())
        main_window = session.start_program("--tournament", "wc2018", title=CAPTION)
        session.activate(main_window)
        session.keys("ctrl+8")
        stage = group_window(session)
        session.activate(stage)
        session.click(stage, *LOAD)
        session.keys("ctrl+l")
        session.activate(session.wait_window("Level teams"))
        session.keys("Down", "ctrl+Up", "Return")
        session.wait_gone("Level teams")
        time.sleep(0.5)  # the journal's sync waits for the program to be idle
        check(session.file(ORDER_FILE) is None, "the order was saved before any save")
        session.app.send_signal(signal.SIGKILL)
        session.app.wait()

        main_window = session.start_program("--tournament", "wc2018", title=CAPTION)
        question = session.wait_window("Vexo2000")
        session.activate(question)
        session.keys("Return")
        session.wait_gone("Vexo2000")
        session.activate(main_window)
        session.click(main_window, *SAVE_ALL)
        wait_for("the order saved", lambda: session.file(ORDER_FILE) is not None)
        order = session.file(ORDER_FILE)
        check(order == "Сенегал\r\nЯпония\r\n".encode(),
              "the restored order was saved as %r" % order)
        session.close_program(main_window)


if __name__ == "__main__":
    sys.exit(main(test))
