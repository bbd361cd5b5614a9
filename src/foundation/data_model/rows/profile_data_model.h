/*
 * Serves two tables with one row layout. Its day, section, order, language flags and id line up
 * with the parameters of Tree::AddList().
 */
#pragma once

#include <string>
#include <tuple>

namespace Nimbra::DataModel {

/// A row of "Profile" or "ProfileBG".
struct ProfileDataModel {
    std::string Route;
    std::string Character;
    int Day = 0;
    int Section = 0;
    int ChatOrder = 0;
    bool English = false;
    bool Spanish = false;
    std::string PrevRoute;
    std::string Id;

    auto Columns() { return std::tie(Route, Character, Day, Section, ChatOrder, English, Spanish, PrevRoute, Id); }
};

}  // namespace Nimbra::DataModel
