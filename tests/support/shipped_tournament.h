// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <variant>

#include "core/data/shipped_data.h"
#include "core/data/tournament.h"

namespace vexo::test {

// The description the program ships for a championship, by its id; a test that names one the
// build does not carry fails loudly.
inline const ShippedDescription& shippedDescription(const std::string& id) {
    const std::string file = id + ".json";
    for (const ShippedDescription& shipped : shippedDescriptions()) {
        if (shipped.fileName == file) return shipped;
    }
    throw std::runtime_error("no shipped " + file);
}

// That championship read as the program reads it.
inline Tournament shippedTournament(const std::string& id) {
    const ShippedDescription& shipped = shippedDescription(id);
    auto description = parseDescription(shipped.text, shipped.fileName, isShippedFlag);
    if (auto* error = std::get_if<DescriptionError>(&description))
        throw std::runtime_error(error->line);
    auto built = Tournament::build(std::get<Description>(description), shipped.fileName);
    if (auto* error = std::get_if<DescriptionError>(&built)) throw std::runtime_error(error->line);
    return std::get<Tournament>(std::move(built));
}

}  // namespace vexo::test
