#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/action.h"

/// What the game asks of the desktop around its window.
namespace Nimbra::Platform::Desktop {

/// Opens an http, https or mailto link with the desktop's opener; any other link is refused. False when the link was
/// refused or nothing opened it.
bool OpenUrl(const std::string& url);
/// Lets the player choose a picture file. `picked` runs on a later frame, with nothing when the player gave up.
void PickImage(const std::string& title, Callback<std::optional<std::filesystem::path>> picked);
void CopyToClipboard(const std::string& text);
/// The desktop's stand-in for a buzz: the window asks for attention.
void Vibrate();
/// Holds off the screen saver, for as long as a download runs.
void KeepScreenAwake(bool awake);
/// From now on a crash leaves a report with these details in `folder`. Nothing is sent anywhere.
void StartCrashReporter(const std::filesystem::path& folder, const std::string& projectId, const std::string& version,
                        const std::string& userId);

}  // namespace Nimbra::Platform::Desktop
