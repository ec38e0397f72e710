# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: Debian's compiler and linker flags, hardening included, as CMake options in the array
# debian_flags. The package is built with them, and so is the test build, whose program is then
# the one the package carries.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
debian_flags=(
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
)
