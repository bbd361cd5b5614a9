#pragma once

#include "pack/language_tables.h"
#include "pack/section.h"

namespace Nimbra::Pack {

/// Refuses what the game would show as typed, or drop without a word, in a line of a story: someone entering who is
/// nobody, a stand-in other than the player's name, a bold or large part left open, a command in small letters or in
/// translations, hearts in letters that only look like Latin ones.
void CheckWriting(const ScriptLine& line, const LanguageTables& texts);

/// Refuses a key of the interface texts with a letter that only looks like a Latin one, which the game would never
/// ask for, and a text with a quote left open, which it would show with the quote.
void CheckInterfaceText(const Place& place, const std::string& key, const Wording& wording);

/// "there is no member q: ...", with the members that there are.
std::string NoMember(const std::string& code, const LanguageTables& texts, const std::string& advice);

}  // namespace Nimbra::Pack
