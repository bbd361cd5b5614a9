/*
 * Runs the scene's log panel: added lines become instances under the scroll content, and the panel
 * opens at its newest end. While it is open, the shared back action closes it, and the scene's own
 * back action is kept aside until then. Adding a line also starts a delayed resize that brings the
 * view back to the end.
 */
#include "script_engine/visual_novel/log_window.h"

#include "foundation/config/constants.h"
#include "foundation/threading/main_thread.h"
#include "interface/control/audio.h"
#include "script_engine/chat/command/fiddler/rich_text.h"
#include "script_engine/config/chat_constants.h"

namespace Nimbra::VisualNovel {
namespace {

using Threading::MainThread;

constexpr float kResizeSeconds = 0.2f;

}  // namespace

void LogWindow::Start() {
    closeButton.SetAction(Guard([this] { Hide(); }));
}

void LogWindow::Show() {
    Control::Audio::StartSfx(Constants::AUDIO::SFX::MUSIC_GLASS_HI_NOTE);
    // Show and Hide must alternate: a second Show in a row would store this window's own Hide as
    // the scene's action, and the scene's would be lost.
    sceneBackAction = std::exchange(MainThread::backToPreviousSceneAction, Guard([this] { Hide(); }));
    Self().Set("open", true);
    scrollRect.SetVerticalPosition(0);
}

void LogWindow::Hide() {
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_CHAR);
    MainThread::backToPreviousSceneAction = std::exchange(sceneBackAction, nullptr);
    Self().Set("open", false);
}

void LogWindow::AddChild(const std::string& content) {
    const auto entry = Platform::Object::Instantiate("VisualNovel/LogText", scrollContent);
    entry.Set("content",
              Chat::Command::Fiddler::RichText::FormatWithSize(content, Constants::CHAT::COMMAND::FONT::NORMAL_SIZE));
    children.push_back(entry);
    StartRoutine(DelayedResize());
    // Zero means that no height has been taken yet, so later lines leave the first nonzero height
    // alone.
    if (initialOffset == 0) initialOffset = scrollContent.Height();
}

Platform::Routine LogWindow::DelayedResize() {
    co_await Platform::Seconds(kResizeSeconds);
    // The list may have been emptied during the wait.
    if (children.empty()) co_return;
    ResizeScrollRect();
    // Growing sends a list to its top, but a log is read from its end.
    scrollRect.SetVerticalPosition(0);
}

}  // namespace Nimbra::VisualNovel

NIMBRA_COMPONENT(Nimbra::VisualNovel::LogWindow)
