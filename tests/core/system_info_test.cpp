// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/info/system_info.h"

#include <gtest/gtest.h>

#include "core/info/texts.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_ui.h"
#include "tests/support/registry_cases.h"

namespace vexo {
namespace {

using test::KeyValueCase;
using test::MemoryRegistry;

class KeyValueTest : public ::testing::TestWithParam<KeyValueCase> {};

TEST_P(KeyValueTest, AgainstTheMemoryRegistry) {
    const KeyValueCase& c = GetParam();
    MemoryRegistry registry;
    if (c.keyPresent) registry.addKey(test::kCaseKey);
    if (c.valuePresent) registry.set(test::kCaseKey, test::kCaseValue, {c.type, c.data});
    std::string keyVal = "before";
    if (c.emptyError) {
        EXPECT_THROW(GetKeyValue(registry, Registry::kLocalMachine, test::kCaseKey,
                                 test::kCaseValue, keyVal),
                     EmptyRegistryValue);
    } else {
        EXPECT_EQ(GetKeyValue(registry, Registry::kLocalMachine, test::kCaseKey, test::kCaseValue,
                              keyVal),
                  c.found);
        EXPECT_EQ(keyVal, c.keyVal);
    }
    EXPECT_EQ(registry.openKeys, 0);  // the key is closed whatever happened
    // Only the rights to read, which a user without elevation is granted.
    EXPECT_EQ(registry.accesses, std::vector<std::uint32_t>{MemoryRegistry::kUserRights});
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyValueTest, ::testing::ValuesIn(test::keyValueCases()),
                         [](const auto& info) { return std::string(info.param.name); });

class RecordingStarter : public ProgramStarter {
public:
    bool fileExists(const std::string& path) override {
        checked.push_back(path);
        return path == existing;
    }
    bool start(const std::string& path) override {
        started.push_back(path);
        return !path.empty() && path != broken;
    }
    std::string existing, broken;
    std::vector<std::string> checked, started;
};

constexpr const char* kFirstKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kSecondKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

class SysInfoTest : public ::testing::Test {
protected:
    MemoryRegistry registry;
    RecordingStarter starter;
    test::RecordingUi ui;

