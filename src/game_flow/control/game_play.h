#pragma once

#include <memory>
#include <string>

#include "platform/action.h"
#include "platform/engine/geometry.h"

namespace Nimbra::WebService {
struct ServerInformation;
}

namespace Nimbra::Control {

/// Play flags that outlive a scene. A screen sets one before it hands over, and the screen that owns it clears it.
class GamePlay {
public:
    GamePlay() = delete;

    /// Developer mode: readers treat content as cleared or available.
    static inline bool InTestingMode = false;

    /// The after-ending panel to preselect.
    static inline std::string InSelectAfterEnding;
    static inline bool InTolvekAfterEnding = false;
    static inline bool InTolvekAfterEpisode = false;
    static inline bool InTolvekAfterEpisodeSeen = false;
    static inline bool InTolvekAfterEnd = false;
    /// The episode's section number minus 1.
    static inline int InTolvekAfterSectionIndex = 0;
    /// 1 while the section opens with chat lines, 0 when it opens with a visual-novel block.
    static inline int InTolvekAfterProfileSequence = 0;
    /// The sound marks as they were before the episode.
    static inline std::string InTolvekAfterPrevGetSound;
    /// The Tolvek after story was entered from the special list.
    static inline bool InTolvekAfterEndDLC = false;

    static inline bool InSeasonal = false;
    static inline std::string InSeasonalViewedKey;
    static inline Platform::Vector2 InSeasonalChatroomLastAnchoredPosition;
    static inline Platform::Vector2 InSeasonalLastAnchoredPosition;
    /// The seasonal board may still show its once-per-start popup.
    static inline bool InSeasonalOneCheckPopup = false;

    static inline bool IsFontWhite = false;
    static inline bool IsHacking = false;
    /// The replay call list shows the incoming tab.
    static inline bool IsExtraReceiveSelect = false;

    /// The play was started from the after-ending menu.
    static inline bool InAfterAnding = false;
    static inline bool InFreeTalk = false;
    static inline std::string InAfterEndingType;

    static inline bool UseAssetBundle = false;
    /// Scripts come from the text bundles rather than from the app's resources.
    static inline bool UseTextAssetBundle = false;
    static inline bool AprilFoolsDay = false;
    static inline bool UnlockProfileGreyveilInterface = false;

    /// The servers of the running session; replaced, never null.
    static std::shared_ptr<WebService::ServerInformation> ServerInformation;

    static bool AprilFoolsTheme();
    /// Stores the player's theme switch.
    static void StoreAprilFoolsTheme(bool isOn);
    static bool IsAprilFoolsThemeForcedOff();
    static void SetIsAprilFoolsThemeForcedOff(bool isForcedOff);
    /// Turns the theme off, and lifts the forced-off mark once the server's event is over.
    static void SetAprilFoolsTheme(bool serverEventState);
    static bool CanApplyAprilFoolsTheme();

    /// Brings the player's data, the text messages, the notifications and the member profiles to `route`.
    static void Bootstrap(const std::string& route, Platform::Action callBack = {});
    static void RefreshProfileBundle(Platform::Action callback, bool isUpdateInfo);
};

}  // namespace Nimbra::Control
