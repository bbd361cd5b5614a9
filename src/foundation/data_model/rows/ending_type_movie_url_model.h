/*
 * Ties a movie address to a language and an ending type, as four text fields exposed by reference.
 */
#pragma once

#include <string>
#include <tuple>

namespace Nimbra::DataModel {

/// A row of "EndingMovieUrl".
struct EndingTypeMovieUrlModel {
    std::string _Lang;
    std::string _EndType;
    std::string _Url;
    std::string _explain;

    auto Columns() { return std::tie(_Lang, _EndType, _Url, _explain); }
};

}  // namespace Nimbra::DataModel
