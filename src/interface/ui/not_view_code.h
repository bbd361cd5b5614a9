#pragma once

namespace Nimbra::UI::Popup {

/// How long a popup stays away once the player has ticked its box.
enum class NotViewCode { TodayIsNotView = 1, AlwaysIsNotView = 2 };

/// The translation key of the box's label; empty for an unknown code.
constexpr const char* ToggleTextKey(NotViewCode code) {
    if (code == NotViewCode::TodayIsNotView) return "eventpopup_dont_show_again";
    return code == NotViewCode::AlwaysIsNotView ? "dont.show.again.popup" : "";
}

}  // namespace Nimbra::UI::Popup
