// SPDX-License-Identifier: GPL-3.0-or-later
// Systems without a registry: every key is missing. Programs start as detached processes.
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/info/registry.h"

extern char** environ;

namespace vexo {

namespace {

class NoRegistry : public Registry {
public:
    long openKey(std::uint32_t, const std::string&, std::uint32_t, std::uint32_t, Key*) override {
        return kNotFound;
    }
    long queryValue(Key, const std::string&, std::uint32_t*, char*, std::uint32_t*) override {
        return kNotFound;
    }
    long closeKey(Key) override { return kSuccess; }
};

class PosixStarter : public ProgramStarter {
public:
    bool fileExists(const std::string& path) override {
        struct stat info {};
        return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    }

    // The program runs as a grandchild, so that no zombie is left behind when it ends.
    bool start(const std::string& path) override {
        if (path.empty()) return false;
        const pid_t child = fork();
        if (child < 0) return false;
        if (child == 0) {
            setsid();
            char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
            pid_t program = 0;
            _exit(posix_spawn(&program, path.c_str(), nullptr, nullptr, argv, environ) == 0 ? 0
                                                                                            : 1);
        }
        int status = 0;
        while (waitpid(child, &status, 0) < 0) {
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

}  // namespace

Registry& systemRegistry() {
    static NoRegistry registry;
    return registry;
}

ProgramStarter& systemStarter() {
    static PosixStarter starter;
    return starter;
}

}  // namespace vexo
