// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/tournament_choice.h"

#include <optional>

#include "core/data/shipped_data.h"

namespace vexo {

namespace {

std::optional<Description> shippedDescription(const ShippedDescription& shipped) {
    auto read = parseDescription(shipped.text, shipped.fileName, isShippedFlag);
    if (auto* description = std::get_if<Description>(&read)) return std::move(*description);
    return std::nullopt;
}

bool isShippedId(std::string_view id) {
    for (const ShippedChampionship& shipped : shippedChampionships()) {
        if (shipped.id == id) return true;
    }
    return false;
}

std::string knownIds() {
    std::string ids;
    for (const ShippedChampionship& shipped : shippedChampionships())
        ids += (ids.empty() ? "" : ", ") + shipped.id;
    return ids;
}

// The file's bytes, one more than the reader takes at most, so that it can tell a file too
// large without this reading all of it.
std::variant<std::string, DescriptionError> readDescriptionFile(FileSystem& files,
                                                                const std::string& path) {
    FileHandle file{};
    if (FileFailure failure = files.openToRead(path, file))
        return DescriptionError{path + ": " + failure->reason};
    std::string text;
    const FileFailure failure =
        readChunks(files, file, kMaxDescriptionBytes + 1, [&text](std::string_view chunk) {
            text.append(chunk);
            return true;
        });
    files.close(file);  // what was read stands, however the close went
    if (failure) return DescriptionError{path + ": " + failure->reason};
    return text;
}

// A value or a path from the command line may hold a line break or another control: the line
// stays one line.
DescriptionError oneLine(std::string line) {
    for (char& c : line) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    return DescriptionError{std::move(line)};
}

std::string counted(int count, const char* noun) {
    return std::to_string(count) + ' ' + noun + (count == 1 ? "" : "s");
}

}  // namespace

std::vector<ShippedChampionship> shippedChampionships() {
    std::vector<ShippedChampionship> list;
    for (const ShippedDescription& shipped : shippedDescriptions()) {
        if (auto description = shippedDescription(shipped))
            list.push_back({description->id, description->name});
    }
    return list;
}

bool namesDescriptionFile(std::string_view value) {
    return value.find_first_of("/\\") != std::string_view::npos || value.ends_with(".json");
}

std::variant<Tournament, DescriptionError> chooseTournament(FileSystem& files,
                                                            std::string_view value) {
    if (!namesDescriptionFile(value)) {
        for (const ShippedDescription& shipped : shippedDescriptions()) {
            // A shipped file is named by its id: only that one is read, not all before it.
            if (shipped.fileName != std::string(value) + ".json") continue;
            auto description = shippedDescription(shipped);
            if (description && description->id == value)
                return Tournament::build(*description, shipped.fileName);
        }
        return oneLine("unknown championship '" + std::string(value) + "'; the known ones are " +
                       knownIds() +
                       " (a description file is named by a path, or a name ending in .json)");
    }
    const std::string path(value);
    auto text = readDescriptionFile(files, path);
    if (const auto* error = std::get_if<DescriptionError>(&text)) return oneLine(error->line);
    const auto read = parseDescription(std::get<std::string>(text), path, isShippedFlag);
    if (const auto* error = std::get_if<DescriptionError>(&read)) return *error;
    const Description& description = std::get<Description>(read);
    if (isShippedId(description.id)) {
        return oneLine(path + ": id: '" + description.id +
                       "' is the id of a shipped championship; give the file an id of its own");
    }
    auto built = Tournament::build(description, path);
    if (const auto* error = std::get_if<DescriptionError>(&built)) return oneLine(error->line);
    return built;
}

std::variant<std::string, DescriptionError> checkTournament(FileSystem& files,
                                                            std::string_view value) {
    auto chosen = chooseTournament(files, value);
    if (auto* error = std::get_if<DescriptionError>(&chosen)) return std::move(*error);
    const Tournament& t = std::get<Tournament>(chosen);
    return oneLine(std::string(value) + ": " + t.id() + ", " + t.name() + ": " +
                   counted(t.groupCount() * kGroupTeams, "team") + ", " +
                   counted(t.groupCount(), "group") + ", " + counted(t.roundCount(), "round"))
        .line;
}

std::string championshipFolder(const std::string& folder, const Tournament& tournament) {
    if (tournament.id() == euro2000().id() || folder.empty()) return folder;
    return folder + tournament.id() + folder.back();
}

}  // namespace vexo
