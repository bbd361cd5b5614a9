/*
 * Lengthens the guest list and then the ending flags of an older user to the sizes the content
 * needs. Each step saves only when something was too short, and passes `success` on, so it runs
 * after the last save.
 */
#include "progress/cloud/sub_manager/another_story_system.h"

#include <algorithm>

#include "foundation/data_model/nx_data_table.h"
#include "platform/action.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/save/flags.h"

namespace Nimbra::Cloud::SubManager {

namespace Flags = Save::Flags;
namespace Text = Platform::Text;
using DataModel::NXDataTable;
using Platform::Action;

void AnotherStorySystem::InitExistingUserData(const Action& success) {
    const auto guests = Manager::GetGuest();
    if (!guests) return success();

    const std::size_t count = NXDataTable::_GuestInfoDicIndexKey.size();
    if (guests->Guests.size() >= count) return InitExistingUserEndingData(success);

    guests->ID = Manager::GetUserId();
    // Growing keeps the existing entries; guests new to the table start locked and unrewarded.
    guests->Guests.resize(count, Save::LifeTimeGuest::LOCKED);
    guests->RewardReceived.resize(count, false);
    Manager::Player->MultiAttemptSaveAsync(guests, [success] { InitExistingUserEndingData(success); });
}

void AnotherStorySystem::InitExistingUserEndingData(const Action& success) {
    if (!Manager::Player) return success();
    Save::User& user = *Manager::Player->User;
    auto groups = Text::Split(user.BRC, '/');
    // Group 0 belongs to the common route and the others follow it, so 7 routes need 8 groups.
    // "101/00000" holds 2, and 6 groups of "00000" are added.
    if (user.RC.size() >= maxRoute && user.NRC.size() >= maxRoute && groups.size() > maxRoute &&
        groups[0].size() >= maxCommonRoute)
        return success();

    user.RC = Flags::Padded(user.RC, maxRoute);
    user.NRC = Flags::Padded(user.NRC, maxRoute);
    groups[0] = Flags::Padded(groups[0], maxCommonRoute);
    groups.resize(std::max(groups.size(), maxRoute + 1), "00000");
    user.BRC = Text::Join("/", groups);
    Manager::Player->MultiAttemptSaveAsync(Manager::Player->User, success);
}

}  // namespace Nimbra::Cloud::SubManager
