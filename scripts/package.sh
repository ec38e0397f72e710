#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package vexo2000_<version>_<arch>.deb with Debian's compiler and linker flags
# (hardening included) and prints its path:
#   package.sh          in build/package/, a build of the program alone
#   package.sh FOLDER   from the build in FOLDER (the test script's, built with the same flags):
#                       whatever it holds besides the program is not installed, so the package is
#                       the same
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
source scripts/debian-flags.sh
build=${1:-build/package}
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "${debian_flags[@]}")
[[ $# -eq 0 ]] && options+=(-DBUILD_TESTING=OFF)
rm -f "$build"/vexo2000_*.deb
cmake -S . -B "$build" "${options[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
(cd "$build" && cpack -G DEB >/dev/null)
ls "$PWD/$build"/vexo2000_*.deb
