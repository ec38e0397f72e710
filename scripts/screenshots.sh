#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots from the real program on a virtual screen: loads the sample
# championship (examples/euro2000/) with Load All, as a user would, and photographs the main
# window, group A, the quarter-finals and the final into docs/screenshots/; then the 2014 World
# Cup's round of 16 with its real results (examples/wc2014/).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh
bash scripts/install-deps.sh test
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/release -j"$(nproc)" >/dev/null

top=$(mktemp -d)
finish() {
    set +e  # clean up all the same
    [[ -n "${program_pid:-}" ]] && kill "$program_pid" 2>/dev/null
    [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$top"
}
trap finish EXIT

start_xvfb "$top"
export XDG_RUNTIME_DIR="$top/runtime" XDG_DATA_HOME="$top/data"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_DATA_HOME/vexo2000"
cp examples/euro2000/*.txt "$XDG_DATA_HOME/vexo2000/"
build/release/vexo2000 >"$top/program.log" 2>&1 &
program_pid=$!
main=$(wait_for_window vexo2000)
[[ -n "$main" ]] || { cat "$top/program.log"; echo "the main window did not show" >&2; exit 1; }

out=docs/screenshots
mkdir -p "$out"
shoot() {  # shoot WINDOW NAME
    sleep 0.3  # let the last repaint reach the screen
    import -window "$1" "$out/$2.png"
    echo "$out/$2.png"
}
click() {  # click X Y, in the main window's pixels (its layout is fixed)
    xdotool mousemove --window "$main" "$1" "$2" click 1
}
stage_window() {  # the visible window of that title, once it shows
    timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1
}

shoot "$main" main-window
click 48 468  # Load All
click 40 504  # the group A tab
shoot "$(stage_window 'Группа A')" group
click 360 504  # the quarter-final tab
shoot "$(stage_window '1/4 Финала')" bracket
click 520 504  # the final's tab
shoot "$(stage_window 'Финал')" final

kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
wait_for_window_gone "$main"
mkdir -p "$XDG_DATA_HOME/vexo2000/wc2014"
cp examples/wc2014/*.txt "$XDG_DATA_HOME/vexo2000/wc2014/"
build/release/vexo2000 --tournament wc2014 >"$top/program.log" 2>&1 &
program_pid=$!
main=$(wait_for_window vexo2000)
[[ -n "$main" ]] || { cat "$top/program.log"; echo "the World Cup did not show" >&2; exit 1; }
click 48 468  # Load All
xdotool windowfocus --sync "$main" key ctrl+9  # the round of 16
shoot "$(stage_window '1/8 Финала.*')" world-cup
