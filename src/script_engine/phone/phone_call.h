#pragma once

#include <memory>
#include <string>

#include "platform/action.h"

namespace Nimbra::Cloud::Save {
class LifeTimePhone;
class PhoneCall;
}  // namespace Nimbra::Cloud::Save

namespace Nimbra::Phone {

/// A call on its way from the caller to the call scene and back. Made with `std::make_shared`.
class PhoneCall : public std::enable_shared_from_this<PhoneCall> {
public:
    PhoneCall() = default;
    PhoneCall(std::string scriptIdentifier, const std::string& section);
    virtual ~PhoneCall() = default;

    const std::string& Section() const { return _section; }
    /// Reads a key such as "3_4_y". Throws `std::invalid_argument` for one with fewer than two parts.
    void SetSection(const std::string& section);

    /// Opens the call scene. `phoneCallData` is the saved call to replay; `callback` runs when the call is over.
    void PlaceCall(std::shared_ptr<Cloud::Save::PhoneCall> phoneCallData = nullptr, Platform::Action callback = {},
                   bool isReplay = false);
    void TerminateCall(Platform::Action callback = {});
    virtual void SaveCall(std::shared_ptr<Cloud::Save::PhoneCall> phoneCallData,
                          std::shared_ptr<Cloud::Save::LifeTimePhone> lifeTimePhone,
                          Platform::Action successAction = {});

    std::string GetConciseInfo() const;
    std::string GetVoiceBundleName() const;
    bool HasMissedStartPeriod(const std::string& section) const;
    /// A copy of the same kind.
    virtual std::shared_ptr<PhoneCall> DeepCopy() const { return std::make_shared<PhoneCall>(*this); }

    /// The call that the call scene plays.
    static inline std::shared_ptr<PhoneCall> ActivePhoneCall;
    std::string Script;
    std::string Participant;
    std::string PlaceBefore;
    std::string PlaceAfter;
    Platform::Action Callback;

private:
    std::string _section;
};

}  // namespace Nimbra::Phone
