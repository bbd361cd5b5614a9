/*
 * Turns speaker codes, names, digits and routes into the pictures that screens show. The tables at
 * the top hold picture names under a folder, and the methods reach them by index, often one that
 * IndexIn finds in a shared constants map, so a table and the numbers of its map have to change
 * together. At gives no picture for an index outside the list, while AtOrLast falls back to the
 * last one. Several methods ask the play state first, such as extra mode, the route or the current
 * profile picture, and go to the tables when that yields nothing.
 */
#include "interface/sprite_control/general.h"

#include <algorithm>

#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"
#include "foundation/control/photo_texture.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/npc_profile.h"
#include "game_flow/control/route.h"
#include "game_flow/control/special.h"
#include "interface/sprite_control/sprite_set.h"
#include "platform/engine/resources.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/controller/messenger.h"
#include "story_tables/config/class_constants.h"

namespace Nimbra::SpriteControl {
namespace {

namespace Text = Platform::Text;
using Config::ClassConstants::CHATROOM_LIST::NAME_BUBBLE_MAP;
using Control::Extra;
using Control::Special;
using Platform::Sprite;

/// In the order of `NAMES::ALL_CHARACTERS`, then the picture for everyone else.
const SpriteSet npcSprites("Portraits/", {"h", "g", "s", "y", "j", "v", "r", "x", "u", "a", "sa", "d", "mizzle"});
/// These three follow `NAME_BUBBLE_MAP`.
const SpriteSet npcThumbnailSprites("Portraits/",
                                    {"h", "g", "s", "y", "j", "v", "u", "u", "x", "r", "a", "d", "mizzle"});
// The last picture serves a story whose first participant has no button here. The hover list keeps
// the same order, since one index serves both.
const SpriteSet storyButtonIdleSprites("StoryButtons/", {"h", "g", "s", "y", "j", "common"});
const SpriteSet storyButtonHoverSprites("StoryButtons/",
                                        {"h_hover", "g_hover", "s_hover", "y_hover", "j_hover", "common_hover"});
// Reached by the `_Idx` of the DLC entry: 0 gives christmas, while 1 or an index outside the list
// gives april_fools.
const SpriteSet storyButtonSpecialSprites("StoryButtons/", {"christmas", "april_fools"});
const SpriteSet digitSprites("Digits/", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
const SpriteSet christmasSprite("Seasons/Christmas/",
                                {"email", "ring_big_open", "ring_big_closed", "ring_small_closed", "guest"});
const SpriteSet aprilFoolsSprite("Seasons/AprilFools/", {"email", "ring_big_open", "ring_big_closed",
                                                         "ring_small_closed", "guest", "message", "call", "chatroom"});
const SpriteSet ivrelAfterSprite("Seasons/IvrelAfter/",
                                 {"email", "ring_small_open", "ring_small_closed", "ring_big_open", "ring_big_closed"});
const SpriteSet contactProfile("Portraits/", {"mizzle", "s", "j", "h", "u", "v", "y", "g"});
// Places in `contactProfile` and in no other list. Three letters share place 4 and so show "u";
// place 0 is left for letters that are missing here.
const Constants::NumberMap kContactPositions{{"s", 1}, {"j", 2}, {"h", 3}, {"u", 4}, {"x", 4},
                                             {"a", 4}, {"v", 5}, {"y", 6}, {"g", 7}};
/// The looks that follow one another along the route of the unknown member.
const SpriteSet sorelChangeSprites("Portraits/", {"a", "sa"});

// The keys are in lower case because the emoticon's name is lowered before the lookup.
const Constants::TextMap kEmoticonAliases{{"smile", "happy"}, {"question", "questioning"}, {"shocking", "shocked"}};

// Finds the look in force at a point of the story. The result is empty when no entry holds the
// route or its switches have ended. If several entries hold the route, the last one with a switch
// in force decides.
Sprite ChangedThumbnail(int day, int section) {
    const std::string route = Extra::ExtraMode ? Extra::SelectRoute : Cloud::Manager::GetCurrentRoute();
    Sprite picture;
    for (const auto& [routes, switches] : Constants::AUTO_CHANGE_RESOURCE::Information) {
        if (!routes.Contains(route)) continue;
        const auto inForce = std::find_if(switches.begin(), switches.end(), [&](const auto& change) {
            // The end section still belongs to the switch. One that ends on day 5, section 3 holds
            // on day 4 in any section and on day 5 up to section 3, but not in section 4. The
            // first that holds is taken, so the switches need to stand in order of their ends.
            return day < change.EndDay || (day == change.EndDay && section <= change.EndSection);
        });
        // A missing index counts as 0, and the clamp keeps it within the two looks.
        if (inForce != switches.end()) picture = sorelChangeSprites.At(std::clamp(inForce->Index.value_or(0), 0, 1));
    }
    return picture;
}

Sprite SpecialStoryButton(const std::string& route) {
    const auto* info = DataModel::NXDataTable::GetDLCInfo(route);
    return storyButtonSpecialSprites.AtOrLast(info ? info->_Idx : -1);
}

}  // namespace

std::vector<Sprite> General::GetNpcSprites() { return npcSprites.All(); }

Sprite General::GetDigitSprite(int index) { return digitSprites.At(index); }

// Takes the hour on a 24-hour clock: 11 is am, 12 is pm and 0 is am.
Sprite General::DetermineMeridiemSprite(int hour) {
    return Platform::Resources::LoadSprite(hour < 12 ? "Digits/am" : "Digits/pm");
}

Sprite General::ResolveNpcSprite(const std::string& character) {
    const auto& messenger = Nimbra::Chat::Command::Controller::Arbiter::MessengerController;
    // An event chat room skips the current profile picture and shows the fixed portrait. With no
    // messenger at all the profile picture is still tried.
    if (!messenger || !messenger->Config.IsEventChatRoom) {
        if (auto current = Control::NPCProfile::GetImage(character, true)) return current;
    }
    if (const int member = Constants::NAMES::ALL_CHARACTERS.IndexOf(character); member >= 0)
        return npcSprites.At(member);
    // The code itself becomes the file name, so a code that gets this far needs a picture of that
    // name in Portraits/.
    if (Constants::NAMES::SHORT_TO_NAME_MAP.contains(character))
        return Platform::Resources::LoadSprite("Portraits/" + character);
    return npcThumbnailSprites.AtOrLast(IndexIn(NAME_BUBBLE_MAP, character));
}

Sprite General::ResolveNpcThumbnail(const std::string& character, int day, int section) {
    if (character == Constants::NAMES::IVREL) {
        // An empty result means that no switch applies, and the usual thumbnail below is used.
        if (auto changed = ChangedThumbnail(day, section)) return changed;
    }
    return npcThumbnailSprites.AtOrLast(IndexIn(NAME_BUBBLE_MAP, character));
}

Sprite General::ResolveStoryButtonImage(const std::vector<std::string>& participants, const std::string& route,
                                        bool hover) {
    // The special buttons come before the participants and have no hover form. Here the route
    // comes from Control::Route; in extra mode, below, it is the caller's `route`.
    if (!Extra::ExtraMode && !Special::IsPlayingIvrelRoute() && Special::CheckSpecialRoute()) {
        return SpecialStoryButton(Control::Route::GetSpecialCommonRoute());
    }
    if (Extra::ExtraMode && !Special::CheckIvrelAfterRouteInExtra() && Special::CheckSpecialRouteInExtra()) {
        return SpecialStoryButton(route);
    }
    // Only the first participant counts. An empty list or an unlisted name gives -1, which
    // AtOrLast turns into the common button, as it does an index of 6 or more.
    const int index = participants.empty() ? -1 : IndexIn(NAME_BUBBLE_MAP, participants.front());
    return (hover ? storyButtonHoverSprites : storyButtonIdleSprites).AtOrLast(index);
}

Sprite General::ResolveImgCommandImage(const std::string& imageName) {
    using AssetBundleSystem::AssetBundleManager;
    constexpr auto kind = AssetBundleSystem::BundleType::BIG_IMAGE;
    Sprite texture = AssetBundleManager::SearchForTexture(kind, imageName);
    // Local resources are searched only in testing mode, and only after the bundles had no such
    // texture.
    if (!texture && Control::GamePlay::InTestingMode)
        texture = AssetBundleManager::SearchForLocalResource(kind, imageName);
    return Control::PhotoTexture::CreateSpriteFromTexture2D(texture);
}

Sprite General::GetChristmasSprite(const std::string& name) {
    // A name that the map lacks becomes -1, and At then gives an empty sprite instead of a
    // substitute.
    return christmasSprite.At(IndexIn(Constants::SPECIAL_SPRITES::CHRISTMAS_SPRITE_MAPPING, name));
}

Sprite General::GetAprilFoolsSprite(const std::string& name) {
    return aprilFoolsSprite.At(IndexIn(Constants::SPECIAL_SPRITES::APRILFOOLS_SPRITE_MAPPING, name));
}

Sprite General::GetIvrelAfterSprite(int index) { return ivrelAfterSprite.At(index); }

Sprite General::ResolveEmoticonAnimatorController(const std::string& character, const std::string& emoticon) {
    // Stops before a path is built from a character that has no emoticon folder to name.
    if (!Constants::NAMES::SHORT_TO_NAME_MAP.contains(character)) return {};
    std::string name = Text::ToLower(emoticon);
    // "Smile" is lowered to "smile" and then becomes "happy", so the path ends in "/happy". A name
    // without an alias is used as it is.
    if (kEmoticonAliases.contains(name)) name = kEmoticonAliases.at(name);
    return Platform::Resources::LoadSprite(
        Text::Format("Animation/AnimatorControllers/Emoticon/{0}/{1}", character, name));
}

Sprite General::GetContactProfile(const std::string& letter) {
    const auto player = Cloud::Manager::Player;
    if (player && !Extra::ExtraMode && (letter == Constants::NAMES::SOREL || letter == Constants::NAMES::IVREL)) {
        // Both letters read the switch kept under SOREL. A switch without an index gives -1 and
        // leaves the choice to the contact list below.
        const int look = player->GetAutoChangeResourceInformation(Constants::NAMES::SOREL).Index.value_or(-1);
        if (look >= 0) return sorelChangeSprites.AtOrLast(look);
    }
    // Until the switch these two wear the unknown member's face, so that a contact does not give them away early.
    return contactProfile.At(std::max(IndexIn(kContactPositions, letter), 0));
}

std::string General::GetContactProfileName(const std::string& letter) {
    return Localization::Translation::Get("name." + letter);
}

}  // namespace Nimbra::SpriteControl
