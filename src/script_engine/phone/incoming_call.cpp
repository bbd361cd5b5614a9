/*
 * Stamps the record as incoming before handing it to the base class, which must come last because
 * the record is moved into that call.
 */
#include "script_engine/phone/incoming_call.h"

#include "progress/cloud/save/phone_call.h"

namespace Nimbra::Phone {

void IncomingCall::SaveCall(std::shared_ptr<Cloud::Save::PhoneCall> phoneCallData,
                            std::shared_ptr<Cloud::Save::LifeTimePhone> lifeTimePhone, Platform::Action successAction) {
    phoneCallData->Direction = Cloud::Save::CallDirection::Incoming;
    PhoneCall::SaveCall(std::move(phoneCallData), std::move(lifeTimePhone), std::move(successAction));
}

}  // namespace Nimbra::Phone
