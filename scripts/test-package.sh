#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a user gets it: built by scripts/package.sh (from the build folder given,
# if any), checked by lintian, its
# desktop entry (with an action for each shipped championship) and AppStream metadata validated,
# installed into this machine with apt-get, the installed program started from its desktop
# entry's Exec line on a virtual screen with a session bus of its own (one running copy, a
# restart after a crash, a start by D-Bus activation through its service file, a desktop action
# that starts another championship), and removed again, leaving none of its files.
# Installs into this machine (through sudo when not run as root), and only when the package is
# not installed already; removes it again however the test ends.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh
id=org.vexo2000.Vexo2000

echo "== AppStream metadata"
appstreamcli validate --no-net "packaging/$id.metainfo.xml"

top=$(mktemp -d)
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
apt_options=(-y -qq -o DPkg::Lock::Timeout=300)
installed=false
finish() {
    local code=$?
    set +e  # clean up all the same
    [[ -n "${program_pid:-}" ]] && kill -KILL "$program_pid" 2>/dev/null
    [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null
    [[ -n "${bus_pid:-}" ]] && kill "$bus_pid" 2>/dev/null
    if $installed; then
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove "${apt_options[@]}" vexo2000 \
            >/dev/null 2>&1 || "${sudo[@]}" dpkg -r vexo2000 >/dev/null 2>&1 || true
    fi
    rm -rf "$top"
    exit "$code"
}
trap finish EXIT
fail() {
    echo "package test: $*" >&2
    exit 1
}

echo "== Debian package"
deb=$(bash scripts/package.sh "$@" 2>"$top/package.log" | tail -n1) ||
    { cat "$top/package.log"; fail "the package could not be built"; }
# Informational tags are shown; a warning or an error fails.
lintian --fail-on error,warning --display-info "$deb" >"$top/lintian.log" 2>&1 ||
    { cat "$top/lintian.log"; fail "lintian found errors or warnings in $deb"; }
grep -v 'running with root privileges' "$top/lintian.log" || true
echo "lintian: no errors, no warnings"

if dpkg-query -W -f='${Status}' vexo2000 2>/dev/null | grep -q 'install ok installed'; then
    echo "vexo2000 is installed on this machine already: not replacing it, package test skipped"
    exit 0
fi

echo "== install $deb"
installed=true
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install "${apt_options[@]}" \
    --no-install-recommends "$deb" >"$top/apt.log" 2>&1 || { cat "$top/apt.log"; fail "apt-get install failed"; }
dpkg-query -L vexo2000 >"$top/files"
for f in /usr/bin/vexo2000 "/usr/share/applications/$id.desktop" \
    "/usr/share/metainfo/$id.metainfo.xml" "/usr/share/icons/hicolor/scalable/apps/$id.svg" \
    "/usr/share/dbus-1/services/$id.service" \
    /usr/share/doc/vexo2000/copyright /usr/share/man/man1/vexo2000.1.gz; do
    [[ -f "$f" ]] || fail "$f was not installed"
done
for tournament in $(env -u DISPLAY XDG_DATA_HOME="$top/none" /usr/bin/vexo2000 --list-tournaments | cut -f1); do
    [[ -f /usr/share/vexo2000/results/$tournament/VexoRe1.txt ]] ||
        fail "the real results of $tournament were not installed"
done
[[ "$(env -u DISPLAY /usr/bin/vexo2000 --version)" == "Vexo 2000 1.0.4" ]] ||
    fail "the installed program does not answer --version"
grep -qx "Exec=/usr/bin/vexo2000 --bus-activated" "/usr/share/dbus-1/services/$id.service" ||
    fail "the D-Bus service does not start /usr/bin/vexo2000 --bus-activated"
entry=/usr/share/applications/$id.desktop
desktop-file-validate "$entry" || fail "the installed desktop entry is not valid"
actions=$(sed -n 's/^Actions=//p' "$entry")
listed=$(env -u DISPLAY /usr/bin/vexo2000 --list-tournaments | cut -f1 | paste -sd';')
[[ "$actions" == "$listed;" ]] ||
    fail "the desktop entry's actions ($actions) are not the championships the program carries ($listed)"
while IFS=$'\t' read -r tournament name; do
    sed -n "/^\[Desktop Action $tournament\]\$/,/^\$/p" "$entry" | grep -qx "Name=$name" ||
        fail "the desktop action $tournament is not named $name"
done < <(env -u DISPLAY /usr/bin/vexo2000 --list-tournaments)
echo "the desktop entry offers the championships: ${actions//;/ }"

echo "== the installed program on a virtual screen"
start_xvfb "$top"
export XDG_RUNTIME_DIR="$top/runtime" XDG_DATA_HOME="$top/data"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The bus starts after the exports: a program it activates gets this display and these folders.
dbus-daemon --session --nofork --address="unix:path=$top/bus" >"$top/bus.log" 2>&1 &
bus_pid=$!
export DBUS_SESSION_BUS_ADDRESS="unix:path=$top/bus"
for _ in $(seq 100); do
    [[ -S "$top/bus" ]] && break
    sleep 0.1
done
[[ -S "$top/bus" ]] || { cat "$top/bus.log"; fail "the session bus did not start"; }
bus() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        "org.freedesktop.DBus.$1" "string:$id" "${@:2}"
}
exec_line=$(sed -n '/^\[Desktop Entry\]/,/^\[/s/^Exec=//p' "/usr/share/applications/$id.desktop")
wm_class=$(sed -n 's/^StartupWMClass=//p' "/usr/share/applications/$id.desktop")
start() {
    env PATH=/usr/bin:/bin $exec_line >"$top/program.log" 2>&1 &
    program_pid=$!
    window=$(wait_for_window "$wm_class") || true
    [[ -n "$window" ]] || { cat "$top/program.log"; fail "no window of class $wm_class showed"; }
}
start
[[ "$(xdotool getwindowname "$window")" == "VEXO 2000" ]] || fail "the window is not the main window"
xprop -id "$window" WM_CLASS | grep -q "\"$wm_class\", \"$wm_class\"" ||
    fail "WM_CLASS does not match StartupWMClass=$wm_class"
