#pragma once

#include <string>

#include "platform/engine/routine.h"

namespace Nimbra::WebService {

/// Registers a device for remote notifications. An empty value sends nothing, and the replies have no effect.
class AppleNotificationArbiter {
public:
    static Platform::Routine Subscribe(std::string userId, std::string deviceToken);
    static Platform::Routine Unsubscribe(std::string userId);
};

}  // namespace Nimbra::WebService
