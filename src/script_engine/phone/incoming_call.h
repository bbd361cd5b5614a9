/*
 * Describes a call from a chatroom by one identifier, from which the names of its normal and late
 * scripts are built.
 */
#pragma once

#include "script_engine/phone/phone_call.h"

namespace Nimbra::Phone {

/// A chatroom's call to the player.
class IncomingCall : public PhoneCall {
public:
    // From "u21" come the script "u21r" and the late script "u21c"; BaseScript keeps "u21".
    IncomingCall(const std::string& scriptIdentifier, const std::string& section)
        : PhoneCall(scriptIdentifier + "r", section),
          BaseScript(scriptIdentifier),
          LateScript(scriptIdentifier + "c") {}

    void SaveCall(std::shared_ptr<Cloud::Save::PhoneCall> phoneCallData,
                  std::shared_ptr<Cloud::Save::LifeTimePhone> lifeTimePhone,
                  Platform::Action successAction = {}) override;
    // Copies as the derived type, so the copy still counts as an incoming call.
    std::shared_ptr<PhoneCall> DeepCopy() const override { return std::make_shared<IncomingCall>(*this); }

    std::string ToString() const {
        return "[IncomingCall: BaseScript=" + BaseScript + ", Script=" + Script + ", LateScript=" + LateScript +
               ", Section=" + Section() + "]";
    }

    std::string BaseScript;
    std::string LateScript;
};

}  // namespace Nimbra::Phone
