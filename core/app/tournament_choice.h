// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/data/description.h"
#include "core/data/file_system.h"
#include "core/data/tournament.h"

// Which championship a start follows: the 2000 one, another the build ships, or one a user
// describes in a file of their own; and where each keeps its files.
namespace vexo {

// A shipped championship as lists show it.
struct ShippedChampionship {
    std::string id;
    std::string name;
};
// In the order of their file names.
std::vector<ShippedChampionship> shippedChampionships();

// True for a value that names a description file rather than a shipped championship: one that
// holds a '/' or a '\', or ends in ".json".
bool namesDescriptionFile(std::string_view value);

// The championship that value names (an id of a shipped one, or the path of a description
// file), or the one line that tells why it cannot be followed. A file is read only when it is
// a regular one, and never beyond kMaxDescriptionBytes; its own faults come in the reader's
// words, which name the file. A file may not take the id of a shipped championship, whose
// files and running copy are that championship's own.
std::variant<Tournament, DescriptionError> chooseTournament(FileSystem& files,
                                                            std::string_view value);

// What vexo2000 --check VALUE says of the championship VALUE names, as chooseTournament reads
// and builds it: either that it can be followed, in one line such as "cup.json: cup, Кубок: 24
// teams, 6 groups, 4 rounds", or why not.
std::variant<std::string, DescriptionError> checkTournament(FileSystem& files,
                                                            std::string_view value);

// Where a championship keeps its files under folder (the data folder or the state folder,
// ending with its separator): the 2000 championship in folder itself, any other in a folder of
// its own named by its id.
std::string championshipFolder(const std::string& folder, const Tournament& tournament);

}  // namespace vexo
