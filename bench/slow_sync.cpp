// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded (LD_PRELOAD) into the program by bench/slow_sync_typing.py: a disk whose every sync
// takes 50 ms more, as a slow USB stick or a network home does.
#include <dlfcn.h>
#include <time.h>

namespace {

void slowDisk() {
    timespec wait{0, 50'000'000};
    while (nanosleep(&wait, &wait) != 0) {
    }
}

template <typename Call>
Call next(const char* name) {
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
    static const auto real = next<int (*)(int)>("fsync");
    slowDisk();
    return real(fd);
}

extern "C" int fdatasync(int fd) {
    static const auto real = next<int (*)(int)>("fdatasync");
    slowDisk();
    return real(fd);
}
