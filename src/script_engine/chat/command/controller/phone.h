#pragma once

#include "script_engine/archive/lines.h"
#include "script_engine/chat/command/controller/general.h"

namespace Nimbra::Cloud::Save {
class PhoneCall;
}
namespace Nimbra::Phone {
class PhoneCall;
}

namespace Nimbra::Chat::Command::Controller {

/// Plays one phone call, paced by its voice clips.
class Phone : public General {
public:
    /// `cloudPhoneCall` is the saved call to replay; null for a new call.
    Phone(Archive::Lines mainQueue, std::shared_ptr<Nimbra::Phone::PhoneCall> phoneCall,
          std::shared_ptr<Cloud::Save::PhoneCall> cloudPhoneCall, bool isReplay);

    std::string_view TypeName() const override;
    void ShowContent(const std::string& text, const std::string& speaker, const std::string& uniqueId, bool isSelect,
                     float delayTime, bool isFinishPerfomAdd) override;
    void DetermineSelectCourse(const Choices& choices) override;
    void LoadCacheIntoEngine() override {}
    void ContentFinished() override;
    bool CanViewUid(const std::string&) override { return true; }
    void ChangeBackground(const std::string&) override {}

    bool IsReplay = false;
};

}  // namespace Nimbra::Chat::Command::Controller
