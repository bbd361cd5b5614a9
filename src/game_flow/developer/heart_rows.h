#pragma once

#include <vector>

#include "platform/engine/object.h"

namespace Nimbra::Cloud::Save {
class Heart;
}

/// The eight rows of a `HeartTable`, each with the good and the bad hearts of one character.
namespace Nimbra::Cheat::HeartRows {

void Show(const std::vector<Platform::Object>& rows, const Cloud::Save::Heart& heart);
/// An empty or unreadable input counts as 0.
void ReadInto(const std::vector<Platform::Object>& rows, Cloud::Save::Heart& heart);

}  // namespace Nimbra::Cheat::HeartRows
