#pragma once

#include <string>

namespace Nimbra::Greeting {

/// One spoken greeting. Its texts may hold the game's tags.
struct GreetingFileInfomation {
    /// The voice clip's file name.
    std::string Identifier;
    std::string NpcName;
    std::string KorText;
    std::string EngText;
    std::string SpnText;
};

}  // namespace Nimbra::Greeting
