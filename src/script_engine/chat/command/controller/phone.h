#pragma once

#include "platform/engine/routine.h"
#include "script_engine/archive/lines.h"
#include "script_engine/chat/command/controller/general.h"

namespace Nimbra::Cloud::Save {
class LifeTimePhone;
class PhoneCall;
}  // namespace Nimbra::Cloud::Save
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

    /// Both records are made at first use.
    const std::shared_ptr<Cloud::Save::PhoneCall>& CloudPhoneCall();
    const std::shared_ptr<Cloud::Save::LifeTimePhone>& CloudLifeTimePhone();

    /// The lines up to the end of the first choice, each once: all that the restricted contact says when called.
    static Archive::Lines CallRestrictionQueueDataFix(const Archive::Lines& originQueue);
    /// The length of the clip; 0 when none plays.
    static float PlayPhoneVoice(const std::string& speaker, const std::string& uniqueId);
    /// Skips the rest of the current line's wait.
    void GoNextCommand();
    Platform::Routine DelayUpdate(float delay);
    void MarkCallAsAnswered();
    /// The answers that were first given in this call are forgotten.
    void MarkCallAsMissed();
    /// Stops the voice and unloads the call's clips.
    static void ReleaseVoice();

    /// Nothing is stamped, marked or saved.
    bool IsReplay = false;

private:
    std::shared_ptr<Cloud::Save::LifeTimePhone> ExistingOrDefaultLtData();
    bool IsIncoming() const;
    bool IsRestricted() const;
    void RecordAnswer(const std::string& uniqueId);
    std::shared_ptr<Foundation::Select> FindSavedAnswer(const Choices& choices);
    void Offer(Choices choices);

    std::shared_ptr<Cloud::Save::LifeTimePhone> _cloudLifeTimePhone;
    std::shared_ptr<Cloud::Save::PhoneCall> _cloudPhoneCall;
    std::shared_ptr<Nimbra::Phone::PhoneCall> _phoneCall;
    /// What this call has added to the lifetime record.
    std::vector<std::string> newAnswers;
    /// The opening choice, which tells how the call came about, has been settled.
    bool _isFirstSelectAnswered = false;
    bool _isSaved = false;
};

}  // namespace Nimbra::Chat::Command::Controller
