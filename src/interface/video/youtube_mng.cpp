/*
 * Runs a video from loading to its end, with `playing` marking the span in which events count.
 * PlayVideo starts a timer and shows the loading view; the start of the video stops both. End,
 * skip, error and timeout all meet in OnVideoFinished.
 */
#include "interface/video/youtube_mng.h"

#include <utility>

#include "interface/control/audio.h"
#include "platform/log.h"

namespace Nimbra {
namespace {

constexpr float kWaitLoadSeconds = 15;

}  // namespace

void YoutubeMng::Awake() {
    videoPlayer.OnStarted(Guard([this] { OnVideoStarted(); }));
    videoPlayer.OnEnded(Guard([this] { OnVideoFinished(); }));
    videoPlayer.OnError(Guard([this](const std::string& reason) {
        Platform::Log::Warning("A video could not be played: {}", reason);
        OnVideoFinished();
    }));
}

void YoutubeMng::PlayVideo(const std::string& url, int /*quality*/, bool canSkip, Platform::Action onStarted,
                           Platform::Action onFinished, bool isLandScape) {
    Control::Audio::StopBgm(false);
    const Platform::Action finish = Guard([this] { OnVideoFinished(); });
    // Otherwise the timer of an earlier video could end this one.
    timeout.Stop();
    timeout = Invoke(kWaitLoadSeconds, finish);
    _onStarted = std::move(onStarted);
    _onFinished = std::move(onFinished);
    playing = true;

    // Init hides the frame, so it has to come before Set(true).
    screenMode->Init(finish, canSkip);
    screenMode->SetLandscape(isLandScape);
    screenMode->Set(true);
    loadingView.Show();
    videoPlayer.Play(url);
}

void YoutubeMng::OnVideoStarted() {
    // Ignores a start reported after the video was already ended, for example by the timeout.
    if (!playing) return;
    ClearLoadingView();
    timeout.Stop();
    screenMode->SetVideoStarted();
    std::exchange(_onStarted, {})();
}

void YoutubeMng::OnVideoFinished() {
    // Clears the flag first, so a further end event, even one raised by Stop below, does nothing.
    if (!std::exchange(playing, false)) return;
    videoPlayer.Stop();
    ClearLoadingView();
    timeout.Stop();
    screenMode->SetVideoFinished();
    _onStarted = nullptr;
    // Runs last and from an emptied member, so the callback may itself start the next video.
    std::exchange(_onFinished, {})();
}

void YoutubeMng::ClearLoadingView() { loadingView.Hide(); }

}  // namespace Nimbra

NIMBRA_COMPONENT(Nimbra::YoutubeMng)
