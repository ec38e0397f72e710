// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/screen_fit.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace vexo::view {

namespace {

// The frame of a window that stands on the screen; a window being shown has only a guess.
QMargins shownFrame(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle && handle->isExposed() ? handle->frameMargins() : QMargins();
}

int scaled(int length, double factor) {
    return static_cast<int>(std::lround(length * factor));
}

}  // namespace

QMargins frameAround(const QWidget* window) {
    if (const QMargins own = shownFrame(window); !own.isNull()) return own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (const QMargins frame = shownFrame(other); !frame.isNull()) return frame;
    }
    // A window manager draws its frame in the screen's own pixels, whatever the program's scale.
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const double ratio = screen ? screen->devicePixelRatio() : 1;
    const auto inWindowPixels = [&](QStyle::PixelMetric metric) {
        return static_cast<int>(std::ceil(window->style()->pixelMetric(metric) / ratio));
    };
    const int border = inWindowPixels(QStyle::PM_MdiSubWindowFrameWidth);
    return {border, inWindowPixels(QStyle::PM_TitleBarHeight) + border, border, border};
}

bool placesClientArea(const QWidget* window) {
    return QGuiApplication::platformName() == QLatin1String("xcb") &&
           window->testAttribute(Qt::WA_WState_Created) && shownFrame(window).isNull();
}

QRect freeArea(const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return {};
    // At a scale that is not whole, the frame's sides and place come rounded to whole pixels of
    // the window's, a screen pixel or so either way: a pixel of room on each side takes that up.
    const double ratio = screen->devicePixelRatio();
    const int room = ratio == std::floor(ratio) ? 0 : 1;
    return screen->availableGeometry().adjusted(room, room, -room, -room);
}

double fitFactor(const QWidget* window) {
    const QRect area = freeArea(window);
    if (area.isEmpty() || window->width() <= 0 || window->height() <= 0) return 1;
    const QMargins frame = frameAround(window);
    const double across = double(area.width() - frame.left() - frame.right()) / window->width();
    const double down = double(area.height() - frame.top() - frame.bottom()) / window->height();
    return std::clamp(std::min(across, down), 0.1, 1.0);
}

QFont scaledFont(QFont font, double factor) {
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * factor);
    } else if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, scaled(font.pixelSize(), factor)));
    }
    return font;
}

QRect scaledRect(const QRect& rect, double factor) {
    const int left = scaled(rect.left(), factor), top = scaled(rect.top(), factor);
    return {left, top, scaled(rect.left() + rect.width(), factor) - left,
            scaled(rect.top() + rect.height(), factor) - top};
}

void scaleWindow(QWidget* window, double factor) {
    // The window's font first: children that take it take it scaled.
    if (window->testAttribute(Qt::WA_SetFont)) window->setFont(scaledFont(window->font(), factor));
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) continue;
        child->setGeometry(scaledRect(child->geometry(), factor));
        if (child->testAttribute(Qt::WA_SetFont)) child->setFont(scaledFont(child->font(), factor));
        if (auto* label = qobject_cast<QLabel*>(child); label && label->indent() > 0)
            label->setIndent(scaled(label->indent(), factor));
    }
    window->setFixedSize(scaled(window->width(), factor), scaled(window->height(), factor));
}

}  // namespace vexo::view
