#pragma once

#include <string>

namespace Nimbra::SaveStateList {

/// The save-slot screen.
class BoardManager {
public:
    /// `SAVE_STATE::SAVE` or `SAVE_STATE::LOAD`; set before the screen exists.
    static inline std::string STATE;
};

}  // namespace Nimbra::SaveStateList
