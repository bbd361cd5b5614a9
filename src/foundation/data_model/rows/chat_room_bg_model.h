#pragma once

#include <string>
#include <tuple>

namespace Nimbra::DataModel {

/// A row of "ChatRoomBGTable".
struct ChatRoomBGModel {
    std::string CharRoomName;
    std::string BGName;

    auto Columns() { return std::tie(CharRoomName, BGName); }
};

}  // namespace Nimbra::DataModel