    void run() { StartSysInfo(registry, starter, ui); }
    bool unavailableShown() const {
        return ui.messages() == std::vector<std::string>{kSysInfoUnavailable};
    }
};

TEST_F(SysInfoTest, NeitherKeyShowsTheMessageOnce) {
    run();
    EXPECT_TRUE(unavailableShown());
    EXPECT_TRUE(starter.started.empty());
    EXPECT_EQ(registry.opened, (std::vector<std::string>{kFirstKey, kSecondKey}));
}

// The keys lie under HKEY_LOCAL_MACHINE, which a user without elevation may only read.
TEST_F(SysInfoTest, AUserWithoutElevationCanReachBothKeys) {
    registry.set(kSecondKey, "MSINFO", {Registry::kTextType, "c:\\b"});
    starter.existing = "c:\\b\\MSINFO32.EXE";
    run();
    EXPECT_EQ(starter.started, std::vector<std::string>{"c:\\b\\MSINFO32.EXE"});
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(registry.accesses, std::vector<std::uint32_t>(2, MemoryRegistry::kUserRights));
}

TEST_F(SysInfoTest, FirstKeyStartsItsPath) {
    registry.set(kFirstKey, "PATH",
                 {Registry::kTextType, std::string("c:\\a\\msinfo32.exe\0", 18)});
    registry.set(kSecondKey, "MSINFO", {Registry::kTextType, "c:\\b"});
    run();
    EXPECT_EQ(starter.started, std::vector<std::string>{"c:\\a\\msinfo32.exe"});
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(registry.opened, std::vector<std::string>{kFirstKey});
}

TEST_F(SysInfoTest, FirstKeyOfAnotherTypeFailsWithoutTheSecond) {
    registry.set(kFirstKey, "PATH", {3, "\x01\x02"});
    registry.set(kSecondKey, "MSINFO", {Registry::kTextType, "c:\\b"});
    starter.existing = "c:\\b\\MSINFO32.EXE";
    run();
    EXPECT_TRUE(unavailableShown());
    EXPECT_EQ(starter.started, std::vector<std::string>{""});
    EXPECT_EQ(registry.opened, std::vector<std::string>{kFirstKey});
}

TEST_F(SysInfoTest, SecondKeyNeedsTheProgramInItsFolder) {
    registry.set(kSecondKey, "MSINFO", {Registry::kTextType, "c:\\b"});
    run();
    EXPECT_EQ(starter.checked, std::vector<std::string>{"c:\\b\\MSINFO32.EXE"});
    EXPECT_TRUE(starter.started.empty());
    EXPECT_TRUE(unavailableShown());

    ui.clear();
    starter.existing = "c:\\b\\MSINFO32.EXE";
    run();
    EXPECT_EQ(starter.started, std::vector<std::string>{"c:\\b\\MSINFO32.EXE"});
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(SysInfoTest, AnyFailureOnTheWayEndsInTheMessage) {
    registry.set(kFirstKey, "PATH", {Registry::kTextType, "c:\\gone.exe"});
    starter.broken = "c:\\gone.exe";
    run();
    EXPECT_TRUE(unavailableShown());

    MemoryRegistry empty;
    empty.set(kFirstKey, "PATH", {Registry::kTextType, ""});
    test::RecordingUi ui2;
    StartSysInfo(empty, starter, ui2);
    EXPECT_EQ(ui2.messages(), std::vector<std::string>{kSysInfoUnavailable});
    EXPECT_EQ(empty.openKeys, 0);
}

TEST(SystemStarterTest, StartsRealProgramsOnly) {
    ProgramStarter& starter = systemStarter();
#ifdef _WIN32
    const std::string program = "c:\\windows\\system32\\cmd.exe";
    const std::string folder = "c:\\windows";
    const std::string missing = "c:\\no\\such\\program.exe";
#else
    const std::string program = "/bin/true";
    const std::string folder = "/bin";
    const std::string missing = "/no/such/program";
#endif
    EXPECT_TRUE(starter.fileExists(program));
    EXPECT_FALSE(starter.fileExists(folder));
    EXPECT_FALSE(starter.fileExists(missing));
#ifndef _WIN32
    EXPECT_TRUE(starter.start(program));
#endif
    EXPECT_FALSE(starter.start(missing));
    EXPECT_FALSE(starter.start(""));
    EXPECT_FALSE(starter.start(folder));
}

TEST(AboutTextsTest, CaptionAndVersion) {
    EXPECT_EQ(aboutCaption(), "About Vexo2000");
    EXPECT_EQ(versionText(), "Version 1.0.4");
}

TEST(HelpTextTest, NineLinesWithTheirBlanksAndCrLf) {
    std::vector<std::string> lines;
    std::string_view text = kHelpText;
    for (std::size_t end; (end = text.find("\r\n")) != std::string_view::npos;
         text.remove_prefix(end + 2)) {
        lines.emplace_back(text.substr(0, end));
    }
    EXPECT_TRUE(text.empty());  // the last line ends with CR LF too
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "   Для сохранения текущих (видимых) введенных ");
    EXPECT_EQ(lines[3], "\"Save All\" с первой страницы.");
    EXPECT_EQ(lines[6], "загрузки всех результатов кнопку \"Load All\" с первой");
    EXPECT_EQ(lines[8], "   Время начала матчей Московское.");
    for (int i : {0, 1, 2, 4, 5}) EXPECT_EQ(lines[i].back(), ' ') << i;
    for (int i : {3, 6, 7, 8}) EXPECT_NE(lines[i].back(), ' ') << i;
    EXPECT_EQ(std::string(kHelpText).find('\n', 0), lines[0].size() + 1);
}

}  // namespace
}  // namespace vexo
