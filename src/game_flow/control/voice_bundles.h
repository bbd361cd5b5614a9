#pragma once

#include <optional>
#include <string>

/// The few scenes whose voices are stored under another name than their own. Names are whole bundle names.
namespace Nimbra::Control::VoiceBundles {

std::string Named(const std::string& shortName);

std::string Renamed(const std::string& presentName, const std::string& section);

/// The scene was recorded in its absent variant only.
bool IsAbsentOnly(const std::string& absentName);

/// The bundle that replaces `presentName` on `route`; none for an ordinary scene.
std::optional<std::string> Exception(const std::string& presentName, const std::string& route);

}  // namespace Nimbra::Control::VoiceBundles
