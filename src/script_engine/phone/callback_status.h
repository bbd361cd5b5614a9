#pragma once

namespace Nimbra::Phone {

/// How a call that the player makes is answered.
enum class CallbackStatus { OnTime, Late, Machine };

}  // namespace Nimbra::Phone
