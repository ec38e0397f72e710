# SPDX-License-Identifier: GPL-3.0-or-later
"""Two championships opened together under a real window manager (openbox in Xvfb): the 2000
one alone keeps its captions and its place in the middle of the screen; the 2014 World Cup,
started beside it, names itself in its windows' captions and stands in a column of its own, so
that neither's tab strip lies under the other's windows."""

import subprocess
import sys

from xsession import XSession, check, main, wait_for

# The main window's tab strip begins 7440 twips down, 15 twips to a pixel.
STRIP_TOP = 7440 // 15


def frame(session, window):
    """The window's rectangle on the screen, its frame included: left, top, right, bottom."""
    info = session.run("xwininfo", "-id", window)
    value = lambda key: int(info.split(key)[1].split()[0])
    left, top = value("Absolute upper-left X:"), value("Absolute upper-left Y:")
    right, bottom = left + value("Width:"), top + value("Height:")
    extents = session.run("xprop", "-id", window, "_NET_FRAME_EXTENTS")
    if "=" in extents:
        l, r, t, b = (int(x) for x in extents.split("=")[1].split(","))
        return left - l, top - t, right + r, bottom + b
    return left, top, right, bottom


def tab_strip(session, main_window):
    left, top = session.place(main_window)
    info = session.run("xwininfo", "-id", main_window)
    width = int(info.split("Width:")[1].split()[0])
    height = int(info.split("Height:")[1].split()[0])
    return left, top + STRIP_TOP, left + width, top + height


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def start_beside(session, *arguments):
    """Starts a further copy of the program, which the session ends with the others."""
    process = subprocess.Popen([session.program, *arguments], env=session.env,
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.STDOUT)
    session.processes.insert(0, process)
    return process


def test(program):
    with XSession(program, screen="1920x1080") as session:
        own_main = session.start_program()
        session.activate(own_main)
        session.keys("ctrl+1")
        own_group = session.wait_window("Группа A")
        own_place = frame(session, own_main)
        # Alone, in the middle of the screen as always (its frame placed as the window's size
        # centres it).
        info = session.run("xwininfo", "-id", own_main)
        width = int(info.split("Width:")[1].split()[0])
        check(own_place[0] == (1920 - width) // 2,
              "the 2000 championship alone left the middle: %s" % (own_place,))

        start_beside(session, "--tournament", "wc2014")
        wc_main = session.wait_window("VEXO 2000 · ЧМ 2014")
        session.activate(wc_main)
        session.keys("ctrl+1")
        wc_group = session.wait_window("Группа A · ЧМ 2014")
        session.keys("F1")
        session.wait_window("Help · ЧМ 2014")
        if "VEXO_SHOT" in session.env:  # a picture of the screen, to look at
            session.run("import", "-window", "root", session.env["VEXO_SHOT"])
        # 2000's windows keep their captions and their place.
        titles = session.windows()
        for title in ("VEXO 2000", "Группа A"):
            check(title in titles, "no window " + title)
        check(frame(session, own_main) == own_place, "the 2000 championship's main window moved")

        own = [own_main, own_group]
        wc = [wc_main, wc_group]
        for strip_of, others, name in ((own_main, wc, "2000's"), (wc_main, own, "2014's")):
            strip = tab_strip(session, strip_of)
            for window in others:
                check(not overlap(strip, frame(session, window)),
                      "%s tab strip %s lies under %s at %s" % (
                          name, strip, session.run("xdotool", "getwindowname", window).strip(),
                          frame(session, window)))
        check(frame(session, wc_main)[0] > frame(session, own_main)[0],
              "the second championship does not stand to the right of the first")

        # The first copy gone, a third start takes the middle it left.
        session.close_program(own_main)
        start_beside(session, "--tournament", "euro2004")
        third = session.wait_window("VEXO 2000 · ЕВРО 2004")
        wait_for("2004 in the middle", lambda: frame(session, third) == own_place)


if __name__ == "__main__":
    sys.exit(main(test))
