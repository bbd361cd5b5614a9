#pragma once

#include "platform/engine/component.h"

namespace Nimbra::FakeScene {

/// Joins two parts of a script: stores the answers and photos of the finished part, then opens the next.
class BoardManager : public Platform::Component {
public:
    void Start() override;
};

}  // namespace Nimbra::FakeScene
