#pragma once

#include <string>

#include "interface/board/base_vertical_scroll.h"

namespace Nimbra::ScriptSelect {

/// The developer's list of script files and sections.
class BoardManager : public Board::BaseVerticalScroll {
public:
    /// What was played last.
    static inline std::string ActiveBaseFileName;
    static inline std::string ActiveArchiveFileName;
    static inline std::string ActiveSection;
};

}  // namespace Nimbra::ScriptSelect
