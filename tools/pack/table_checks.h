#pragma once

#include "pack/story.h"

namespace Nimbra::Pack {

/// Stops at the first row that names a script, section, room group, title or picture that does not exist.
void CheckTableReferences(const PackJob& job, const Story& story);

}  // namespace Nimbra::Pack
