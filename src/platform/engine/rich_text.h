#pragma once

#include <string>
#include <string_view>

/// The game's text tags: <b>, <i>, <u>, <s>, <color=#RRGGBBAA or a name>, <#RRGGBB>, <size=21, +2 or 150%> and
/// <sprite index=0>, which shows ui/resources/TextSprites/0.svg. Unbalanced tags do no harm; anything else is text.
namespace Nimbra::Platform::RichText {

/// Makes outside text (a name, an error, a server's reply) show literally. It looks the same in a plain label.
std::string Escape(std::string_view text);
/// The text without its tags.
std::string Strip(std::string_view text);
/// In UTF-16 units, without the tags. A sprite counts as one.
int VisibleLength(std::string_view text);
/// The first `length` visible units, with their tags; no tag and no character is cut.
std::string Truncate(std::string_view text, int length);
bool HasTags(std::string_view text);

/// For the backend: HTML that can load nothing but the numbered pictures in `spriteFolderUrl`.
std::string ToHtml(std::string_view text, float fontSize, std::string_view spriteFolderUrl);

}  // namespace Nimbra::Platform::RichText
