#!/usr/bin/env bash
# Benchmarks: the core's costs (Google Benchmark), and the program's start-up to its first
# paint against a bare Qt window in the same run (hyperfine), with peak memory of each.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
missing=()
for p in libbenchmark-dev hyperfine xvfb xauth time; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    sudo=(); [[ $(id -u) -ne 0 ]] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
fi
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVEXO_BUILD_BENCH=ON >/dev/null
cmake --build build/bench -j"$(nproc)" >/dev/null

echo "== core"
build/bench/bench/vexo_core_bench

echo "== poster: drawn and written in the program, then the whole --export beside a bare window"
QT_QPA_PLATFORM=offscreen build/bench/bench/vexo_poster_bench
bash bench/poster.sh build/bench/gui/vexo2000 build/bench/bench/vexo_startup_probe

echo "== start-up to first paint, offscreen"
QT_QPA_PLATFORM=offscreen bash bench/startup.sh build/bench/bench/vexo_startup_probe
echo "== start-up to first paint, X server (Xvfb)"
xvfb-run -a -s "-screen 0 1280x1024x24" bash bench/startup.sh build/bench/bench/vexo_startup_probe
