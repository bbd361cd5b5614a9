#pragma once

#include <string>
#include <tuple>

namespace Nimbra::DataModel {

/// A row of "LastChatroomInfo".
struct LastChatroomInfo {
    std::string Route;
    std::string Chatroom;

    auto Columns() { return std::tie(Route, Chatroom); }
};

}  // namespace Nimbra::DataModel
