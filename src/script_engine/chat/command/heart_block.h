#pragma once

#include <memory>
#include <string>

namespace Nimbra::Cloud::Save {
class TextMessage;
}

namespace Nimbra::Chat::Command {

/// Follows the "[Heart;...]" markers of a thread through one step of its listing.
class HeartBlock {
public:
    enum class Verdict { Skip, Release, EndStep };

    HeartBlock();

    /// False for a line of the branch that is not taken.
    bool Plays() const { return !isOpen || IsBranchTaken(); }
    /// Decides about a line that may not be shown yet. Markers and released lines are dated in the thread's record.
    Verdict Take(const std::string& line, const std::string& uid, bool answerCollected);

private:
    enum class Branch { None, Npc, Else };

    bool IsBranchTaken() const { return branch == (condition ? Branch::Npc : Branch::Else); }
    void Date(const std::string& uid) const;

    std::shared_ptr<Cloud::Save::TextMessage> thread;
    bool isOpen = false;
    Branch branch = Branch::None;
    bool condition = false;
};

}  // namespace Nimbra::Chat::Command
