#pragma once

#include <string>
#include <vector>

/// Which free talks there are. A talk's name says what opens it: "spc_g" is Drav's after the Christmas story.
namespace Nimbra::AfterEnding::FreeTalks {

struct Entry {
    std::string name;
    bool canEnter = false;
    /// It belongs to a secret story, whatever its name.
    bool isSecret = false;
};

/// A character's free talks, as far as the signed-in player has opened them.
std::vector<Entry> GetFreeTalkList(const std::string& npc);

/// Translated.
std::string TitleOf(const std::string& name);

/// The key of the text that says what opens a talk; empty for one that is always open.
std::string NoticeKeyOf(const std::string& name);

}  // namespace Nimbra::AfterEnding::FreeTalks
