// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/info/system_info.h"

#include <array>
#include <vector>

namespace vexo {

namespace {

constexpr std::uint32_t kBufferSize = 1024;

std::string hexOfBytes(const std::string& bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text = "&h";
    for (auto it = bytes.rbegin(); it != bytes.rend(); ++it) {
        const auto byte = static_cast<unsigned char>(*it);
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

// A desktop's system information program: its name on the PATH and what opens its page.
struct DesktopProgram {
    const char* name;
    std::vector<std::string> arguments;
};

// Looked for in this order; GNOME's settings show their About page through the panel
// "info-overview".
const std::array<DesktopProgram, 3>& desktopPrograms() {
    static const std::array<DesktopProgram, 3> kPrograms{{
        {"kinfocenter", {}},
        {"gnome-control-center", {"info-overview"}},
        {"xfce4-about", {}},
    }};
    return kPrograms;
}

// Starts the first desktop program the PATH finds; false if there is none or it does not start.
bool startDesktopProgram(ProgramStarter& starter) {
    for (const DesktopProgram& program : desktopPrograms()) {
        const std::string path = starter.findOnPath(program.name);
        if (!path.empty()) return starter.start(path, program.arguments);
    }
    return false;
}

}  // namespace

bool GetKeyValue(Registry& registry, std::uint32_t KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal) {
    Registry::Key key = 0;
    if (registry.openKey(KeyRoot, KeyName, 0, Registry::kReadAccess, &key) != Registry::kSuccess) {
        KeyVal.clear();
        return false;
    }
    std::vector<char> buffer(kBufferSize, '\0');
    std::uint32_t size = kBufferSize;
    std::uint32_t type = 0;
    if (registry.queryValue(key, SubKeyRef, &type, buffer.data(), &size) != Registry::kSuccess) {
        KeyVal.clear();
        registry.closeKey(key);
        return false;
    }
    if (size == 0) {
        registry.closeKey(key);
        throw EmptyRegistryValue();
    }
    std::string value(buffer.data(), size < kBufferSize ? size : kBufferSize);
    if (value.back() == '\0') value.pop_back();
    if (type == Registry::kTextType) {
        KeyVal = value;
    } else if (type == Registry::kNumberType) {
        KeyVal = hexOfBytes(value);
    }
    registry.closeKey(key);
    return true;
}

void StartSysInfo(Registry& registry, ProgramStarter& starter, UiPort& ui) {
    try {
        std::string path;
        if (GetKeyValue(registry, Registry::kLocalMachine,
                        "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", path)) {
            if (starter.start(path, {})) return;
        } else if (GetKeyValue(registry, Registry::kLocalMachine,
                               "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", path)) {
            const std::string program = path + "\\MSINFO32.EXE";
            if (starter.fileExists(program) && starter.start(program, {})) return;
        } else if (startDesktopProgram(starter)) {
            return;
        }
    } catch (const EmptyRegistryValue&) {
    }
    ui.showMessage(WindowId::About, kSysInfoUnavailable);
}

}  // namespace vexo
