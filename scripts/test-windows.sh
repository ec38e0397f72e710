#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The core and its tests cross-built for 64-bit Windows (mingw-w64, posix threads, static; -O2
# without debugging information, which would double the build, and not -O3, where GCC 12 warns
# of overlaps that are none in std::string) and run under Wine, in a fresh Wine prefix that is
# removed again at the end. The Windows-only tests (results files in c:\, the real registry) run
# last; then the file one of them leaves in c:\ is compared byte for byte from the Linux side.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs=$(nproc)

echo "== core tests for Windows, under Wine"
cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
    -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DVEXO_BUILD_GUI=OFF \
    -DVEXO_WARNINGS_AS_ERRORS=ON \
    -DVEXO_GTEST_SOURCE_DIR=/usr/src/googletest >/dev/null
cmake --build build/windows -j"$jobs" >/dev/null

top=$(mktemp -d)
mkdir "$top/tmp"
# TMPDIR: the wine server's socket folder goes there too, and is removed with the rest.
export WINEPREFIX="$top/prefix" TMPDIR="$top/tmp" WINEDEBUG=-all DISPLAY=
unset WAYLAND_DISPLAY
finish() {
    timeout 60 wineserver -k </dev/null >/dev/null 2>&1 || true
    rm -rf "$top"
}
trap finish EXIT

# Wine's background processes keep the output of the wine that started them: the first ones
# write to files only, never to a pipe. A persistent server makes every later start fast.
if ! timeout 300 wineboot --init </dev/null >"$top/wineboot.log" 2>&1; then
    cat "$top/wineboot.log"
    echo "wineboot --init failed" >&2
    exit 1
fi
timeout 120 wineserver -w
timeout 60 wineserver -p </dev/null >/dev/null 2>&1
timeout 120 wineboot </dev/null >/dev/null 2>&1

cd build/windows
timeout 900 ctest --output-on-failure -j"$jobs" --timeout 120 -LE windows
timeout 600 ctest --output-on-failure --timeout 120 -L windows

# c:\ is drive_c: the core's bytes, as Linux sees them.
expected="$top/expected-VexoRezA.txt"
printf '2\r\n1\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n' >"$expected"
cmp "$expected" "$WINEPREFIX/drive_c/VexoRezA.txt"
echo "c:\\VexoRezA.txt holds the expected 26 bytes, seen from Linux"
