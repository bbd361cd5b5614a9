/*
 * Shows one chatroom of a seasonal story as a row with its number, title and the pictures of those
 * who take part. SetProfile makes the picture slots and has to run before SetProfileList, which
 * fills them for a room. SetSection has to come before SetProfileList too, since the number
 * selects the room's set of pictures. A tap on the enter button passes on the pictures and then
 * the number.
 */
#include "extras/seasonal/seasonal_chat_item.h"

#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/control/photo_texture.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/resource_manager.h"
#include "game_flow/control/npc_profile.h"

namespace Nimbra::Seasonal::Component {
namespace {

namespace NAMES = Constants::NAMES;
using DataModel::SeasonalProfileDataModel;

// A story without rows and a room without a row both end in the default set, so the caller gets a
// usable profile either way.
SeasonalProfileDataModel ProfileOf(const std::string& storyKey, int section) {
    if (const auto* rows = DataModel::NXDataTable::_SeasonalProfileDic.Find(storyKey)) {
        const auto row = std::ranges::find(*rows, section, &SeasonalProfileDataModel::Section);
        if (row != rows->end()) return *row;
    }
    return {storyKey, section, SeasonalChatItem::kDefaultProfile, SeasonalChatItem::kDefaultProfile};
}

Platform::Sprite PictureOf(const SeasonalProfileDataModel& profile, const std::string& code) {
    // Only the default set has the special form, and only for two codes: SOREL gives
    // "default_seasonal_" plus the code, another character "default_" plus the code.
    const bool hasSeasonalForm =
        profile.Id == SeasonalChatItem::kDefaultProfile && (code == NAMES::SOREL || code == NAMES::UNKNOWN);
    return Control::PhotoTexture::CreateSpriteFromTexture2D(
        AssetBundleSystem::AssetBundleManager::LoadTexture(SeasonalChatItem::ProfileBundle(profile.BundleName),
                                                           profile.Id + (hasSeasonalForm ? "_seasonal_" : "_") + code));
}

}  // namespace

std::string SeasonalChatItem::ProfileBundle(const std::string& bundleName) {
    // The parentheses make a std::string first, so the join also works if the directory constant
    // is a plain C string.
    return Constants::ASSET_BUNDLE::DIRECTORY::PROFILE_TEXTURE + ("/profile_" + bundleName);
}

SeasonalChatItem& SeasonalChatItem::SetSection(int number) {
    _section = number;
    _sectionText.SetText(std::to_string(number));
    return *this;
}

SeasonalChatItem& SeasonalChatItem::SetTitle(const std::string& text) {
    _titleText.SetText(text);
    return *this;
}

SeasonalChatItem& SeasonalChatItem::SetProfile() {
    _profileImageList.resize(NAMES::ALL_CHARACTERS.size());
    for (auto& slot : _profileImageList) {
        slot =
            ResourceManager::LoadFromResourcesFolder("Prefabs/Seasonal/profile", _profilesTrans).As<Platform::Image>();
    }
    return *this;
}

// Slot and character share an index, so both must keep the order of ALL_CHARACTERS. Before
// SetProfile there are no slots and nothing happens.
SeasonalChatItem& SeasonalChatItem::SetProfileList(const std::string& storyKey, const ChatroomList::Chatroom& room) {
    const auto profile = ProfileOf(storyKey, _section);
    for (size_t index = 0; index < _profileImageList.size(); ++index) {
        const std::string& code = NAMES::ALL_CHARACTERS[index];
        const bool takesPart =
            std::ranges::count(room.Participants, code) || std::ranges::count(room.LateParticipants, code);
        _profileImageList[index].SetActive(takesPart);
        // Pictures are loaded for visible slots only; a hidden slot keeps the sprite it had.
        if (takesPart) _profileImageList[index].SetSprite(PictureOf(profile, code));
    }
    return *this;
}

SeasonalChatItem& SeasonalChatItem::SetEnterButtonAction(Platform::Callback<int> action) {
    _enterButton.SetAction(Guard([this, action] {
        // Copies one sprite per slot, hidden ones included, so seasonal_picture needs at least as
        // many places as there are characters.
        std::ranges::transform(_profileImageList, Control::NPCProfile::seasonal_picture.begin(),
                               &Platform::Image::GetSprite);
        // The number is read at the tap, so an action that is set once still fits after the row is
        // bound to another room.
        action(_section);
    }));
    return *this;
}

}  // namespace Nimbra::Seasonal::Component

NIMBRA_COMPONENT(Nimbra::Seasonal::Component::SeasonalChatItem)
