/*
 * Keeps one guest's e-mail texts in static state, shared by all callers. SetGuestContent must come
 * before Get, which checks the language at each call and reloads the guest if it has changed.
 */
#include "guests/localization/arbiter.h"

#include <stdexcept>

#include "foundation/localization/locality.h"

namespace Nimbra::Localization::Email {

void Arbiter::SetGuestContent(int index) {
    // Checked before anything changes, so a bad index leaves the guest loaded earlier in place.
    if (index < 0 || index >= GenLocale::kGuestCount) {
        throw std::out_of_range("Undefined index for email content : " + std::to_string(index));
    }
    SetLocale();
    GuestIndex = index;
    ContentLocale->Items = ContentLocale->ReadGuest(index);
}

std::string Arbiter::Get(const std::string& key) {
    if (!GuestIndex) {
        throw std::logic_error(
            "Unable to access email content, a guest index must be initialized using SetGuestContent.");
    }
    SyncContentLocale();
    return ContentLocale->Get(key);
}

void Arbiter::SyncContentLocale() {
    if (GuestIndex && ContentLocale->Language != Locality::GetLanguage()) SetGuestContent(*GuestIndex);
}

void Arbiter::SetLocale() { ContentLocale.emplace(Locality::GetLanguage()); }

}  // namespace Nimbra::Localization::Email
