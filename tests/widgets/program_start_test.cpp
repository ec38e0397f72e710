// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

#include "gui/app/command_line.h"
#include "gui/app/single_instance.h"

using vexo::view::CommandLine;
using vexo::view::SingleInstance;
using Claim = SingleInstance::Claim;

// What happens before the main window opens: the command line and the one running copy.
class ProgramStartTest : public QObject {
    Q_OBJECT

private:
    // A socket file as a crashed copy leaves it: bound, nobody listening.
    static bool leaveStaleSocket(const QString& path) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray bytes = path.toLocal8Bit();
        std::strncpy(address.sun_path, bytes.constData(), sizeof address.sun_path - 1);
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return bound && QFileInfo::exists(path);
    }

private Q_SLOTS:
    void initTestCase() { vexo::view::describeApplication(); }

    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("informationOnly");  // decided before the application object
        QTest::addColumn<int>("exitCode");          // -1: the window opens
        QTest::addColumn<QString>("message");       // a part of what is printed
        QTest::newRow("none") << QStringList{} << false << -1 << "";
        QTest::newRow("version") << QStringList{"--version"} << true << 0 << "Vexo 2000 1.0.4\n";
        QTest::newRow("-v") << QStringList{"-v"} << true << 0 << "Vexo 2000 1.0.4\n";
        QTest::newRow("help") << QStringList{"--help"} << true << 0 << "Usage: ";
        QTest::newRow("-h") << QStringList{"-h"} << true << 0 << "--version";
        QTest::newRow("help after unknown")
            << QStringList{"--colour", "--help"} << true << 0 << "--help";
        QTest::newRow("unknown option")
            << QStringList{"--colour"} << false << 1 << "Unknown option 'colour'.";
        QTest::newRow("file name")
            << QStringList{"scores.txt"} << false << 1 << "Unexpected argument 'scores.txt'.";
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, informationOnly);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        arguments.prepend("vexo2000");

        // The program answers --help and --version before its application object exists.
        const CommandLine early = vexo::view::parseInformationOptions(arguments);
        QCOMPARE(early.exitCode.has_value(), informationOnly);
        if (informationOnly) {
            QCOMPARE(*early.exitCode, exitCode);
            QVERIFY2(early.message.contains(message), qPrintable(early.message));
            return;
        }
        const CommandLine full = vexo::view::parseCommandLine(arguments);
        QCOMPARE(full.exitCode.value_or(-1), exitCode);
        QVERIFY2(full.message.contains(message), qPrintable(full.message));
    }

    // --export is decided before the application object: the poster needs no display.
    void exportIsDecidedBeforeTheApplication() {
        const CommandLine asked =
            vexo::view::parseInformationOptions({"vexo2000", "--export", "poster.pdf"});
        QVERIFY(!asked.exitCode);
        QCOMPARE(asked.exportFile.value_or(QString()), QStringLiteral("poster.pdf"));
        for (const QStringList& wrong : {QStringList{"vexo2000", "--export"},
                                         QStringList{"vexo2000", "--export", "a.pdf", "b"}}) {
            const CommandLine refused = vexo::view::parseInformationOptions(wrong);
            QCOMPARE(refused.exitCode.value_or(-1), 2);
            QVERIFY(!refused.exportFile);
        }
    }

    void secondStartBringsTheFirstToTheFront() {
        QTemporaryDir folder;
        SingleInstance first(folder.path());
        QCOMPARE(first.claim(), Claim::Taken);
        QSignalSpy asked(&first, &SingleInstance::activationRequested);

        SingleInstance second(folder.path());
        QCOMPARE(second.claim(), Claim::HandedOver);
        QTRY_COMPARE(asked.count(), 1);

        SingleInstance third(folder.path());
        QCOMPARE(third.claim(), Claim::HandedOver);
        QTRY_COMPARE(asked.count(), 2);
    }

    void aStaleSocketDoesNotStopTheNextStart() {
        QTemporaryDir folder;
        SingleInstance start(folder.path());
        QVERIFY(leaveStaleSocket(start.socketPath()));
        QCOMPARE(start.claim(), Claim::Taken);
        QSignalSpy asked(&start, &SingleInstance::activationRequested);

        SingleInstance later(folder.path());
        QCOMPARE(later.claim(), Claim::HandedOver);
        QTRY_COMPARE(asked.count(), 1);
    }

    void theEndOfTheRunningCopyFreesTheNextStart() {
        QTemporaryDir folder;
        auto first = std::make_unique<SingleInstance>(folder.path());
        QCOMPARE(first->claim(), Claim::Taken);
        first.reset();
        SingleInstance next(folder.path());
        QCOMPARE(next.claim(), Claim::Taken);
    }

    void anUnwritableFolderStillLetsTheProgramRun() {
        QTemporaryDir folder;
        QFile file(folder.filePath("plain-file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        SingleInstance start(file.fileName() + "/runtime");  // its parent is a regular file
        QCOMPARE(start.claim(), Claim::Taken);
    }
};

QTEST_GUILESS_MAIN(ProgramStartTest)
#include "program_start_test.moc"
