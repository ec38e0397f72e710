// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/tournament_choice.h"

#include <algorithm>
#include <optional>

#include "core/data/data_folder.h"
#include "core/data/shipped_data.h"
#include "core/journal/backups.h"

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

// The ids the program's own folders and files take beside the championships' folders: the
// kept descriptions and the backups folders, and the lock of the state folder.
bool isReservedId(std::string_view id) {
    return id == "tournaments" || id == "backups" || id == "lock";
}

std::string keptPath(const std::string& dataFolder, const std::string& id) {
    return keptDescriptionsFolder(dataFolder) + id + ".json";
}

// The names of the kept descriptions, by which they are looked up: only a name the folder holds
// is ever read there, so no value reaches outside it.
std::vector<std::string> keptIds(FileSystem& files, const std::string& dataFolder) {
    std::vector<std::string> ids;
    std::vector<FolderEntry> entries;
    if (dataFolder.empty() || files.listFolder(keptDescriptionsFolder(dataFolder), entries))
        return ids;
    for (const FolderEntry& entry : entries) {
        if (!entry.plainFile || !entry.name.ends_with(".json")) continue;
        const std::string id = entry.name.substr(0, entry.name.size() - 5);
        if (!isShippedId(id)) ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The years a championship's matches are played in.
std::string yearsOf(const Description& description) {
    int first = 0, last = 0;
    const auto take = [&](const CalendarDate& date) {
        if (first == 0 || date.year < first) first = date.year;
        last = std::max(last, date.year);
    };
    for (const GroupEntry& group : description.groups) {
        for (const GroupFixture& fixture : group.fixtures) take(fixture.date);
    }
    for (const RoundEntry& round : description.rounds) {
        for (const MatchEntry& match : round.matches) take(match.date);
    }
    if (first == last) return std::to_string(first);
    return std::to_string(first) + "–" + std::to_string(last);
}

// A championship read and checked, with the bytes of the file it came from, if it came from one,
// and the years it is played in.
struct Checked {
    Tournament tournament;
    std::string text;
    bool fromFile = false;
    std::string years;
};

std::variant<Checked, DescriptionError> readFile(FileSystem& files, const std::string& path,
                                                 const std::string* keptId) {
    auto text = readDescriptionFile(files, path);
    if (const auto* error = std::get_if<DescriptionError>(&text)) return oneLine(error->line);
    const auto read = parseDescription(std::get<std::string>(text), path, isShippedFlag);
    if (const auto* error = std::get_if<DescriptionError>(&read)) return *error;
    const Description& description = std::get<Description>(read);
    if (isShippedId(description.id)) {
        return oneLine(path + ": id: '" + description.id +
                       "' is the id of a shipped championship; give the file an id of its own");
    }
    if (isReservedId(description.id)) {
        return oneLine(path + ": id: '" + description.id +
                       "' names a folder of the program's own; give the file another id");
    }
    if (keptId && description.id != *keptId) {
        return oneLine(path + ": id: '" + description.id + "' is not the id '" + *keptId +
                       "' the file is kept under");
    }
    auto built = Tournament::build(description, path);
    if (const auto* error = std::get_if<DescriptionError>(&built)) return oneLine(error->line);
    return Checked{std::move(std::get<Tournament>(built)), std::move(std::get<std::string>(text)),
                   true, yearsOf(description)};
}

std::variant<Checked, DescriptionError> chooseWithText(FileSystem& files, std::string_view value,
                                                       const std::string& dataFolder) {
    if (namesDescriptionFile(value)) return readFile(files, std::string(value), nullptr);
    for (const ShippedDescription& shipped : shippedDescriptions()) {
        // A shipped file is named by its id: only that one is read, not all before it.
        if (shipped.fileName != std::string(value) + ".json") continue;
        auto description = shippedDescription(shipped);
        if (description && description->id == value) {
            auto built = Tournament::build(*description, shipped.fileName);
            if (auto* error = std::get_if<DescriptionError>(&built)) return std::move(*error);
            return Checked{
                std::move(std::get<Tournament>(built)), {}, false, yearsOf(*description)};
        }
    }
    const std::vector<std::string> kept = keptIds(files, dataFolder);
    const std::string id(value);
    if (std::find(kept.begin(), kept.end(), id) != kept.end()) {
        auto checked = readFile(files, keptPath(dataFolder, id), &id);
        if (auto* fine = std::get_if<Checked>(&checked)) fine->fromFile = false;
        return checked;
    }
    std::string known = knownIds();
    for (const std::string& k : kept) known += ", " + k;
    return oneLine("unknown championship '" + id + "'; the known ones are " + known +
                   " (a description file is named by a path, or a name ending in .json)");
}

// Keeps text, the checked description of tournament, replacing the kept copy; why it could not
// be kept, if it could not.
std::optional<std::string> keep(FileSystem& files, const Tournament& tournament,
                                const std::string& text, const std::string& dataFolder,
                                const std::string& stateFolder, Clock& clock) {
    const std::string kept = keptPath(dataFolder, tournament.id());
    Backups backups(files, championshipFolder(stateFolder, tournament), clock, tournament);
    const Backups::Saved saved = backups.save(files, kept, text);
    if (saved.failure)
        return "The championship could not be kept as " + kept + ": " + saved.failure->reason;
    if (saved.unkept) {
        return "The championship's earlier copy " + kept +
               " could not be kept in the backups: " + *saved.unkept;
    }
    return std::nullopt;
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
                                                            std::string_view value,
                                                            const std::string& dataFolder) {
    auto chosen = chooseWithText(files, value, dataFolder);
    if (auto* error = std::get_if<DescriptionError>(&chosen)) return std::move(*error);
    return std::move(std::get<Checked>(chosen).tournament);
}

std::variant<OpenedTournament, DescriptionError> openTournament(FileSystem& files,
                                                                std::string_view value,
                                                                const std::string& dataFolder,
                                                                const std::string& stateFolder,
                                                                Clock& clock) {
    auto chosen = chooseWithText(files, value, dataFolder);
    if (auto* error = std::get_if<DescriptionError>(&chosen)) return std::move(*error);
    Checked& checked = std::get<Checked>(chosen);
    OpenedTournament opened{std::move(checked.tournament), std::nullopt};
    if (checked.fromFile && !dataFolder.empty())
        opened.unkept =
            keep(files, opened.tournament, checked.text, dataFolder, stateFolder, clock);
    return opened;
}

std::optional<std::string> keepDescription(FileSystem& files, std::string_view path,
                                           const std::string& dataFolder,
                                           const std::string& stateFolder, Clock& clock) {
    auto opened = openTournament(files, path, dataFolder, stateFolder, clock);
    if (auto* error = std::get_if<DescriptionError>(&opened)) return std::move(error->line);
    return std::move(std::get<OpenedTournament>(opened).unkept);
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

namespace vexo {

namespace {

// The Russian form of a count's noun: one (1, 21), few (2-4, 22-24), many (5-20, 25...).
std::string russianCount(int count, const char* one, const char* few, const char* many) {
    const int lastTwo = count % 100, last = count % 10;
    const char* noun = (last == 1 && lastTwo != 11)                                 ? one
                       : (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) ? few
                                                                                    : many;
    return std::to_string(count) + ' ' + noun;
}

ChampionshipListing listingOf(const Tournament& tournament, std::string years) {
    ChampionshipListing listing;
    listing.id = tournament.id();
    listing.name = tournament.name();
    listing.years = std::move(years);
    listing.shape =
        russianCount(tournament.groupCount() * kGroupTeams, "команда", "команды", "команд") + ", " +
        russianCount(tournament.groupCount(), "группа", "группы", "групп") + ", " +
        russianCount(tournament.roundCount(), "раунд", "раунда", "раундов") + " плей-офф";
    return listing;
}

}  // namespace

std::string ChampionshipListing::sentence() const {
    if (!fault.empty()) return id + ", не открывается: " + fault;
    std::string text = name + ", " + years + ", " + shape;
    if (!shipped) text += ", свой";
    if (open) text += ", открыт";
    return text;
}

std::vector<ChampionshipListing> listChampionships(
    FileSystem& files, const std::string& dataFolder, std::string_view openId,
    const std::vector<std::string>& realResultsFolders) {
    std::vector<ChampionshipListing> list;
    for (const ShippedDescription& shipped : shippedDescriptions()) {
        const auto description = shippedDescription(shipped);
        if (!description) continue;
        auto built = Tournament::build(*description, shipped.fileName);
        if (!std::holds_alternative<Tournament>(built)) continue;
        const Tournament& tournament = std::get<Tournament>(built);
        list.push_back(listingOf(tournament, yearsOf(*description)));
        list.back().shipped = true;
        list.back().realResults =
            realResultsFolder(files, realResultsFolders, tournament).value_or("");
    }
    for (const std::string& id : keptIds(files, dataFolder)) {
        ChampionshipListing listing;
        const std::string path = keptPath(dataFolder, id);
        auto checked = readFile(files, path, &id);
        if (const auto* error = std::get_if<DescriptionError>(&checked)) {
            listing.id = id;
            listing.fault = error->line;
        } else {
            Checked& fine = std::get<Checked>(checked);
            listing = listingOf(fine.tournament, std::move(fine.years));
        }
        listing.keptFile = path;
        list.push_back(std::move(listing));
    }
    for (ChampionshipListing& listing : list) listing.open = listing.id == openId;
    return list;
}

std::optional<std::string> realResultsFolder(FileSystem& files,
                                             const std::vector<std::string>& folders,
                                             const Tournament& tournament) {
    if (!isShippedId(tournament.id())) return std::nullopt;
    for (const std::string& folder : folders) {
        if (folder.empty()) continue;
        const std::string candidate = folder + tournament.id() + folder.back();
        for (const StageFacts& stage : tournament.stages()) {
            FileFacts facts;
            if (!files.inspect(candidate + stage.fileName, facts) && facts.regular)
                return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace vexo
