/*
 * Counts starts in the stored preferences and shows a rating popup at every tenth, until an answer
 * is stored. After that, the count stands still too.
 */
#include "web_service/native/rate_dialog.h"

#include "foundation/utility/player_prefs.h"
#include "interface/control/user_interface.h"
#include "platform/stored_settings.h"

namespace Nimbra::Native {

namespace {

constexpr char kStartsKey[] = "rate_dialog.starts";
constexpr char kAnsweredKey[] = "rate_dialog.answered";
constexpr int kStartsBetweenAsking = 10;

void StopAsking() { Utility::PlayerPrefs::SetInt(kAnsweredKey, 1); }

}  // namespace

void RateDialog::Enable() const {
    if (Platform::StoredSettings::HasKey(kAnsweredKey)) return;
    const int starts = Platform::StoredSettings::GetInt(kStartsKey) + 1;
    Utility::PlayerPrefs::SetInt(kStartsKey, starts);
    // The new count is stored before this test, so the popup comes at starts 10, 20 and 30.
    // Choosing to be reminded stores nothing, which leaves the next popup ten starts away.
    if (starts % kStartsBetweenAsking != 0) return;

    // The action is copied into the lambda, so the button does not depend on this object still
    // existing. The answer is stored before the store page opens, in case the player does not come
    // back.
    const auto rate = [open = openStorePage] {
        StopAsking();
        open();
    };
    // Labels and actions pair up by position: rate, remind later, stop asking.
    Control::UserInterface::ShowSelectPopup("<b>" + title + "</b>\n" + message,
                                            {rateItText, remindMeLaterText, dontAskText}, {rate, [] {}, StopAsking}, {},
                                            false);
}

}  // namespace Nimbra::Native
