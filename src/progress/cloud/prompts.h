#pragma once

#include <string>

#include "platform/action.h"

/// What the player sees while progress is read or stored. Each takes a translation key.
namespace Nimbra::Cloud::Prompts {

/// Shows the loading overlay, and returns the action that closes this show of it.
Platform::Action ShowOverlay(const std::string& key);
void Tell(const std::string& key);
void OfferRetry(const std::string& key, const Platform::Action& retry);
/// Offline, this offers the retry and answers true.
bool RetryIfOffline(const Platform::Action& retry);

}  // namespace Nimbra::Cloud::Prompts
