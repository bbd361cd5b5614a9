#pragma once

#include <string>

namespace Nimbra::Phone::Archive {

/// A window of a day's rooms, such as "5_6_j": its first room, its last room and whose it is.
class Interval {
public:
    /// Throws `std::invalid_argument` for a text that is no window.
    explicit Interval(const std::string& section, bool hasOffset = false);
    /// The number may carry one trailing letter.
    static int ParseStartingSection(const std::string& startingPart);

    bool IsWithin(int section) const { return StartingSection <= section && section <= EndingSection; }
    /// A window of the unknown member also takes a call to Sorel, and then turns `npc` into its own code.
    bool IsWithin(int section, std::string& npc) const;
    std::string ToString() const;

    int StartingSection = 0;
    int EndingSection = 0;
    std::string Participant;
};

}  // namespace Nimbra::Phone::Archive
