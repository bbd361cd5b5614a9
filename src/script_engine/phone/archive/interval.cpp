/*
 * Parses window texts into a first room, a last room and an optional participant, and tests
 * whether a room number and character fall inside.
 */
#include "script_engine/phone/archive/interval.h"

#include <stdexcept>

#include "foundation/config/route_constants.h"
#include "platform/text.h"

namespace Nimbra::Phone::Archive {

namespace Text = Platform::Text;

Interval::Interval(const std::string& section, bool hasOffset) {
    const auto parts = Text::Split(Text::Trim(section), '_');
    const auto end = parts.size() < 2 ? std::nullopt : Text::ParseInt(parts[1]);
    if (!end) throw std::invalid_argument("The provided section value, " + section + ", isn't valid.");
    // The flag counts as 1 and moves both ends: "5_6_j" with an offset covers 6 to 7.
    StartingSection = ParseStartingSection(parts[0]) + hasOffset;
    EndingSection = *end + hasOffset;
    if (parts.size() > 2) Participant = parts[2];
}

int Interval::ParseStartingSection(const std::string& startingPart) {
    if (const auto number = Text::ParseInt(startingPart)) return *number;
    // A start such as "5a" is no number as a whole, so it is read again without its last
    // character, giving 5.
    if (const auto number = Text::ParseInt(startingPart.substr(0, startingPart.size() - 1))) return *number;
    throw std::invalid_argument("The provided starting value, " + startingPart + ", isn't valid.");
}

bool Interval::IsWithin(int section, std::string& npc) const {
    const bool standsIn = npc == Constants::NAMES::SOREL && Participant == Constants::NAMES::UNKNOWN;
    if (!IsWithin(section) || (npc != Participant && !standsIn)) return false;
    // Written only on a match, so a caller can try window after window with the same variable.
    npc = Participant;
    return true;
}

std::string Interval::ToString() const {
    return Text::Format("[Interval: StartingSection = {0}, EndingSection = {1}, Participant = {2}]", StartingSection,
                        EndingSection, Participant);
}

}  // namespace Nimbra::Phone::Archive
