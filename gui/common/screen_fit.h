// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QMargins>
#include <QRect>
#include <QWidget>

// A window built larger than its screen's free area (the available geometry, less the window
// manager's frame around it) is shown scaled down, whole, rather than cut off by the screen's
// edge: every child's place and size and every font shrink by one factor, and the window with
// them. A window that fits stays as it was built.
namespace vexo::view {

// The frame the window manager puts around the window: its own once it has shown, else that
// of another window of the program that has, else a title bar as the style draws one.
QMargins frameAround(const QWidget* window);

// Whether the place asked for is that of the window's client area, the frame going around it,
// rather than that of its frame: on X for a window made but not shown yet (Qt knows no frame to
// take off the place; openbox puts the client area there). A window not made yet is placed by
// its frame, as Qt asks the window manager when it makes it.
bool placesClientArea(const QWidget* window);

// Where the window, frame included, may stand on its screen: its available geometry, a pixel
// in from each edge at a scale that is not whole.
QRect freeArea(const QWidget* window);

// How much the window must shrink to stand whole in its free area: 1 where it fits as it is.
double fitFactor(const QWidget* window);

// Shrinks the window's size and its children's places, sizes, fonts and indents by factor.
void scaleWindow(QWidget* window, double factor);

// The font at factor times its size.
QFont scaledFont(QFont font, double factor);

// A rectangle of pixels at factor times its size, its edges rounded on their own, so that
// rectangles that met still meet.
QRect scaledRect(const QRect& rect, double factor);

}  // namespace vexo::view
