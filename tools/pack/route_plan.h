#pragma once

#include <array>
#include <optional>

#include "pack/data_tables.h"
#include "pack/paragraph.h"

namespace Nimbra::Pack {

/// What a "route" heading fixes: the names that the game expects of a character route's scripts and room groups, and
/// the rows that put them on days 5 to 11, for play and for replay.
class RoutePlan {
public:
    static constexpr int kFirstDay = 5;
    static constexpr int kPartyDay = 11;

    /// A way to lose the route at one of its three forks.
    struct BadEnding {
        /// As an outline names it, and as it ends the script's name: "b1" of "yb1".
        const char* Kind;
        const char* RouteEnd;
        const char* FileEnd;
        const char* KeyEnd;
        size_t Fork;
    };

    explicit RoutePlan(const Paragraph& heading);

    /// The script key and room group of a day's rooms before its fork: "PELLARO2_1" for day 8.
    std::string DayKey(int day) const;
    /// The two digits of a day's script name.
    static std::string DayDigits(int day);
    /// The checkpoint that closes a day; empty when the day has none.
    std::string Checkpoint(int day) const;
    /// When the room with that checkpoint opens; its endings open with it.
    std::string ForkTime(const DataTables& tables, size_t fork) const;
    /// The day's share of the route's guests.
    Strings GuestsOf(int day) const;
    std::optional<BadEnding> FindBadEnding(const std::string& kind) const;
    /// The ending's group, and the twin that some replays ask for instead.
    Strings Groups(const BadEnding& ending) const;
    /// Adds the rows, once the route's rooms are in the tables.
    void AddRows(DataTables& tables) const;

    Place Where;
    std::string Code;
    std::string Name;

private:
    std::vector<BadEnding> BadEndings() const;
    void AddFork(DataTables& tables, size_t fork) const;
    void AddParty(DataTables& tables) const;

    Strings guests;
    std::array<int, 3> forkDays;
    /// The fork at which the second ending for want of hearts can happen.
    size_t lastTrustFork;
};

}  // namespace Nimbra::Pack
