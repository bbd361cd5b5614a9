#pragma once

#include "platform/engine.h"

namespace Nimbra {

/// The frame around a video, upright or on its side.
class YoutubeScreenMode : public Platform::Component {
public:
    void Init(Platform::Action onClick, bool canSkip);
    void SetLandscape(bool landscape);
    void Set(bool isActiveRoot);
    void SetVideoStarted();
    void SetVideoFinished();

private:
    Platform::Object rootUI{this, "videoRoot"};
    Platform::Object renderTexture{this, "videoPlayer"};
    Platform::Button skipButton{this, "videoSkipButton"};
    bool _canSkip = false;
};

}  // namespace Nimbra
