#include "core/data/results_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "core/data/utf8.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vexo {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

std::vector<std::string> readResultLines(const std::string& path, std::size_t maxLines) {
    std::vector<std::string> lines;
    File file(std::fopen(path.c_str(), "rb"));
    if (!file || maxLines == 0) return lines;

    std::size_t budget = maxLines * kMaxScanBytesPerLine;
    std::string line;
    bool inLine = false;   // some byte of the current line was read
    bool afterCr = false;  // the previous byte was a CR, so an LF now belongs to it
    auto finishLine = [&] {
        lines.push_back(sanitizeUtf8(line));
        line.clear();
        inLine = false;
    };
    std::vector<char> chunk(std::size_t{1} << 16);
    char* const buffer = chunk.data();
    while (lines.size() < maxLines && budget > 0) {
        const std::size_t want = budget < chunk.size() ? budget : chunk.size();
        const std::size_t got = std::fread(buffer, 1, want, file.get());
        if (got == 0) break;  // end of file or a read error: both end the list here
        budget -= got;
        for (std::size_t i = 0; i < got && lines.size() < maxLines; ++i) {
            const char c = buffer[i];
            if (afterCr) {
                afterCr = false;
                if (c == '\n') continue;
            }
            if (c == '\r' || c == '\n') {
                afterCr = c == '\r';
                finishLine();
                continue;
            }
            inLine = true;
            // Copy up to the line's end or the box's capacity at once; skip what the box can't
            // hold.
            const char* end = std::find_if(buffer + i, buffer + got,
                                           [](char b) { return b == '\r' || b == '\n'; });
            const std::size_t run = static_cast<std::size_t>(end - (buffer + i));
            const std::size_t room = kMaxLineBytes - line.size();
            line.append(buffer + i, run < room ? run : room);
            i += run - 1;
        }
    }
    if (inLine && lines.size() < maxLines && !std::ferror(file.get())) finishLine();
    return lines;
}

namespace {

std::string buildContent(const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines) {
        content += line;
        content += "\r\n";
    }
    return content;
}

#ifdef _WIN32

std::string lastErrorReason() {
    const DWORD error = GetLastError();
    char* text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string reason = length ? std::string(text, length) : "error " + std::to_string(error);
    LocalFree(text);
    while (!reason.empty() &&
           (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.'))
        reason.pop_back();
    return reason;
}

std::optional<std::string> writeReplacing(const std::string& path, const std::string& content) {
    const std::string temp = path + ".saving";
    const HANDLE h = CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return lastErrorReason();
    DWORD written = 0;
    const bool ok =
        WriteFile(h, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
        written == content.size() && FlushFileBuffers(h);
    std::optional<std::string> failure;
    if (!ok) failure = lastErrorReason();
    CloseHandle(h);
    if (!failure && !MoveFileExA(temp.c_str(), path.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        failure = lastErrorReason();
    }
    if (failure) DeleteFileA(temp.c_str());
    return failure;
}

#else

std::string systemReason(int error) {
    return std::strerror(error);
}

std::optional<std::string> writeReplacing(const std::string& path, const std::string& content) {
    const std::filesystem::path target(path);
    std::string hidden = ".";
    hidden.append(target.filename().string()).append(".XXXXXX");
    std::string temp = (target.parent_path() / hidden).string();
    const int fd = mkstemp(temp.data());
    if (fd < 0) return systemReason(errno);
    auto fail = [&](int error) -> std::optional<std::string> {
        close(fd);
        unlink(temp.c_str());
        return systemReason(error);
    };
    const mode_t mask = umask(0);
    umask(mask);
    if (fchmod(fd, 0666 & ~mask) != 0) return fail(errno);
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t n = write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (fsync(fd) != 0) return fail(errno);
    if (close(fd) != 0) {
        const int error = errno;
        unlink(temp.c_str());
        return systemReason(error);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(temp.c_str());
        return systemReason(error);
    }
    return std::nullopt;
}

#endif

}  // namespace

std::optional<std::string> writeResultLines(const std::string& path,
                                            const std::vector<std::string>& lines) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) return error.message();
    }
    return writeReplacing(path, buildContent(lines));
}

}  // namespace vexo
