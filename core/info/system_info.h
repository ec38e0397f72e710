// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

#include "core/info/registry.h"
#include "core/ports/user_interface.h"

namespace vexo {

inline constexpr const char* kSysInfoUnavailable = "System Information Is Unavailable At This Time";

// A value that came back with a size of 0: it has no last character to test.
struct EmptyRegistryValue : std::runtime_error {
    EmptyRegistryValue() : std::runtime_error("registry value of size 0") {}
};

// Reads value SubKeyRef of key KeyName under KeyRoot into KeyVal: a text as it is, a 32-bit
// number as "&h" and the hexadecimal digits of its bytes, last byte first; any other type
// leaves KeyVal as passed in. True when the value was read; on failure KeyVal is emptied.
// Throws EmptyRegistryValue (after closing the key) for a value of size 0.
bool GetKeyValue(Registry& registry, std::uint32_t KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);

// Starts the system information program, found through the registry or, where the registry
// names none (as on Linux, which has none), the desktop's own, the first of KDE's Info Center,
// the About page of GNOME's settings and XFCE's About that the PATH finds; or says it cannot.
void StartSysInfo(Registry& registry, ProgramStarter& starter, UiPort& ui);

}  // namespace vexo
