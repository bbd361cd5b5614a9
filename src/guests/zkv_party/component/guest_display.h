#pragma once

#include "guests/comment_archive.h"
#include "guests/email_box/email_fwd.h"
#include "platform/engine.h"

namespace Nimbra::ZkvParty::Component {

class GuestStatusPopup;

/// Brings the guests in one by one, and counts them.
class GuestDisplay : public Platform::Component {
public:
    enum class Countdown { Arrival = 1, Continue };

    void Start() override;
    void Update() override;

    GuestDisplay& SetSpeakerName(const std::string& sname);
    GuestDisplay& SetSpeakerText(const std::string& stext);
    void UpdateDisplayCount();
    void ShowNewContent(int commentIndex, int defaultIndex, const EmailPtr& email);
    void FinishAndStartParty();
    Platform::Routine AnimationCountdown(Countdown type);

    Guests::CommentMap Comments;
    /// The guests who come and have not been brought in yet.
    std::vector<EmailPtr> Emails;
    /// The guest on show has had time to arrive.
    bool CanContinue1 = true;
    /// That guest has had time to leave.
    bool CanContinue2 = true;
    Platform::Animator PresentGuest;
    int GuestCount = 0;

private:
    Platform::Routine ShowGuest(int index);
    void Continue();
    std::pair<Platform::Sprite, Platform::Sprite> CountSprites() const;

    Platform::Image digitImage1{this, "digitImage1"};
    Platform::Image digitImage2{this, "digitImage2"};
    Platform::Object partyRoom{this, "partyRoom"};
    Platform::Button continueButton{this, "continueButton"};
    Platform::Label speakerName{this, "speakerName"};
    Platform::Label speakerText{this, "speakerText"};
    Platform::Link<GuestStatusPopup> statusPopup{this, "statusPopup"};
};

}  // namespace Nimbra::ZkvParty::Component
