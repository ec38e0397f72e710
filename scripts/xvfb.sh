# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the real program on a virtual screen.
# start_xvfb FOLDER: starts Xvfb on a free display, logging into FOLDER, and exports DISPLAY;
# its process id is in xvfb_pid.
start_xvfb() {
    local folder=$1
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" \
        >"$folder/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s "$folder/display" ]] && break
        sleep 0.1
    done
    if [[ ! -s "$folder/display" ]]; then
        cat "$folder/xvfb.log" >&2
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$(head -n1 "$folder/display")"
    unset WAYLAND_DISPLAY
}

# wait_for_window CLASS: prints the id of the first visible window of that class, within 20 s.
# Polls: a search can fail on its own while another client's windows are being destroyed.
wait_for_window() {
    local found
    for _ in $(seq 100); do
        found=$(xdotool search --onlyvisible --classname "$1" 2>/dev/null | head -n1) || true
        if [[ -n "$found" ]]; then
            echo "$found"
            return 0
        fi
        sleep 0.2
    done
    return 1
}

# wait_for_window_gone ID: waits up to 10 s until the X server has destroyed that window.
wait_for_window_gone() {
    for _ in $(seq 50); do
        xwininfo -id "$1" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    return 1
}
