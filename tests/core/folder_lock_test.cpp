// SPDX-License-Identifier: GPL-3.0-or-later
// The state folder's lock: one holder at a time, free again once it is let go.
#include "core/data/folder_lock.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace vexo {
namespace {

using State = FolderLock::State;

TEST(FolderLockTest, OneHolderAtATimeAndFreeOnceLetGo) {
    test::TempFolder state;
    const std::string folder = (state.path() / "vexo2000" / "").string();  // made by the lock
    {
        FolderLock first(folder);
        EXPECT_EQ(first.state(), State::Held);
        EXPECT_EQ(FolderLock(folder).state(), State::HeldByOther);
        EXPECT_EQ(FolderLock(folder).state(), State::HeldByOther) << "a refusal frees nothing";
    }
    EXPECT_EQ(FolderLock(folder).state(), State::Held);
    EXPECT_TRUE(std::filesystem::exists(folder + FolderLock::kFileName));
}

TEST(FolderLockTest, AFolderThatCannotBeMadeHoldsNoLock) {
    test::TempFolder state;
    state.write("file", "");
    EXPECT_EQ(FolderLock(state.file("file") + "/vexo2000/").state(), State::Unavailable);
}

}  // namespace
}  // namespace vexo
