#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the program needs, only those that are missing.
#   install-deps.sh run    what building and running the program takes
#   install-deps.sh test   that, plus what the test suite takes
set -euo pipefail

# nlohmann-json3-dev (header-only) reads the championship descriptions, also in the Windows build;
# zlib1g-dev sums the journal's records.
run_packages=(cmake make g++ nlohmann-json3-dev zlib1g-dev qt6-base-dev qt6-svg-dev libqt6svg6 libxcb1-dev libpng-dev fonts-dejavu-core fonts-liberation)
# mingw-w64 and 64-bit Wine run the core's tests as a Windows program (no wine32 needed); the core
# links libz-mingw-w64-dev's zlib there. Without
# wine64-preloader about one wine start in some thousands fails at random: "failed to map the shared
# user data", when the loader's address space randomisation takes the place Windows needs.
# The integration tests run the program in Xvfb under openbox, read its windows' hints with xprop
# and wmctrl, and read and drive it as a screen reader does, through AT-SPI on a D-Bus session;
# libglib2.0-bin's gdbus calls the program's desktop actions there, as a launcher does (dbus-send
# cannot send their arguments).
# The package test builds and checks the Debian package (dpkg-dev for dpkg-shlibdeps, lintian,
# the desktop entry and AppStream validators) and starts the installed program in Xvfb;
# imagemagick's import takes the README's screenshots.
test_packages=(googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev clang-format git poppler-utils g++-mingw-w64-x86-64 libz-mingw-w64-dev wine wine64 wine64-preloader
    xvfb xauth openbox x11-utils wmctrl xdotool python3-pyatspi at-spi2-core dbus-daemon libglib2.0-bin
    dpkg-dev lintian desktop-file-utils appstream imagemagick)

packages=("${run_packages[@]}")
if [[ "${1:-run}" == test ]]; then
    packages+=("${test_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
