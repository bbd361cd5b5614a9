#pragma once

#include "platform/action.h"

namespace Nimbra::Platform {

/// What the player lets the game do on the device. A desktop grants all of it unless told to withhold some.
class Permissions {
public:
    enum class Kind { PostNotifications, ExactScheduling, Gallery };

    static bool IsGranted(Kind kind);
    static void SetGranted(Kind kind, bool granted);
    /// The answer comes on a later frame.
    static void Request(Kind kind, Callback<bool> answered = {});
    /// Stands for the visit to the system's page for the app, where the player grants everything.
    static void OpenSettings();
};

}  // namespace Nimbra::Platform
