// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/info/registry.h"

namespace vexo::test {

// A registry in memory that answers as the real calls do: missing keys and values give 2,
// a buffer too small gives 234 with the size needed, data is copied byte for byte.
class MemoryRegistry : public Registry {
public:
    struct Value {
        std::uint32_t type;
        std::string data;
    };

    void set(const std::string& key, const std::string& name, Value value) {
        keys_[key][name] = std::move(value);
    }
    void addKey(const std::string& key) { keys_[key]; }

    long openKey(std::uint32_t root, const std::string& name, std::uint32_t options,
                 std::uint32_t access, Key* key) override {
        opened.push_back(name);
        if (root != kLocalMachine || options != 0 || access != kOpenAccess) return 87;
        auto it = keys_.find(name);
        if (it == keys_.end()) return kNotFound;
        handles_.push_back(&it->second);
        *key = handles_.size();
        ++openKeys;
        return kSuccess;
    }
    long queryValue(Key key, const std::string& name, std::uint32_t* type, char* data,
                    std::uint32_t* size) override {
        const auto& values = *handles_.at(key - 1);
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

    std::vector<std::string> opened;  // every key asked for, in order
    int openKeys = 0;                 // keys opened and not closed again

private:
    std::map<std::string, std::map<std::string, Value>> keys_;
    std::vector<const std::map<std::string, Value>*> handles_;
};

}  // namespace vexo::test
