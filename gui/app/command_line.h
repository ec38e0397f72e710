#pragma once

#include <QString>

namespace vexo::view {

// What the command line asks for. Without options the program starts its windows; Qt's own
// options (-platform and the like) are left to Qt then.
struct CommandLine {
    enum class Action { Run, Help, ExportPoster, Error };
    Action action = Action::Run;
    QString exportFile;  // for ExportPoster
    QString text;        // the help text, or the error for Error
};

CommandLine parseCommandLine(int argc, char* argv[]);

}  // namespace vexo::view
