/*
 * Looks up texts in one shared table that the built-in "Localization" resource fills at the first
 * lookup, unless a language load was tried earlier. A language load asks the asset bundle for the
 * locale's file and falls back to a local resource of the same name. Once it succeeds, the
 * translator is told of the language and unknown keys are reported as missing. Lookups turn a
 * missing key, or a text equal to its key, into the empty text.
 */
#include "foundation/localization/translation.h"

#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/setting_constants.h"
#include "foundation/localization/language_table.h"
#include "foundation/localization/locality.h"
#include "platform/engine/resources.h"
#include "platform/engine/translator.h"
#include "platform/regex.h"

namespace Nimbra::Localization {

namespace {

namespace Text = Platform::Text;

LanguageTable table;
bool loadAttempted = false;
/// The built-in table that serves until then holds only a few keys.
bool languageLoaded = false;

const LanguageTable& Table() {
    // The flag is set before the load, so the built-in resource is tried once even if it is
    // absent.
    if (!std::exchange(loadAttempted, true)) table.Load(Platform::Resources::LoadText("Localization").value_or(""));
    return table;
}

void Load(const std::optional<std::string>& csv) {
    // Keeps a later Table() call from loading the built-in resource over the language.
    loadAttempted = true;
    if (!csv || !table.Load(*csv)) return;
    languageLoaded = true;
    Platform::Translator::LanguageChanged(Locality::GetLanguage());
}

// A blank key gives null without a report, and GetOptional goes round this function so that its
// misses are not reported.
const std::string* FindExpected(const std::string& key) {
    if (Platform::Text::IsBlank(key)) return nullptr;
    const auto* text = Table().Find(key);
    if (!text && languageLoaded) Platform::Translator::ReportMissing(key);
    return text;
}

std::string UnlessKey(const std::string* text, const std::string& key) {
    return text && *text != key ? *text : std::string();
}

/// Whether every brace is doubled or belongs to an item that names one of the parameters.
bool IsValidFormat(const std::string& text, size_t parameterCount) {
    // Doubled braces are tried first, then whole items, then a lone brace. With two parameters
    // "{{0}} {1:N0}" passes, while "{2}" fails because its index is not below 2.
    static const Platform::Regex token(R"(\{\{|\}\}|\{([0-9]+) *(?:, *-?[0-9]+ *)?(?::[^{}]*)?\}|[{}])");
    for (const auto& match : token.Matches(text)) {
        // A match of one character is a brace that belongs to neither a pair nor an item.
        if (match.Value().size() == 1) return false;
        if (match[1].empty()) continue;
        const auto index = Text::ParseInt(match[1]);
        if (!index || static_cast<size_t>(*index) >= parameterCount) return false;
    }
    return true;
}

}  // namespace

std::string Translation::Get(const std::string& key) { return UnlessKey(FindExpected(key), key); }

std::string Translation::GetOptional(const std::string& key) { return UnlessKey(Table().Find(key), key); }

std::string Translation::GetFormatList(const std::string& key, std::span<const Text::Argument> parameters) {
    const auto* text = FindExpected(key);
    if (!text || !IsValidFormat(*text, parameters.size())) return {};
    const auto filled = Text::FormatList(*text, parameters);
    return UnlessKey(&filled, key);
}

void Translation::LoadLanguageTable() {
    using namespace Constants::LOCALE;
    static const Constants::TextMap files{
        {KOREAN, "Korean"}, {ENGLISH, "English"}, {SPANISH, "Spanish"}, {TAIWAN, "TraditionalChinese"}};
    // A language outside this map loads nothing and leaves the table as it is.
    if (const auto file = files.find(Locality::GetLanguage()); file != files.end())
        LoadCSVFromAssetBundle(file->second);
}

void Translation::LoadCSVFromAssetBundle(const std::string& fileName) {
    if (const auto csv =
            AssetBundleSystem::AssetBundleManager::LoadText(Constants::ASSET_BUNDLE::LANGTABLE, fileName)) {
        Load(csv);
    } else {
        LoadCSV("LocalData/lang/" + fileName);
    }
}

void Translation::LoadCSV(const std::string& fileName) { Load(Platform::Resources::LoadText(fileName)); }

const LanguageTable::Entries& Translation::GetDic() { return Table().All(); }

}  // namespace Nimbra::Localization
