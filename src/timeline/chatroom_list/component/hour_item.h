#pragma once

#include "platform/engine.h"

namespace Nimbra::ChatroomList::Component {

/// The header above the rooms of one hour.
class HourItem : public Platform::Component {
public:
    static constexpr char kTemplate[] = "Timeline/HourItem";

    void SetTimeText(int hour);

private:
    Platform::Image hourDigit2Image{this, "hourDigit2Image"};
    Platform::Image hourDigit1Image{this, "hourDigit1Image"};
};

}  // namespace Nimbra::ChatroomList::Component
