#pragma once

#include <string>
#include <vector>

#include "platform/action.h"

/// Steps that the story loaders and the timeline screens share.
namespace Nimbra::Control::LoadingSteps {

/// Raises the loading overlay with its "loading" text.
void ShowLoading();
/// The same with its "saving" text.
void ShowSaving(bool hideCloseButton = false);

/// Opens the download view, which works off the shared download list. `wanted` only goes to the local log.
void UpdateBundles(const std::vector<std::string>& wanted, const Platform::Action& success,
                   const std::string& specialName = {});
void UpdateBundlesUnasked(const Platform::Action& success, const std::string& specialName = {});

/// An action that loads the scene.
Platform::Action GoTo(std::string scene, bool saveReferrer);

}  // namespace Nimbra::Control::LoadingSteps
