// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/window_place.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "tests/support/temp_folder.h"

namespace vexo {
namespace {

TEST(WindowPlaceTest, EachCopyTakesTheFirstPlaceNoOtherHolds) {
    test::TempFolder dir;
    std::optional<WindowPlace> first(dir.prefix());
    const WindowPlace second(dir.prefix());
    const WindowPlace third(dir.prefix());
    EXPECT_EQ(first->place(), 0);
    EXPECT_EQ(second.place(), 1);
    EXPECT_EQ(third.place(), 2);
    EXPECT_EQ(first->column(), 0);
    EXPECT_EQ(second.column(), 1);
    EXPECT_EQ(third.column(), -1);
    // The first copy ended: the next start takes the middle it left.
    first.reset();
    EXPECT_EQ(WindowPlace(dir.prefix()).place(), 0);
}

TEST(WindowPlaceTest, ColumnsGoRightThenLeftOfTheMiddle) {
    const int columns[] = {0, 1, -1, 2, -2, 3};
    for (int place = 0; place < 6; ++place) EXPECT_EQ(WindowPlace::columnOf(place), columns[place]);
}

// A folder where no lock can be made (its parent is a file) leaves the copy in the middle.
TEST(WindowPlaceTest, WithoutALockTheCopyStandsInTheMiddle) {
    test::TempFolder dir;
    std::ofstream(dir.file("file")) << "x";
    EXPECT_EQ(WindowPlace(dir.file("file") + "/").place(), 0);
    EXPECT_EQ(WindowPlace(dir.file("file") + "/").place(), 0);
}

}  // namespace
}  // namespace vexo
