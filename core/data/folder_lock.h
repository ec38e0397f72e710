// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace vexo {

// Keeps a second copy of the program out of a folder: a lock of the file system on the file
// "lock" in it (flock on POSIX, a file opened for nobody else to share on Windows), taken without
// waiting and held while this object lives. The system lets it go when the process ends,
// however it ends (a kill too), so a copy that died never keeps the next start out, and a
// program started from this one does not inherit it.
class FolderLock {
public:
    enum class State {
        Held,         // this process holds it now
        HeldByOther,  // another process (or another lock of this one) holds it
        Unavailable,  // no lock could be made there (a folder one may not write, say)
    };

    // folder ends with its separator; it is made where it is missing.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }

    static constexpr const char* kFileName = "lock";

private:
    State state_ = State::Unavailable;
    std::intptr_t handle_ = -1;
};

}  // namespace vexo
