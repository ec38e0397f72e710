// SPDX-License-Identifier: GPL-3.0-or-later
// The results files' system calls on POSIX systems.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/data/file_system.h"

namespace vexo {

namespace {

FileError systemError(int error) {
    return {std::strerror(error), error == EACCES || error == EPERM};
}

FileFailure lastError() {
    return systemError(errno);
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

// Refuses what is no plain file, so that nobody waits on a pipe or reads a device forever.
FileFailure keepRegularOnly(int fd) {
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        const FileError error = systemError(errno);
        ::close(fd);
        return error;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return FileError{S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : "Not a regular file"};
    }
    return std::nullopt;
}

class PosixFileSystem : public FileSystem {
public:
    FileFailure openToRead(const std::string& path, FileHandle& file) override {
        // Non-blocking: opening a pipe without a writer returns at once instead of waiting.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) return lastError();
        if (FileFailure failure = keepRegularOnly(fd)) return failure;
        file = fd;
        return std::nullopt;
    }

    FileFailure read(FileHandle file, char* buffer, std::size_t size, std::size_t& got) override {
        for (;;) {
            const ssize_t n = ::read(static_cast<int>(file), buffer, size);
            if (n >= 0) {
                got = static_cast<std::size_t>(n);
                return std::nullopt;
            }
            if (errno != EINTR) return lastError();
        }
    }

    FileFailure inspect(const std::string& path, FileFacts& facts) override {
        struct stat info {};
        facts = {};
        facts.link = ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
        if (::stat(path.c_str(), &info) != 0) {
            if (errno == ENOENT) return std::nullopt;
            return lastError();
        }
        facts.exists = true;
        facts.regular = S_ISREG(info.st_mode);
        facts.permissions = static_cast<unsigned>(info.st_mode & 07777);
        return std::nullopt;
    }

    FileFailure resolveLinks(const std::string& path, std::string& target) override {
        std::string current = path;
        for (int hops = 0; hops < 40; ++hops) {
            struct stat info {};
            if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
                target = current;
                return std::nullopt;
            }
            std::string link(static_cast<std::size_t>(info.st_size) + 1, '\0');
            const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
            if (n < 0) return lastError();
            link.resize(static_cast<std::size_t>(n));
            current = !link.empty() && link[0] == '/' ? link : folderOf(current) + link;
        }
        return systemError(ELOOP);
    }

    FileFailure makeFolders(const std::string& folder) override {
        struct stat info {};
        if (::stat(folder.c_str(), &info) == 0) {
            return S_ISDIR(info.st_mode) ? std::nullopt : FileFailure(systemError(ENOTDIR));
        }
        if (errno == ENOTDIR) return lastError();  // a file stands where a folder should
        // The folders that are missing, deepest first: each is synced into its parent.
        std::filesystem::path path = std::filesystem::path(folder).lexically_normal();
        if (!path.has_filename()) path = path.parent_path();
        std::vector<std::filesystem::path> missing;
        for (; !path.empty() && ::stat(path.c_str(), &info) != 0 && errno == ENOENT;
             path = path.parent_path())
            missing.push_back(path);
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            return FileError{error.message(), error == std::errc::permission_denied ||
                                                  error == std::errc::operation_not_permitted};
        }
        for (const std::filesystem::path& made : missing) {
            const std::filesystem::path parent = made.parent_path();
            if (FileFailure failure = syncFolder(parent.empty() ? "." : parent.string()))
                return failure;
        }
        return std::nullopt;
    }

    FileFailure createTemporary(const std::string& target,
                                const std::optional<unsigned>& permissions, FileHandle& file,
                                std::string& temporary) override {
        const std::string folder = folderOf(target);
        std::string name = folder + "." + target.substr(folder.size()) + ".XXXXXX";
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) return lastError();
        mode_t mode = 0;
        if (permissions) {
            mode = static_cast<mode_t>(*permissions);
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        if (::fchmod(fd, mode) != 0) {
            const FileError error = systemError(errno);
            ::close(fd);
            ::unlink(name.c_str());
            return error;
        }
        file = fd;
        temporary = name;
        return std::nullopt;
    }

    FileFailure openToWrite(const std::string& path, bool truncate, FileHandle& file) override {
        const int flags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (truncate ? O_TRUNC : 0);
        const int fd = ::open(path.c_str(), flags);
        if (fd < 0) return lastError();
        if (FileFailure failure = keepRegularOnly(fd)) return failure;
        file = fd;
        return std::nullopt;
    }

    FileFailure openToAppend(const std::string& path, FileHandle& file) override {
        const int flags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        int fd = ::open(path.c_str(), flags);
        if (fd < 0 && errno == ENOENT) {
            // Made here: its name is synced into the folder before anything is written to it.
            fd = ::open(path.c_str(), flags | O_CREAT | O_EXCL, 0600);
            if (fd >= 0) {
                if (FileFailure failure = syncFolder(folderOf(path))) {
                    ::close(fd);
                    return failure;
                }
            }
        }
        if (fd < 0) return lastError();
        if (FileFailure failure = keepRegularOnly(fd)) return failure;
        file = fd;
        return std::nullopt;
    }

    FileFailure write(FileHandle file, const char* data, std::size_t size) override {
        for (std::size_t done = 0; done < size;) {
            const ssize_t n = ::write(static_cast<int>(file), data + done, size - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                return lastError();
            }
            done += static_cast<std::size_t>(n);
        }
        return std::nullopt;
    }

    // The data and what reading it back needs (its size), not the times of the file.
    FileFailure flush(FileHandle file) override {
        if (::fdatasync(static_cast<int>(file)) != 0) return lastError();
        return std::nullopt;
    }

    FileFailure close(FileHandle file) override {
        // Not retried on EINTR: Linux has released the descriptor already.
        if (::close(static_cast<int>(file)) != 0) return lastError();
        return std::nullopt;
    }

    FileFailure rename(const std::string& from, const std::string& to) override {
        if (std::rename(from.c_str(), to.c_str()) != 0) return lastError();
        return std::nullopt;
    }

    FileFailure syncFolder(const std::string& folder) override {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return lastError();
        // A file system that cannot sync a folder says EINVAL (or EBADF): it has nothing to sync.
        const bool failed = ::fsync(fd) != 0 && errno != EINVAL && errno != EBADF;
        const int error = errno;
        ::close(fd);
        if (failed) return systemError(error);
        return std::nullopt;
    }

    void remove(const std::string& path) override { ::unlink(path.c_str()); }

    FileFailure listFolder(const std::string& folder, std::vector<FolderEntry>& entries) override {
        entries.clear();
        DIR* dir = ::opendir(folder.c_str());
        if (!dir) {
            if (errno == ENOENT) return std::nullopt;
            return lastError();
        }
        const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + '/';
        errno = 0;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..") continue;
            bool plain = entry->d_type == DT_REG;
            if (entry->d_type == DT_UNKNOWN) {  // a file system that does not tell
                struct stat info {};
                plain = ::lstat((prefix + name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
            }
            entries.push_back({name, plain});
        }
        const int error = errno;
        ::closedir(dir);
        if (error != 0) return systemError(error);
        return std::nullopt;
    }
};

}  // namespace

FileSystem& systemFileSystem() {
    static PosixFileSystem fs;
    return fs;
}

}  // namespace vexo
