// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <string_view>

// Helpers shared by every window: layouts are given in twips, 15 to a logical pixel.
namespace vexo::view {

constexpr int px(int twips) {
    return (twips + 7) / 15;
}
inline QRect twipsRect(int x, int y, int w, int h) {
    return {px(x), px(y), px(w), px(h)};
}

// The one way the core's UTF-8 text becomes a QString here: every character kept, a leading
// byte-order mark too (QString::fromUtf8 drops it), so that a box's text comes back to the core
// as it went out.
QString qs(std::string_view text);

enum class Face { Serif, Sans, Mono, Trebuchet };
// "Times New Roman", "Arial", "Courier New" and "Trebuchet MS", or the stand-ins fontconfig
// finds for them.
QFont makeFont(Face face, double points, bool bold = true, bool italic = false);

// The object name of element index of a control array: "Text0_3", "LebM_1".
QString indexedName(const char* array, int index);

// A label placed by its top-left corner, sized to its text.
QLabel* label(QWidget* parent, const QString& text, int x, int y, const QFont& f);
// A label centred in a box.
QLabel* centredLabel(QWidget* parent, const QString& text, QRect box, const QFont& f);
// A label at the left of a box, centred in its height.
QLabel* leftLabel(QWidget* parent, const QString& text, QRect box, const QFont& f);
// A label in the top-left corner of a box, for text that may wrap.
QLabel* topLeftLabel(QWidget* parent, const QString& text, QRect box, const QFont& f);
// The font made smaller, a quarter point at a time, until the text leaves a gap of a few pixels
// in the width, down to three quarters of its size: a description's long names still fit the
// fixed columns that 2000's names fit as they are.
QFont fittedFont(const QFont& f, const QString& text, int width);
// Sets the colour a label draws its text in.
void setTextColour(QLabel* label, const QColor& colour);
// Every push button of the program: Enter, Return and Space press it when they come up on it,
// and only when they also went down on it.
QPushButton* button(QWidget* parent, const QString& text, QRect box, const QFont& f);

// Moves a top-level window to the middle of its screen, or to its top left where it is larger;
// with centredHeight, its top goes where that of a window of that height would. In a column
// other than 0 (a copy running beside others) it stands kColumnStep twips to the right of the
// middle for each column, or to the left for a negative one. A window that would run past the
// edge of the screen's free area moves in, as far as it can.
void centreOnScreen(QWidget* window, int centredHeight = -1, int column = 0);
// A little more than a stage window's width: the windows of two columns stand side by side.
inline constexpr int kColumnStep = 9000;

// What screen readers are told a widget is, where Qt's own guess for a plain widget is wrong:
// a picture is a graphic, a top-level window a window.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);
inline void markAsGraphic(QWidget* widget) {
    setAccessibleRole(widget, QAccessible::Graphic);
}

}  // namespace vexo::view
