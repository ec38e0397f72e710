#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# vexo2000 --export FILE as a user runs it, with no display: the poster of the real 2000 results,
# the report of bad files on standard error, and the exit codes.
#   export_test.sh PROGRAM FIXTURE_FOLDER
set -uo pipefail
program=$1
fixture=$2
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
# No display, no platform named: the export picks its own.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME="$work/data" \
        "$program" "$@" >"$work/out" 2>"$work/err"
    echo $? >"$work/rc"
}
rc() { [[ $(cat "$work/rc") == "$1" ]]; }
stderr_is() { [[ "$(cat "$work/err")" == "$1" ]]; }

mkdir -p "$work/data/vexo2000"
cp "$fixture"/*.txt "$work/data/vexo2000/"
run --export "$work/poster.pdf"
check "the finished championship exports with exit 0 and a silent standard error" rc 0
check "nothing on standard error" stderr_is ""
pdftotext "$work/poster.pdf" "$work/poster.txt"
check "the PDF names the champion" grep -q "ЧЕМПИОН ЕВРОПЫ" "$work/poster.txt"
check "the PDF names the teams" grep -q "Югославия" "$work/poster.txt"

# Bad texts: "x" in group B's line 3 is checked when line 4 sets its partner; "10" in line 6;
# a quarter-final score "a" in line 5.
printf '2\r\n1\r\nx\r\n2\r\n2\r\n10\r\n0\r\n0\r\n2\r\n0\r\n2\r\n1\r\n' >"$work/data/vexo2000/VexoRezB.txt"
printf '0\r\n2\r\n\r\n\r\na\r\n0\r\n' >"$work/data/vexo2000/VexoRe14.txt"
run --export "$work/bad.png"
folder="$work/data/vexo2000"
check "bad texts still give a poster and exit 0" rc 0
check "the PNG is written" test -s "$work/bad.png"
check "each bad text is one line naming the file and line" stderr_is \
"$folder/VexoRezB.txt:4: Incorrect data input
$folder/VexoRezB.txt:6: Incorrect data input
$folder/VexoRe14.txt:5: Incorrect data input"

cp "$fixture"/*.txt "$work/data/vexo2000/"
cp "$work/poster.pdf" "$work/before.pdf"
touch "$work/plain-file"
run --export "$work/plain-file/poster.svg"
check "an unwritable file gives exit 2" rc 2
check "and one line" test "$(wc -l <"$work/err")" -eq 1
check "that names the file" grep -q "plain-file/poster.svg" "$work/err"

run --export "$work/poster.jpg"
check "an unknown extension gives exit 2" rc 2
check "and one line about the format" grep -q "unknown format" "$work/err"
check "and no file" test ! -e "$work/poster.jpg"
check "the earlier poster is untouched" cmp -s "$work/poster.pdf" "$work/before.pdf"

run --export
check "--export without a file gives exit 2" rc 2

run --help
check "--help lists --export" grep -q -- "--export <FILE>" "$work/out"
check "--help exits 0" rc 0

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
