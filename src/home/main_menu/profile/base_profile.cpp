/*
 * Decides who appears in the main menu's profile row and creates an icon for each cell. A subclass
 * fills EnablingProfiles, from the fixed cast or from a story table and the current chatroom, and
 * then calls the base SetProfiles. That arranges the names into cells, instantiates the icons and
 * adapts the grid. SetProfile must come first, because it supplies the parent and the template the
 * icons are made from.
 */
#include "home/main_menu/profile/base_profile.h"

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/config/member_profile_constants.h"
#include "game_flow/control/special.h"
#include "home/main_menu/profile/profile_icon.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "story_tables/config/archives/profile.h"

namespace Nimbra::MainMenu::Profile {
namespace {

namespace MEMBER_PROFILE = Constants::MEMBER_PROFILE;
namespace NAMES = Constants::NAMES;
namespace PROFILE = Config::Archives::PROFILE;
namespace Text = Platform::Text;

bool IsUnknownRoute() { return Constants::ROUTES::UNKNOWN_GROUP.Contains(Cloud::Manager::GetCurrentRoute()); }

BaseProfile::Codes MembersNow(const PROFILE::Table& table) {
    return BaseProfile::MembersAt(table, ChatroomList::ListResolver::GetMintChatroom().get());
}

}  // namespace

BaseProfile::Codes BaseProfile::MembersAt(const PROFILE::Table& table, const ChatroomList::Chatroom* room) {
    // The first match wins, so the table's own order matters. A key "3_2" is read as day 3,
    // section 2.
    for (const auto& [key, members] : table) {
        const auto parts = Text::Split(key, '_');
        const auto day = Text::ParseInt(parts.front());
        const auto section = Text::ParseInt(parts.back());
        if (!room || !day || !section) break;
        if (room->IsPreviousDayAndSection(*day, *section)) return members;
    }
    return NAMES::ALL_CHARACTERS;
}

BaseProfile::Codes BaseProfile::ArrangeCells(const Codes& members, bool keepsGap) {
    // With a line of five, three members give three icons, two placeholders and the player in cell
    // 5. Six members push the player to cell 6. Seven members with a gap fill cells 0 to 3, leave
    // cell 4 empty, put the player in cell 5 and go on from cell 6.
    const size_t line = NAMES::CHARACTERS.size();
    const bool hasTwoLines = members.size() >= line + 2;
    const size_t playerCell = members.size() == line + 1 ? line + 1 : line;
    const size_t cellCount = hasTwoLines ? MEMBER_PROFILE::MAX_PROFILE_LAYOUT_COUNT : playerCell + 1;
    Codes cells;
    auto next = members.begin();
    for (size_t cell = 0; cell < cellCount; ++cell) {
        const bool isEmpty = next == members.end() || (hasTwoLines && keepsGap && cell == line - 1);
        // The iterator advances only when a member is placed, so the player's cell and the gap
        // skip nobody.
        cells.push_back(cell == playerCell ? kPlayer : isEmpty ? kPlaceholder : *next++);
    }
    return cells;
}

std::string BaseProfile::ToString() const {
    // Indexed by Kind, so the order must match the enum.
    constexpr const char* kNames[]{"DefaultStory", "AnotherStory", "IvrelAfterProfile"};
    return kNames[static_cast<int>(ProfileKind)];
}

void BaseProfile::SetProfile(const Platform::Object& root, const std::string& iconTemplate) {
    Root = root;
    BaseObject = iconTemplate;
}

void BaseProfile::SetProfiles(const Platform::Layout& grid) {
    CreateProfileObjects();
    AdjustmentGridLayout(grid);
}

void BaseProfile::CreateProfileObjects() {
    const bool keepsGap = !IsUnknownRoute() && !Control::Special::IsIvrelAfterRoute();
    for (const auto& name : ArrangeCells(EnablingProfiles, keepsGap)) CreateIcon(name);
}

void BaseProfile::CreateIcon(const std::string& name) {
    Platform::Instantiate<ProfileIcon>(BaseObject, Root)->Initalize(name);
}

void BaseProfile::AdjustmentGridLayout(const Platform::Layout& grid) const {
    // Only a cast of one more than the main members needs this: six members and the player make
    // seven columns, all in one line. Other sizes keep the grid's own settings.
    if (EnablingProfiles.size() != NAMES::CHARACTERS.size() + 1) return;
    grid.Set("cellSize", MEMBER_PROFILE::ROW_COUNT_OVER_CELL_SIZE[0]);
    grid.Set("columnSpacing", MEMBER_PROFILE::ROW_COUNT_OVER_CELL_SPACING[0]);
    grid.Set("rowSpacing", MEMBER_PROFILE::ROW_COUNT_OVER_CELL_SPACING[1]);
    grid.Set("columns", EnablingProfiles.size() + 1);
}

void DefaultProfile::SetProfiles(const Platform::Layout& grid) {
    EnablingProfiles = NAMES::CHARACTERS;
    BaseProfile::SetProfiles(grid);
}

void AnotherStoryProfile::SetProfiles(const Platform::Layout& grid) {
    // Must be set before the base call, which reads it for both the cells and the grid.
    EnablingProfiles = FindCurrentActiveProfileNames();
    BaseProfile::SetProfiles(grid);
}

BaseProfile::Codes AnotherStoryProfile::FindCurrentActiveProfileNames() {
    return MembersNow(IsUnknownRoute() ? PROFILE::ANOTHER_STORY_UNKNOWN_PROFILE_NUMBER
                                       : PROFILE::ANOTHER_STORY_DEFAULT_PROFILE_NUMBER);
}

void IvrelAfterProfile::SetProfiles(const Platform::Layout& grid) {
    EnablingProfiles = FindCurrentActiveProfileNames();
    BaseProfile::SetProfiles(grid);
}

BaseProfile::Codes IvrelAfterProfile::FindCurrentActiveProfileNames() {
    return MembersNow(PROFILE::IVREL_PROFILE_NUMBER);
}

}  // namespace Nimbra::MainMenu::Profile
