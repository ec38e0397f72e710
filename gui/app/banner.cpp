#include "gui/app/banner.h"

#include <QPainter>

#include "gui/common/banner_drawing.h"
#include "gui/common/view_support.h"

namespace vexo::view {

Banner::Banner(QWidget* parent) : QWidget(parent) {
    markAsGraphic(this);
    setAccessibleName(QStringLiteral("Чемпионат Европы по футболу 2000. Нидерланды и Бельгия"));
}

void Banner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawBanner(painter, rect());
}

}  // namespace vexo::view
