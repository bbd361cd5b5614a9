/*
 * Tells which of the two permissions are missing and, at the first launch request, asks for them
 * through a popup. The request sets its stored flag before it looks at the permissions, so later
 * launches return at once. The popup's okay button starts the system requests one after the other.
 */
#include "web_service/native/os_user_permission_manager.h"

#include "foundation/localization/translation.h"
#include "foundation/utility/player_prefs.h"
#include "interface/component/modal_popup.h"
#include "platform/permissions.h"
#include "platform/stored_settings.h"

namespace Nimbra {

using Localization::Translation;
using Platform::Permissions;
using Kind = Permissions::Kind;

namespace {

void RequestExactScheduling() {
    if (!Permissions::IsGranted(Kind::ExactScheduling)) Permissions::Request(Kind::ExactScheduling);
}

void RequestBoth() {
    if (Permissions::IsGranted(Kind::PostNotifications)) {
        RequestExactScheduling();
    } else {
        // The second request starts from the callback of the first, and the answer is ignored:
        // exact scheduling is asked for after a refusal too.
        Permissions::Request(Kind::PostNotifications, [](bool) { RequestExactScheduling(); });
    }
}

}  // namespace

void OSUserPermissionManager::AppLaunchingRequest() const {
    if (Platform::StoredSettings::GetInt(KEY_JustOnceShowNeedUserPermissionsNotice) != 0) return;
    Utility::PlayerPrefs::SetInt(KEY_JustOnceShowNeedUserPermissionsNotice, 1);
    if (GameSettingsGetUserPermissionsState() == 0 || !_userPermissionPopup) return;

    _userPermissionPopup->Init()
        .SetMessage(Translation::Get("permission.notice.general"), Translation::Get("general.okay"), {})
        .SetButtonActions({.okEvent = RequestBoth, .cancelHide = true})
        .Open();
}

int OSUserPermissionManager::GameSettingsGetUserPermissionsState() {
    // A missing permission adds its bit: 1 | 0 gives 1 when posting alone is missing, 1 | 2 gives
    // 3 when both are, and 0 means that nothing is missing.
    return (Permissions::IsGranted(Kind::PostNotifications) ? 0 : POST_NOTIFICATIONS) |
           (Permissions::IsGranted(Kind::ExactScheduling) ? 0 : SCHEDULE_EXACT_ALARM);
}

void OSUserPermissionManager::OpenAppPermissionSettings() { Permissions::OpenSettings(); }

}  // namespace Nimbra
