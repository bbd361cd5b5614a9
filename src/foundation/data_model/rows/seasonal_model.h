/*
 * Groups the texts, price and section limit of one seasonal story. Numbers default to 0, so an
 * unset value cannot be told from a real zero.
 */
#pragma once

#include <string>
#include <tuple>

namespace Nimbra::DataModel {

/// A row of "SeasonalTable".
struct SeasonalModel {
    std::string Key;
    std::string Title;
    std::string Description;
    int Hourglass = 0;
    std::string Thumbnail;
    int MaxSection = 0;
    std::string ChatTitle;
    std::string ChatFile;
    int DBIndex = 0;

    auto Columns() {
        return std::tie(Key, Title, Description, Hourglass, Thumbnail, MaxSection, ChatTitle, ChatFile, DBIndex);
    }
};

}  // namespace Nimbra::DataModel
