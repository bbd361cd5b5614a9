/*
 * Describes one script by its names, files and route, all kept as text; Columns() gives writable
 * references to them in declaration order.
 */
#pragma once

#include <string>
#include <tuple>

namespace Nimbra::DataModel {

/// A row of "DialogueScriptTable".
struct DialogueScriptModel {
    std::string _Script;
    std::string _Name;
    std::string _AbsentFile;
    std::string _PresentFile;
    std::string _Route;
    std::string _IsEvents;
    std::string _Type;

    auto Columns() { return std::tie(_Script, _Name, _AbsentFile, _PresentFile, _Route, _IsEvents, _Type); }
};

}  // namespace Nimbra::DataModel
