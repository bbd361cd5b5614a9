#pragma once

#include <string>
#include <tuple>

namespace Nimbra::DataModel {

/// A row of "ChatRoomCGTable".
struct ChatRoomCGModel {
    std::string CharRoomName;
    std::string CGName;

    auto Columns() { return std::tie(CharRoomName, CGName); }
};

}  // namespace Nimbra::DataModel
