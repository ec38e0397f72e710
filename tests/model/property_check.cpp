// SPDX-License-Identifier: GPL-3.0-or-later
// Runs random step sequences on the core and on the model and stops at the first difference,
// which it shrinks to a short sequence and prints as a test case for model_cases_test.cpp.
//   vexo_model_check [--tournament ID] [--sequences N] [--seed S] [--keep-going]
// --tournament names a shipped championship (euro2000 unless given); one that ranks head to head
// gets small, often drawn group scores, and one of another shape than 2000's now and then plays
// every group and every round in turn. --keep-going prints every failing sequence's case and
// counts them instead of stopping.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "tests/model/generator.h"
#include "tests/model/model_run.h"
#include "tests/model/shrink.h"

namespace {

using vexo::model::ModelRun;
using vexo::model::Step;

struct Options {
    std::string tournament = "euro2000";
    long long sequences = 3000;
    std::uint64_t seed = 20000610;
    bool keepGoing = false;
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--keep-going") {
            options.keepGoing = true;
            continue;
        }
        if (i + 1 >= argc) return false;
        if (arg == "--tournament") {
            options.tournament = argv[++i];
            continue;
        }
        char* end = nullptr;
        const unsigned long long value = std::strtoull(argv[++i], &end, 10);
        if (*end != '\0') return false;
        if (arg == "--sequences") {
            options.sequences = static_cast<long long>(value);
        } else if (arg == "--seed") {
            options.seed = value;
        } else {
            return false;
        }
    }
    return true;
}

// Every save flushes its file to disk; in a memory file system that costs nothing, and the check
// saves thousands of times.
void preferMemoryFolder() {
#ifndef _WIN32
    std::error_code error;
    if (!std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm", error)) {
        setenv("TMPDIR", "/dev/shm", 1);
    }
#endif
}

std::string run(const std::string& tournament, const std::vector<Step>& steps,
                int* count = nullptr) {
    ModelRun run(tournament);
    for (const Step& step : steps) run.apply(step);
    if (count) *count = run.steps();
    return run.difference();
}

void printCase(const Options& options, const std::vector<Step>& steps, long long sequence,
               const std::string& difference) {
    const bool other = options.tournament != Options{}.tournament;
    std::cout << "\n// Found by vexo_model_check"
              << (other ? " --tournament " + options.tournament : "") << " --seed " << options.seed
              << ", sequence " << sequence << ".\nTEST(ModelCases, Seed" << options.seed
              << "Sequence" << sequence << ") {\n"
              << "    ModelRun run" << (other ? "(\"" + options.tournament + "\")" : "") << ";\n";
    const vexo::model::ChampionshipRules& rules = vexo::model::shippedRules(options.tournament);
    for (const Step& step : steps) std::cout << "    " << toCpp(step, rules) << "\n";
    std::cout << "    EXPECT_EQ(run.difference(), \"\");\n}\n\n" << difference << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: vexo_model_check [--tournament ID] [--sequences N] [--seed S] "
                     "[--keep-going]\n";
        return 2;
    }
    preferMemoryFolder();
    const vexo::model::ChampionshipRules& rules = vexo::model::shippedRules(options.tournament);
    const auto start = std::chrono::steady_clock::now();
    long long steps = 0, failures = 0, sequence = 0;
    for (; sequence < options.sequences; ++sequence) {
        std::vector<Step> sequenceSteps = vexo::model::randomSequence(
            options.seed * 1000003u + static_cast<std::uint64_t>(sequence), rules);
        int ran = 0;
        const std::string difference = run(options.tournament, sequenceSteps, &ran);
        steps += ran;
        if (difference.empty()) continue;
        std::cout << "Difference in sequence " << sequence << ":\n" << difference << "\n";
        sequenceSteps.resize(static_cast<std::size_t>(ran));
        const std::vector<Step> shortest = vexo::model::shrink(
            sequenceSteps,
            [&](const std::vector<Step>& s) { return !run(options.tournament, s).empty(); });
        printCase(options, shortest, sequence, run(options.tournament, shortest));
        ++failures;
        if (!options.keepGoing) {
            ++sequence;
            break;
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << sequence << " sequences, " << steps << " steps, " << seconds << " s: ";
    if (failures == 0) {
        std::cout << "core and model agree\n";
        return 0;
    }
    std::cout << failures << " sequences with a difference\n";
    return 1;
}
