/*
 * Links an album image to its character and its place in the story; _section is text here, unlike
 * the numeric Section of ProfileDataModel.
 */
#pragma once

#include <string>
#include <tuple>

namespace Nimbra::DataModel {

/// A row of "PhotoAlbumList".
struct PhotoAlbumListModel {
    std::string _characterName;
    std::string _imageName;
    std::string _route;
    std::string _section;
    std::string _visualNovel;
    int _index = 0;

    auto Columns() { return std::tie(_characterName, _imageName, _route, _section, _visualNovel, _index); }
};

}  // namespace Nimbra::DataModel
