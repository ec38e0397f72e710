#pragma once

#include <string>
#include <string_view>

namespace vexo {

// The text with every byte that does not belong to a well-formed UTF-8 sequence replaced by
// U+FFFD, so that the core and the views always hold the same characters.
std::string sanitizeUtf8(std::string_view bytes);

}  // namespace vexo
