# SPDX-License-Identifier: GPL-3.0-or-later
"""With no window manager: the Enter that closes a score's message box presses nothing behind
it. The box goes on the key's press; its release reaches whichever window takes the keyboard
next, here with the pointer over the main window, whose focused button is About. Ten times over:
the About dialog never opens, and the keyboard is back in the box the rules chose, where a digit
typed replaces the bad text."""

import sys
import time

from xsession import XSession, check, main, wait_for

# Group B's tab in the main window's strip (1200 to 2385 twips across, 7440 to 7695 down) and
# the Save button of a stage window (7320 twips across, 6600 down, 81 by 25 pixels), in pixels
# of their windows' client areas.
GROUP_B_TAB = (120, 504)
SAVE = (488 + 40, 440 + 12)
ROUNDS = 10


def one_round(session, round_number):
    main_window = session.start_program()
    session.click(main_window, *GROUP_B_TAB)
    stage = session.wait_window("Групп B")
    wait_for("the group's window to take the keyboard", lambda: session.focused() == stage)
    # "x" moves the focus on to its partner; "1" there finds the bad "x": the focus goes back
    # to it, then the message.
    session.type("x1")
    box = session.wait_window("Vexo2000")
    wait_for("the message box to take the keyboard", lambda: session.focused() == box)
    session.keys("Return")
    session.wait_gone("Vexo2000")
    time.sleep(0.3)  # time for a press the release might have caused
    check("About Vexo2000" not in session.windows(),
          "round %d: the Enter that closed the message opened the About dialog" % round_number)
    check(session.focused() == stage,
          "round %d: the keyboard is not back in the group's window" % round_number)
    session.type("5")
    session.click(stage, *SAVE)
    wait_for("VexoRezB.txt saved", lambda: session.file("VexoRezB.txt") is not None)
    saved = session.file("VexoRezB.txt").split(b"\r\n")
    check(saved[:2] == [b"5", b"1"],
          "round %d: the first row saved as %r, not the digit typed over the bad text"
          % (round_number, saved[:2]))


def test(program):
    for round_number in range(1, ROUNDS + 1):
        with XSession(program, window_manager=False) as session:
            one_round(session, round_number)


if __name__ == "__main__":
    sys.exit(main(test))
