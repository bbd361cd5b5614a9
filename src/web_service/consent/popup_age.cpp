/*
 * Takes a typed date of birth and reports a confirmed age through the toggle callback. The confirm
 * button compares the date with the device's local date; a refusal explains itself and leaves the
 * popup open for another try.
 */
#include "web_service/consent/popup_age.h"

#include <tuple>

#include "foundation/localization/translation.h"
#include "interface/control/user_interface.h"
#include "platform/clock.h"
#include "platform/text.h"

NIMBRA_COMPONENT(Nimbra::PopupAge)

namespace Nimbra {

using Localization::Translation;
using Platform::Text::ParseInt;

namespace {

constexpr int kMinimumAge = 14;

}  // namespace

void PopupAge::Awake() {
    CloseButton.OnClick([popup = Self()] { popup.Hide(); });
    OkayButton.OnClick(Guard([this] { Confirm(); }));
}

void PopupAge::OnEnable() {
    BirthText.SetText(Translation::Get("term.birth"));
    BirthNoticeText.SetText(Translation::Get("term.birth.warnning"));
}

void PopupAge::Show(bool toggleState) {
    Self().Show();
    if (toggleState) return;
    // The three fields are emptied together, so no part of an earlier, unconfirmed date remains.
    for (const auto& field : {InputYear, InputMonth, InputDate}) field.SetText({});
}

bool PopupAge::CheckAge() const {
    return IsOldEnough(InputYear.Text(), InputMonth.Text(), InputDate.Text(), Platform::Clock::LocalNow());
}

bool PopupAge::IsOldEnough(const std::string& year, const std::string& month, const std::string& day,
                           Platform::DateTime today) {
    const auto birthYear = ParseInt(year);
    // An empty field or a year that is no number is refused before any comparison.
    if (!birthYear || month.empty() || day.empty()) return false;
    const std::tuple birth(*birthYear, ParseInt(month).value_or(0), ParseInt(day).value_or(0));
    // Tuples compare year first, then month, then day. On 10 May 2024 the limit is (2010, 5, 10):
    // a birth on that day passes, one on 11 May 2010 does not.
    return birth <= std::tuple(today.Year() - kMinimumAge, today.Month(), today.Day());
}

void PopupAge::Confirm() {
    if (!CheckAge()) {
        Control::UserInterface::ShowPopupOK(Translation::Get("term.birth.warnning") + "\n" +
                                            Translation::Get("term.birth.popup"));
        return;
    }
    Self().Hide();
    // The callback is only ever given true; a refusal does not call it.
    doUpdateAgeTermToggle(true);
}

}  // namespace Nimbra
