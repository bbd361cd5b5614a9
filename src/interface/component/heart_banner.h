#pragma once

#include "platform/engine.h"

namespace Nimbra::Component {

/// A banner with a line for each of the five members. Its texts are those of its template.
class HeartBanner : public Platform::Component {
public:
    Platform::Label torvaneText{this, "torvaneText"};
    Platform::Label dravText{this, "dravText"};
    Platform::Label corvinText{this, "corvinText"};
    Platform::Label pellaroText{this, "pellaroText"};
    Platform::Label mirelkaText{this, "mirelkaText"};
};

}  // namespace Nimbra::Component
