#pragma once

#include <string>
#include <vector>

#include "game_flow/control/npc_profile.h"
#include "platform/engine/sprite.h"

namespace Nimbra::Cloud::SubManager {

/// Finds the picture, background and comment that belong to a member at a point of the story.
/// A profile id is a route part (which encodes the day), a member code and a section, joined by "_".
class MemberProfileSystem {
public:
    MemberProfileSystem() = delete;

    using TYPE = Control::NPCProfile::TYPE;

    static constexpr char COMMON_ROUTE[] = "c";
    static constexpr char DEFAULT[] = "default_";
    static constexpr char DIFFRENT_ROUTE[] = "Is diffrent route";

    /// The member being looked up. Every picture lookup sets it; comments and recorded ids go by it.
    static inline std::string SelectName;

    static Platform::Sprite GetProfileImage(const std::string& code, bool isPicture, TYPE type, int day, int section,
                                            const std::string& route);
    static Platform::Sprite GetProfileImage(const std::string& id, bool isPicture, TYPE type);
    static Platform::Sprite GetDefaultImage(const std::string& code, bool isPicture);
    static Platform::Sprite GetTolvekAfterProfileSprite(const std::string& code, int section);
    static Platform::Sprite GetTolvekAfterDefaultImage(const std::string& code);
    static Platform::Sprite GetSpecialProfileSprite(const std::string& code, bool isPicture);
    /// Records `name` as the member's id and looks it up in the loaded profile bundles.
    static Platform::Sprite GetSprite(const std::string& name, bool isPicture, TYPE type);

    /// A day or section of -1 and an empty route stand for the player's own. "." when the member has no comment.
    static std::string GetProfileComment(int day, int section, std::string route, bool isSpecialRoute);
    static std::string GetProfileComment(const std::string& id);
    static std::string GetAprilFoolsProfileComment();

    /// The name parts of the profile bundles that `route` needs.
    static std::vector<std::string> GetProfileBundleName(const std::string& route);
    static void InitBackground();

    /// The day and section of the room that the player is to play next.
    static int CurrentDay();
    static int CurrentSection();
    static int GetRouteDay(const std::string& routePart, bool isSpecial);
    static bool IsCommonProfileID(const std::string& routePart);
    /// The id of the player's current point; empty before the story has begun.
    static std::string GetProfileID(const std::string& code);
};

}  // namespace Nimbra::Cloud::SubManager
