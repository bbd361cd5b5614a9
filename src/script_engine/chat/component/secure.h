#pragma once

#include "script_engine/chat/component/closing_effect.h"

namespace Nimbra::Chat::Component {

/// The phone locks the intruder out.
class Secure : public ClosingEffect {
public:
    void StartAnimaion(Platform::Action onFinsh);
};

}  // namespace Nimbra::Chat::Component
