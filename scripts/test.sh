#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs the whole test suite:
#   1. the format check of every C++ source,
#   2. the core and widget tests (widgets on Qt's offscreen platform), warnings as errors, with
#      the benchmarks built so that they keep compiling, all with Debian's flags, as packaged,
#   3. all of them again, built with clang under AddressSanitizer and UBSan (built while the
#      tests of 2 run; the kill test and the model check take a fifth of their runs there),
#   4. the Debian package of that same build: checked, installed, started on a virtual screen
#      and removed (scripts/test-package.sh),
#   5. a short smoke of each fuzz target (libFuzzer, clang, ASan and UBSan; scripts/fuzz.sh smoke),
#   6. the core tests cross-built for 64-bit Windows, under Wine (scripts/test-windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs=$(nproc)

# Each phase says when it began, in seconds since the start.
phase() { echo "== $1 (at $SECONDS s)"; }
trap 'jobs -p | xargs -r kill 2>/dev/null' EXIT

phase "format"
git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run -Werror

phase "core and widget tests"
source scripts/debian-flags.sh
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo "${debian_flags[@]}" \
    -DVEXO_WARNINGS_AS_ERRORS=ON -DVEXO_BUILD_BENCH=ON >/dev/null
cmake --build build/test -j"$jobs" >/dev/null
# The sanitizer build goes on while these tests run: much of their time goes in waiting for X
# servers, windows and typed keys.
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DVEXO_WARNINGS_AS_ERRORS=ON -DVEXO_SANITIZE=ON >/dev/null
cmake --build build/sanitize -j"$jobs" >build/sanitize-build.log 2>&1 &
sanitize_build=$!
(cd build/test && ctest --output-on-failure -j"$jobs" --timeout 300)

phase "all tests under AddressSanitizer and UBSan (clang)"
wait "$sanitize_build" || { tail -50 build/sanitize-build.log; exit 1; }
(cd build/sanitize &&
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/../../tests/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --output-on-failure -j"$jobs" --timeout 300)

phase "package"
bash scripts/test-package.sh build/test
phase "fuzz smoke"
bash scripts/fuzz.sh smoke
phase "Windows"
bash scripts/test-windows.sh
phase "all passed"
