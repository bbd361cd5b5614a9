/*
 * Keeps one table row as plain members and exposes them through Columns() as a tuple of
 * references, for code that handles rows generically.
 */
#pragma once

#include <string>
#include <tuple>

namespace Nimbra::DataModel {

/// A row of "BehindFreeTalkInfo".
struct BehindFreeTalkDataModel {
    int _Index = 0;
    std::string _Owner;
    std::string _FreeTalker;
    std::string _Name;
    std::string _NameKey;
    std::string _VoiceName;
    std::string _LockMessage;

    auto Columns() { return std::tie(_Index, _Owner, _FreeTalker, _Name, _NameKey, _VoiceName, _LockMessage); }
};

}  // namespace Nimbra::DataModel
