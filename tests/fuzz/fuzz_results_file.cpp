// SPDX-License-Identifier: GPL-3.0-or-later
// The input, byte for byte, as the results file of every stage, on the disk.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vexo::fuzz::checkResultsFile(std::string(reinterpret_cast<const char*>(data), size),
                                 vexo::fuzz::Storage::Disk);
    return 0;
}
