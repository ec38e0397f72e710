#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package vexo2000_<version>_<arch>.deb in build/package/, with Debian's
# compiler and linker flags (hardening included), and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
rm -f build/package/vexo2000_*.deb
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build build/package -j"$(nproc)" >/dev/null
(cd build/package && cpack -G DEB >/dev/null)
ls "$PWD"/build/package/vexo2000_*.deb
