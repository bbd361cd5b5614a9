#pragma once

#include <string>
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

/// When a missed incoming call can still be returned.
extern const Windows NORMAL_SECTIONS;
/// When a character takes an ordinary call.
extern const Windows LATE_SECTIONS;
extern const Patterns UP_PATTERN;

/// What a character's answering machine plays at that room of the day. Never empty.
std::string AnsweringMachineSection(const std::string& day, const std::string& character, int section);

}  // namespace Nimbra::Config::Archives::PHONE
