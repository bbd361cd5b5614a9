/*
 * Checks how marked-up game text is stripped, escaped, turned into HTML and cut to a length, with
 * tags left out of the visible count.
 */
#include <gmock/gmock.h>

#include "platform/engine/rich_text.h"

namespace Nimbra::Platform::RichText {
namespace {

using testing::HasSubstr;
using testing::Not;

// An unknown tag, or a known one with a bad value, stays in the text as it is.
TEST(RichText, KnowsOnlyTheGamesTags) {
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><I>b</I>", "ab"},
        {"</size>a<color=#FF000080>b<size=150%>c", "abc"},
        {"<#F00>a<color=\"red\">b<sprite index=0>", "ab"},
        {"1 < 2 > 0 <3 <>", "1 < 2 > 0 <3 <>"},
        {"<img src=file:///etc/passwd><a href=x>", "<img src=file:///etc/passwd><a href=x>"},
        {"<color=#GG0000><size=big><sprite index=../x>", "<color=#GG0000><size=big><sprite index=../x>"},
    };
    for (const auto& [text, visible] : cases) EXPECT_EQ(Strip(text), visible) << text;
}

TEST(RichText, EscapedTextIsNeverATag) {
    const std::string name = Escape("<b>Ana</b><sprite index=0>");
    EXPECT_FALSE(HasTags(name));
    // The whole escaped name counts as text: 3 + 3 + 4 + 16 characters.
    EXPECT_EQ(VisibleLength(name), 26);
}

TEST(RichText, HtmlCarriesNoForeignMarkupAndConvertsColours) {
    const std::string html = ToHtml("<color=#11223344><img src=x>&amp;", 20, "sprites");
    EXPECT_THAT(html, Not(HasSubstr("<img")));
    EXPECT_THAT(html, HasSubstr("&amp;amp;"));
    // The tag gives red, green, blue, alpha; the HTML puts the alpha, 44, first.
    EXPECT_THAT(html, HasSubstr("color:#44112233"));
}

TEST(RichText, TruncateCutsNeitherTagsNorCharacters) {
    EXPECT_EQ(Truncate("<size=30>하늘</size> blue", 4), "<size=30>하늘</size> b");
    // The emoji counts as two and would bring the length to 3, so it is left out whole.
    EXPECT_EQ(Truncate("a😀b", 2), "a");
    EXPECT_EQ(Truncate("<b>ab", 0), "<b>");
}

}  // namespace
}  // namespace Nimbra::Platform::RichText
