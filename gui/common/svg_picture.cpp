#include "gui/common/svg_picture.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>

#include "gui/common/view_support.h"

namespace vexo::view {

namespace {

QSvgRenderer* renderer(const QString& source) {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto it = cache.find(source);
    if (it == cache.end()) it = cache.insert(source, std::make_shared<QSvgRenderer>(source));
    return it->get();
}

}  // namespace

void drawSvg(QPainter& painter, const QString& source, const QRectF& target) {
    if (source.isEmpty()) return;
    renderer(source)->render(&painter, target);
}

double svgAspect(const QString& source) {
    const QSizeF size = renderer(source)->viewBoxF().size();
    return size.height() > 0 ? size.width() / size.height() : 1.0;
}

QString flagSource(FlagCode flag) {
    return flag.empty() ? QString() : QStringLiteral(":/flags/%1.svg").arg(qs(flag));
}

SvgPicture::SvgPicture(QWidget* parent, QString source, Fit fit, bool border)
    : QWidget(parent), source_(std::move(source)), fit_(fit), border_(border) {
    markAsGraphic(this);
}

void SvgPicture::setSource(const QString& source) {
    if (source == source_) return;
    source_ = source;
    update();
}

void SvgPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF area = rect();
    if (border_) {
        painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        painter.drawRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5));
        area.adjust(1, 1, -1, -1);
    }
    if (source_.isEmpty()) return;
    if (fit_ == Fit::KeepAspect) {
        const double aspect = svgAspect(source_);
        QSizeF size(area.width(), area.width() / aspect);
        if (size.height() > area.height()) size = {area.height() * aspect, area.height()};
        area = QRectF(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2,
                      size.width(), size.height());
    }
    drawSvg(painter, source_, area);
}

}  // namespace vexo::view
