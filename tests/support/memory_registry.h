// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/info/registry.h"

namespace vexo::test {

// A registry in memory that answers as the real calls do for a user without elevation:
// missing keys and values give 2, a buffer too small gives 234 with the size needed, data is
// copied byte for byte, and a key of HKEY_LOCAL_MACHINE opened with more than the rights to
// read it (say to write) is refused with 5, as is a query on a key opened without the right to
// query its values.
class MemoryRegistry : public Registry {
public:
    struct Value {
        std::uint32_t type;
        std::string data;
    };

    // Access rights as the system numbers them: KEY_READ and its KEY_QUERY_VALUE.
    static constexpr std::uint32_t kUserRights = 0x20019;
    static constexpr std::uint32_t kQueryValueRight = 0x0001;
    static constexpr long kAccessDenied = 5;  // ERROR_ACCESS_DENIED

    void set(const std::string& key, const std::string& name, Value value) {
        keys_[key][name] = std::move(value);
    }
    void addKey(const std::string& key) { keys_[key]; }

    long openKey(std::uint32_t root, const std::string& name, std::uint32_t options,
                 std::uint32_t access, Key* key) override {
        opened.push_back(name);
        accesses.push_back(access);
        if (root != kLocalMachine || options != 0) return 87;
        auto it = keys_.find(name);
        if (it == keys_.end()) return kNotFound;
        if ((access & ~kUserRights) != 0) return kAccessDenied;
        handles_.push_back({&it->second, access});
        *key = handles_.size();
        ++openKeys;
        return kSuccess;
    }
    long queryValue(Key key, const std::string& name, std::uint32_t* type, char* data,
                    std::uint32_t* size) override {
        const Handle& handle = handles_.at(key - 1);
        if ((handle.access & kQueryValueRight) == 0) return kAccessDenied;
        const auto& values = *handle.values;
        auto it = values.find(name);
        if (it == values.end()) return kNotFound;
        const std::string& bytes = it->second.data;
        *type = it->second.type;
        if (*size < bytes.size()) {
            *size = static_cast<std::uint32_t>(bytes.size());
            return kMoreData;
        }
        std::memcpy(data, bytes.data(), bytes.size());
        *size = static_cast<std::uint32_t>(bytes.size());
        return kSuccess;
    }
    long closeKey(Key) override {
        --openKeys;
        return kSuccess;
    }

    std::vector<std::string> opened;      // every key asked for, in order
    std::vector<std::uint32_t> accesses;  // the rights asked for each of them
    int openKeys = 0;                     // keys opened and not closed again

private:
    using Values = std::map<std::string, Value>;
    struct Handle {
        const Values* values;
        std::uint32_t access;
    };
    std::map<std::string, Values> keys_;
    std::vector<Handle> handles_;
};

}  // namespace vexo::test
