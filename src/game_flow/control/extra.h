#pragma once

#include <optional>
#include <string>

#include "extras/daltorvane_dlc/ep_item_type.h"
#include "foundation/config/story_constants.h"

namespace Nimbra::Control {

/// What the replay menus, and the plays started from the after-ending and episode menus, carry across scenes.
class Extra {
public:
    Extra() = delete;

    /// A replay or a menu-started play is running: no progress is written.
    static inline bool ExtraMode = false;
    static inline bool AfterEndingMode = false;
    static inline bool IsIvrelAfterEnding = false;
    static inline bool IsBeHindStory = false;
    static inline bool IsBeHindStoryFreeTalkPanel = false;
    static inline bool IsDaltorvaneDLCPlaying = false;
    static inline DaltorvaneDlc::eEpItemType DaltorvaneDLCLastPlayEpType{};
    /// The special-list tab the player came from.
    static inline Constants::DLC_ITEM::eDLCType BeforeDLCType{};
    /// The additional-contents notice may show after the play.
    static inline bool CanGiveNotice = false;
    static inline bool ModeSelectIvrelEndingClearNotice = false;
    static inline std::string FreeTalkListViewWithNpc;
    /// In a replayed call: it is an outgoing one, or its choices have been shown.
    static inline bool ExtraPhoneSelect = false;
    /// Which replay list was chosen: chats or calls.
    static inline std::string ExtraSelectScene;
    static inline std::string FreeTalkName;
    /// The route chosen for replay; empty when there is none.
    static inline std::string SelectRoute;
    /// The chosen character's good, normal, "b", "b_rp", "b2", "b3" and "b2_rp" flags; empty when none is chosen.
    static inline std::string ClearedRoutes;

    static bool IsInExtra();
    static void SetOffExtraMode();
    /// Where the back action of a replayed play leads.
    static std::string GetPreviousExtraScene(bool isChatList);
    static void SetClearedRoutes(const std::string& npc);
};

}  // namespace Nimbra::Control
