// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/file_system.h"

namespace vexo {

namespace {

FileSystem* active = nullptr;

}  // namespace

FileSystem& activeFileSystem() {
    return active ? *active : systemFileSystem();
}

void setActiveFileSystem(FileSystem* fs) {
    active = fs;
}

}  // namespace vexo
