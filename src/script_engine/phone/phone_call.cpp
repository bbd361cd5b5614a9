/*
 * Follows one call from its section key to the call scene and on to the player's record. The key
 * is split into two placing bounds and an optional participant. Placing publishes the object as
 * the shared active call, terminating runs the stored callback, and saving stamps script, key and
 * participant onto a save record before it joins the history.
 */
#include "script_engine/phone/phone_call.h"

#include <stdexcept>

#include "asset_bundles/config/asset_bundle.h"
#include "foundation/control/level.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "story_tables/config/archives/phone.h"

namespace Nimbra::Phone {

PhoneCall::PhoneCall(std::string scriptIdentifier, const std::string& section) : Script(std::move(scriptIdentifier)) {
    SetSection(section);
}

void PhoneCall::SetSection(const std::string& section) {
    // "3_4_y" gives "3", "4" and "y"; "3_4" leaves Participant as it was. The size check precedes
    // the assignments, so a rejected key changes no field.
    const auto parts = Platform::Text::Split(section, '_');
    if (parts.size() < 2) throw std::invalid_argument("The provided Section value, " + section + ", isn't valid.");
    PlaceAfter = parts[0];
    PlaceBefore = parts[1];
    if (parts.size() > 2) Participant = parts[2];
    _section = section;
}

void PhoneCall::PlaceCall(std::shared_ptr<Cloud::Save::PhoneCall> phoneCallData, Platform::Action callback,
                          bool isReplay) {
    // shared_from_this needs an owning shared_ptr and throws std::bad_weak_ptr without one.
    ActivePhoneCall = shared_from_this();
    if (callback) Callback = std::move(callback);
    Control::Level::LoadPhoneCall(ActivePhoneCall, phoneCallData, isReplay);
}

void PhoneCall::TerminateCall(Platform::Action callback) {
    // An empty argument keeps the callback that PlaceCall stored.
    if (callback) Callback = std::move(callback);
    if (!Callback) {
        throw std::invalid_argument(
            "A callback action must be specified by either the PlaceCall or TerminateCall methods.");
    }
    Callback();
}

void PhoneCall::SaveCall(std::shared_ptr<Cloud::Save::PhoneCall> phoneCallData,
                         std::shared_ptr<Cloud::Save::LifeTimePhone> lifeTimePhone, Platform::Action successAction) {
    phoneCallData->Script = Script;
    phoneCallData->Section = _section;
    phoneCallData->Participant = Participant;
    if (!Cloud::Manager::Player) return successAction();

    auto& player = *Cloud::Manager::Player;
    // The history owns a deep copy, so later edits to the caller's record do not reach it.
    player.CallHistory.push_back(phoneCallData->DeepCopy());
    player.StoreCall(*player.CallHistory.back(), lifeTimePhone, successAction);
}

std::string PhoneCall::GetVoiceBundleName() const {
    const bool sharesOneBundle = Script == Config::Archives::PHONE::ANSWERING_MACHINE;
    return Platform::Text::Format("{0}/{1}", Constants::ASSET_BUNDLE::DIRECTORY::PHONE_VOICE,
                                  sharesOneBundle ? Script : Script + "_" + _section);
}

std::string PhoneCall::GetConciseInfo() const { return Script + "_" + _section + "_" + Participant; }

bool PhoneCall::HasMissedStartPeriod(const std::string& section) const {
    const auto start = Platform::Text::ParseInt(PlaceAfter);
    const auto reached = Platform::Text::ParseInt(section);
    // The bound is strict: "3" is missed at "4" but not at "3". Unless both texts parse, the
    // answer is false.
    return start && reached && *start < *reached;
}

}  // namespace Nimbra::Phone
