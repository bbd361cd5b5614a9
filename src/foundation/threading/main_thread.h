#pragma once

#include <string>

#include "platform/action.h"
#include "platform/engine/component.h"

namespace Nimbra::Threading {

/// Runs queued work, the back key and the per-minute checks on the main thread. Made once, and never destroyed.
class MainThread : public Platform::Component {
public:
    static void Construct();

    /// Both may be called from any thread. One action runs and one routine starts in a frame; both survive scene loads.
    static void EnqueueAction(Platform::Action action);
    static void EnqueueCoroutine(Platform::Routine routine);

    static void SetAndroidBackButtonToShowAppQuitPopUp(const std::string& messageKey);

    void Update() override;
    void OnApplicationFocus(bool focused) override;

    static inline Platform::Ref<MainThread> instance;
    /// What the back key does on this screen. It is taken out before it runs, and forgotten at a scene change.
    static inline Platform::Action backToPreviousSceneAction;
    Platform::Routine RunTimeExpriationChecker;

private:
    static void HandleBackKey();
    static void TickMinute();

    static inline float backCoolTimeCount = 0;
    static inline bool hasUpdated = false;
};

}  // namespace Nimbra::Threading
