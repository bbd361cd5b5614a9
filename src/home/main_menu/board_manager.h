#pragma once

#include "platform/engine/component.h"

namespace Nimbra::MainMenu {

/// The main menu.
class BoardManager : public Platform::Component {
public:
    /// The menu has started at least once in this process.
    static inline bool FirstLoad = false;
};

}  // namespace Nimbra::MainMenu
