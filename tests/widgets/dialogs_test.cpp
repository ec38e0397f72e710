// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QSvgRenderer>
#include <QtTest>
#include <algorithm>

#include "core/app/championship.h"
#include "core/app/euro2000_names.h"
#include "core/info/texts.h"
#include "gui/app/main_window.h"
#include "gui/app/qt_ui.h"
#include "gui/common/app_icon.h"
#include "gui/common/stage_window.h"
#include "tests/widgets/message_catcher.h"
#include "tests/widgets/running_program.h"
#include "tests/widgets/window_fields.h"

using namespace vexo;

// The help window, the About dialog and the end of the program, in real widgets.
class DialogsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::RunningProgram> app_;

    QPushButton* mainButton(const char* name) { return app_->mainButton(name); }

private Q_SLOTS:
    // The window icon holds each size the build draws, exactly as the vector picture draws it
    // there; another size is scaled to the size asked.
    void windowIconHoldsEverySizeDrawnFromThePicture() {
        const QIcon icon = app_->ui.mainWindow()->windowIcon();
        QList<QSize> sizes = icon.availableSizes();
        std::sort(sizes.begin(), sizes.end(),
                  [](QSize a, QSize b) { return a.width() < b.width(); });
        const QList<QSize> drawn = {{16, 16}, {22, 22}, {24, 24},   {32, 32},
                                    {48, 48}, {64, 64}, {128, 128}, {256, 256}};
        QCOMPARE(sizes, drawn);
        for (const QSize size : drawn) {
            QImage direct(size, QImage::Format_ARGB32_Premultiplied);
            direct.fill(Qt::transparent);
            QPainter painter(&direct);
            QSvgRenderer(QStringLiteral(":/icon.svg")).render(&painter);
            painter.end();
            const QImage shown = icon.pixmap(size, 1.0).toImage().convertToFormat(direct.format());
            QVERIFY2(shown == direct, qPrintable(QString::number(size.width())));
        }
        QCOMPARE(icon.pixmap(QSize(40, 40), 1.0).size(), QSize(40, 40));
    }

    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() {
        app_ = std::make_unique<test::RunningProgram>();
        QVERIFY(app_->waitUntilActive());
    }
    void cleanup() { app_.reset(); }

    void helpIsOneReadOnlyWindowWithTheText() {
        QTest::mouseClick(mainButton("butHelp"), Qt::LeftButton);
        QPointer<QWidget> help = app_->ui.dialog(WindowId::Help);
        QVERIFY(help);
        QTest::mouseClick(mainButton("butHelp"), Qt::LeftButton);
        QCOMPARE(app_->ui.dialog(WindowId::Help), help.data());
        QCOMPARE(help->windowTitle(), QStringLiteral("Help"));
        QCOMPARE(help->objectName(), QStringLiteral("frmHlp"));
        auto* text = help->findChild<QPlainTextEdit*>(QStringLiteral("txtHepl"));
        QVERIFY(text);
        QVERIFY(text->isReadOnly());
        // The whole text, each CR LF shown as a line break.
        QString expected = QString::fromUtf8(kHelpText.data(), kHelpText.size()) +
                           QString::fromUtf8(kFateHelpText.data(), kFateHelpText.size());
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(text->toPlainText(), expected);
        QCOMPARE(text->toPlainText().count('\n'), 12);
        QVERIFY(text->toPlainText().contains(QStringLiteral("Знак √ рядом с местом")));
        QTest::keyClicks(text, QStringLiteral("abc"));
        QVERIFY(!text->toPlainText().contains(QStringLiteral("abc")));

        help->close();
        QTRY_VERIFY(!help);
        QVERIFY(!app_->core.windowExists(WindowId::Help));
        QTest::mouseClick(mainButton("butHelp"), Qt::LeftButton);
        QVERIFY(app_->ui.dialog(WindowId::Help));
    }

    void aboutShowsItsTextsAndClosesOnEnterAndEscape() {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            QTest::mouseClick(mainButton("butAbout"), Qt::LeftButton);
            QPointer<QWidget> about = app_->ui.dialog(WindowId::About);
            QVERIFY(about);
            QTRY_VERIFY(about->isActiveWindow());
            QCOMPARE(about->objectName(), QStringLiteral("frmAbout"));
            QCOMPARE(about->windowTitle(), QStringLiteral("About Vexo2000"));
            const std::pair<const char*, QString> labels[] = {
                {"lblTitle", QStringLiteral("Vexo2000")},
                {"lblVersion", QStringLiteral("Version 1.0.4")},
                {"lblDescription", view::qs(kAboutDescription)},
                {"lblDisclaimer", view::qs(kAboutCredit)},
            };
            for (const auto& [name, text] : labels)
                QCOMPARE(test::labelText(about, QLatin1String(name)), text);
            auto* icon = about->findChild<QLabel*>(QStringLiteral("picIcon"));
            QVERIFY(icon && !icon->pixmap().isNull());
            auto* ok = about->findChild<QPushButton*>(QStringLiteral("cmdOK"));
            QVERIFY(ok && ok->text() == QStringLiteral("OK") && ok->isDefault());
            auto* sysInfo = about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
            QVERIFY(sysInfo && sysInfo->text() == QStringLiteral("&System Info..."));
            QTest::keyClick(about, key);
            QTRY_VERIFY(!about);
            QVERIFY(!app_->core.windowExists(WindowId::About));
        }
    }

    // Neither a registry nor a desktop's system information program on the PATH.
    void systemInfoIsUnavailableWithoutAProgram() {
        const QTemporaryDir bin;
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8());
        const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
        QTest::mouseClick(mainButton("butAbout"), Qt::LeftButton);
        QWidget* about = app_->ui.dialog(WindowId::About);
        auto* sysInfo = about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
        QVERIFY(sysInfo);
        test::MessageCatcher catcher;
        QTest::mouseClick(sysInfo, Qt::LeftButton);
        QCOMPARE(catcher.seen.size(), 1);
        QCOMPARE(catcher.seen[0].text,
                 QStringLiteral("System Information Is Unavailable At This Time"));
        QCOMPARE(catcher.seen[0].title, QStringLiteral("Vexo2000"));
        QCOMPARE(catcher.seen[0].icon, QMessageBox::NoIcon);
        QVERIFY(app_->ui.dialog(WindowId::About));  // the dialog stays open
    }

    // The shortest message's box leaves its caption the room a title bar needs beside the
    // window's icon and buttons: at 162 pixels openbox showed "Vex…00".
    void aMessageBoxIsWideEnoughForItsCaption() {
        test::MessageCatcher catcher;
        view::qtDialogs().message(app_->ui.mainWindow(), QStringLiteral("Incorrect data input"));
        QCOMPARE(catcher.seen.size(), 1);
        QFont font = QApplication::font("QMdiSubWindowTitleBar");
        font.setBold(true);
        const int square = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
        QVERIFY2(catcher.seen[0].size.width() >=
                     QFontMetrics(font).horizontalAdvance(QStringLiteral("Vexo2000")) + 5 * square,
                 qPrintable(QString::number(catcher.seen[0].size.width())));
    }

    // XFCE's About, faked on the PATH, is started with no box.
    void systemInfoStartsTheDesktopsProgram() {
        const QTemporaryDir bin;
        QFile fake(bin.filePath(QStringLiteral("xfce4-about")));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write("#!/bin/sh\necho started > \"$0.ran\"\n");
        fake.close();
        fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8() + ':' + path);
        const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
        QTest::mouseClick(mainButton("butAbout"), Qt::LeftButton);
        auto* sysInfo =
            app_->ui.dialog(WindowId::About)->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
        test::MessageCatcher catcher;
        QTest::mouseClick(sysInfo, Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(fake.fileName() + QStringLiteral(".ran")));
        QVERIFY(catcher.seen.isEmpty());
    }

    // A screen reader can press the About dialog's OK while the box its "System Info..." raised
    // is open: the dialog goes, and the box with it, without taking the program down.
    void aboutClosedUnderItsOwnMessage() {
        QTest::mouseClick(mainButton("butAbout"), Qt::LeftButton);
        QPointer<QWidget> about = app_->ui.dialog(WindowId::About);
        QVERIFY(about);
        auto* ok = about->findChild<QPushButton*>(QStringLiteral("cmdOK"));
        int boxes = 0;
        QTimer presser;
        presser.setInterval(10);
        connect(&presser, &QTimer::timeout, [&] {
            if (!qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) || boxes++) return;
            QAccessible::queryAccessibleInterface(ok)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
            QTest::qWait(300);  // the press clicks a moment later
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        presser.start();
        QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo")),
                          Qt::LeftButton);
        presser.stop();
        QCOMPARE(boxes, 1);
        QTRY_VERIFY(!about);
        QVERIFY(!app_->core.windowExists(WindowId::About));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void exitClosesEveryWindow() {
        app_->core.clickTab(e2000::GroupA);
        QTest::mouseClick(mainButton("butHelp"), Qt::LeftButton);
        QTest::mouseClick(mainButton("butAbout"), Qt::LeftButton);
        QPointer<QWidget> help = app_->ui.dialog(WindowId::Help);
        QPointer<QWidget> about = app_->ui.dialog(WindowId::About);
        QPointer<QWidget> group = app_->ui.stageWindow(e2000::GroupA);
        QTest::mouseClick(mainButton("butExit"), Qt::LeftButton);
        QTRY_VERIFY(!help && !about);
        QVERIFY(group && !group->isVisible());  // it goes with the main window, at the end
        QVERIFY(!app_->ui.mainWindow()->isVisible());
        QVERIFY(!app_->core.mainWindowOpen());
    }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
