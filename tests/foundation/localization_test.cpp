/*
 * Covers how the game picks its locale and how it looks up text in it. The locale comes from the
 * edition, the stored setting or the device, and the tests change these before asking Locality.
 * The lookup tests load small tables and check which rows survive and what an unusable entry
 * gives. Text tables and PO files are parsed by separate readers with different rules for
 * duplicates: the last row wins in the first, the first entry in the second.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/bundle_test.h"
#include "foundation/localization/language_table.h"
#include "foundation/localization/text_manager.h"
#include "web_service/edition/publisher_manager.h"

namespace Nimbra {
namespace {

using namespace Localization;
using Platform::StoredSettings;
using Languages = BundleTest;

TEST_F(Languages, TheLocaleIsDecidedOnceAndStored) {
    const struct {
        const char *stored, *device, *expected;
    } cases[] = {{nullptr, "ko-KR", "ko-KR"},
                 {nullptr, "es-MX", "es-ES"},
                 {nullptr, "zh-TW", "en-US"},
                 {"zh-TW", "ko-KR", "zh-TW"},
                 {"fr-FR", "en-US", "ko-KR"}};
    for (const auto& [stored, device, expected] : cases) {
        StoredSettings::DeleteAll();
        if (stored) StoredSettings::SetString("prefs.locale", stored);
        Platform::Device::SetLanguage(device);
        EXPECT_EQ(Locality::GetLanguage(), expected);
        // A refused language must leave the stored choice as it was.
        EXPECT_FALSE(Locality::SetLanguage("de-DE"));
        EXPECT_EQ(StoredSettings::GetString("prefs.locale"), expected);
    }
}

TEST_F(Languages, TheRegionalEditionIgnoresTheStoredLocale) {
    Locality::SetLanguage("es-ES");
    PublisherManager::ServiceType = eServiceType::TAIWAN_LIVE;
    EXPECT_EQ(Locality::GetLanguage(), "zh-TW");
}

TEST_F(Languages, ALookupNeverGivesTheKeyOrAHalfFilledFormat) {
    // A text equal to its key, as in same, counts as missing when looked up, though the key stays
    // in the table. A row without a text, as lonely, is not entered at all.
    LoadEnglish("KEY,English\nb,first\nsame,same\nlonely\nb,second\npair,{1}{{{0:D2}}}\nthird,{2}\nstray,a { b");
    EXPECT_EQ(Translation::Get("b"), "second");
    for (const char* key : {"", "same", "lonely", "unknown"}) EXPECT_EQ(Translation::Get(key), "") << key;
    // {1} gives x, the doubled braces give single ones, and {0:D2} pads 7 to 07.
    EXPECT_EQ(Translation::GetFormat("pair", 7, "x"), "x{07}");
    for (const char* key : {"third", "stray", "unknown"}) EXPECT_EQ(Translation::GetFormat(key, 1, 2), "") << key;
    EXPECT_THAT(Translation::GetDic().Keys(), testing::ElementsAre("b", "same", "pair", "third", "stray"));

    // A header without a language column fails the load and leaves the earlier table in place.
    LoadEnglish("no language column\nb,lost");
    EXPECT_EQ(Translation::Get("b"), "second");
}

TEST(LanguageTable, ReadsTheColumnOfTheFirstLanguageLoaded) {
    LanguageTable table;
    table.Load("KEY,English\nold,x");
    // English has moved to the third column and is found again by name. Row b ends before that
    // column, so its Korean text stands in.
    table.Load("KEY,Korean,English\na,가,A\nb,나");
    EXPECT_EQ(table.Find("old"), nullptr);
    EXPECT_EQ(*table.Find("a"), "A");
    EXPECT_EQ(*table.Find("b"), "나");
}

TEST(TextManager, KeepsTheFirstWholeEntryOfAKey) {
    const auto table = TextManager::Parse(R"(msgid ""
msgstr "header"

msgid "a"
# A comment.
msgstr "say \"A\""

msgid "a"
msgstr "again"

msgid "overwritten"
msgstr "x"
msgid "b"
msgstr "B"
"more"

msgid "cut off"
msgstr "x"
)");
    // An entry counts once a blank line closes it, so the one followed directly by another msgid
    // and the one at the end of the text are dropped. The continuation line joins b with its
    // quotes on.
    EXPECT_EQ(table, (TextManager::Table{{"a", R"(say "A")"}, {"b", R"(B"more")"}}));
}

TEST_F(Languages, AMissingPoFileFailsEveryTime) {
    EXPECT_FALSE(TextManager::LoadLanguage("xx-XX"));
    // The second call shows that a failed load is not remembered as done.
    EXPECT_FALSE(TextManager::LoadLanguage("xx-XX"));
}

}  // namespace
}  // namespace Nimbra
