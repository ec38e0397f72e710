// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/file_system.h"

#include <algorithm>
#include <memory>

namespace vexo {

FileFailure readChunks(FileSystem& fs, FileHandle file, std::size_t limit,
                       const std::function<bool(std::string_view chunk)>& take) {
    constexpr std::size_t kChunk = std::size_t{1} << 16;
    const std::unique_ptr<char[]> buffer(new char[kChunk]);  // not zeroed: read fills it
    for (std::size_t left = limit; left > 0;) {
        std::size_t got = 0;
        if (FileFailure failure = fs.read(file, buffer.get(), std::min(left, kChunk), got))
            return failure;
        if (got == 0 || !take(std::string_view(buffer.get(), got))) break;
        left -= got;
    }
    return std::nullopt;
}

FileFailure readUpTo(FileSystem& fs, FileHandle file, std::size_t limit, std::string& bytes,
                     bool& more) {
    // One byte past the limit tells whether there is more.
    std::size_t room = limit;
    more = false;
    return readChunks(fs, file, limit + 1, [&](std::string_view chunk) {
        bytes.append(chunk.substr(0, room));
        more = chunk.size() > room;
        room -= std::min(room, chunk.size());
        return true;
    });
}

}  // namespace vexo
