#pragma once

#include <string>

#include "interface/video/youtube_screen_mode.h"
#include "platform/engine.h"
#include "platform/engine/video.h"

namespace Nimbra {

/// Plays one full-screen video at a time over its scene. In QML: `VideoScreen`.
class YoutubeMng : public Platform::Component {
public:
    void Awake() override;

    /// `onFinished` runs once: at the end, on a skip, on an error, or when the video has not started in time.
    void PlayVideo(const std::string& url, int quality, bool canSkip, Platform::Action onStarted,
                   Platform::Action onFinished, bool isLandScape = false);
    void OnVideoStarted();
    void OnVideoFinished();
    void ClearLoadingView();

private:
    Platform::Video videoPlayer{this, "videoPlayer"};
    Platform::Link<YoutubeScreenMode> screenMode{this, "videoFrame"};
    Platform::Object loadingView{this, "videoLoadingView"};
    Platform::Routine timeout;
    Platform::Action _onStarted, _onFinished;
    bool playing = false;
};

}  // namespace Nimbra
