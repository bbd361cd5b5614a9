#pragma once

#include <array>
#include <string>

#include "platform/engine/sprite.h"

namespace Nimbra::Control {

/// What each member of the cast currently shows on their profile, and whether the player has looked since it changed.
class NPCProfile {
public:
    NPCProfile() = delete;

    /// A default image is never remembered.
    enum class TYPE { PIC, BG, COMMENT, DEFAULT };

    /// One slot for each of `NAMES::ALL_CHARACTERS`.
    template <typename T>
    using PerMember = std::array<T, 12>;

    static inline PerMember<Platform::Sprite> picture;
    static inline PerMember<Platform::Sprite> background;
    static inline PerMember<std::string> comment;
    /// Shown in place of `picture` during a seasonal chat.
    static inline PerMember<Platform::Sprite> seasonal_picture;

    /// The resource ids recorded last.
    static inline PerMember<std::string> npcPicId;
    static inline PerMember<std::string> npcBgId;
    static inline PerMember<std::string> npcTextId;
    static inline PerMember<bool> updateNotice{};

    /// The picture bundles are due for a reload.
    static inline bool IsRouteChanged = false;
    static inline std::string OldRouteInfo;
    /// The member whom the profile screen shows.
    static inline std::string SelectedNpcName;

    /// Rebuilds the profiles for the player's point of the story, or for `nextDay` and `nextSection`.
    /// An empty `selectNpc` means every member.
    static void UpdateInfo(bool useDefault = false, const std::string& selectNpc = {}, bool isNextSection = false,
                           int nextDay = -1, int nextSection = -1);
    static void TolvekAfterEndingProfileUpdate(int section);

    static Platform::Sprite GetImage(const std::string& code, bool isPicture);
    static std::string GetComment(const std::string& code);
    static bool GetNpcUpdateStatus(int index);
    static void SetOnNotice(int index);
    static void SetOffNotice(const std::string& code);
    /// Remembers `id`, and raises the member's notice when it is a new one.
    static void UpdateNewID(TYPE type, const std::string& code, const std::string& id);

    /// -1 for a code outside the cast.
    static int GetNpcIndex(const std::string& code);
    static bool IsNpcIndexNotFound(int index);
    static int GetCallCardNpcIndex(const std::string& code);

    static void SetOldProfileId();
    static void CleanOldProfile();
    static void CleanPlayerPrefProfile();

    /// The route under which the profile tables list `route` on `day`.
    static std::string TranslateRoute(const std::string& route, int day);
    /// On a bad route the profiles stay as they were where it branched off.
    static int SetBadRouteProfileSection(int section);
    /// On the Christmas story's bad routes, fills the empty profiles from the remembered ids. False elsewhere.
    static bool SetSpcProfile(const std::string& route);
    static std::string IvrelAfterNpcNameTrans(const std::string& code);
};

}  // namespace Nimbra::Control
