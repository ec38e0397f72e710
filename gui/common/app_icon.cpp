// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/app_icon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <future>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "gui/common/background.h"

namespace vexo::view {

namespace {

const QString kSource = QStringLiteral(":/icon.svg");

// The picture at its own proportions, as large as fits `size`, on a transparent ground.
QImage drawIcon(QSvgRenderer& renderer, QSize size) {
    QSize fitted = renderer.defaultSize();
    fitted.scale(size, Qt::KeepAspectRatio);
    if (fitted.isEmpty()) return {};
    QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// One picture for every mode and state: the icon marks windows and never shows disabled.
class KeptIconEngine : public QIconEngine {
public:
    // The sizes drawn ahead come from one reading of the picture. Only X window managers are
    // given them all as a window shows; elsewhere each size is drawn when first asked.
    KeptIconEngine() : kept_(std::make_shared<Kept>()) {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
        kept_->ahead = inBackground([] {
                           QSvgRenderer renderer(kSource);
                           std::vector<QImage> images;
                           for (const QSize size : appIconSizes())
                               images.push_back(drawIcon(renderer, size));
                           return images;
                       }).share();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        return QPixmap::fromImage(image(size));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const double scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap drawn = pixmap(rect.size() * scale, mode, state);
        drawn.setDevicePixelRatio(scale);
        const QSizeF shown = drawn.deviceIndependentSize();
        painter->drawPixmap(QPointF(rect.x() + (rect.width() - shown.width()) / 2,
                                    rect.y() + (rect.height() - shown.height()) / 2),
                            drawn);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return appIconSizes(); }
    QIconEngine* clone() const override { return new KeptIconEngine(*this); }
    QString key() const override { return QStringLiteral("vexo-kept"); }

private:
    struct Kept {
        std::shared_future<std::vector<QImage>> ahead;  // at appIconSizes(), in their order, on X
        std::map<std::pair<int, int>, QImage> later;    // any other size, once asked
    };

    QImage image(QSize size) {
        const qsizetype ahead = appIconSizes().indexOf(size);
        if (ahead >= 0 && kept_->ahead.valid())
            return kept_->ahead.get().at(static_cast<std::size_t>(ahead));
        auto [it, added] = kept_->later.try_emplace({size.width(), size.height()});
        if (added) {
            QSvgRenderer renderer(kSource);
            it->second = drawIcon(renderer, size);
        }
        return it->second;
    }

    std::shared_ptr<Kept> kept_;  // shared by clones: the same picture at the same sizes
};

}  // namespace

QList<QSize> appIconSizes() {
    return {{16, 16}, {32, 32}, {64, 64}, {128, 128}};
}

QIcon appIcon() {
    static const QIcon icon(new KeptIconEngine);
    return icon;
}

}  // namespace vexo::view
