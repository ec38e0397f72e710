// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded (LD_PRELOAD) into a Qt program by bench/program_vs_floors.py, to time what a user
// waits for without a line of benchmark code in the program. Linked to QtCore and QtGui only, so
// it brings in no library a widget program would not load anyway. It does nothing unless
// VEXO_BENCH_FD names the descriptor to report on; then, from the program's event loop:
//   - at the first frame of any window it notes the monotonic clock and the memory;
//   - VEXO_BENCH_CLICKS=PATH,PATH,...: it clicks each named button in turn with the mouse, each
//     once the window the previous click opened has painted its first frame, and notes the time
//     and the memory again at the last one;
//   - VEXO_BENCH_TYPE=BOX[,PATH=TEXT]: it gives the second box its text, then types a digit into
//     BOX VEXO_BENCH_KEYS times (after as many again of warm-up, 30 unless told), each once the
//     frame the previous one caused is out;
//   - VEXO_BENCH_BURST=KEYS,MS with VEXO_BENCH_TYPE: it types KEYS digits into BOX instead, one
//     every MS milliseconds by the clock whatever the program is doing (a key that falls due
//     while the program is busy waits for it, as in the queue of a window system), and times
//     the last one from when it fell due to the first frame after it;
// then it writes one line of key=value pairs to the descriptor and quits the program.
// A PATH is an object name, or WINDOW/NAME to pick the one in that window.
#include <time.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

qint64 monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// A "Field:   123 kB" line of a /proc file, in kB; -1 if it is missing.
long procKb(const char* file, const std::string& field) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

