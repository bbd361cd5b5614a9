#pragma once

#include "guests/email_box/email_fwd.h"
#include "platform/engine.h"

namespace Nimbra::EmailBox::Component {

/// A row of the inbox.
class EmailModule : public Platform::Component {
public:
    static constexpr char kTemplate[] = "EmailBox/EmailModule";

    /// Which of SpriteControl::EmailBox::EmailResultSprites the record shows; none while the outcome is open.
    static std::optional<int> ResultOf(const Cloud::Save::Email& email);

    EmailModule& SetEmail(EmailPtr shown);
    EmailModule& SetNpcImage(const Platform::Sprite& sprite);
    EmailModule& SetStatusImage();
    /// The highlight of a reply that has arrived.
    EmailModule& SetStatusButtonImage();
    EmailModule& SetResponseImages();
    EmailModule& SetResultImage();
    EmailModule& SetNameText(const std::string& text);
    EmailModule& SetButtonAction(Platform::Action action);

private:
    bool HasReplyArrived() const;

    Platform::Object mintOverlay{this, "mintOverlay"};
    Platform::Button emailButton{this, "emailButton"};
    Platform::Image npcImage{this, "npcImage"};
    Platform::Image statusImage{this, "statusImage"};
    Platform::Image firstResponseImage{this, "firstResponseImage"};
    Platform::Image secondResponseImage{this, "secondResponseImage"};
    Platform::Image thirdResponseImage{this, "thirdResponseImage"};
    Platform::Label nameText{this, "nameText"};
    Platform::Image resultImage{this, "resultImage"};
    EmailPtr email;
};

}  // namespace Nimbra::EmailBox::Component
