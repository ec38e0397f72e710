// Starts the program's main window, or a bare window to compare with, and quits as soon as
// it has painted for the first time. Timed from outside by startup.sh.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstring>

#include "gui/app/main_window.h"
#include "gui/app/program.h"

namespace {

class QuitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
    QApplication app(argc, argv);
    QuitAfterFirstPaint quitter;
    if (bare) {
        QWidget window;
        window.resize(559, 513);
        window.installEventFilter(&quitter);
        window.show();
        return app.exec();
    }
    vexo::view::Program program("/nonexistent/", vexo::systemRegistry(), vexo::systemStarter());
    program.mainWindow().installEventFilter(&quitter);
    program.mainWindow().show();
    return app.exec();
}
