/*
 * Runs a frame loop on one component that is kept across scene loads. Any thread can push actions
 * and routines into two queues under one lock, and Update takes at most one of each per frame,
 * between the back key and the minute check. Queuing asks for a frame, because Update rests until
 * shortly before the next minute once nothing is pending. The back key's action is used up when it
 * runs, so the quit popup has to install it again on cancel.
 */
#include "foundation/threading/main_thread.h"

#include <deque>
#include <mutex>

#include "foundation/localization/translation.h"
#include "home/main_menu/board_manager.h"
#include "interface/control/user_interface.h"
#include "platform/clock.h"
#include "platform/engine/application.h"
#include "platform/engine/input.h"
#include "progress/cloud/manager.h"
#include "progress/real_time/data_arbiter.h"
#include "progress/real_time/hourglass_arbiter.h"
#include "web_service/native/manager.h"
#include "web_service/native/push_notification_manager.h"

namespace Nimbra::Threading {

namespace {

/// In single precision these make a pause of 49 frames.
constexpr float kBackCoolStep = 0.1f;
constexpr float kBackCoolLimit = 5.0f;
constexpr int kSecondsPerMinute = 60;

std::mutex queueLock;
std::deque<Platform::Routine> routineQueue;
std::deque<Platform::Action> actionQueue;

// Gives an empty entry for an empty queue. The lock is released before the caller runs the entry,
// so queued work can itself queue more without blocking on this non-recursive mutex.
template <typename Entry>
Entry TakeOldest(std::deque<Entry>& queue) {
    const std::lock_guard guard(queueLock);
    if (queue.empty()) return {};
    Entry oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

}  // namespace

using Control::UserInterface;

void MainThread::Construct() {
    if (instance) return;
    const auto holder = Platform::Object::Create("MainThread");
    holder.KeepAcrossScenes();
    instance = holder.AddComponent<MainThread>();
}

void MainThread::EnqueueAction(Platform::Action action) {
    {
        const std::lock_guard guard(queueLock);
        actionQueue.push_back(std::move(action));
    }
    // Comes after the push, so that the requested frame finds the entry.
    Platform::Application::WantFrame();
}

void MainThread::EnqueueCoroutine(Platform::Routine routine) {
    {
        const std::lock_guard guard(queueLock);
        routineQueue.push_back(std::move(routine));
    }
    Platform::Application::WantFrame();
}

void MainThread::SetAndroidBackButtonToShowAppQuitPopUp(const std::string& messageKey) {
    // The key is captured by value because the action runs long after this call has returned.
    backToPreviousSceneAction = [messageKey] {
        backToPreviousSceneAction = nullptr;
        UserInterface::ShowPopup(Localization::Translation::Get(messageKey),
                                 {.okEvent = [] { Platform::Application::Quit(); },
                                  .cancelEvent = [] { SetAndroidBackButtonToShowAppQuitPopUp("general.exit"); }});
    };
}

void MainThread::Update() {
    HandleBackKey();
    if (auto routine = TakeOldest(routineQueue)) StartRoutine(std::move(routine));
    TakeOldest(actionQueue)();
    TickMinute();
    // With nothing queued, what is left is the back key, which wakes the game, and the turn of the minute.
    const bool queued = [] {
        const std::lock_guard guard(queueLock);
        return !routineQueue.empty() || !actionQueue.empty();
    }();
    // Resting ends at second 59, so that frames run again when second 0 arrives: at second 20 the
    // rest is 39 seconds. The cooldown counts frames, so there is no rest while it runs.
    if (!queued && backCoolTimeCount == 0) RestFor(kSecondsPerMinute - 1 - Platform::Clock::UtcNow().Second());
}

void MainThread::HandleBackKey() {
    if (Platform::Input::BackPressed() && backCoolTimeCount == 0) {
        // During a loading view the press starts the cooldown but leaves the action in place.
        if (!UserInterface::softLoadingViewing && !UserInterface::updateLoadingViewing) {
            // The action is taken out before it runs, so a new one that it installs is not wiped
            // afterwards.
            std::exchange(backToPreviousSceneAction, nullptr)();
        }
        backCoolTimeCount += kBackCoolStep;
    }
    // The frame of the press counts two steps, this one and the one above.
    if (backCoolTimeCount > 0) backCoolTimeCount += kBackCoolStep;
    if (backCoolTimeCount >= kBackCoolLimit) backCoolTimeCount = 0;
}

void MainThread::TickMinute() {
    const auto player = Cloud::Manager::Player;
    if (!Cloud::Manager::IsLoggedIn() || !MainMenu::BoardManager::FirstLoad || !player || !player->CurrentSaveState)
        return;

    // The work runs in the first frame seen within second 0. The flag holds off the other frames
    // of that second and is cleared once the second has passed.
    if (Platform::Clock::UtcNow().Second() != 0 || player->CurrentSaveState->GameStartTimestamp < 1) {
        hasUpdated = false;
    } else if (!hasUpdated) {
        RealTime::DataArbiter::ShowNewChatrooms();
        RealTime::DataArbiter::UpdateUnreadNotifications();
        RealTime::HourglassArbiter::UpdateHourglassTracking();
        Native::Manager::MarkAllAsNoBackup();
        hasUpdated = true;
    }
}

void MainThread::OnApplicationFocus(bool focused) {
    if (focused) Native::PushNotificationManager::ClearReceivedNotifications();
}

}  // namespace Nimbra::Threading
