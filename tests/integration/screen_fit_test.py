# SPDX-License-Identifier: GPL-3.0-or-later
"""Under a real window manager (openbox in Xvfb) on three screens: a championship of 32 teams,
its main window with two rows of tabs and its round of 16 twice 2000's width, shows every window
whole with its frame on the screen; on 1280 x 1024 at scale 1 the round of 16 keeps the size it
is built at. The 48-team World Cup's main window, with three rows of tabs, and its round of 32
show whole too."""

import re
import sys

from xsession import XSession, check, main, wait_for

SCREENS = (("1280x1024", "1"), ("1366x768", "1.25"), ("1920x1080", "2"))


def on_screen(session, window, screen, what):
    width, height = (int(n) for n in screen.split("x"))
    # The frame's extents come once the window manager has framed the window.
    frame = wait_for(what + " framed", lambda: (
        lambda f: f if f[1] < session.place(window)[1] else None)(session.frame(window)), timeout=5)
    left, top, right, bottom = frame
    check(left >= 0 and top >= 0 and right <= width and bottom <= height,
          "%s at %s runs off the %s screen" % (what, frame, screen))
    return right - left, bottom - top


def client_size(session, window):
    info = session.run("xwininfo", "-id", window)
    return tuple(int(re.search(key + r":\s+(\d+)", info).group(1)) for key in ("Width", "Height"))


def open_championship(session, screen, scale, championship, year):
    main_window = session.start_program("--tournament", championship,
                                        title="VEXO 2000 · ЧМ %d" % year, QT_SCALE_FACTOR=scale)
    on_screen(session, main_window, screen, "the main window of %d" % year)
    return main_window


def open_round(session, main_window, screen, key, what):
    before = set(session.windows())
    session.activate(main_window)
    session.keys(key)
    opened = wait_for(what + "'s window", lambda: set(session.windows()) - before)
    window = session.windows()[opened.pop()]
    on_screen(session, window, screen, what)
    return window


def test(program):
    for screen, scale in SCREENS:
        with XSession(program, screen=screen) as session:
            main_window = open_championship(session, screen, scale, "wc2014", 2014)
            round_of_16 = open_round(session, main_window, screen, "ctrl+9", "the round of 16")
            if screen == "1280x1024":
                check(client_size(session, round_of_16) == (1158, 470),
                      "the round of 16 is %s, not as built" % (client_size(session, round_of_16),))
            else:
                width, _ = client_size(session, round_of_16)
                check(width < 1158 * float(scale), "the round of 16 was not scaled down")
            session.close_program(main_window)

            main_window = open_championship(session, screen, scale, "wc2026", 2026)
            open_round(session, main_window, screen, "alt+3", "the round of 32")
            session.close_program(main_window)


if __name__ == "__main__":
    sys.exit(main(test))
