# SPDX-License-Identifier: GPL-3.0-or-later
# What the command-line tests share, sourced after they have set `program`: a work folder removed
# at the end, named checks counted, and a run of the program with no display and no platform
# named (a start that got as far as its window ends with exit 1 and its own line; a run that
# blocks fails), its data and state folders in the work folder.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passes=0 failures=0
check() {  # check NAME CONDITION...
    local name=$1; shift
    if "$@"; then
        echo "ok: $name"; passes=$((passes + 1))
    else
        echo "FAILED: $name"; failures=$((failures + 1))
    fi
}
run() {
    timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" \
        "$program" "$@" >"$work/out" 2>"$work/err"
    echo $? >"$work/rc"
}
rc() { [[ $(cat "$work/rc") == "$1" ]]; }
stdout_is() { [[ "$(cat "$work/out")" == "$1" ]]; }
stderr_is() { [[ "$(cat "$work/err")" == "$1" ]]; }
# The count, and the script's exit status.
finish() {
    echo "$passes passed, $failures failed"
    [[ $failures -eq 0 ]]
}
