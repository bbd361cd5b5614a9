/*
 * Pairs a day's name and number with its room text, reachable as one tuple through Columns().
 */
#pragma once

#include <string>
#include <tuple>

namespace Nimbra::DataModel {

/// A row of "DayTable".
struct DayModel {
    std::string Dayname;
    int DayNum = 0;
    std::string Chatroom;
    int HasPartialDay = 0;

    auto Columns() { return std::tie(Dayname, DayNum, Chatroom, HasPartialDay); }
};

}  // namespace Nimbra::DataModel
