/*
 * Finds which profile picture or background a character shows at a point of the story. Init sorts
 * the table rows into two indexes, from route to character to a tree of entries, and has to run
 * after each load of the tables, since lookups read only these indexes. A lookup asks the tree of
 * the route, and without an answer moves to the route that came before it.
 */
#include "foundation/data_model/proccesing_data_profile.h"

#include <functional>

#include "foundation/data_model/nx_data_table.h"
#include "foundation/data_model/tree.h"
#include "platform/text.h"

namespace Nimbra::DataModel {

namespace {

using Members = NXDataTable::ByName<Tree>;
using Index = NXDataTable::ByName<Members>;

Index profilePicDic;
Index profileBgDic;

Index BuildIndex(const std::vector<ProfileDataModel>& rows) {
    Index index;
    for (const auto& row : rows) {
        // `operator[]` creates what is missing, so a route in the index has at least one member.
        // FindPic relies on that when it takes the first.
        auto& tree = index[row.Route][row.Character];
        tree.AddList(row.Day, row.Section, row.ChatOrder, row.English, row.Spanish, row.Id);
        tree.AddPrevRoute(row.PrevRoute);
    }
    return index;
}

/// A seasonal route without rows of its own uses those of its story.
const Members* FindRoute(const Index& index, const std::string& route) {
    // A route's own rows go first; only then does its name decide. A route containing "spc" uses
    // the rows of "spc", or null if there are none.
    if (const auto* members = index.Find(route)) return members;
    for (const char* story : {"spc", "spf"}) {
        if (Platform::Text::Contains(route, story)) return index.Find(story);
    }
    return nullptr;
}

/// Asks the member's tree. Without an answer, `prevRoute` becomes the route to fall back to.
std::string FindPic(const Members* members, const std::string& character,
                    const std::function<std::string(const Tree&)>& ask, std::string& prevRoute) {
    if (!members) return {};
    const auto* tree = members->Find(character);
    auto id = tree ? ask(*tree) : std::string();
    // A character missing from this route has no tree to name the previous route, so the route's
    // first member supplies it. Without members, `prevRoute` stays as it was.
    if (id.empty()) prevRoute = (tree ? *tree : members->begin()->second).GetPrevRoute();
    return id;
}

std::string FindPrevPic(const Index& index, const std::string& route, const std::string& character) {
    const auto* members = index.Find(route);
    const auto* tree = members ? members->Find(character) : nullptr;
    return tree ? tree->PrevNode() : std::string();
}

}  // namespace

void Proccesing_Data_Profile::Init() {
    profilePicDic = BuildIndex(NXDataTable::GetProfilePic());
    profileBgDic = BuildIndex(NXDataTable::GetProfileBg());
}

std::string Proccesing_Data_Profile::GetProfileName(const std::string& route, const std::string& character, int day,
                                                    int section, bool isPic) {
    const auto& index = isPic ? profilePicDic : profileBgDic;
    const auto atPoint = [&](const Tree& tree) { return tree.CompareNode(day, section); };
    std::string prevRoute;
    auto id = FindPic(FindRoute(index, route), character, atPoint, prevRoute);
    // With R preceded by P and P by Q, R is asked first, then P for the same day and section. If
    // both are silent, `prevRoute` is Q, and its PrevNode gives the result.
    if (id.empty()) id = FindPic(FindRoute(index, prevRoute), character, atPoint, prevRoute);
    return id.empty() ? FindPrevPic(index, prevRoute, character) : id;
}

std::string Proccesing_Data_Profile::GetVAfterProfileName(const std::string& route, const std::string& character,
                                                          int section, int chatOrder) {
    const auto atPoint = [&](const Tree& tree) { return tree.VAfterCompareNode(section, chatOrder); };
    std::string prevRoute;
    // Covers pictures only and takes the route by its exact name, without the seasonal substitute.
    // The previous route is not asked for this point; its PrevNode is used at once.
    const auto id = FindPic(profilePicDic.Find(route), character, atPoint, prevRoute);
    return id.empty() ? FindPrevPic(profilePicDic, prevRoute, character) : id;
}

}  // namespace Nimbra::DataModel
