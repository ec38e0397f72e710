# SPDX-License-Identifier: GPL-3.0-or-later
"""Under a real window manager (openbox in Xvfb), with the keyboard alone: every window but the
main one stays off the taskbar; a minimised stage window leaves the main window up and comes
back with its shortcut; the poster's Ctrl+E works from a score box; a whole group is typed and
saved without the mouse."""

import sys

from xsession import XSession, check, main, wait_for

SKIP = "_NET_WM_STATE_SKIP_TASKBAR"
HIDDEN = "_NET_WM_STATE_HIDDEN"


def off_taskbar(session, title):
    window = session.wait_window(title)
    # The window manager sets its own states (focus, for one) after mapping: wait for ours.
    wait_for(title + " off the taskbar", lambda: SKIP in session.net_state(window), timeout=5)
    return window


def test(program):
    with XSession(program) as session:
        main_window = session.start_program()
        session.activate(main_window)
        check(SKIP not in session.net_state(main_window), "the main window is on the taskbar")
        # The window manager is given the icon at each size the build draws (read whole: xprop
        # cuts a long property short).
        icon = session.run("xprop", "-len", "1000000", "-id", main_window, "_NET_WM_ICON")
        for side in (16, 22, 24, 32, 48, 64, 128, 256):
            check("Icon (%d x %d)" % (side, side) in icon, "no %d-pixel window icon" % side)

        # Ctrl+1 opens group A with the focus in its first box; twelve digits fill it, the last
        # puts the focus on Save, Enter saves.
        session.keys("ctrl+1")
        group_a = off_taskbar(session, "Группа A")
        # Ctrl+E in a score box is the poster's, not the box's end of line; its dialog closed,
        # the keyboard is back in the box.
        session.keys("ctrl+e")
        session.wait_window("Save Poster")
        session.keys("Escape")
        session.wait_gone("Save Poster")
        session.type("210211001320")
        session.keys("Return")
        expected = b"".join(d.encode() + b"\r\n" for d in "210211001320")
        wait_for("the saved group A file", lambda: session.file("VexoRezA.txt") == expected)

        # Minimised, the stage window goes alone; its shortcut brings it back.
        session.run("xdotool", "windowminimize", group_a)
        wait_for("group A minimised", lambda: HIDDEN in session.net_state(group_a))
        check(HIDDEN not in session.net_state(main_window)
              and "Iconic" not in session.wm_state(main_window),
              "minimising the stage window minimised the main window too")
        session.activate(main_window)
        session.keys("ctrl+1")
        wait_for("group A back", lambda: HIDDEN not in session.net_state(group_a))
        check(SKIP in session.net_state(group_a), "group A came back on the taskbar")

        # Shown again after being hidden, a stage window is still off the taskbar, and where
        # the user moved it.
        session.run("xdotool", "windowmove", "--sync", group_a, "40", "30")
        moved = session.place(group_a)
        session.keys("ctrl+2")
        off_taskbar(session, "Групп B")
        session.wait_gone("Группа A")
        session.keys("ctrl+1")
        group_a = off_taskbar(session, "Группа A")
        check(session.place(group_a) == moved, "group A came back elsewhere than it was moved to")

        # F1 opens Help from a stage window; Escape closes it.
        session.keys("F1")
        help_window = off_taskbar(session, "Help")
        session.activate(help_window)
        session.keys("Escape")
        session.wait_gone("Help")

        # The About button: 840, 5520 twips in the main window, 81 by 25 pixels.
        session.activate(main_window)
        session.click(main_window, 56 + 40, 368 + 12)
        off_taskbar(session, "About Vexo2000")

        session.close_program(main_window)


if __name__ == "__main__":
    sys.exit(main(test))
