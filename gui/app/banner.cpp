#include "gui/app/banner.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>
#include <vector>

#include "core/data/tournament.h"
#include "gui/common/svg_picture.h"
#include "gui/common/view_support.h"

namespace vexo::view {

namespace {

// The sixteen flags, group by group, at their own proportions, in one row across the banner.
Drawing flagRow(QSizeF banner) {
    return [banner](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        std::vector<std::unique_ptr<QSvgRenderer>> flags;
        std::vector<double> aspects;
        double aspectSum = 0;
        for (StageId group : {StageId::GroupA, StageId::GroupB, StageId::GroupC, StageId::GroupD}) {
            for (const Team& team : groupTable(group).teams) {
                flags.push_back(std::make_unique<QSvgRenderer>(flagSource(team.flag)));
                const QSizeF box = flags.back()->viewBoxF().size();
                aspects.push_back(box.height() > 0 ? box.width() / box.height() : 1.0);
                aspectSum += aspects.back();
            }
        }
        const double w = banner.width(), h = banner.height();
        const double count = static_cast<double>(flags.size());
        const double minGap = w * 0.008;
        const double flagHeight = qMin(h * 0.14, (w - minGap * (count + 1)) / aspectSum);
        const double gap = (w - aspectSum * flagHeight) / (count + 1);
        double x = gap;
        const double y = h * 0.71 + (h * 0.22 - flagHeight) / 2;
        painter.setPen(QPen(QColor(0, 0, 0, 110), 1));
        for (std::size_t i = 0; i < flags.size(); ++i) {
            const QRectF target(x, y, aspects[i] * flagHeight, flagHeight);
            flags[i]->render(&painter, target);
            painter.drawRect(target);
            x += target.width() + gap;
        }
    };
}

// The band the flags and their frames stay within.
QRectF flagBand(QSizeF banner) {
    return {0, banner.height() * 0.70, banner.width(), banner.height() * 0.24};
}

const QString kFlagRowKey = QStringLiteral("banner flags");

}  // namespace

Banner::Banner(QWidget* parent) : QWidget(parent) {
    markAsGraphic(this);
    setAccessibleName(QStringLiteral("Чемпионат Европы по футболу 2000. Нидерланды и Бельгия"));
}

// Polished when the main window is about to show first, with the banner's size settled.
bool Banner::event(QEvent* event) {
    if (event->type() == QEvent::Polish)
        prepareKept(*this, kFlagRowKey, flagBand(size()), flagRow(size()));
    return QWidget::event(event);
}

void Banner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    const double h = r.height();

    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0.0, QColor(0x0B, 0x2A, 0x6F));
    sky.setColorAt(0.62, QColor(0x1D, 0x4F, 0xB0));
    sky.setColorAt(1.0, QColor(0xF3, 0x8A, 0x12));
    painter.fillRect(r, sky);

    QFont title = makeFont(Face::Serif, 10, true);
    title.setPixelSize(qRound(h * 0.30));
    painter.setFont(title);
    painter.setPen(QColor(0xFF, 0xC4, 0x1F));
    painter.drawText(QRectF(0, h * 0.02, r.width(), h * 0.36), Qt::AlignCenter, qs(kMainCaption));

    QFont line = makeFont(Face::Sans, 10, true);
    line.setPixelSize(qRound(h * 0.105));
    painter.setFont(line);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, h * 0.38, r.width(), h * 0.14), Qt::AlignCenter,
                     QStringLiteral("ЧЕМПИОНАТ ЕВРОПЫ ПО ФУТБОЛУ"));
    line.setBold(false);
    line.setItalic(true);
    line.setPixelSize(qRound(h * 0.095));
    painter.setFont(line);
    painter.drawText(QRectF(0, h * 0.52, r.width(), h * 0.13), Qt::AlignCenter,
                     QStringLiteral("Нидерланды  •  Бельгия"));

    drawKept(painter, kFlagRowKey, flagBand(size()), flagRow(size()));
}

}  // namespace vexo::view
