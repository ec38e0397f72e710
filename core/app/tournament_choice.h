// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/data/description.h"
#include "core/data/file_system.h"
#include "core/data/tournament.h"
#include "core/ports/clock.h"

// Which championship a start follows: the 2000 one, another the build ships, or one a user
// describes in a file of their own, which is kept once opened; the list the program offers to
// choose from; and where each keeps its files.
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

// The championship that value names (an id of a shipped one, the id of one kept in
// keptDescriptionsFolder(dataFolder), or the path of a description file), or the one line that
// tells why it cannot be followed. A file is read only when it is a regular one, and never
// beyond kMaxDescriptionBytes; its own faults come in the reader's words, which name the file.
// A file may not take the id of a shipped championship, whose files and running copy are that
// championship's own, nor the name of a folder the program keeps for itself. Without a data
// folder no kept description is looked for.
std::variant<Tournament, DescriptionError> chooseTournament(FileSystem& files,
                                                            std::string_view value,
                                                            const std::string& dataFolder = {});

// A championship a start opens, and, when it was opened from a description file, why that file
// could not be kept, if it could not: one sentence that names the kept copy and the reason.
struct OpenedTournament {
    Tournament tournament;
    std::optional<std::string> unkept;
};
// As chooseTournament; a description file that can be followed is then kept, byte for byte, as
// keptDescriptionsFolder(dataFolder) + "<id>.json", so that its id names it from then on. A kept
// copy with other bytes goes into the championship's backups (under stateFolder, as its results
// files' do) before it is replaced. A file that cannot be followed keeps nothing.
std::variant<OpenedTournament, DescriptionError> openTournament(FileSystem& files,
                                                                std::string_view value,
                                                                const std::string& dataFolder,
                                                                const std::string& stateFolder,
                                                                Clock& clock);

// Keeps the description file at path as openTournament does; why it was not kept, if it was
// not: the line that tells why it cannot be followed, or the sentence of openTournament.
std::optional<std::string> keepDescription(FileSystem& files, std::string_view path,
                                           const std::string& dataFolder,
                                           const std::string& stateFolder, Clock& clock);

// A championship as the list to choose from shows it. years: "2014", or "2027–2028" for one
// played over the turn of a year; shape: "32 команды, 8 групп, 5 раундов плей-офф". fault, for
// a kept description this version cannot follow: the line that tells why (its name and shape are
// then unknown).
struct ChampionshipListing {
    std::string id;
    std::string name;
    std::string years;
    std::string shape;
    bool shipped = false;
    bool open = false;  // the championship this copy of the program follows
    std::string keptFile;
    std::string fault;
    std::string realResults;  // the folder of its installed real results; empty: none
    // What a screen reader says of the row: name, years, shape, and whether it is open.
    std::string sentence() const;
};
// Every shipped championship in the order of their files, then every one kept in
// keptDescriptionsFolder(dataFolder), by id; openId marks the one open. Each shipped one's real
// results are looked for in realResultsFolders, as realResultsFolder does.
std::vector<ChampionshipListing> listChampionships(
    FileSystem& files, const std::string& dataFolder, std::string_view openId,
    const std::vector<std::string>& realResultsFolders = {});

// Where the real results of a shipped championship lie, as results files: the first of the
// folders given (each ending with its separator) that holds a folder named by its id with at
// least one of its results files in it, that folder; none for any other championship.
std::optional<std::string> realResultsFolder(FileSystem& files,
                                             const std::vector<std::string>& folders,
                                             const Tournament& tournament);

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
