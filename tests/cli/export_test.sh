#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# vexo2000 --export FILE as a user runs it, with no display: the poster of the real 2000 results,
# the report of bad files on standard error, and the exit codes.
#   export_test.sh PROGRAM FIXTURE_FOLDER
set -uo pipefail
program=$1
fixture=$2
source "$(dirname "$0")/harness.sh"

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

kept="; the previous file was left unchanged"
# The target follows the results files' rule: a link is written through, and what is no
# regular file is refused at once, left as it is.
mkfifo "$work/pipe.pdf"
run --export "$work/pipe.pdf"
check "a pipe is refused with exit 2 and does not block" rc 2
check "in one line naming it and why" stderr_is \
    "vexo2000: cannot export the poster to $work/pipe.pdf: Not a regular file$kept"
check "and the pipe stays" test -p "$work/pipe.pdf"
# As root, a device of the test's own: a fault would replace it, not the system's /dev/null.
device=/dev/null
[[ $(id -u) -eq 0 ]] && mknod "$work/null-device" c 1 3 && device=$work/null-device
ln -s "$device" "$work/null.svg"
run --export "$work/null.svg"
check "a link to a device is refused with exit 2" rc 2
check "and the device stays" test -c "$device"
ln -s "$work/plain-file" "$work/link.png"
run --export "$work/link.png"
check "a link to a regular file is written through" rc 0
check "the link stays" test -L "$work/link.png"
check "and the file it leads to holds the PNG" \
    test "$(head -c 4 "$work/plain-file" | tail -c 3)" = PNG

# A disk that fills part way (root only, where a small tmpfs can be mounted).
if [[ $(id -u) -eq 0 ]] && mkdir "$work/small" &&
    mount -t tmpfs -o size=64k vexo-test "$work/small" 2>/dev/null; then
    echo old >"$work/small/poster.pdf"
    run --export "$work/small/poster.pdf"
    left=$(cat "$work/small/poster.pdf"; ls -A "$work/small")
    umount "$work/small"
    check "a full disk gives exit 2" rc 2
    check "and one line naming the file and the reason" stderr_is \
        "vexo2000: cannot export the poster to $work/small/poster.pdf: No space left on device$kept"
    check "and leaves the old file, nothing else" test "$left" = "old
poster.pdf"
else
    echo "skipped: a full disk (needs root and a tmpfs)"
fi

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

finish
