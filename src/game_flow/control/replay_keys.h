#pragma once

#include <string>
#include <vector>

#include "foundation/timeline_fwd.h"

/// The scripts whose lifetime records a replayed day needs, each once.
namespace Nimbra::Control::ReplayKeys {

std::vector<std::string> ChatScripts(const ChatroomList::Chatrooms& rooms);

/// The calls of the rooms, and those of the bad endings that branch off `route` on that day.
std::vector<std::string> CallScripts(const ChatroomList::Chatrooms& rooms, const std::string& route, int day);

}  // namespace Nimbra::Control::ReplayKeys
