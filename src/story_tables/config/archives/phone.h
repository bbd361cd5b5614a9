#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "platform/ordered_map.h"

namespace Nimbra::Config::Archives::PHONE {

inline constexpr char ANSWERING_MACHINE[] = "up";
/// The UP_PATTERN row of a day that has none of its own.
inline constexpr char EXCEPTION[] = "PHONE_EXCEPTION";
/// What the answering machine plays when no range holds the room.
inline constexpr char DEFAULT_SECTION[] = "call_absent";

/// A day's script name to its call windows, "start_end_character". The first match counts.
using Windows = Platform::OrderedMap<std::string, std::vector<std::string>>;
/// "start_end" to a section of the answering machine's script. The first match counts.
using Ranges = Platform::OrderedMap<std::string, std::string>;
/// A day's script name, then a character, to the ranges.
using Patterns = Platform::OrderedMap<std::string, Platform::OrderedMap<std::string, Ranges>>;

/// A row of "CallWindowTable", written in the content: a window of a day's calls, in the order in which they match.
struct CallWindowRow {
    /// "return" for NORMAL_SECTIONS, "late" for LATE_SECTIONS.
    std::string Kind;
    std::string Day;
    std::string Window;

    auto Columns() { return std::tie(Kind, Day, Window); }
};

/// A row of "AnsweringMachineTable", written in the content: what a character's machine plays over a range of a day.
struct AnsweringMachineRow {
    std::string Day;
    std::string Character;
    std::string Range;
    std::string Message;

    auto Columns() { return std::tie(Day, Character, Range, Message); }
};

struct PhoneTables {
    Windows Normal;
    Windows Late;
    Patterns Machines;
};

/// When a missed incoming call can still be returned.
extern const Windows& NORMAL_SECTIONS;
/// When a character takes an ordinary call.
extern const Windows& LATE_SECTIONS;
extern const Patterns& UP_PATTERN;

/// Files the rows in their order. A window of another kind throws TableError.
PhoneTables BuildPhoneTables(const std::vector<CallWindowRow>& windows,
                             const std::vector<AnsweringMachineRow>& machines);
/// Reads "CallWindowTable" and "AnsweringMachineTable" from the data tables that the game loads, into the three tables.
void LoadPhoneTables();

/// What a character's answering machine plays at that room of the day. Never empty.
std::string AnsweringMachineSection(const std::string& day, const std::string& character, int section);

}  // namespace Nimbra::Config::Archives::PHONE
