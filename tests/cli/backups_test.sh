#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# vexo2000 --backups and --restore-backup NAME as a user runs them, with no display, on a state
# folder prepared as the saves leave it: the listing, a restore byte for byte that keeps what it
# replaces, and the names that are refused.
#   backups_test.sh PROGRAM FIXTURE_FOLDER
set -uo pipefail
program=$1
fixture=$2
source "$(dirname "$0")/harness.sh"
one_line_on_stderr() { [[ $(wc -l <"$work/err") -eq 1 && ! -s "$work/out" ]]; }

data=$work/data/vexo2000
backups=$work/state/vexo2000/backups
run --backups
check "no backups: exit 0" rc 0
check "and says so" stdout_is "No backups in $backups/"

# What Save All right after a start leaves: the results files of empty lines, the championship
# in the backups (one of them saved twice in that second), and a discarded journal.
mkdir -p "$data" "$backups"
for file in "$fixture"/*.txt; do
    name=$(basename "$file")
    cp "$file" "$backups/$name.20001231-235959"
    lines=$(wc -l <"$file")
    for ((i = 0; i < lines; i++)); do printf '\r\n'; done >"$data/$name"
done
printf '1\r\n' >"$backups/VexoRezA.txt.20001231-235959.2"
echo "not read" >"$backups/journal.20010101-000000"
echo "mine" >"$backups/notes.txt"
ln -s "$data/VexoRezB.txt" "$backups/VexoRezB.txt.20001231-235958"
run --backups
check "the listing exits 0" rc 0
check "lists the journal, then the newest backup, then the stages in their order" test \
    "$(sed -n 2,4p "$work/out")" = \
"journal.20010101-000000         2001-01-01 00:00:00 UTC  discarded journal
VexoRezA.txt.20001231-235959.2  2000-12-31 23:59:59 UTC  VexoRezA.txt, 1 of 12 boxes holds a score
VexoRezA.txt.20001231-235959    2000-12-31 23:59:59 UTC  VexoRezA.txt, 12 of 12 boxes hold a score"
check "with every stage's backup and nothing else" test "$(wc -l <"$work/out")" -eq 10
check "the final's boxes are counted" \
    grep -q "^VexoRe1.txt.20001231-235959  .*VexoRe1.txt, 2 of 4 boxes hold a score$" "$work/out"

for file in "$fixture"/*.txt; do
    name=$(basename "$file")
    run --restore-backup "$name.20001231-235959"
    check "$name is restored with exit 0" rc 0
    check "byte for byte" cmp -s "$file" "$data/$name"
    check "and says where what it replaced is kept" stdout_is "Restored $data/$name from \
$name.20001231-235959. What it replaced is kept as $(ls "$backups" | grep "^$name\.20[1-9]")."
done
kept=$(ls "$backups" | grep -v 20001231 | grep -c '^VexoRe.*\.[0-9]\{8\}-[0-9]\{6\}$')
check "each restore kept the empty file it replaced" test "$kept" -eq 7
newest=$(ls "$backups" | grep '^VexoRezD.txt\.' | sort | tail -1)
check "which holds the empty lines" test "$(od -An -c "$backups/$newest" | tr -d ' \n')" = \
    "$(printf '\\r\\n%.0s' {1..12})"

before=$(ls -l "$backups" "$data"; md5sum "$data"/* "$backups"/*)
for name in ../vexo2000/VexoRezA.txt "$backups/VexoRezA.txt.20001231-235959" .. "" \
    VexoRezB.txt.20001231-235958 notes.txt VexoRezA.txt.20000101-000000; do
    run --restore-backup "$name"
    check "'$name' is refused with exit 2" rc 2
    check "in one line" one_line_on_stderr
done
check "that says why" stderr_is \
    "vexo2000: There is no backup called \"VexoRezA.txt.20000101-000000\" in $backups/"
run --restore-backup journal.20010101-000000
check "a discarded journal is refused with exit 2" rc 2
check "in one line" stderr_is \
    "vexo2000: journal.20010101-000000 is a discarded journal, not a results file: it cannot be restored"
check "nothing refused changed a file" test "$before" = "$(ls -l "$backups" "$data"; md5sum "$data"/* "$backups"/*)"

run --restore-backup
check "--restore-backup without a name gives exit 2" rc 2
run --backups --restore-backup VexoRe1.txt.20001231-235959
check "the two options together give exit 2" rc 2
run --help
check "--help lists --backups" grep -q -- "--backups" "$work/out"
check "and --restore-backup" grep -q -- "--restore-backup <NAME>" "$work/out"

finish
