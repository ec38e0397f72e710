// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/view_support.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QStringDecoder>
#include <utility>

#include "gui/common/screen_fit.h"

namespace vexo::view {

namespace {

QFont newFont(Face face, double points, bool bold, bool italic) {
    static const char* const kFamilies[] = {"Times New Roman", "Arial", "Courier New",
                                            "Trebuchet MS"};
    static const QFont::StyleHint kHints[] = {QFont::Serif, QFont::SansSerif, QFont::Monospace,
                                              QFont::SansSerif};
    QFont f(QString::fromLatin1(kFamilies[static_cast<int>(face)]));
    f.setStyleHint(kHints[static_cast<int>(face)]);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

}  // namespace

// Fonts are made once and shared: every copy of one QFont finds its glyphs in the same place.
QFont makeFont(Face face, double points, bool bold, bool italic) {
    static QHash<QString, QFont> fonts;
    const QString key =
        QStringLiteral("%1 %2 %3 %4").arg(static_cast<int>(face)).arg(points).arg(bold).arg(italic);
    auto it = fonts.find(key);
    if (it == fonts.end()) it = fonts.insert(key, newFont(face, points, bold, italic));
    return *it;
}

QString qs(std::string_view text) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

QString indexedName(const char* array, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index);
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

QLabel* leftLabel(QWidget* parent, const QString& text, QRect box, const QFont& f) {
    QLabel* l = centredLabel(parent, text, box, f);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QLabel* topLeftLabel(QWidget* parent, const QString& text, QRect box, const QFont& f) {
    QLabel* l = centredLabel(parent, text, box, f);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QFont fittedFont(const QFont& f, const QString& text, int width) {
    const int room = width - px(90);
    const double smallest = f.pointSizeF() * 0.75;
    QFont fitted = f;
    while (QFontMetrics(fitted).horizontalAdvance(text) > room &&
           fitted.pointSizeF() - 0.25 >= smallest) {
        fitted.setPointSizeF(fitted.pointSizeF() - 0.25);
    }
    return fitted;
}

void setTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

namespace {

// Pressed by Enter, Return or Space only once the key that went down on it comes up on it: a
// key whose press went elsewhere presses nothing here. Without a window manager the release of
// the Enter that closes a message box reaches the window that takes the keyboard next.
class KeyUpButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        QPushButton* target = pressedBy(event->key());
        if (!target) {
            QPushButton::keyPressEvent(event);
            return;
        }
        event->accept();
        if (event->isAutoRepeat()) return;
        key_ = event->key();
        target_ = target;
        target->setDown(true);
    }

    void keyReleaseEvent(QKeyEvent* event) override {
        if (!pressedBy(event->key())) {
            QPushButton::keyReleaseEvent(event);
            return;
        }
        event->accept();
        if (event->isAutoRepeat() || event->key() != key_) return;
        const QPointer<QPushButton> target = std::exchange(target_, nullptr);
        key_ = 0;
        // Escape or the focus leaving in between let it up unpressed.
        if (!target || !target->isDown()) return;
        target->setDown(false);
        target->click();
    }

    void focusOutEvent(QFocusEvent* event) override {
        if (target_) target_->setDown(false);
        target_ = nullptr;
        key_ = 0;
        QPushButton::focusOutEvent(event);
    }

private:
    // The button the key presses from here: this one for Space, and for Enter and Return where
    // they press it; otherwise its dialog's default button, as a dialog presses it.
    QPushButton* pressedBy(int key) {
        if (key == Qt::Key_Space) return this;
        if (key != Qt::Key_Enter && key != Qt::Key_Return) return nullptr;
        if (autoDefault() || isDefault()) return this;
        for (QPushButton* other : window()->findChildren<QPushButton*>()) {
            if (other->isDefault() && other->isVisible() && other->isEnabled()) return other;
        }
        return nullptr;
    }

    int key_ = 0;
    QPointer<QPushButton> target_;
};

}  // namespace

QPushButton* button(QWidget* parent, const QString& text, QRect box, const QFont& f) {
    auto* b = new KeyUpButton(text, parent);
    b->setFont(f);
    b->setGeometry(box);
    return b;
}

namespace {

constexpr const char* kRoleProperty = "vexoAccessibleRole";

QAccessibleInterface* accessibleWithRole(const QString&, QObject* object) {
    const QVariant role = object->property(kRoleProperty);
    if (!object->isWidgetType() || !role.isValid()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object),
                                 static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
    static const bool installed = (QAccessible::installFactory(accessibleWithRole), true);
    (void)installed;
    widget->setProperty(kRoleProperty, static_cast<int>(role));
}

void centreOnScreen(QWidget* window, int centredHeight, int column) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const int height = centredHeight < 0 ? window->height() : centredHeight;
    int x = area.x() + qMax(0, (area.width() - window->width()) / 2) + column * px(kColumnStep);
    int y = area.y() + qMax(0, (area.height() - height) / 2);
    // Within the free area, frame included, where it leaves room: a window that would run past
    // its edge moves in; one larger than it keeps its top left corner, and so its title bar, on
    // it.
    const QRect free = freeArea(window);
    const QMargins frame = frameAround(window);
    const QMargins before = placesClientArea(window) ? frame : QMargins();  // left of, above x, y
    const int right =
        free.right() + 1 - frame.right() - window->width() - frame.left() + before.left();
    const int bottom =
        free.bottom() + 1 - frame.bottom() - window->height() - frame.top() + before.top();
    x = qMax(free.left() + before.left(), qMin(x, right));
    y = qMax(free.top() + before.top(), qMin(y, bottom));
    window->move(x, y);
}

}  // namespace vexo::view
