/*
 * Gives a chat room a title and script for one route; Chatroom and Route together tell its
 * branches apart.
 */
#pragma once

#include <string>
#include <tuple>

namespace Nimbra::DataModel {

/// A row of "StoryBranch".
struct StoryBranchModel {
    std::string Chatroom;
    std::string Route;
    std::string Title;
    std::string Script;
    std::string IncomingCallSection;

    auto Columns() { return std::tie(Chatroom, Route, Title, Script, IncomingCallSection); }
};

}  // namespace Nimbra::DataModel
