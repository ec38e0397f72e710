#pragma once

#include <cstdint>
#include <string_view>

namespace vexo {

// A team's flag picture; NoFlag is an empty picture box.
enum class Flag : std::uint8_t {
    NoFlag,
    de,
    ro,
    pt,
    en,
    be,
    se,
    tr,
    it,
    es,
    no,
    yu,
    si,
    fr,
    dk,
    nl,
    cz
};

struct Team {
    std::string_view name;  // Russian, UTF-8
    Flag flag;
};

// Resource name of a flag picture ("de" for resources/flags/de.svg); empty for NoFlag.
std::string_view flagCode(Flag flag);

}  // namespace vexo
