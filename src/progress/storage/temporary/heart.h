#pragma once

#include <string>

namespace Nimbra::Storage::Temporary {

/// The hearts that one character code earned in the running scene.
struct Heart {
    std::string Uid;  ///< The line of the first grant.
    std::string Npc;
    int Quantity = 0;
};

}  // namespace Nimbra::Storage::Temporary
