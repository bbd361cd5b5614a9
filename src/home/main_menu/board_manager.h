#pragma once

#include "platform/engine/component.h"

namespace Nimbra::MainMenu {

/// The main menu.
class BoardManager : public Platform::Component {
public:
    /// The menu has started at least once in this process.
    static inline bool FirstLoad = false;

    // The badges. Without a live main menu these do nothing.
    static void UpdateEmailCount(int count);
    static void UpdateTextMessageCount(int count);
    static void UpdateMissedCalls(bool hasMissedCalls);
    static void UpdateAlbumNewStatus();
};

}  // namespace Nimbra::MainMenu
