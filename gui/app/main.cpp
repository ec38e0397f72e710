// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/data/data_folder.h"
#include "gui/app/command_line.h"
#include "gui/app/main_window.h"
#include "gui/app/poster_command.h"
#include "gui/app/program.h"
#include "gui/app/single_instance.h"

namespace {

// Qt aborts with a long report when there is no display; say it in one line instead.
bool displayAvailable() {
#if defined(_WIN32) || defined(__APPLE__)
    return true;
#else
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return true;
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland && *wayland) return true;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return false;
    // A local display ":N" must have its socket; a remote one is left to try.
    if (display[0] != ':') return true;
    std::string number(display + 1);
    number = number.substr(0, number.find('.'));
    struct stat info {};
    return stat(("/tmp/.X11-unix/X" + number).c_str(), &info) == 0;
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
    vexo::view::describeApplication();
    const auto information =
        vexo::view::parseInformationOptions(vexo::view::argumentList(argc, argv));
    if (information.exitCode) return vexo::view::finish(information);
    if (information.exportFile)
        return vexo::view::runPosterExport(argc, argv, *information.exportFile);
    if (!displayAvailable()) {
        std::fprintf(stderr, "vexo2000: no display available (set DISPLAY to an X server)\n");
        return 1;
    }
    QApplication app(argc, argv);
    const auto commandLine = vexo::view::parseCommandLine(QCoreApplication::arguments());
    if (commandLine.exitCode) return vexo::view::finish(commandLine);
    vexo::view::SingleInstance instance;
    const auto claim = instance.claim();
    if (claim != vexo::view::SingleInstance::Claim::Taken)
        return vexo::view::reportOtherCopy(claim);

    vexo::view::Program program(vexo::defaultDataFolder(), vexo::systemRegistry(),
                                vexo::systemStarter());
    QObject::connect(&instance, &vexo::view::SingleInstance::activationRequested,
                     [&program] { vexo::view::bringToFront(&program.mainWindow()); });
    program.mainWindow().show();
    return app.exec();
}
