// SPDX-License-Identifier: GPL-3.0-or-later
// Windows only: GetKeyValue and StartSysInfo against the real registry and real programs.
// The tests write under HKEY_LOCAL_MACHINE (on Windows itself that takes an administrator) and
// put every value they touch back as it was.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "core/info/system_info.h"
#include "tests/support/recording_ui.h"
#include "tests/support/registry_cases.h"

namespace vexo {
namespace {

using namespace std::string_literals;

std::wstring wide(const std::string& ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

// Creates the key if need be and stores exactly these bytes with this type.
LONG setValue(const std::string& key, const std::string& name, DWORD type,
              const std::string& bytes) {
    HKEY handle = nullptr;
    LONG result = RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                                  nullptr, &handle, nullptr);
    if (result != ERROR_SUCCESS) return result;
    result =
        RegSetValueExA(handle, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                       static_cast<DWORD>(bytes.size()));
    RegCloseKey(handle);
    return result;
}

// Removes the value if it is there; true if it is gone.
bool deleteValue(const std::string& key, const std::string& name) {
    HKEY handle = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_SET_VALUE, &handle) !=
        ERROR_SUCCESS) {
        return true;  // no key, no value
    }
    const LONG result = RegDeleteValueA(handle, name.c_str());
    RegCloseKey(handle);
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

// Notes a value as it is now and puts it back when it goes out of scope: the same bytes and
// type, or no value; a key that did not exist before is removed again.
class SavedValue {
public:
    SavedValue(std::string key, std::string name) : key_(std::move(key)), name_(std::move(name)) {
        HKEY handle = nullptr;
        keyExisted_ = RegOpenKeyExW(HKEY_LOCAL_MACHINE, wide(key_).c_str(), 0, KEY_QUERY_VALUE,
                                    &handle) == ERROR_SUCCESS;
        if (!keyExisted_) return;
        DWORD type = 0, size = 0;
        if (RegQueryValueExW(handle, wide(name_).c_str(), nullptr, &type, nullptr, &size) ==
            ERROR_SUCCESS) {
            std::string bytes(size, '\0');
            if (RegQueryValueExW(handle, wide(name_).c_str(), nullptr, &type,
                                 reinterpret_cast<BYTE*>(bytes.data()), &size) == ERROR_SUCCESS) {
                bytes.resize(size);
                value_ = {type, bytes};
            }
        }
        RegCloseKey(handle);
    }
    ~SavedValue() {
        if (value_) {
            HKEY handle = nullptr;
            if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, wide(key_).c_str(), 0, KEY_SET_VALUE, &handle) ==
                ERROR_SUCCESS) {
                RegSetValueExW(handle, wide(name_).c_str(), 0, value_->first,
                               reinterpret_cast<const BYTE*>(value_->second.data()),
                               static_cast<DWORD>(value_->second.size()));
                RegCloseKey(handle);
            }
        } else {
            deleteValue(key_, name_);
        }
        if (!keyExisted_) RegDeleteKeyA(HKEY_LOCAL_MACHINE, key_.c_str());
    }
    SavedValue(const SavedValue&) = delete;
    SavedValue& operator=(const SavedValue&) = delete;

private:
    std::string key_, name_;
    bool keyExisted_ = false;
    std::optional<std::pair<DWORD, std::string>> value_;
};

// The same table as against the in-memory registry, each case stored for real first.
class WindowsRegistryTest : public ::testing::TestWithParam<test::KeyValueCase> {
protected:
    SavedValue saved_{test::kCaseKey, test::kCaseValue};
};

TEST_P(WindowsRegistryTest, GetKeyValueReadsTheStoredCase) {
    const test::KeyValueCase& c = GetParam();
    if (!c.keyPresent) {
        ASSERT_TRUE(deleteValue(test::kCaseKey, test::kCaseValue));
        const LONG deleted = RegDeleteKeyA(HKEY_LOCAL_MACHINE, test::kCaseKey);
        ASSERT_TRUE(deleted == ERROR_SUCCESS || deleted == ERROR_FILE_NOT_FOUND) << deleted;
    } else if (!c.valuePresent) {
        ASSERT_EQ(setValue(test::kCaseKey, test::kCaseValue, REG_SZ, "x"), ERROR_SUCCESS);
        ASSERT_TRUE(deleteValue(test::kCaseKey, test::kCaseValue));
    } else {
        ASSERT_EQ(setValue(test::kCaseKey, test::kCaseValue, c.type, c.data), ERROR_SUCCESS);
    }

    std::string keyVal = "before";
    if (c.emptyError) {
        // Wine keeps an empty REG_SZ stored with length 0 at size 0.
        EXPECT_THROW(GetKeyValue(systemRegistry(), Registry::kLocalMachine, test::kCaseKey,
                                 test::kCaseValue, keyVal),
                     EmptyRegistryValue);
    } else {
        EXPECT_EQ(GetKeyValue(systemRegistry(), Registry::kLocalMachine, test::kCaseKey,
                              test::kCaseValue, keyVal),
                  c.found);
        EXPECT_EQ(keyVal, c.keyVal);
    }
}