QString memory() {
    return QStringLiteral("peak_rss_kb=%1 private_dirty_kb=%2 shared_dirty_kb=%3")
        .arg(procKb("/proc/self/status", "VmHWM"))
        .arg(procKb("/proc/self/smaps_rollup", "Private_Dirty"))
        .arg(procKb("/proc/self/smaps_rollup", "Shared_Dirty"));
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QStringList listFromEnv(const char* name) {
    return QString::fromLocal8Bit(qgetenv(name)).split(u',', Qt::SkipEmptyParts);
}

// Qt names the window of a widget after the widget, with "Window" added (and the widget after
// its class when it has no name), so both receivers of a frame give the same key.
QString windowKey(const QObject* receiver) {
    QString name = receiver->objectName();
    if (receiver->isWindowType()) {
        if (name.endsWith(QLatin1String("Window"))) name.chop(6);
    } else if (name.isEmpty()) {
        name = QString::fromLatin1(receiver->metaObject()->className()) + QLatin1String("Class");
    }
    return name;
}

// A window's frame is painted by its backing store's sync, which Qt runs while it delivers an
// Expose to the window or an UpdateRequest to it or to its top-level widget, and flushes to
// the screen before that delivery returns. So the hook delivers those events itself, from its
// application-wide filter, counts the paint events under them and reads the clock after.
class FrameHook : public QObject {
public:
    explicit FrameHook(int fd) : fd_(fd) {
        clicks_ = listFromEnv("VEXO_BENCH_CLICKS");
        typing_ = listFromEnv("VEXO_BENCH_TYPE");
        keys_ = qEnvironmentVariableIntValue("VEXO_BENCH_KEYS");
        if (keys_ <= 0) keys_ = 30;
        const QStringList burst = listFromEnv("VEXO_BENCH_BURST");
        if (burst.size() == 2) {
            burstKeys_ = burst[0].toInt();
            burstIntervalNs_ = burst[1].toLongLong() * 1000000;
        }
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (depth_ > 0) {
            if (event->type() == QEvent::Paint) {
                ++paints_;
                QObject* top = receiver;
                while (top->parent()) top = top->parent();
                if (!roots_.contains(top)) roots_.append(top);
            }
            return false;
        }
        if (event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest) return false;
        ++depth_;
        paints_ = 0;
        QCoreApplication::instance()->notify(receiver, event);
        --depth_;
        if (paints_ > 0) framePainted(windowKey(receiver), monotonicNs());
        return true;
    }

private:
    enum class Phase { FirstFrame, Clicking, Typing, Burst, Done };

    void framePainted(const QString& window, qint64 now) {
        const bool firstOfWindow = !painted_.contains(window);
        painted_.insert(window);
        switch (phase_) {
            case Phase::FirstFrame:
                report_ = QStringLiteral("first_frame_ns=%1 ").arg(now) + memory();
                phase_ = Phase::Clicking;
                later([this] { clickNext(); });
                break;
            case Phase::Clicking:
                if (!waitingForNewWindow_ || !firstOfWindow) break;
                waitingForNewWindow_ = false;
                if (clicks_.isEmpty()) {
                    report_ = report_.section(u' ', 0, 0) +
                              QStringLiteral(" last_frame_ns=%1 windows=%2 ")
                                  .arg(now)
                                  .arg(painted_.size()) +
                              memory();
                }
                later([this] { clickNext(); });
                break;
            case Phase::Typing:
                if (keySent_ == 0) break;
                repaint_.push_back(static_cast<double>(now - keySent_) / 1e3);
                keySent_ = 0;
                later([this] { typeNext(); });
                break;
            case Phase::Burst:
                if (burstSent_ < burstKeys_) break;
                finish(
                    QStringLiteral("last_key_to_frame_us=%1")
                        .arg(static_cast<double>(now - burstDue(burstKeys_ - 1)) / 1e3, 0, 'f', 0));
                break;
            case Phase::Done:
                break;
        }
    }

    static void later(std::function<void()> step) {
        QTimer::singleShot(0, QCoreApplication::instance(), std::move(step));
    }

    QObject* find(const QString& path) const {
        const QStringList names = path.split(u'/');
        QObject* found = nullptr;
        for (QObject* root : roots_) {
            if (!root) continue;
            found = root->objectName() == names.first() ? root
                                                        : root->findChild<QObject*>(names.first());
            if (found) break;
        }
        for (qsizetype i = 1; found && i < names.size(); ++i)
            found = found->findChild<QObject*>(names[i]);
        return found;
    }

    QObject* need(const QString& path) {
        QObject* found = find(path);
        if (!found) fail(QStringLiteral("no object ") + path);
        return found;
    }

    // A press and a release at the button's centre, as the mouse gives them.
    void clickNext() {
        if (clicks_.isEmpty()) {
            startTyping();
            return;
        }
        QObject* button = need(clicks_.takeFirst());
        if (!button) return;
        const QPointF centre = QRectF(button->property("rect").toRect()).center();
        QMouseEvent press(QEvent::MouseButtonPress, centre, centre, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, centre, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        waitingForNewWindow_ = true;
        QCoreApplication::sendEvent(button, &press);
        QCoreApplication::sendEvent(button, &release);
    }

    void startTyping() {
        if (typing_.isEmpty()) {
            finish(report_);
            return;
        }
        box_ = need(typing_.first());
        if (!box_) return;
        if (typing_.size() > 1) {
            const QString path = typing_[1].section(u'=', 0, 0);
            QObject* other = need(path);
            if (!other) return;
            other->setProperty("text", typing_[1].section(u'=', 1));
        }
        if (burstKeys_ > 0) {
            phase_ = Phase::Burst;
            burstStart_ = monotonicNs();
            burstNext();
            return;
        }
        phase_ = Phase::Typing;
        later([this] { typeNext(); });
    }

    qint64 burstDue(int key) const { return burstStart_ + key * burstIntervalNs_; }

    // Sends every key that is due, then waits for the next one.
    void burstNext() {
        if (!box_) {
            fail(QStringLiteral("the box is gone"));
            return;
        }
        while (burstSent_ < burstKeys_ && burstDue(burstSent_) <= monotonicNs()) {
            QMetaObject::invokeMethod(box_, "selectAll");
            const int digit = burstSent_++ % 10;
            const QString text = QString::number(digit);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + digit, Qt::NoModifier, text);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_0 + digit, Qt::NoModifier, text);
            QCoreApplication::sendEvent(box_, &press);
            QCoreApplication::sendEvent(box_, &release);
        }
        if (burstSent_ == burstKeys_) return;
        const qint64 waitNs = std::max<qint64>(0, burstDue(burstSent_) - monotonicNs());
        QTimer::singleShot(static_cast<int>((waitNs + 999999) / 1000000), Qt::PreciseTimer,
                           QCoreApplication::instance(), [this] { burstNext(); });
    }

    // The digit replaces the box's text, so that every key changes it. The selection is
    // repainted before the key goes in, so that its frame is not the key's.
    void typeNext() {
        if (!box_) {
            fail(QStringLiteral("the box is gone"));
            return;
        }
        if (typed_ == 2 * keys_) {
            std::vector<double> repaint(repaint_.begin() + keys_, repaint_.end());
            std::vector<double> views(views_.begin() + keys_, views_.end());
            finish(QStringLiteral("views_us=%1 repaint_us=%2")
                       .arg(median(views), 0, 'f', 2)
                       .arg(median(repaint), 0, 'f', 2));
            return;
        }
        QMetaObject::invokeMethod(box_, "selectAll");
        QCoreApplication::processEvents();
        const int digit = typed_++ % 10;
        const QString text = QString::number(digit);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + digit, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_0 + digit, Qt::NoModifier, text);
        const qint64 start = monotonicNs();
        QCoreApplication::sendEvent(box_, &press);
        QCoreApplication::sendEvent(box_, &release);
        views_.push_back(static_cast<double>(monotonicNs() - start) / 1e3);
        keySent_ = start;
    }

    void fail(const QString& why) { finish(QStringLiteral("error=") + why, 3); }

    void finish(const QString& line, int code = 0) {
        phase_ = Phase::Done;
        const QByteArray bytes = (line + u'\n').toUtf8();
        if (write(fd_, bytes.constData(), static_cast<size_t>(bytes.size())) < 0)
            std::perror("vexo frame hook");
        close(fd_);
        QCoreApplication::exit(code);
    }

    const int fd_;
    QStringList clicks_, typing_;
    int keys_ = 0;
    int depth_ = 0;
    int paints_ = 0;
    Phase phase_ = Phase::FirstFrame;
    QSet<QString> painted_;
    QList<QPointer<QObject>> roots_;
    QString report_;
    bool waitingForNewWindow_ = false;
    QPointer<QObject> box_;
    int typed_ = 0;
    qint64 keySent_ = 0;
    std::vector<double> views_, repaint_;
    int burstKeys_ = 0;
    qint64 burstIntervalNs_ = 0;
    qint64 burstStart_ = 0;
    int burstSent_ = 0;
};

void installFrameHook() {
    const QByteArray fd = qgetenv("VEXO_BENCH_FD");
    if (fd.isEmpty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    // Not for the programs this one may start.
    qunsetenv("VEXO_BENCH_FD");
    qunsetenv("LD_PRELOAD");
    auto* hook = new FrameHook(fd.toInt());
    hook->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(hook);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installFrameHook)
