#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole `vexo2000 --export` of the real results of 2000 (A3) and of the 2026 World Cup (A1),
# as PDF and as PNG, beside the start-up of a bare Qt window to its first paint, in the same run
# (offscreen).
#   poster.sh PROGRAM PROBE
set -euo pipefail
program=$1
probe=$2
examples=$(dirname "$0")/../examples
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/vexo2000/wc2026"
cp "$examples/euro2000/"*.txt "$work/vexo2000/"
cp "$examples/wc2026/"*.txt "$work/vexo2000/wc2026/"
export XDG_DATA_HOME=$work QT_QPA_PLATFORM=offscreen
hyperfine --warmup 3 --runs 20 -N "$probe bare" \
    "$program --export $work/poster.pdf" "$program --export $work/poster.png" \
    "$program --tournament wc2026 --export $work/poster-2026.pdf" \
    "$program --tournament wc2026 --export $work/poster-2026.png"
