// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace vexo::test {

// Closes every modal message box as soon as it appears, recording what it showed.
class MessageCatcher {
public:
    struct Seen {
        QString title, text;
        QMessageBox::Icon icon;
        QStringList buttons;
        QWidget* focusWhenShown;
        QSize size;
    };

    MessageCatcher() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            QStringList buttons;
            for (QAbstractButton* b : box->buttons()) buttons << b->text();
            seen.push_back({box->windowTitle(), box->text(), box->icon(), buttons,
                            box->parentWidget() ? box->parentWidget()->focusWidget() : nullptr,
                            box->size()});
            box->button(QMessageBox::Ok)->click();
        });
        timer_.start();
    }

    QList<Seen> seen;

private:
    QTimer timer_;
};

}  // namespace vexo::test
