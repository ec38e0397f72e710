#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmarks: the core's costs (Google Benchmark); the program's start-up to its first painted
# frame and its peak memory against a bare Qt window and a bare window with one label, under
# Xvfb and offscreen; one typed score through the views to the repainted window.
#   bash bench/run.sh [ROUNDS]    (30 interleaved rounds unless told)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
missing=()
for p in libbenchmark-dev python3 xvfb xauth hyperfine; do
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

echo "== poster: drawn and written in the program, then the whole --export beside a bare window"
QT_QPA_PLATFORM=offscreen build/bench/bench/vexo_poster_bench
bash bench/poster.sh build/bench/vexo2000 build/bench/bench/vexo_probe
echo
echo "== start-up to the first painted frame, peak memory, a typed score"
xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/first_paint.py build/bench/bench/vexo_probe "${1:-30}"
