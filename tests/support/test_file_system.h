// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/data/file_system.h"

namespace vexo::test {

// Stands in the file layer's seam in a test and forwards to the system's calls. It can make
// any step fail on purpose (the steps are counted from 0 over every call but remove), counts
// the bytes read, and serves generated files of any size without a byte on the disk.
class TestFileSystem : public FileSystem {
public:
    TestFileSystem() = default;
    TestFileSystem(const TestFileSystem&) = delete;
    TestFileSystem& operator=(const TestFileSystem&) = delete;

    static constexpr const char* kInjected = "Injected failure";

    // Step number `step` fails with kInjected (as a lack of permission, if denied).
    void failStep(int step, bool denied = false) {
        failAt_ = step;
        denied_ = denied;
    }
    // Every temporary file is refused for want of permission, as in a folder one may not write.
    void refuseTemporaries() { refuseTemporaries_ = true; }
    bool injected() const { return injected_; }
    // The call that failed on purpose: "inspect", "write" ...
    const std::string& failedCall() const { return failedCall_; }
    int steps() const { return steps_; }
    // How many calls of one kind were made: "flush", "write" ...
    int calls(const std::string& call) const {
        const auto it = calls_.find(call);
        return it == calls_.end() ? 0 : it->second;
    }
    std::uint64_t bytesRead() const { return bytesRead_; }

    // Reads of path give `size` bytes: pattern, repeated.
    void generate(const std::string& path, std::string pattern, std::uint64_t size) {
        generated_[path] = {std::move(pattern), size};
    }

    FileFailure openToRead(const std::string& path, FileHandle& file) override {
        if (FileFailure f = step("openToRead")) return f;
        if (auto it = generated_.find(path); it != generated_.end()) {
            file = kGeneratedHandle;
            reading_ = &it->second;
            position_ = 0;
            return std::nullopt;
        }
        return real().openToRead(path, file);
    }
    FileFailure read(FileHandle file, char* buffer, std::size_t size, std::size_t& got) override {
        if (FileFailure f = step("read")) return f;
        if (file == kGeneratedHandle) {
            got = 0;
            while (got < size && position_ < reading_->size) {
                buffer[got++] = reading_->pattern[position_++ % reading_->pattern.size()];
            }
        } else if (FileFailure f = real().read(file, buffer, size, got)) {
            return f;
        }
        bytesRead_ += got;
        return std::nullopt;
    }
    FileFailure inspect(const std::string& path, FileFacts& facts) override {
        if (FileFailure f = step("inspect")) return f;
        return real().inspect(path, facts);
    }
    FileFailure resolveLinks(const std::string& path, std::string& target) override {
        if (FileFailure f = step("resolveLinks")) return f;
        return real().resolveLinks(path, target);
    }
    FileFailure makeFolders(const std::string& folder) override {
        if (FileFailure f = step("makeFolders")) return f;
        return real().makeFolders(folder);
    }
    FileFailure createTemporary(const std::string& target,
                                const std::optional<unsigned>& permissions, FileHandle& file,
                                std::string& temporary) override {
        if (FileFailure f = step("createTemporary")) return f;
        if (refuseTemporaries_) return FileError{"Permission denied", true};
        return real().createTemporary(target, permissions, file, temporary);
    }
    FileFailure openToWrite(const std::string& path, bool truncate, FileHandle& file) override {
        if (FileFailure f = step("openToWrite")) return f;
        return real().openToWrite(path, truncate, file);
    }
    FileFailure openToAppend(const std::string& path, FileHandle& file) override {
        if (FileFailure f = step("openToAppend")) return f;
        return real().openToAppend(path, file);
    }
    FileFailure write(FileHandle file, const char* data, std::size_t size) override {
        if (FileFailure f = step("write")) return f;
        return real().write(file, data, size);
    }
    FileFailure flush(FileHandle file) override {
        if (FileFailure f = step("flush")) return f;
        return real().flush(file);
    }
    // A close that fails has still released the file, as on POSIX systems.
    FileFailure close(FileHandle file) override {
        FileFailure f = step("close");
        if (file != kGeneratedHandle) {
            FileFailure closing = real().close(file);
            if (!f) f = closing;
        }
        return f;
    }
    FileFailure rename(const std::string& from, const std::string& to) override {
        if (FileFailure f = step("rename")) return f;
        return real().rename(from, to);
    }
    FileFailure syncFolder(const std::string& folder) override {
        if (FileFailure f = step("syncFolder")) return f;
        return real().syncFolder(folder);
    }
    void remove(const std::string& path) override { real().remove(path); }
    FileFailure listFolder(const std::string& folder, std::vector<FolderEntry>& entries) override {
        if (FileFailure f = step("listFolder")) return f;
        return real().listFolder(folder, entries);
    }

private:
    struct Generated {
        std::string pattern;
        std::uint64_t size;
    };
    static constexpr FileHandle kGeneratedHandle = -2;

    static FileSystem& real() { return systemFileSystem(); }
    FileFailure step(const char* call) {
        ++calls_[call];
        if (steps_++ != failAt_) return std::nullopt;
        injected_ = true;
        failedCall_ = call;
        return FileError{kInjected, denied_};
    }

    int failAt_ = -1;
    bool denied_ = false;
    bool refuseTemporaries_ = false;
    bool injected_ = false;
    std::string failedCall_;
    int steps_ = 0;
    std::map<std::string, int> calls_;
    std::uint64_t bytesRead_ = 0;
    std::map<std::string, Generated> generated_;
    const Generated* reading_ = nullptr;
    std::uint64_t position_ = 0;
};

}  // namespace vexo::test
