// SPDX-License-Identifier: GPL-3.0-or-later
// The folder's lock on Windows: the lock file opened without sharing, which the system closes
// when the process ends.
#include <windows.h>

#include <filesystem>

#include "core/data/folder_lock.h"

namespace vexo {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Not inheritable (no security attributes): a program started from this one holds nothing.
    const HANDLE h = CreateFileA((folder + kFileName).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                 nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        state_ = State::Held;
        handle_ = reinterpret_cast<std::intptr_t>(h);
        return;
    }
    const DWORD failure = GetLastError();
    if (failure == ERROR_SHARING_VIOLATION || failure == ERROR_LOCK_VIOLATION)
        state_ = State::HeldByOther;
}

FolderLock::~FolderLock() {
    if (state_ == State::Held) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

}  // namespace vexo
