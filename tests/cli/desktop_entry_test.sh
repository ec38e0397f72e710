#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry the build writes: valid, and with one action for each championship the
# program carries, named and started as the program lists it. It, the AppStream metadata, --help,
# the manual page and the project's description name the Euros and World Cups the program
# follows.
#   desktop_entry_test.sh PROGRAM DESKTOP_ENTRY METAINFO MANUAL_PAGE PROJECT_DESCRIPTION
set -euo pipefail
program=$1
entry=$2
metainfo=$3
manual=$4
project_description=$5
fail() {
    echo "desktop entry test: $*" >&2
    exit 1
}
desktop-file-validate "$entry" || fail "$entry is not a valid desktop entry"
listed=$(env -u DISPLAY "$program" --list-tournaments)
[[ -n "$listed" ]] || fail "the program lists no championship"
ids=$(cut -f1 <<<"$listed" | paste -sd';')
grep -qx "Actions=$ids;" "$entry" || fail "Actions= is not the listed ids $ids"
expected=$(while IFS=$'\t' read -r id name; do
    printf '[Desktop Action %s]\nName=%s\nExec=vexo2000 --tournament %s\n' "$id" "$name" "$id"
done <<<"$listed")
actions=$(sed -n '/^\[Desktop Action /,$p' "$entry" | grep -v '^$')
[[ "$actions" == "$expected" ]] || fail "the actions are
$actions
where the program lists
$expected"
[[ $(grep -c '^\[Desktop Entry\]$' "$entry") -eq 1 ]] || fail "not one [Desktop Entry] group"
sed -n '/^\[Desktop Entry\]/,/^\[Desktop Action/p' "$entry" | grep -qx 'Exec=vexo2000' ||
    fail "the entry itself no longer starts the 2000 championship"

# Each text names both kinds of championship, in English and, where it has one, in Russian.
names() {  # names WHAT TEXT PATTERN...
    local what=$1 text=$2
    shift 2
    for pattern in "$@"; do
        grep -qiF -- "$pattern" <<<"$text" || fail "$what does not say \"$pattern\""
    done
}
field() { sed -n "s/^$1=//p" "$entry" | head -n1; }
names "Comment" "$(field Comment)" euro "world cup"
names "Comment[ru]" "$(field 'Comment\[ru\]')" "чемпионат Европы" "чемпионат мира"
names "Keywords" "$(field Keywords)" euro "world cup"
names "Keywords[ru]" "$(field 'Keywords\[ru\]')" "чемпионат Европы" "чемпионат мира"
summary=$(sed -n 's|.*<summary>\(.*\)</summary>.*|\1|p' "$metainfo")
names "the AppStream summary" "$summary" euro "world cup"
names "the AppStream summary in Russian" \
    "$(sed -n 's|.*<summary xml:lang="ru">\(.*\)</summary>.*|\1|p' "$metainfo")" \
    "чемпионат Европы" "чемпионат мира"
description=$(sed -n '/<description>/,/<\/description>/p' "$metainfo" | head -n 40 | tr -s ' \n' ' ')
names "the AppStream description" "$description" euro "world cup" "чемпионат Европы" "чемпионат мира"
# Every screenshot as AppStream wants it: a caption and the source image's address and size.
shots=$(grep -cE '<screenshot( |>)' "$metainfo")
[[ $(grep -c '<image type="source" width="[0-9]*" height="[0-9]*">https://' "$metainfo") -eq $shots ]] ||
    fail "not every screenshot has a source image of a given size at an https address"
names "the AppStream screenshots" "$(grep '<caption>' "$metainfo")" "world cup"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --pedantic "$metainfo" >/dev/null ||
        fail "appstreamcli finds faults in $metainfo"
fi
names "--help" "$(env -u DISPLAY "$program" --help)" euro "world cup"
names "the manual page" "$(head -n 40 "$manual")" euro "world cup"
names "the project's description" "$project_description" euro "world cup"
echo "the desktop entry offers every championship the program carries: ${ids//;/, }"
