#pragma once

#include <string>

namespace Nimbra::Storage::Temporary {

/// A judgement point of the Tolvek after-story.
struct Judge {
    std::string Uid;
};

}  // namespace Nimbra::Storage::Temporary
