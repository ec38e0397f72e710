// SPDX-License-Identifier: GPL-3.0-or-later
// The floors the program is measured against, linked to QtWidgets alone:
//   vexo_floor bare        a bare 559 × 513 window, the main window's size
//   vexo_floor one-label   the same window with one label of text, the floor of any window
//                          that shows text
//   vexo_floor typing      the same window with one box whose text one label shows
// bench/program_vs_floors.py times them through bench/frame_hook.cpp, which quits them, as it
// times the program. Started without it (the poster benchmark's start-up to compare with),
// a floor ends once its first frame is painted.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Once the paint is done: what the user waited for is over, and tearing down is not part of it.
class EndAtFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    const char* mode = argc > 1 ? argv[1] : "";
    const bool bare = std::strcmp(mode, "bare") == 0;
    const bool oneLabel = std::strcmp(mode, "one-label") == 0;
    const bool typing = std::strcmp(mode, "typing") == 0;
    if (!bare && !oneLabel && !typing) {
        std::fprintf(stderr, "usage: vexo_floor bare|one-label|typing\n");
        return 2;
    }
    const bool driven = qEnvironmentVariableIsSet("VEXO_BENCH_FD");
    QApplication app(argc, argv);
    QWidget window;
    window.resize(559, 513);  // the main window's size
    if (oneLabel) {
        auto* label = new QLabel(QStringLiteral("Чемпионат Европы по футболу 2000"), &window);
        label->move(20, 20);
    }
    if (typing) {
        auto* box = new QLineEdit(&window);
        box->setObjectName(QStringLiteral("box"));
        box->setGeometry(20, 20, 60, 24);
        auto* label = new QLabel(&window);
        label->setGeometry(20, 60, 200, 24);
        QObject::connect(box, &QLineEdit::textChanged, label, &QLabel::setText);
    }
    EndAtFirstPaint end;
    if (!driven) window.installEventFilter(&end);
    window.show();
    return app.exec();
}
