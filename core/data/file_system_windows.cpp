// SPDX-License-Identifier: GPL-3.0-or-later
// The results files' system calls on Windows.
#include <windows.h>

#include <filesystem>
#include <limits>

#include "core/data/file_system.h"

namespace vexo {

namespace {

FileError errorOf(DWORD error) {
    char* text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string reason = length ? std::string(text, length) : "error " + std::to_string(error);
    LocalFree(text);
    while (!reason.empty() &&
           (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.'))
        reason.pop_back();
    return {reason, error == ERROR_ACCESS_DENIED};
}

FileFailure lastError() {
    return errorOf(GetLastError());
}

HANDLE handleOf(FileHandle file) {
    return reinterpret_cast<HANDLE>(file);
}

// Refuses what is no file on a disk (a pipe, a console, a device).
FileFailure keepDiskFileOnly(HANDLE h, FileHandle& file) {
    if (GetFileType(h) != FILE_TYPE_DISK) {
        CloseHandle(h);
        return FileError{"Not a regular file"};
    }
    file = reinterpret_cast<FileHandle>(h);
    return std::nullopt;
}

class WindowsFileSystem : public FileSystem {
public:
    FileFailure openToRead(const std::string& path, FileHandle& file) override {
        const HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) return lastError();
        return keepDiskFileOnly(h, file);
    }

    FileFailure read(FileHandle file, char* buffer, std::size_t size, std::size_t& got) override {
        const DWORD want = size < std::numeric_limits<DWORD>::max()
                               ? static_cast<DWORD>(size)
                               : std::numeric_limits<DWORD>::max();
        DWORD n = 0;
        if (!ReadFile(handleOf(file), buffer, want, &n, nullptr)) return lastError();
        got = n;
        return std::nullopt;
    }

    FileFailure inspect(const std::string& path, FileFacts& facts) override {
        facts = {};
        const DWORD attributes = GetFileAttributesA(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return std::nullopt;
            return errorOf(error);
        }
        facts.exists = true;
        facts.regular = (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
        // The attributes are the link's own: a link is not followed here.
        facts.link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        return std::nullopt;
    }

    FileFailure resolveLinks(const std::string& path, std::string& target) override {
        target = path;
        return std::nullopt;
    }

    FileFailure makeFolders(const std::string& folder) override {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (!error) return std::nullopt;
        return FileError{error.message(), error == std::errc::permission_denied};
    }

    FileFailure createTemporary(const std::string& target, const std::optional<unsigned>&,
                                FileHandle& file, std::string& temporary) override {
        const std::string name = target + ".saving";
        const HANDLE h = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) return lastError();
        file = reinterpret_cast<FileHandle>(h);
        temporary = name;
        return std::nullopt;
    }

    FileFailure openToWrite(const std::string& path, bool truncate, FileHandle& file) override {
        const HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                     truncate ? TRUNCATE_EXISTING : OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) return lastError();
        return keepDiskFileOnly(h, file);
    }

    FileFailure openToAppend(const std::string& path, FileHandle& file) override {
        // The link itself is opened, not what it leads to, and then refused.
        const HANDLE h = CreateFileA(path.c_str(), FILE_APPEND_DATA | FILE_READ_ATTRIBUTES,
                                     FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (h == INVALID_HANDLE_VALUE) return lastError();
        BY_HANDLE_FILE_INFORMATION information{};
        if (!GetFileInformationByHandle(h, &information)) {
            const FileError error = errorOf(GetLastError());
            CloseHandle(h);
            return error;
        }
        if (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
            CloseHandle(h);
            return FileError{"Not a regular file"};
        }
        return keepDiskFileOnly(h, file);
    }

    FileFailure write(FileHandle file, const char* data, std::size_t size) override {
        for (std::size_t done = 0; done < size;) {
            const std::size_t rest = size - done;
            const DWORD chunk = rest < (DWORD{1} << 30) ? static_cast<DWORD>(rest) : DWORD{1} << 30;
            DWORD written = 0;
            if (!WriteFile(handleOf(file), data + done, chunk, &written, nullptr))
                return lastError();
            done += written;
        }
        return std::nullopt;
    }

    FileFailure flush(FileHandle file) override {
        if (!FlushFileBuffers(handleOf(file))) return lastError();
        return std::nullopt;
    }

    FileFailure close(FileHandle file) override {
        if (!CloseHandle(handleOf(file))) return lastError();
        return std::nullopt;
    }

    FileFailure rename(const std::string& from, const std::string& to) override {
        if (!MoveFileExA(from.c_str(), to.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return lastError();
        return std::nullopt;
    }

    // A folder cannot be synced here: the renames are written through (MOVEFILE_WRITE_THROUGH),
    // and NTFS logs the creation of a file with its metadata.
    FileFailure syncFolder(const std::string&) override { return std::nullopt; }

    void remove(const std::string& path) override { DeleteFileA(path.c_str()); }

    FileFailure listFolder(const std::string& folder, std::vector<FolderEntry>& entries) override {
        entries.clear();
        const bool separated = !folder.empty() && (folder.back() == '\\' || folder.back() == '/');
        WIN32_FIND_DATAA found{};
        const HANDLE search = FindFirstFileA((folder + (separated ? "*" : "\\*")).c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return std::nullopt;
            return errorOf(error);
        }
        do {
            const std::string name = found.cFileName;
            if (name == "." || name == "..") continue;
            const DWORD notPlain =
                FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT;
            entries.push_back({name, (found.dwFileAttributes & notPlain) == 0});
        } while (FindNextFileA(search, &found));
        const DWORD error = GetLastError();
        FindClose(search);
        if (error != ERROR_NO_MORE_FILES) return errorOf(error);
        return std::nullopt;
    }
};

}  // namespace

FileSystem& systemFileSystem() {
    static WindowsFileSystem fs;
    return fs;
}

}  // namespace vexo
