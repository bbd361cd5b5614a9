#pragma once

#include "platform/engine.h"

namespace Nimbra::SpecialCutScene::Component {

/// What the two holiday intros share.
class SpecialIntro : public Platform::Component {
public:
    /// The sequence then never reaches its last step, which starts the story.
    void StopFlow() const { flow.Stop(); }
    void OnDestroy() override { StopFlow(); }

protected:
    /// Goes on to the story that the slot already plays.
    static void PassOn();
    /// Starts the story afresh, after which nothing is left to skip.
    void StartSpecial();
    /// Takes the opacity from `alpha` to `limit` in steps of 0.05, with `pause` after each.
    static Platform::Routine Fade(Platform::Object target, float alpha, float limit, float pause);

    Platform::Button skipButton{this, "skipButton"};
    Platform::Routine flow;
};

}  // namespace Nimbra::SpecialCutScene::Component
