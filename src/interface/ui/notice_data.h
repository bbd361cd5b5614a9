#pragma once

#include <map>
#include <string>

namespace Nimbra::UI::Popup {

/// A server's notice: its sections ("title", "notice", "version"), each a text by locale.
using NoticeData = std::map<std::string, std::map<std::string, std::string>>;

}  // namespace Nimbra::UI::Popup
