// SPDX-License-Identifier: GPL-3.0-or-later
// Runs random step sequences on the core and on the model and stops at the first difference,
// which it shrinks to a short sequence and prints as a test case for model_cases_test.cpp.
//   vexo_model_check [--sequences N] [--seed S] [--keep-going]
// --keep-going prints every failing sequence's case and counts them instead of stopping.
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

std::string run(const std::vector<Step>& steps, int* count = nullptr) {
    ModelRun run;
    for (const Step& step : steps) run.apply(step);
    if (count) *count = run.steps();
    return run.difference();
}

void printCase(const std::vector<Step>& steps, std::uint64_t seed, long long sequence,
               const std::string& difference) {
    std::cout << "\n// Found by vexo_model_check --seed " << seed << ", sequence " << sequence
              << ".\nTEST(ModelCases, Seed" << seed << "Sequence" << sequence << ") {\n"
              << "    ModelRun run;\n";
    for (const Step& step : steps) std::cout << "    " << toCpp(step) << "\n";
    std::cout << "    EXPECT_EQ(run.difference(), \"\");\n}\n\n" << difference << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: vexo_model_check [--sequences N] [--seed S] [--keep-going]\n";
        return 2;
    }
    preferMemoryFolder();
    const auto start = std::chrono::steady_clock::now();
    long long steps = 0, failures = 0, sequence = 0;
    for (; sequence < options.sequences; ++sequence) {
        std::vector<Step> sequenceSteps = vexo::model::randomSequence(
            options.seed * 1000003u + static_cast<std::uint64_t>(sequence));
        int ran = 0;
        const std::string difference = run(sequenceSteps, &ran);
        steps += ran;
        if (difference.empty()) continue;
        std::cout << "Difference in sequence " << sequence << ":\n" << difference << "\n";
        sequenceSteps.resize(static_cast<std::size_t>(ran));
        const std::vector<Step> shortest = vexo::model::shrink(
            sequenceSteps, [](const std::vector<Step>& s) { return !run(s).empty(); });
        printCase(shortest, options.seed, sequence, run(shortest));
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
