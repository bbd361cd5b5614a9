/*
 * Describes the part of a day that belongs to certain routes.
 */
#pragma once

#include <string>
#include <tuple>

namespace Nimbra::DataModel {

/// A row of "PartialDayTable".
struct PartialDayModel {
    std::string ParentDay;
    int ParentDayNum = 0;
    std::string Route;
    // One text, whereas PartialDay takes a list of rooms.
    std::string Chatrooms;
    std::string OtherRoutes;

    auto Columns() { return std::tie(ParentDay, ParentDayNum, Route, Chatrooms, OtherRoutes); }
};

}  // namespace Nimbra::DataModel
