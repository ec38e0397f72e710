#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite:
#   1. the core and widget tests (widgets on Qt's offscreen platform),
#   2. the core tests again under AddressSanitizer and UBSan,
#   3. the core tests cross-built for 64-bit Windows, under Wine (scripts/test-windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs=$(nproc)

echo "== core and widget tests"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/test -j"$jobs" >/dev/null
(cd build/test && ctest --output-on-failure -j"$jobs" --timeout 300)

echo "== core tests under AddressSanitizer and UBSan"
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVEXO_BUILD_GUI=OFF -DVEXO_SANITIZE=ON >/dev/null
cmake --build build/sanitize -j"$jobs" >/dev/null
(cd build/sanitize && UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --output-on-failure -j"$jobs" --timeout 300)

bash scripts/test-windows.sh
