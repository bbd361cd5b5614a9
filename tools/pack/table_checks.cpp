#include "pack/table_checks.h"

#include <fmt/format.h>

namespace Nimbra::Pack {
namespace {

using Index = std::map<std::string, std::string>;

/// A column whose cells are the first cells of another table.
struct Reference {
    const char* Table;
    size_t Column;
    const char* Target;
};

constexpr char kScripts[] = "DialogueScriptTable";
constexpr char kRooms[] = "ChatroomTable";
constexpr Reference kReferences[] = {
    {kRooms, 1, kScripts},
    {"PartyroomTable", 4, kScripts},
    {"PartyroomTable", 5, kScripts},
    {"StoryBranch", 3, kScripts},
    {"DayTable", 2, kRooms},
    {"PartialDayTable", 0, kRooms},
    {"PartialDayTable", 3, kRooms},
    {"LastChatroomInfo", 1, kRooms},
    {"PartyroomTable", 0, kRooms},
    {"StoryBranch", 0, kRooms},
    {"ChatRoomBGTable", 1, "ImageSize"},
    {"ChatRoomCGTable", 1, "ImageSize"},
};

/// First cell to second cell.
Index IndexOf(const DataTables& tables, const char* table) {
    Index index;
    for (const auto& row : tables.Rows(table)) index.emplace(row.Cells[0], row.Cells[1]);
    return index;
}

void CheckRooms(const PackJob& job, const Story& story) {
    const Index scriptNames = IndexOf(job.Tables, kScripts);
    for (const auto& [place, cells] : job.Tables.Rows(kRooms)) {
        // A negative section marks a replay row that stands for another room.
        if (!cells[2].starts_with('-') && !story.HasSection(scriptNames.at(cells[1]), cells[2])) {
            place.Fail(fmt::format("{} has no section {}", cells[1], cells[2]));
        }
        for (const auto& title : {cells[6], cells[8]}) {
            if (title != "null" && !job.Texts.Has(title)) place.Fail("there is no text " + title);
        }
        // The room rings a call of its script's ringing calls: the one of "call=", or when the player was not in the
        // room the one of "missed-call=".
        const std::string ringing = scriptNames.at(cells[1]) + "r";
        for (const auto& [call, option] : {std::pair(cells[7], "call"), std::pair(cells[13], "missed-call")}) {
            if (call == "null" || story.HasCall(ringing, call)) continue;
            place.Fail(fmt::format("the room's {}={} is not written: write \"call {}\" under \"calls {}\"", option,
                                   call, call, ringing));
        }
    }
}

void CheckProfiles(const PackJob& job) {
    for (const auto& [table, bundles] : {std::pair("Profile", "profile_"), std::pair("ProfileBG", "profilebg_")}) {
        for (const auto& [place, cells] : job.Tables.Rows(table)) {
            const auto isIn = [&, &cells = cells, bundles = bundles](const std::string& bundle) {
                return job.Products.Has(fmt::format("Texture/MemberProfile/{}{}/{}.svg", bundles, bundle, cells[8]));
            };
            if (!isIn(cells[0] == "f" ? "fd" : cells[0]) && !isIn("default")) {
                place.Fail(fmt::format("there is no picture {} for the route {}", cells[8], cells[0]));
            }
        }
    }
}

/// The game sizes an album by counting its rows, so a gap would push the last photo out.
void CheckAlbums(const DataTables& tables) {
    std::map<std::string, int> sizes;
    for (const auto& row : tables.Rows("PhotoAlbumList")) ++sizes[row.Cells[0]];
    for (const auto& [place, cells] : tables.Rows("PhotoAlbumList")) {
        const int index = place.Number(cells[5]);
        if (index < 0 || index >= sizes[cells[0]]) place.Fail("an album's photos are numbered from 0 without gaps");
    }
}

}  // namespace

void CheckTableReferences(const PackJob& job, const Story& story) {
    for (const auto& [table, column, target] : kReferences) {
        const Index known = IndexOf(job.Tables, target);
        for (const auto& [place, cells] : job.Tables.Rows(table)) {
            if (!known.contains(cells[column])) place.Fail(fmt::format("{} is not in {}", cells[column], target));
        }
    }
    CheckRooms(job, story);
    CheckProfiles(job);
    CheckAlbums(job.Tables);
}

}  // namespace Nimbra::Pack
