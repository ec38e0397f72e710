// SPDX-License-Identifier: GPL-3.0-or-later
// The folder's lock on POSIX systems: flock, which belongs to the open file and goes with it.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "core/data/folder_lock.h"

namespace vexo {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Close-on-exec: a program started from this one must not keep the lock after it ends.
    const int fd = ::open((folder + kFileName).c_str(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) return;
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        state_ = State::Held;
        handle_ = fd;
        return;
    }
    if (errno == EWOULDBLOCK) state_ = State::HeldByOther;
    ::close(fd);
}

FolderLock::~FolderLock() {
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

}  // namespace vexo
