/*
 * Takes an address for a guest's when it contains the configured guest domain; an empty address
 * never counts.
 */
#include "foundation/utility/login_user_helper.h"

#include "platform/settings.h"
#include "platform/text.h"

namespace Nimbra::Utility {

bool LoginUserHelper::IsGuest(std::string_view myUserEmail) {
    return !myUserEmail.empty() && Platform::Text::Contains(myUserEmail, Platform::Settings::Current().GuestDomain);
}

}  // namespace Nimbra::Utility
