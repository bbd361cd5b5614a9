/*
 * Picks a notice's text by the current language, English for all but Korean, and fills in the name
 * as it is at the call.
 */
#include "foundation/config/structure/push.h"

#include "foundation/config/setting_constants.h"
#include "foundation/localization/locality.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"

namespace Nimbra::Config::Structure {

std::string Push::GetLocalizeText() const {
    const auto& text = Localization::Locality::GetLanguage() == Constants::LOCALE::KOREAN ? Kor : Eng;
    return Platform::Text::Replace(text, "{0}", Cloud::Manager::GetPlayerName());
}

}  // namespace Nimbra::Config::Structure
