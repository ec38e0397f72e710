// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace vexo {
namespace {

// Sets an environment variable (nullopt: unsets it) for the scope, then puts it back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        set(value);
    }
    ~ScopedVariable() { set(old_); }

private:
    void set(const std::optional<std::string>& value) {
#ifdef _WIN32
        _putenv_s(name_, value ? value->c_str() : "");
#else
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
#endif
    }
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, StateFolder) {
    struct Case {
        std::optional<std::string> value;
        std::string expected;
    };
#ifdef _WIN32
    const char* variable = "LOCALAPPDATA";
    const Case cases[] = {
        {"C:\\Users\\fan\\AppData\\Local", "C:\\Users\\fan\\AppData\\Local\\vexo2000\\"},
        {std::nullopt, "c:\\vexo2000\\"},
    };
#else
    const ScopedVariable home("HOME", "/home/fan");
    const char* variable = "XDG_STATE_HOME";
    const Case cases[] = {
        {"/var/state", "/var/state/vexo2000/"},
        {"relative/state", "/home/fan/.local/state/vexo2000/"},  // ignored, as the XDG rules say
        {"", "/home/fan/.local/state/vexo2000/"},
        {std::nullopt, "/home/fan/.local/state/vexo2000/"},
    };
#endif
    for (const Case& c : cases) {
        const ScopedVariable set(variable, c.value);
        EXPECT_EQ(defaultStateFolder(), c.expected) << c.value.value_or("(unset)");
    }
}

}  // namespace
}  // namespace vexo