INSTANTIATE_TEST_SUITE_P(Real, WindowsRegistryTest, ::testing::ValuesIn(test::keyValueCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The real registry, noting the rights each key is opened with.
class AccessNotingRegistry : public Registry {
public:
    long openKey(std::uint32_t root, const std::string& name, std::uint32_t options,
                 std::uint32_t access, Key* key) override {
        accesses.push_back(access);
        return systemRegistry().openKey(root, name, options, access, key);
    }
    long queryValue(Key key, const std::string& name, std::uint32_t* type, char* data,
                    std::uint32_t* size) override {
        return systemRegistry().queryValue(key, name, type, data, size);
    }
    long closeKey(Key key) override { return systemRegistry().closeKey(key); }
    std::vector<std::uint32_t> accesses;
};

// A user without elevation may read HKEY_LOCAL_MACHINE but not write it: the key is opened
// with KEY_READ and nothing more, and the value is read through it.
TEST(WindowsRegistryAccessTest, GetKeyValueAsksOnlyToRead) {
    SavedValue saved(test::kCaseKey, test::kCaseValue);
    ASSERT_EQ(setValue(test::kCaseKey, test::kCaseValue, REG_SZ, "c:\\x\0"s), ERROR_SUCCESS);
    AccessNotingRegistry registry;
    std::string keyVal;
    EXPECT_TRUE(
        GetKeyValue(registry, Registry::kLocalMachine, test::kCaseKey, test::kCaseValue, keyVal));
    EXPECT_EQ(keyVal, "c:\\x");
    EXPECT_EQ(registry.accesses, std::vector<std::uint32_t>{KEY_READ});
}

constexpr const char* kPathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// Starts programs for real and notes each path asked for and whether it started.
class WatchingStarter : public ProgramStarter {
public:
    bool fileExists(const std::string& path) override { return systemStarter().fileExists(path); }
    std::string findOnPath(const std::string& name) override {
        return systemStarter().findOnPath(name);
    }
    bool start(const std::string& path, const std::vector<std::string>& arguments) override {
        const bool started = systemStarter().start(path, arguments);
        starts.emplace_back(path, started);
        return started;
    }
    std::vector<std::pair<std::string, bool>> starts;
};

struct SysInfoCase {
    const char* name;
    std::optional<std::string> path;      // REG_SZ PATH under kPathKey; none: no such value
    std::optional<std::string> location;  // REG_SZ MSINFO under kLocationKey
    std::vector<std::pair<std::string, bool>> starts;  // every start asked for, and its result
    bool unavailable;                                  // the message shows, once
};

[[maybe_unused]] void PrintTo(const SysInfoCase& c, std::ostream* os) {
    *os << c.name;
}

// Wine's msinfo32.exe in system32 is a stub that exits by itself, without a window.
const SysInfoCase kSysInfoCases[] = {
    {"path_starts_its_program",
     "c:\\windows\\system32\\msinfo32.exe\0"s,
     "c:\\windows\0"s,
     {{"c:\\windows\\system32\\msinfo32.exe", true}},
     false},
    {"location_adds_the_program_name",
     std::nullopt,
     "c:\\windows\\system32\0"s,
     {{"c:\\windows\\system32\\MSINFO32.EXE", true}},
     false},
    {"neither_value", std::nullopt, std::nullopt, {}, true},
    {"location_without_the_program", std::nullopt, "c:\\windows\0"s, {}, true},
    {"path_to_a_missing_program",
     "c:\\no\\such\\msinfo32.exe\0"s,
     std::nullopt,
     {{"c:\\no\\such\\msinfo32.exe", false}},
     true},
    // The size-0 error ends the search before the second key, though it would work.
    {"path_of_size_0", ""s, "c:\\windows\\system32\0"s, {}, true},
};

class WindowsSysInfoTest : public ::testing::TestWithParam<SysInfoCase> {
protected:
    SavedValue savedPath_{kPathKey, "PATH"};
    SavedValue savedLocation_{kLocationKey, "MSINFO"};
};

TEST_P(WindowsSysInfoTest, StartsWhatTheRegistryNamesOrSaysItCannot) {
    const SysInfoCase& c = GetParam();
    if (c.path) {
        ASSERT_EQ(setValue(kPathKey, "PATH", REG_SZ, *c.path), ERROR_SUCCESS);
    } else {
        ASSERT_TRUE(deleteValue(kPathKey, "PATH"));
    }
    if (c.location) {
        ASSERT_EQ(setValue(kLocationKey, "MSINFO", REG_SZ, *c.location), ERROR_SUCCESS);
    } else {
        ASSERT_TRUE(deleteValue(kLocationKey, "MSINFO"));
    }

    WatchingStarter starter;
    test::RecordingUi ui;
    StartSysInfo(systemRegistry(), starter, ui);
    EXPECT_EQ(starter.starts, c.starts);
    EXPECT_EQ(ui.messages(), c.unavailable ? std::vector<std::string>{kSysInfoUnavailable}
                                           : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Real, WindowsSysInfoTest, ::testing::ValuesIn(kSysInfoCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexo
