// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows registry and program start, through the system's own calls.
#include <windows.h>

#include "core/info/registry.h"

namespace vexo {

// The numbers the core passes and tests for are the system's own.
static_assert(Registry::kReadAccess == KEY_READ);
static_assert(Registry::kTextType == REG_SZ && Registry::kNumberType == REG_DWORD);
static_assert(Registry::kSuccess == ERROR_SUCCESS && Registry::kNotFound == ERROR_FILE_NOT_FOUND &&
              Registry::kMoreData == ERROR_MORE_DATA);

namespace {

class WindowsRegistry : public Registry {
public:
    // The predefined keys are 32-bit values widened with their sign, as windows.h defines
    // HKEY_LOCAL_MACHINE: ((HKEY)(ULONG_PTR)((LONG)0x80000002)), 0xFFFFFFFF80000002 in 64 bits.
    static HKEY rootKey(std::uint32_t root) {
        return reinterpret_cast<HKEY>(static_cast<LONG_PTR>(static_cast<LONG>(root)));
    }
    long openKey(std::uint32_t root, const std::string& name, std::uint32_t options,
                 std::uint32_t access, Key* key) override {
        HKEY opened = nullptr;
        const LONG result = RegOpenKeyExA(rootKey(root), name.c_str(), options, access, &opened);
        *key = reinterpret_cast<Key>(opened);
        return result;
    }
    long queryValue(Key key, const std::string& name, std::uint32_t* type, char* data,
                    std::uint32_t* size) override {
        DWORD valueType = 0;
        DWORD valueSize = *size;
        const LONG result = RegQueryValueExA(reinterpret_cast<HKEY>(key), name.c_str(), nullptr,
                                             &valueType, reinterpret_cast<BYTE*>(data), &valueSize);
        *type = valueType;
        *size = valueSize;
        return result;
    }
    long closeKey(Key key) override { return RegCloseKey(reinterpret_cast<HKEY>(key)); }
};

class WindowsStarter : public ProgramStarter {
public:
    bool fileExists(const std::string& path) override {
        const DWORD attributes = GetFileAttributesA(path.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    }
    // Windows's own program is found through the registry; the Linux desktops' programs that
    // the PATH leads to elsewhere are not looked for here.
    std::string findOnPath(const std::string&) override { return {}; }
    bool start(const std::string& path, const std::vector<std::string>& arguments) override {
        if (path.empty()) return false;
        std::string commandLine = "\"" + path + "\"";
        for (const std::string& argument : arguments) commandLine += " \"" + argument + "\"";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION process{};
        if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            nullptr, &startup, &process)) {
            return false;
        }
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return true;
    }
};

}  // namespace

Registry& systemRegistry() {
    static WindowsRegistry registry;
    return registry;
}

ProgramStarter& systemStarter() {
    static WindowsStarter starter;
    return starter;
}

}  // namespace vexo
