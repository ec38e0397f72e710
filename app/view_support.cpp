#include "app/view_support.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

namespace vexo::view {

QFont makeFont(Face face, double points, bool bold, bool italic) {
    static const char* const kFamilies[] = {"Times New Roman", "Arial", "Courier New"};
    static const QFont::StyleHint kHints[] = {QFont::Serif, QFont::SansSerif, QFont::Monospace};
    QFont f(kFamilies[static_cast<int>(face)]);
    f.setStyleHint(kHints[static_cast<int>(face)]);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QLabel* label(QWidget* parent, const QString& text, int x, int y, const QFont& f) {
    auto* l = new QLabel(text, parent);
    l->setFont(f);
    l->move(x, y);
    l->adjustSize();
    return l;
}

QLabel* centredLabel(QWidget* parent, const QString& text, QRect box, const QFont& f) {
    auto* l = new QLabel(text, parent);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(box);
    return l;
}

QPushButton* button(QWidget* parent, const QString& text, QRect box, const QFont& f) {
    auto* b = new QPushButton(text, parent);
    b->setFont(f);
    b->setGeometry(box);
    return b;
}

void centreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    window->move(area.x() + (area.width() - window->width()) / 2,
                 area.y() + (area.height() - window->height()) / 2);
}

QIcon appIcon() {
    static const QIcon icon = [] {
        QSvgRenderer renderer(QStringLiteral(":/icon.svg"));
        QIcon result;
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            QPixmap pixmap(size, size);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            renderer.render(&painter);
            painter.end();
            result.addPixmap(pixmap);
        }
        return result;
    }();
    return icon;
}

}  // namespace vexo::view
