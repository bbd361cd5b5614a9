#pragma once

#include <optional>

#include "guests/localization/gen_locale.h"

namespace Nimbra::Localization::Email {

/// Holds the e-mail texts of one guest, in the current language.
class Arbiter {
public:
    /// Throws std::out_of_range for an index that is no guest's.
    static void SetGuestContent(int index);
    /// As stored, with placeholder and tags. Throws std::logic_error while no guest is loaded.
    static std::string Get(const std::string& key);
    /// Loads the guest again when the language has changed.
    static void SyncContentLocale();
    static void SetLocale();

    static inline std::optional<GenLocale> ContentLocale;
    static inline std::optional<int> GuestIndex;
};

}  // namespace Nimbra::Localization::Email
