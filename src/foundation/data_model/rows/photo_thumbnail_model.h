#pragma once

#include <string>
#include <tuple>

namespace Nimbra::DataModel {

/// A row of "PhotoThumbnail".
struct PhotoThumbnailModel {
    std::string _characterName;
    std::string _fileName;

    auto Columns() { return std::tie(_characterName, _fileName); }
};

}  // namespace Nimbra::DataModel
