// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/info/system_info.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

#include "core/info/texts.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_ui.h"
#include "tests/support/registry_cases.h"
#include "tests/support/temp_folder.h"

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
    std::string findOnPath(const std::string& name) override {
        lookedFor.push_back(name);
        const auto found = onPath.find(name);
        return found == onPath.end() ? std::string() : found->second;
    }
    bool start(const std::string& path, const std::vector<std::string>& arguments) override {
        started.push_back(path);
        startedWith.push_back(arguments);
        return !path.empty() && path != broken;
    }
    std::string existing, broken;
    std::map<std::string, std::string> onPath;  // by name
    std::vector<std::string> checked, lookedFor, started;
    std::vector<std::vector<std::string>> startedWith;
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

TEST_F(SysInfoTest, NeitherKeyNorADesktopProgramShowsTheMessageOnce) {
    run();
    EXPECT_TRUE(unavailableShown());
    EXPECT_TRUE(starter.started.empty());
    EXPECT_EQ(registry.opened, (std::vector<std::string>{kFirstKey, kSecondKey}));
    EXPECT_EQ(starter.lookedFor,
              (std::vector<std::string>{"kinfocenter", "gnome-control-center", "xfce4-about"}));
}

// Without the registry's program, the desktop's own: the first the PATH finds, in a fixed order.
struct DesktopCase {
    const char* name;
    std::map<std::string, std::string> onPath;
    std::string started;  // empty: none, and the message shows
    std::vector<std::string> arguments;
    std::string broken;  // a program found that will not start
};

const DesktopCase kDesktopCases[] = {
    {"kde_first",
     {{"kinfocenter", "/usr/bin/kinfocenter"},
      {"gnome-control-center", "/usr/bin/gnome-control-center"},
      {"xfce4-about", "/usr/bin/xfce4-about"}},
     "/usr/bin/kinfocenter",
     {},
     ""},
    {"gnome_opens_its_about_page",
     {{"gnome-control-center", "/usr/bin/gnome-control-center"},
      {"xfce4-about", "/usr/bin/xfce4-about"}},
     "/usr/bin/gnome-control-center",
     {"info-overview"},
     ""},
    {"xfce_last", {{"xfce4-about", "/opt/x/xfce4-about"}}, "/opt/x/xfce4-about", {}, ""},
    {"found_but_not_started",
     {{"kinfocenter", "/usr/bin/kinfocenter"}, {"xfce4-about", "/usr/bin/xfce4-about"}},
     "",
     {},
     "/usr/bin/kinfocenter"},
};

[[maybe_unused]] void PrintTo(const DesktopCase& c, std::ostream* os) {
    *os << c.name;
}

class DesktopProgramTest : public ::testing::TestWithParam<DesktopCase> {};

TEST_P(DesktopProgramTest, StartsTheFirstFoundOrSaysItCannot) {
    const DesktopCase& c = GetParam();
    MemoryRegistry registry;
    RecordingStarter starter;
    starter.onPath = c.onPath;
    starter.broken = c.broken;
    test::RecordingUi ui;
    StartSysInfo(registry, starter, ui);
    if (c.started.empty()) {
        EXPECT_EQ(ui.messages(), std::vector<std::string>{kSysInfoUnavailable});
        // The one found was asked to start, and nothing after it.
        EXPECT_EQ(starter.started, std::vector<std::string>{c.broken});
    } else {
        EXPECT_TRUE(ui.messages().empty());
        EXPECT_EQ(starter.started, std::vector<std::string>{c.started});
        EXPECT_EQ(starter.startedWith, std::vector<std::vector<std::string>>{c.arguments});
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DesktopProgramTest, ::testing::ValuesIn(kDesktopCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A program the registry names is the system's own: the desktop's are not looked for then.
TEST_F(SysInfoTest, TheRegistrysProgramComesBeforeTheDesktops) {
    registry.set(kFirstKey, "PATH", {Registry::kTextType, "c:\\gone.exe"});
    starter.broken = "c:\\gone.exe";
    starter.onPath = {{"kinfocenter", "/usr/bin/kinfocenter"}};
    run();
    EXPECT_TRUE(unavailableShown());
    EXPECT_TRUE(starter.lookedFor.empty());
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
    EXPECT_TRUE(starter.start(program, {}));
    EXPECT_TRUE(starter.start(program, {"an argument"}));
#endif
    EXPECT_FALSE(starter.start(missing, {}));
    EXPECT_FALSE(starter.start("", {}));
    EXPECT_FALSE(starter.start(folder, {}));
}

#ifndef _WIN32
// A desktop's own program, faked on the PATH: it writes down the arguments it was started with.
class DesktopSysInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* path = std::getenv("PATH");
        savedPath_ = path ? path : "";
        setenv("PATH", (bin_.path().string() + ":" + savedPath_).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", savedPath_.c_str(), 1); }

    void fake(const std::string& name) {
        bin_.write(name, "#!/bin/sh\necho \"$0 $*\" > '" + record_.file("started") + "'\n");
        chmod(bin_.file(name).c_str(), 0755);
    }
    // What the fake program wrote, once it has run (it runs detached).
    std::string started() const {
        for (int i = 0; i < 500 && record_.read("started").empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return record_.read("started");
    }

    test::TempFolder bin_, record_;
    std::string savedPath_;
    test::RecordingUi ui;
};

TEST_F(DesktopSysInfoTest, GnomesAboutPageStartsFromThePath) {
    fake("gnome-control-center");
    StartSysInfo(systemRegistry(), systemStarter(), ui);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(started(), bin_.file("gnome-control-center") + " info-overview\n");
}

// Only an executable file counts, and only in a folder the PATH names in full.
TEST_F(DesktopSysInfoTest, ThePathSearchTakesExecutableFilesInFullFoldersOnly) {
    ProgramStarter& starter = systemStarter();
    bin_.write("xfce4-about", "#!/bin/sh\n");
    EXPECT_EQ(starter.findOnPath("xfce4-about"), "");  // not executable
    fake("xfce4-about");
    EXPECT_EQ(starter.findOnPath("xfce4-about"), bin_.file("xfce4-about"));
    EXPECT_EQ(starter.findOnPath("no-such-program-here"), "");
    std::filesystem::create_directory(bin_.file("kinfocenter"));
    EXPECT_EQ(starter.findOnPath("kinfocenter"), "");  // a folder

    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(bin_.path());
    setenv("PATH", ("relative:" + savedPath_).c_str(), 1);
    std::filesystem::create_directory(bin_.file("relative"));
    bin_.write("relative/xfce4-about", "#!/bin/sh\n");
    chmod(bin_.file("relative/xfce4-about").c_str(), 0755);
    EXPECT_EQ(starter.findOnPath("xfce4-about"), "");
    std::filesystem::current_path(here);
}
#endif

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
