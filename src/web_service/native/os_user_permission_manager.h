#pragma once

#include "platform/engine/ref.h"

namespace Nimbra::Component::Transitory {
class ModalPopup;
}

namespace Nimbra {

/// Asks for the two permissions that notifications need.
class OSUserPermissionManager {
public:
    /// What is missing, as bits.
    static constexpr int POST_NOTIFICATIONS = 1;
    static constexpr int SCHEDULE_EXACT_ALARM = 2;
    static constexpr int ALL_PERMISSION = 3;

    static constexpr char KEY_JustOnceShowNeedUserPermissionsNotice[] = "JustOnceShowNeedUserPermissionsNotice";

    /// Acts once per installation.
    void AppLaunchingRequest() const;
    static int GameSettingsGetUserPermissionsState();
    static void OpenAppPermissionSettings();

    Platform::Ref<Component::Transitory::ModalPopup> _userPermissionPopup;
};

}  // namespace Nimbra
