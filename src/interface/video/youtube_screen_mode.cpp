/*
 * Switches the frame between a hidden state, a loading state with neither picture nor skip button,
 * and a playing state.
 */
#include "interface/video/youtube_screen_mode.h"

namespace Nimbra {

void YoutubeScreenMode::Init(Platform::Action onClick, bool canSkip) {
    _canSkip = canSkip;
    skipButton.SetAction(std::move(onClick));
    // Starts from the hidden state, so Set(true) must follow to show the frame.
    SetVideoFinished();
}

void YoutubeScreenMode::SetLandscape(bool landscape) { rootUI.Set("landscape", landscape); }

void YoutubeScreenMode::Set(bool isActiveRoot) { rootUI.SetActive(isActiveRoot); }

void YoutubeScreenMode::SetVideoStarted() {
    renderTexture.SetAlpha(1);
    // Skipping becomes possible only once the video runs, and only if Init allowed it.
    skipButton.SetActive(_canSkip);
}

void YoutubeScreenMode::SetVideoFinished() {
    rootUI.Hide();
    renderTexture.SetAlpha(0);
    skipButton.Hide();
}

}  // namespace Nimbra

NIMBRA_COMPONENT(Nimbra::YoutubeScreenMode)
