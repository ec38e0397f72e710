#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmarks: the core's costs (Google Benchmark); a typed digit's journal record; the poster; then what a user waits for, timed
# from outside in the real program against floors that link QtWidgets alone: start-up to the
# first painted frame under Xvfb and offscreen, the memory of all ten windows, a typed score; then
# a typed score on a disk whose syncs take 50 ms.
# All of it inside one D-Bus session bus, where the program's single-instance guard lives.
#   bash bench/run.sh [ROUNDS]    (30 interleaved rounds unless told)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-30}
[[ $rounds =~ ^[1-9][0-9]*$ ]] || { echo "usage: bash bench/run.sh [ROUNDS]" >&2; exit 2; }
bash scripts/install-deps.sh run
missing=()
for p in libbenchmark-dev python3 xvfb xauth hyperfine dbus-daemon; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    sudo=(); [[ $(id -u) -ne 0 ]] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
fi
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVEXO_BUILD_BENCH=ON >/dev/null
cmake --build build/bench -j"$(( $(nproc) < 8 ? $(nproc) : 8 ))" >/dev/null

echo "== core"
build/bench/bench/vexo_core_bench
echo "== reading a championship's description"
build/bench/bench/vexo_description_bench
echo "== the journal: a typed digit appended and synced, on this disk and on tmpfs"
build/bench/bench/vexo_journal_bench "$PWD/build/bench" /dev/shm

echo "== poster: drawn and written in the program, then the whole --export beside a bare window"
QT_QPA_PLATFORM=offscreen build/bench/bench/vexo_poster_bench
bash bench/poster.sh build/bench/vexo2000 build/bench/bench/vexo_floor
echo
echo "== the program against its floors: first painted frame, memory of ten windows, a typed score"
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- \
    python3 bench/program_vs_floors.py build/bench/vexo2000 build/bench/bench/vexo_floor \
    build/bench/bench/libvexo_frame_hook.so "$rounds" 2> >(grep -v 'Failed to set fd limit' >&2)
echo
echo "== a typed score on a disk whose every sync takes 50 ms"
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- \
    python3 bench/slow_sync_typing.py build/bench/vexo2000 build/bench/bench/libvexo_frame_hook.so \
    build/bench/bench/libvexo_slow_sync.so "$rounds" 2> >(grep -v 'Failed to set fd limit' >&2)
