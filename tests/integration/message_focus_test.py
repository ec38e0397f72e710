# SPDX-License-Identifier: GPL-3.0-or-later
"""Under a real window manager (openbox in Xvfb): a stage window's Load meets two bad rows and
raises two boxes in a row; each belongs to the stage window, so once the second is closed the
keyboard is back in the box the rules put the focus in, its text selected, and a digit typed
there replaces what it held."""

import sys

from xsession import XSession, check, main, wait_for

# The Load and Save buttons of a stage window, in pixels of its client area (120 and 7320
# twips across, 6600 down, 81 by 25 pixels).
LOAD = (8 + 40, 440 + 12)
SAVE = (488 + 40, 440 + 12)


def close_two_messages(session):
    for _ in range(2):
        box = session.wait_window("Vexo2000")
        session.activate(box)
        session.keys("Return")
        wait_for("the message box to close", lambda: box not in session.windows().values())


def check_stage(session, main_window, shortcut, title, file_name, typed, line):
    session.activate(main_window)
    session.keys(shortcut)
    stage = session.wait_window(title)
    session.activate(stage)
    session.click(stage, *LOAD)
    close_two_messages(session)
    # The keyboard is where the rules left the focus, in the stage window: the digit replaces
    # the bad text there; Enter in a box does nothing (on the main window's About it would open
    # the About dialog).
    session.type(typed)
    session.keys("Return")
    session.click(stage, *SAVE)
    wait_for(file_name + " saved", lambda: session.file(file_name) is not None)
    saved = session.file(file_name).split(b"\r\n")
    check(saved[line] == typed.encode(),
          "%s: line %d saved as %r, not the digit typed" % (title, line + 1, saved[line]))
    check("About Vexo2000" not in session.windows(), "the keys went to the main window")


def test(program):
    with XSession(program) as session:
        # Rows 0 and 1 of the group and the first two quarter-finals each with one bad score.
        session.write("VexoRezA.txt", b"x\r\n1\r\ny\r\n2\r\n")
        session.write("VexoRe14.txt", b"x\r\n1\r\n\r\n\r\ny\r\n2\r\n")
        main_window = session.start_program()
        # The group's rule leaves the focus on the bad Text0(1), "y"; the knockout's, after the
        # second match's last box, on the third match's first box.
        check_stage(session, main_window, "ctrl+1", "Группа A", "VexoRezA.txt", "5", 2)
        check_stage(session, main_window, "ctrl+5", "1/4 Финала", "VexoRe14.txt", "3", 8)
        session.close_program(main_window)


if __name__ == "__main__":
    sys.exit(main(test))
