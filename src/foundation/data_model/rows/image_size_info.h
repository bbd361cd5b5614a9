#pragma once

#include <string>
#include <tuple>

namespace Nimbra::DataModel {

/// A row of "ImageSize".
struct ImageSizeInfo {
    std::string ImageName;
    int Width = 0;
    int Height = 0;

    auto Columns() { return std::tie(ImageName, Width, Height); }
};

}  // namespace Nimbra::DataModel
