#pragma once

#include "platform/date_time.h"

namespace Nimbra::Cloud::Save {
class Email;
}

namespace Nimbra::EmailBox {

/// Repairs the e-mail records of the current slot: missing or impossible reply times, and time-outs.
class DataArbitrator {
public:
    /// Queues the repair, unless that has been done.
    static void PatchEmails();
    static void FixEmails();
    /// True when the record, or the whole box, was changed.
    static bool FixBrokenEmail(Cloud::Save::Email& email);
    static void ApplyEmailCatchup(Cloud::Save::Email& email, Platform::DateTime localStart,
                                  Platform::DateTime firstReply);
    static void OffsetTimeout(Cloud::Save::Email& email);

    /// Loading a save slot clears it.
    static inline bool WasPatchInvoked = false;
};

}  // namespace Nimbra::EmailBox
