/*
 * Ties a picture id and its bundle to a section of a seasonal story, found by Key.
 */
#pragma once

#include <string>
#include <tuple>

namespace Nimbra::DataModel {

/// A row of "SeasonalProfile".
struct SeasonalProfileDataModel {
    std::string Key;
    int Section = 0;
    std::string BundleName;
    std::string Id;

    auto Columns() { return std::tie(Key, Section, BundleName, Id); }
};

}  // namespace Nimbra::DataModel
