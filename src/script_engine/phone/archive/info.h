#pragma once

#include <string>

#include "script_engine/phone/callback_status.h"

namespace Nimbra::Phone::Archive {

/// What answers a call that the player makes: a section of a call script.
struct Info {
    std::string ToString() const {
        constexpr const char* kStatusNames[] = {"OnTime", "Late", "Machine"};
        return "[Info: Name=" + Name + ", Section=" + Section +
               ", CallbackStatus=" + kStatusNames[static_cast<int>(CallbackStatus)] + "]";
    }

    std::string Name;
    std::string Section;
    Phone::CallbackStatus CallbackStatus;
};

}  // namespace Nimbra::Phone::Archive
