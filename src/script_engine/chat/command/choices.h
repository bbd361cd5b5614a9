#pragma once

#include <map>
#include <memory>
#include <string>

namespace Nimbra::Chat::Command {

namespace Foundation {
class Select;
}

/// The answers of one choice, by line id in ordinal order.
using Choices = std::map<std::string, std::shared_ptr<Foundation::Select>>;

}  // namespace Nimbra::Chat::Command
