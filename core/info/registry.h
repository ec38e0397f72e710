// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vexo {

// The three registry calls the About dialog needs, with the arguments and results of
// RegOpenKeyExA, RegQueryValueExA and RegCloseKey. On Windows they are the real calls;
// elsewhere there is no registry and every key is missing.
class Registry {
public:
    using Key = std::uintptr_t;

    static constexpr std::uint32_t kLocalMachine = 0x80000002;  // HKEY_LOCAL_MACHINE
    // KEY_READ: the lookup only reads, and a user without elevation may do no more under
    // HKEY_LOCAL_MACHINE; asking for KEY_ALL_ACCESS there is refused.
    static constexpr std::uint32_t kReadAccess = 0x20019;
    static constexpr std::uint32_t kTextType = 1;    // REG_SZ
    static constexpr std::uint32_t kNumberType = 4;  // REG_DWORD
    static constexpr long kSuccess = 0;
    static constexpr long kNotFound = 2;    // ERROR_FILE_NOT_FOUND
    static constexpr long kMoreData = 234;  // ERROR_MORE_DATA

    virtual ~Registry() = default;
    virtual long openKey(std::uint32_t root, const std::string& name, std::uint32_t options,
                         std::uint32_t access, Key* key) = 0;
    // size holds the buffer's size on entry and the value's size on return.
    virtual long queryValue(Key key, const std::string& name, std::uint32_t* type, char* data,
                            std::uint32_t* size) = 0;
    virtual long closeKey(Key key) = 0;
};

// The registry of the system the program runs on.
Registry& systemRegistry();

// Starting another program and testing for a file, as the About dialog does it.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    virtual bool fileExists(const std::string& path) = 0;
    // Where the PATH finds the program of this name; empty where it finds none.
    virtual std::string findOnPath(const std::string& name) = 0;
    // Starts the program at path, with these arguments and without a shell, as a normal
    // window; false if it could not be started.
    virtual bool start(const std::string& path, const std::vector<std::string>& arguments) = 0;
};

ProgramStarter& systemStarter();

}  // namespace vexo
