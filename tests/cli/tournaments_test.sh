#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# vexo2000 --tournament, --list-tournaments and --check as a user runs them, with no display: the
# list of the shipped championships, the one line and exit status 2 of a description that cannot
# be followed, what --check says of one, and the poster and backups of another championship, each
# in its own folders.
#   tournaments_test.sh PROGRAM FIXTURE_FOLDER DESCRIPTIONS_FOLDER
set -uo pipefail
program=$1
fixture=$2
descriptions=$3
source "$(dirname "$0")/harness.sh"
nothing_else_written() { [[ ! -e "$work/data" && ! -e "$work/state" ]]; }

run --list-tournaments
check "--list-tournaments exits 0" rc 0
expected=$(for file in "$descriptions"/*.json; do
    printf '%s\t%s\n' "$(basename "$file" .json)" \
        "$(sed -n 's/^  "name": "\(.*\)",$/\1/p' "$file")"
done)
check "and lists every shipped championship as ID<TAB>name, in the order of the files" \
    stdout_is "$expected"
check "with Euro 2004 among them" grep -qx $'euro2004\tЧемпионат Европы по футболу 2004' "$work/out"

known=$(cut -f1 "$work/out" | paste -sd, | sed 's/,/, /g')
run --tournament euro1999
check "an unknown id gives exit 2" rc 2
check "and one line listing the known ids" stderr_is \
    "vexo2000: unknown championship 'euro1999'; the known ones are $known (a description file is named by a path, or a name ending in .json)"

printf '{\n  "id": "cup",\n  "teams": [1,\n' >"$work/cup.json"
run --tournament "$work/cup.json"
check "a description that does not read gives exit 2" rc 2
check "and the reader's one line, naming the file and the place" stderr_is \
    "vexo2000: $work/cup.json:4:1: unexpected end of file"
check "and writes nothing" nothing_else_written
mkfifo "$work/pipe.json"
run --tournament "$work/pipe.json"
check "a pipe is refused at once with exit 2" rc 2
check "in one line" stderr_is "vexo2000: $work/pipe.json: Not a regular file"
run --tournament "$work/missing.json" --export "$work/poster.pdf"
check "with --export too: exit 2" rc 2
check "the line names the missing file" stderr_is \
    "vexo2000: $work/missing.json: No such file or directory"
check "and no poster is written" test ! -e "$work/poster.pdf"
run --tournament
check "--tournament without a value gives exit 2" rc 2

# Every championship the core follows gets as far as its window: a shipped World Cup of 13
# stages, and the 2000 bracket with a match for third place added.
python3 - "$descriptions/euro2000.json" "$work/third.json" <<'PYTHON'
import json, sys
d = json.load(open(sys.argv[1], encoding="utf-8"))
d["id"] = "euro2000_third"
third = json.loads(json.dumps(d["rounds"][2]))
third.update({"id": "third", "results_file": "VexoRe3.txt", "window": "frmG_3"})
third["matches"][0].update({"id": "TP", "slots": [{"loser": "SF1", "label": "-"},
                                                  {"loser": "SF2", "label": "-"}]})
d["rounds"].insert(2, third)
json.dump(d, open(sys.argv[2], "w", encoding="utf-8"), ensure_ascii=False)
PYTHON
no_display="vexo2000: no display available (set DISPLAY to an X server)"
for value in wc2014 "$work/third.json"; do
    run --tournament "$value"
    check "--tournament $value starts and wants its window: exit 1" rc 1
    check "with the one line of a missing display" stderr_is "$no_display"
done

# --check: one line on standard output for a description that can be followed, the line
# --tournament would give and exit status 2 for one that cannot; never a window.
sed 's/"id": "euro2024"/"id": "euro2028"/; s/Чемпионат Европы по футболу 2024/Чемпионат Европы по футболу 2028/' \
    "$descriptions/euro2024.json" >"$work/euro2028.json"
run --check "$work/euro2028.json"
check "--check of a good file exits 0" rc 0
check "and says what it describes" stdout_is \
    "$work/euro2028.json: euro2028, Чемпионат Европы по футболу 2028: 24 teams, 6 groups, 4 rounds"
check "and nothing on standard error" stderr_is ""
check "nor writes a file" nothing_else_written
run --check "$work/third.json"
check "a bracket with a match for third place counts that round" stdout_is \
    "$work/third.json: euro2000_third, Чемпионат Европы по футболу 2000: 16 teams, 4 groups, 4 rounds"
run --check wc2014
check "a shipped id checks too" stdout_is \
    "wc2014: wc2014, Чемпионат мира по футболу 2014: 32 teams, 8 groups, 5 rounds"
run --check "$work/cup.json"
check "--check of a file that does not read exits 2" rc 2
check "with the reader's line, as --tournament gives it" stderr_is \
    "vexo2000: $work/cup.json:4:1: unexpected end of file"
check "and nothing on standard output" stdout_is ""
sed 's/"champion_title"/"emblm": "euro2000", "champion_title"/' "$work/euro2028.json" >"$work/typo.json"
run --check "$work/typo.json"
check "a mistyped key does not pass --check: exit 2" rc 2
check "the line names the key and where it is" stderr_is "vexo2000: $work/typo.json: emblm: unknown key"
run --check "$descriptions/euro2024.json"
check "a copy that keeps a shipped id is refused: exit 2" rc 2
check "with the line that asks for an id of its own" stderr_is \
    "vexo2000: $descriptions/euro2024.json: id: 'euro2024' is the id of a shipped championship; give the file an id of its own"
run --check "$work/missing.json"
check "--check of a missing file exits 2" rc 2
check "naming the file" stderr_is "vexo2000: $work/missing.json: No such file or directory"
run --check "$work/euro2028.json" --tournament wc2014
check "--check does not go with --tournament" rc 2
run --check "$work/euro2028.json" --list-tournaments
check "nor with --list-tournaments" rc 2

# The 2000 championship's results lie in the data folder itself, those of 2004 in euro2004/.
run --tournament euro2004 --export "$work/blank.pdf"
check "another championship's poster exports with exit 0" rc 0
pdftotext "$work/blank.pdf" "$work/blank.txt"
check "it is that championship's: its banner and a team only it has" \
    bash -c "grep -q 'ЕВРО 2004' '$work/blank.txt' && grep -q Латвия '$work/blank.txt'"
check "without a team of 2000 alone" bash -c "! grep -q Югославия '$work/blank.txt'"
mkdir -p "$work/data/vexo2000/euro2004"
cp "$fixture"/*.txt "$work/data/vexo2000/"
run --tournament euro2004 --export "$work/empty.pdf"
pdftotext "$work/empty.pdf" "$work/empty.txt"
check "the 2000 results are not its own: its poster stays blank" \
    cmp -s "$work/blank.txt" "$work/empty.txt"
cp "$fixture"/*.txt "$work/data/vexo2000/euro2004/"
run --tournament euro2004 --export "$work/played.pdf"
pdftotext "$work/played.pdf" "$work/played.txt"
check "its own folder's results fill its poster" grep -qx "1:5" "$work/played.txt"
check "under its banner" grep -q "ЕВРО 2004" "$work/played.txt"

# Backups: each championship lists and restores its own.
backups=$work/state/vexo2000/euro2004/backups
mkdir -p "$backups"
printf '3\r\n' >"$backups/VexoRezA.txt.20040612-170000"
run --backups
check "the 2000 championship does not list another's backups" \
    stdout_is "No backups in $work/state/vexo2000/backups/"
run --tournament euro2004 --backups
check "euro2004 lists its own" grep -q "^VexoRezA.txt.20040612-170000 " "$work/out"
run --restore-backup VexoRezA.txt.20040612-170000
check "the 2000 championship cannot restore it" rc 2
run --tournament euro2004 --restore-backup VexoRezA.txt.20040612-170000
check "euro2004 restores it" rc 0
check "into its own folder" cmp -s "$backups/VexoRezA.txt.20040612-170000" "$work/data/vexo2000/euro2004/VexoRezA.txt"
check "leaving the 2000 file as it was" cmp -s "$fixture/VexoRezA.txt" "$work/data/vexo2000/VexoRezA.txt"

# A description opened from a file is kept, checked, in the data folder's tournaments/, and from
# then on listed and followed by its id; a file of the same id replaces the kept copy, the old one
# going into that championship's backups; a file that fails the check keeps nothing.
rm -rf "$work/data" "$work/state"
kept=$work/data/vexo2000/tournaments
mkdir "$work/cups"
cp "$work/euro2028.json" "$work/cups/first.json"
run --tournament "$work/cup.json" --export "$work/refused.pdf"
check "a file that fails the check keeps nothing" test ! -e "$kept"
run --tournament "$work/cups/first.json" --export "$work/kept.pdf"
check "a file --tournament opens is followed: exit 0" rc 0
check "and kept byte for byte as <id>.json" cmp -s "$work/cups/first.json" "$kept/euro2028.json"
rm "$work/cups/first.json"
run --list-tournaments
check "--list-tournaments lists it after the shipped ones" \
    bash -c "tail -n1 '$work/out' | grep -qx $'euro2028\tЧемпионат Европы по футболу 2028'"
run --tournament euro2028 --export "$work/by-id.pdf"
check "--tournament euro2028 follows the kept copy: exit 0" rc 0
pdftotext "$work/by-id.pdf" "$work/by-id.txt"
check "its poster is that championship's" grep -q Грузия "$work/by-id.txt"
run --tournament euro2028
check "--tournament euro2028 gets as far as its window: exit 1" rc 1
check "with the one line of a missing display" stderr_is "$no_display"
sed 's/Чемпионат Европы по футболу 2028/Кубок 2028/' "$work/euro2028.json" >"$work/cups/second.json"
run --tournament "$work/cups/second.json" --export "$work/second.pdf"
check "a second file of the same id replaces the kept copy" \
    cmp -s "$work/cups/second.json" "$kept/euro2028.json"
check "and the first goes into the championship's backups" \
    cmp -s "$work/euro2028.json" "$(ls "$work"/state/vexo2000/euro2028/backups/euro2028.json.*)"

run --help
check "--help names --tournament" grep -q -- "--tournament <ID|FILE>" "$work/out"
check "and --list-tournaments" grep -q -- "--list-tournaments" "$work/out"
check "and --check" grep -q -- "--check <FILE>" "$work/out"

finish
