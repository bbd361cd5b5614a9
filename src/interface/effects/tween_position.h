#pragma once

#include "platform/engine.h"

namespace Nimbra {

/// Moves its item between two offsets. Its `Behaviour` gives `playStyle`, `fromX`, `fromY`, `toX`, `toY`, `duration`
/// and `startDelay`. A move takes a second, or half of one when it repeats; `duration` is when it stops or repeats.
class TweenPosition : public Platform::Component {
public:
    enum class PlayStyle { ONEC, LOOP, PING_PONG };

    void Awake() override;
    void Start() override;
    void Update() override;

    PlayStyle ePlayStyle = PlayStyle::ONEC;
    Platform::Vector2 from, to;
    float duration = 0;
    float startDelay = 0;
    bool isPlay = false;

private:
    Platform::Vector2 Position() const;
    void FinishRound();

    float delayTime = 0;
    float playTime = 0;
};

}  // namespace Nimbra
