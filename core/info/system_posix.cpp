// SPDX-License-Identifier: GPL-3.0-or-later
// Systems without a registry: every key is missing. Programs start as detached processes.
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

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

    // Only folders named in full: an empty or relative entry would run whatever lies in the
    // folder the program happens to be started from.
    std::string findOnPath(const std::string& name) override {
        const char* variable = std::getenv("PATH");
        if (!variable || name.empty() || name.find('/') != std::string::npos) return {};
        std::string_view rest = variable;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            const std::string_view folder = rest.substr(0, colon);
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
            if (folder.empty() || folder.front() != '/') continue;
            const std::string candidate = std::string(folder) + "/" + name;
            if (fileExists(candidate) && access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        return {};
    }

    // The program runs as a grandchild, so that no zombie is left behind when it ends.
    bool start(const std::string& path, const std::vector<std::string>& arguments) override {
        if (path.empty()) return false;
        // posix_spawn takes the words as char* but leaves them as they are.
        std::vector<char*> argv{const_cast<char*>(path.c_str())};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        const pid_t child = fork();
        if (child < 0) return false;
        if (child == 0) {
            setsid();
            pid_t program = 0;
            _exit(posix_spawn(&program, path.c_str(), nullptr, nullptr, argv.data(), environ) == 0
                      ? 0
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
