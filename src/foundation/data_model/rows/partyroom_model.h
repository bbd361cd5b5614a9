/*
 * Holds the timing and the two endings of a party room; times stay as text, so they need parsing
 * before any arithmetic.
 */
#pragma once

#include <string>
#include <tuple>

namespace Nimbra::DataModel {

/// A row of "PartyroomTable".
struct PartyroomModel {
    std::string ParentName;
    std::string Section;
    std::string StartTime;
    std::string OpenTime;
    std::string NormalEnding;
    std::string GoodEnding;

    auto Columns() { return std::tie(ParentName, Section, StartTime, OpenTime, NormalEnding, GoodEnding); }
};

}  // namespace Nimbra::DataModel
