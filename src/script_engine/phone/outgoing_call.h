#pragma once

#include "script_engine/phone/archive/info.h"
#include "script_engine/phone/phone_call.h"

namespace Nimbra::Phone {

/// A call that the player makes.
class OutgoingCall : public PhoneCall {
public:
    OutgoingCall(std::string scriptIdentifier, const std::string& section, std::string participant,
                 Phone::CallbackStatus status)
        : PhoneCall(std::move(scriptIdentifier), section), CallbackStatus(status) {
        Participant = std::move(participant);
    }

    void SaveCall(std::shared_ptr<Cloud::Save::PhoneCall> phoneCallData,
                  std::shared_ptr<Cloud::Save::LifeTimePhone> lifeTimePhone,
                  Platform::Action successAction = {}) override;
    std::shared_ptr<PhoneCall> DeepCopy() const override { return std::make_shared<OutgoingCall>(*this); }
    /// What names the payment for this call on the device until the call is stored.
    std::string PaymentPurpose() const;

    /// Works out who answers, asks for the hourglasses and places the call.
    static void MakeCall(const std::string& npc);
    /// None while no room is open.
    static std::optional<Archive::Info> ResolveCallbackArchiveInfo(const std::string& npc);
    /// The same for a given room of a day.
    static Archive::Info ResolveCallbackArchiveInfo(std::string npc, const std::string& archiveName,
                                                    int archiveSection);
    static Archive::Info GetLateArchiveInfo(std::string npc, const std::string& archiveName, int archiveSection);
    static Archive::Info GetAnsweringMachineArchiveInfo(const std::string& npc, const std::string& archiveName,
                                                        int archiveSection);
    static bool HasPlayedPhoneCall(const std::string& name, const std::string& section, const std::string& npc,
                                   bool missed);
    static std::string ConvertArchiveName(const std::string& name);
    static int DoGetMakeCallCost();
    static std::string DoGetMakeCallCostMessage(int cost);

    Phone::CallbackStatus CallbackStatus;
};

}  // namespace Nimbra::Phone
