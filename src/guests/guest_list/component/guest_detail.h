#pragma once

#include "guests/comment_archive.h"
#include "platform/engine.h"

namespace Nimbra::GuestList::Component {

/// The card of one guest. Its second half, and the bonus scene, open once the guest has come to a party.
class GuestDetail : public Platform::Component {
public:
    GuestDetail& Init();
    GuestDetail& SetNpcImage(const Platform::Sprite& sprite);
    /// `state` is one of LifeTimeGuest's.
    GuestDetail& SetDescriptionText(const std::string& guestName, int state);
    GuestDetail& ShowObject();
    void BonusButtonAddListener();
    Platform::Routine FadeIn();

    Guests::CommentMap Comments;
    std::string npcName;
    /// "<speaker code>;<text>".
    std::string npcComment;
    int npcVoiceIndex = 0;

private:
    void SetUnlocked(bool unlocked);

    Platform::Image npcImage{this, "npcImage"};
    Platform::Object fadeImage{this, "cardFadeImage"};
    Platform::Label npcNameText{this, "npcNameText"};
    Platform::Label descriptionText{this, "descriptionText"};
    Platform::Label descriptionAdditoryText{this, "descriptionAdditoryText"};
    Platform::Label LockDescriptionText{this, "LockDescriptionText"};
    Platform::Label AdditoryTitle{this, "AdditoryTitle"};
    Platform::Button closeButton{this, "closeButton"};
    Platform::Button bonusButton{this, "bonusButton"};
    Platform::Object LockImage{this, "LockImage"};
    Platform::Object bnsVN{this, "bnsVN"};
};

}  // namespace Nimbra::GuestList::Component
