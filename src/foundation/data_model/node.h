#pragma once

#include <string>

namespace Nimbra::DataModel {

/// One change of a member's picture: the point of the story from which it applies.
struct Node {
    int Day = 0;
    int Section = 0;
    int ChatOrder = 0;
    bool English = false;
    bool Spanish = false;
    std::string Id;
};

}  // namespace Nimbra::DataModel
