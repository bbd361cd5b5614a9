#pragma once

#include "platform/settings.h"
#include "web_service/edition/publisher_base.h"

/// What both editions do alike.
namespace Nimbra::Edition {

void PlaySplashVoice(const std::vector<Platform::AudioClip>& voices, Platform::Ref<Platform::AudioSource> source);
/// Only for a signed-in player.
void StartCrashReporter(const Platform::EditionSettings& edition);
/// The bytes of one Base64 piece of an enciphered text; empty for a missing or malformed one.
std::string DecodePiece(const std::vector<std::string>& pieces, size_t index);
/// Hides the forms of the account popup, and binds its close button.
void ResetAccountPopup(PublisherBase::AccountPopup& popup);
/// Signs out, and forgets the stored session and the player's notifications.
void EndSession();

}  // namespace Nimbra::Edition
