#pragma once

#include "platform/engine.h"

namespace Nimbra::Phone {

/// Plays the script of a call. It belongs to the talking view, so nothing is said before the call is answered.
class Engine : public Platform::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    /// Absent until the call is answered.
    static Platform::Label SubtitleText() { return instance ? instance->subtitleText : Platform::Label(); }

    static inline Platform::Ref<Engine> instance;

private:
    Platform::Label subtitleText{this, "subtitleText"};
    Platform::Button goNextCommandButton{this, "goNextCommandButton"};
};

}  // namespace Nimbra::Phone