echo "window $window of class $wm_class shows"

output=$(timeout 20 env PATH=/usr/bin:/bin $exec_line 2>&1) || fail "a second start failed: $output"
[[ "$output" == *"already running"* ]] || fail "a second start did not hand over: $output"
kill -0 "$program_pid" || fail "the first copy ended on a second start"
[[ $(xdotool search --onlyvisible --classname "$wm_class" | wc -l) -eq 1 ]] ||
    fail "a second start opened a second window"
echo "a second start handed over to the running copy"

kill -KILL "$program_pid"
wait "$program_pid" 2>/dev/null || true
wait_for_window_gone "$window" || fail "the window of the killed copy stayed"
start
echo "a start after a crash shows its window"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=
wait_for_window_gone "$window" || fail "the window of the ended copy stayed"

# As a desktop starts a D-Bus activatable entry: the bus runs the service's Exec, which waits
# without a window for the launcher's call, then Activate.
bus StartServiceByName uint32:0 >"$top/activation.log" 2>&1 ||
    { cat "$top/activation.log" "$top/bus.log"; fail "the bus could not start the program"; }
program_pid=$(bus GetConnectionUnixProcessID | sed -n 's/^ *uint32 //p')
gdbus call --session --dest "$id" --object-path /org/vexo2000/Vexo2000 \
    --method org.freedesktop.Application.Activate "{}" >"$top/activate.log" 2>&1 ||
    { cat "$top/activate.log"; fail "the program the bus started refused Activate"; }
window=$(wait_for_window "$wm_class") || fail "the program the bus started shows no window"
echo "the session bus starts the program through its service file"
# As a launcher runs a desktop action of a D-Bus activatable entry.
gdbus call --session --dest "$id" --object-path /org/vexo2000/Vexo2000 \
    --method org.freedesktop.Application.ActivateAction euro2004 "[]" "{}" >"$top/action.log" 2>&1 ||
    { cat "$top/action.log"; fail "the desktop action euro2004 was refused"; }
action_pid=
for _ in $(seq 100); do
    action_pid=$(id=$id.euro2004 bus GetConnectionUnixProcessID 2>/dev/null |
        sed -n 's/^ *uint32 //p') && [[ -n "$action_pid" ]] && break
    sleep 0.1
done
[[ -n "$action_pid" ]] || fail "the desktop action euro2004 started no copy of that championship"
kill "$action_pid"
echo "the desktop action euro2004 starts that championship beside the running copy"
kill "$program_pid"
program_pid=
wait_for_window_gone "$window" || fail "the window of the ended copy stayed"

echo "== remove"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove "${apt_options[@]}" vexo2000 \
    >"$top/apt.log" 2>&1 ||
    { cat "$top/apt.log"; fail "apt-get remove failed"; }
installed=false
while read -r f; do
    [[ -d "$f" ]] && continue
    [[ -e "$f" ]] && fail "$f is left after removal"
done <"$top/files"
echo "package installed, started and removed: every file is gone"
