#pragma once

#include <string>

#include "interface/ui/not_view_code.h"
#include "platform/date_time.h"

namespace Nimbra::Event {

/// One special popup that the server announces.
struct SpecialPoupData {
    Platform::DateTime StartTime;
    Platform::DateTime EndTime;
    /// The translation key of its text, and the stem of the stored setting that hides it.
    std::string KeyValueString;
    std::string EnglishURL;
    std::string SpanishURL;
    std::string BaseURL;
    UI::Popup::NotViewCode Mode{};
    int HourGlassCnt = 0;
    bool IsShow = false;
};

}  // namespace Nimbra::Event
