// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>

// A JSON text read into a value, its faults told where they are and in plain words.
namespace vexo {

// Where in the text (from 1; columns count bytes) and what: "missing comma or closing brace
// after line 56", or for a key given twice its path: "teams: key given twice".
struct JsonTextFault {
    std::size_t line, column;
    std::string what;
};

JsonTextFault faultAt(std::string_view text, std::size_t offset, std::string what);

// The text as one value; a key may be given once in an object. No word of a fault echoes more
// of the text than an excerpt.
std::variant<nlohmann::json, JsonTextFault> readJsonText(std::string_view text);

// The path of a value, as in rounds[1].matches[0].slots[1].winner: a member of the value at
// `path` (a member at the top is named alone), an element of the list at `path`.
std::string memberPath(std::string_view path, std::string_view key);
std::string elementPath(std::string_view path, std::size_t index);

}  // namespace vexo
