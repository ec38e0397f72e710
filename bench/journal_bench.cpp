// SPDX-License-Identifier: GPL-3.0-or-later
// What the journal adds to a typed digit: its whole path through the core, with the record
// appended and synced, on the disk and on tmpfs, and how much of it is the sync.
//   vexo_journal_bench DISK_FOLDER [TMPFS_FOLDER]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/silent_ui.h"
#include "core/app/championship.h"
#include "core/app/euro2000_names.h"
#include "core/journal/journal.h"

namespace {

using namespace vexo;
using Clock = std::chrono::steady_clock;

constexpr int kDigits = 400;

// The system's calls, with the time the syncs take.
class TimedSyncs : public FileSystem {
public:
    std::vector<double> syncs;  // µs

    FileFailure openToRead(const std::string& p, FileHandle& f) override {
        return real().openToRead(p, f);
    }
    FileFailure read(FileHandle f, char* b, std::size_t s, std::size_t& g) override {
        return real().read(f, b, s, g);
    }
    FileFailure inspect(const std::string& p, FileFacts& f) override {
        return real().inspect(p, f);
    }
    FileFailure resolveLinks(const std::string& p, std::string& t) override {
        return real().resolveLinks(p, t);
    }
    FileFailure makeFolders(const std::string& f) override { return real().makeFolders(f); }
    FileFailure createTemporary(const std::string& t, const std::optional<unsigned>& p,
                                FileHandle& f, std::string& n) override {
        return real().createTemporary(t, p, f, n);
    }
    FileFailure openToWrite(const std::string& p, bool t, FileHandle& f) override {
        return real().openToWrite(p, t, f);
    }
    FileFailure openToAppend(const std::string& p, FileHandle& f) override {
        return real().openToAppend(p, f);
    }
    FileFailure write(FileHandle f, const char* d, std::size_t s) override {
        return real().write(f, d, s);
    }
    FileFailure flush(FileHandle f) override {
        const auto start = Clock::now();
        FileFailure failure = real().flush(f);
        syncs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        return failure;
    }
    FileFailure close(FileHandle f) override { return real().close(f); }
    FileFailure rename(const std::string& f, const std::string& t) override {
        return real().rename(f, t);
    }
    FileFailure syncFolder(const std::string& f) override { return real().syncFolder(f); }
    void remove(const std::string& p) override { real().remove(p); }
    FileFailure listFolder(const std::string& f, std::vector<FolderEntry>& e) override {
        return real().listFolder(f, e);
    }

private:
    static FileSystem& real() { return systemFileSystem(); }
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Digits typed into the boxes of group A, one setBox each, as the views hand them over.
std::vector<double> typeDigits(Championship& app) {
    std::vector<double> times;
    for (int i = 0; i < kDigits; ++i) {
        const auto start = Clock::now();
        app.setBox(e2000::GroupA, i % 12, std::string(1, static_cast<char>('0' + i % 10)));
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    return times;
}

void measure(const std::string& base, const char* where) {
    std::random_device random;
    const std::filesystem::path folder =
        std::filesystem::path(base) / ("vexo-journal-bench-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    const std::string state = (folder / "state" / "").string();
    {
        bench::SilentUi ui;
        TimedSyncs files;
        Journal journal(files, state, systemClock());
        Championship app(ui, (folder / "").string(), systemRegistry(), systemStarter(), files);
        app.keepJournal(&journal);
        app.setBox(e2000::GroupA, 0, "9");  // the journal is made and opened once
        files.syncs.clear();
        const double typed = median(typeDigits(app));
        std::printf("journal, one digit: median %.0f µs (%s, %s); its sync: median %.1f µs\n",
                    typed, where, base.c_str(), median(files.syncs));
    }
    {
        bench::SilentUi ui;
        Championship app(ui, (folder / "").string(), systemRegistry(), systemStarter(),
                         systemFileSystem());
        std::printf("no journal, one digit: median %.1f µs (%s)\n", median(typeDigits(app)), where);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: vexo_journal_bench DISK_FOLDER [TMPFS_FOLDER]\n");
        return 2;
    }
    measure(argv[1], "on disk");
    if (argc > 2) measure(argv[2], "tmpfs");
    return 0;
}
