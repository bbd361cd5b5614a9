#pragma once

#include "pack/pack_job.h"

namespace Nimbra::Pack {

/// Stops at a room that the game would show without a title or with someone who is nobody, a room that would open no
/// later than the one above it, a day that would never be listed, and a return window that never holds.
void CheckSchedule(const PackJob& job);

/// Whether the player can phone the character, so that a call window of theirs can ever be tried.
bool IsPhoneContact(const std::string& code);
/// Why a window of a character who is no phone contact is refused.
std::string NoPhoneContact(const std::string& code);

}  // namespace Nimbra::Pack
