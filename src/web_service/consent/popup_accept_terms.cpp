/*
 * Fills a popup with a title and a text in the player's language. Start() supplies the terms of
 * service; a derived popup calls the same two helpers with its own title and paths. ReadTxt()
 * needs no instance, so other screens can show the terms as well.
 */
#include "web_service/consent/popup_accept_terms.h"

#include "foundation/config/constants.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"

NIMBRA_COMPONENT(Nimbra::PopupAcceptTerms)

namespace Nimbra {

void PopupAcceptTerms::Start() { Present("term.service", ReadTxt()); }

std::string PopupAcceptTerms::ReadTxt() {
    using namespace Constants::LOCAL_TEXT;
    return ReadLocalized(TEMRS_EN_PATH, TEMRS_SP_PATH, TEMRS_KO_PATH);
}

void PopupAcceptTerms::Present(const char* titleKey, const std::string& body) {
    for (const auto& button : {CloseButton, OkayButton}) button.SetAction([popup = Self()] { popup.Hide(); });
    titleText.SetText(Localization::Translation::Get(titleKey));
    text.SetText(body);
}

std::string PopupAcceptTerms::ReadLocalized(const char* englishPath, const char* spanishPath, const char* koreanPath) {
    const std::string language = Localization::Locality::GetLanguage();
    // Korean is the fallback: any language other than English and Spanish gets the Korean text.
    const char* path = language == Constants::LOCALE::ENGLISH   ? englishPath
                       : language == Constants::LOCALE::SPANISH ? spanishPath
                                                                : koreanPath;
    // A missing resource gives an empty body, not an error.
    return Platform::Resources::LoadText(path).value_or("");
}

}  // namespace Nimbra
