// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#ifndef _WIN32
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace vexo::test {

// Root may write any file, so tests of permissions run as the user nobody. Called first in a
// test: as root it runs this same test again in a child, as nobody (through setpriv), checks
// that the child passed and returns true, and the caller returns; otherwise it returns false
// and the test goes on, unprivileged. Without setpriv, a root run is skipped.
inline bool ranAsNobody() {
    if (geteuid() != 0 || std::getenv("VEXO_TEST_AS_NOBODY")) return false;
    const char* setpriv = "/usr/bin/setpriv";
    if (access(setpriv, X_OK) != 0) {
        ADD_FAILURE() << "needs " << setpriv << " to run as nobody";
        return true;
    }
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string filter =
        std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    std::vector<std::string> args = {setpriv, "--reuid=65534", "--regid=65534", "--clear-groups",
                                     self,    filter};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = {"VEXO_TEST_AS_NOBODY=1"};
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, setpriv, nullptr, nullptr, argv.data(), envp.data());
    int status = 0;
    EXPECT_EQ(spawned, 0);
    if (spawned == 0) {
        EXPECT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the run as nobody failed (its output is above)";
    }
    return true;
}

}  // namespace vexo::test
#endif
