/*
 * Reads one guest's e-mail texts from the resource of a language and looks them up by key.
 * ReadGuest returns the texts without storing them; Get searches Items, which the caller has to
 * fill.
 */
#include "guests/localization/gen_locale.h"

#include "asset_bundles/config/asset_bundle.h"
#include "platform/engine/resources.h"
#include "platform/log.h"
#include "platform/text.h"

namespace Nimbra::Localization::Email {
namespace {

std::string SuffixOf(const std::string& language) {
    using namespace Config::Constants::ASSET_BUNDLE;
    static const std::map<std::string, std::string> suffixes{
        {"en-US", LANGUAGE_EN}, {"es-ES", LANGUAGE_SP}, {"zh-TW", LANGUAGE_ZH}};
    return suffixes.contains(language) ? suffixes.at(language) : LANGUAGE_KO;
}

}  // namespace

GenLocale::Texts GenLocale::ReadGuest(int index) const {
    const std::string path = "Email/texts" + SuffixOf(Language);
    const auto table = Platform::Resources::LoadText(path);
    if (!table) Platform::Log::Defect("Resource not found at path : {}", path);

    // The dot ends the number, so that guest 1 does not also collect the lines of guests 10 to 19.
    const std::string prefix = std::to_string(index) + ".";
    Texts texts;
    for (const auto& line : Platform::Text::Split(table.value_or(""), '\n')) {
        if (!line.starts_with(prefix)) continue;
        const size_t tab = line.find('\t');
        // The key keeps its number, so Get expects the full form, such as "3.title" for guest 3.
        texts[line.substr(0, tab)] = Platform::Text::Replace(line.substr(tab + 1), "\\n", "\n");
    }
    return texts;
}

std::string GenLocale::Get(const std::string& key) const {
    const auto found = Items.find(key);
    return found == Items.end() ? std::string() : found->second;
}

}  // namespace Nimbra::Localization::Email
