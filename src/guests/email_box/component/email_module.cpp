/*
 * Fills one inbox row from an e-mail record. SetEmail has to come first, because the status,
 * response and result setters read the stored pointer without a null check. Each setter updates
 * one part of the row and returns the row, so calls can be chained. ResultOf is static and needs
 * no row, only a record.
 */
#include "guests/email_box/component/email_module.h"

#include <algorithm>
#include <array>

#include "foundation/config/constants.h"
#include "interface/sprite_control/email_box.h"
#include "progress/cloud/save/email.h"

namespace Nimbra::EmailBox::Component {
namespace {

using namespace Constants::EMAIL_BOX::RATING;
using Sprites = SpriteControl::EmailBox;

// The numeric values of both enums are passed on to select sprites, so their order must match what
// the sprite functions expect.
enum Status { kRead, kAnswered, kArrived };
enum Answer { kNone, kGood, kBad };
constexpr std::array kRatingThresholds{FAIL, LOW_COMPLETION, MIDDLE_COMPLETION, HIGH_COMPLETION};
// One above the highest count of passed thresholds, which is 4, so a time-out can't collide with a
// rating result.
constexpr int kTimedOut = 5;

}  // namespace

std::optional<int> EmailModule::ResultOf(const Cloud::Save::Email& email) {
    if (!email.Finished) return std::nullopt;
    // A time-out takes precedence over the rating. While it has not passed, the outcome stays open
    // even though the record is finished.
    if (email.HasTimeout) return email.IsTimeoutPassed() ? std::optional(kTimedOut) : std::nullopt;
    // Counts the thresholds that the rating strictly exceeds: above two of the four gives 2, above
    // none gives 0, and a rating equal to a threshold does not pass it.
    return static_cast<int>(
        std::ranges::count_if(kRatingThresholds, [&](int threshold) { return email.Rating > threshold; }));
}

bool EmailModule::HasReplyArrived() const { return !email->Finished && email->IsUnread(); }

EmailModule& EmailModule::SetEmail(EmailPtr shown) {
    email = std::move(shown);
    return *this;
}

EmailModule& EmailModule::SetNpcImage(const Platform::Sprite& sprite) {
    npcImage.SetSprite(sprite);
    return *this;
}

EmailModule& EmailModule::SetStatusImage() {
    const Status waiting = email->UserAnswered ? kAnswered : kRead;
    // An arrived reply wins over UserAnswered, which only decides between the other two states.
    statusImage.SetSprite(Sprites::EmailStatusSprite(HasReplyArrived() ? kArrived : waiting));
    return *this;
}

EmailModule& EmailModule::SetStatusButtonImage() {
    mintOverlay.SetActive(HasReplyArrived());
    return *this;
}

EmailModule& EmailModule::SetResponseImages() {
    const std::array images{firstResponseImage, secondResponseImage, thirdResponseImage};
    // A row shown before for another e-mail may hold more answers.
    for (size_t answer = 0; answer < images.size(); ++answer) {
        Answer shown = kNone;
        // Answers of {true, false} give kGood, kBad and kNone for the three images.
        if (answer < email->ValidAnswers.size()) shown = email->ValidAnswers[answer] ? kGood : kBad;
        images[answer].SetSprite(Sprites::EmailResponseSprite(shown));
    }
    return *this;
}

EmailModule& EmailModule::SetResultImage() {
    const auto result = ResultOf(*email);
    resultImage.SetActive(result.has_value());
    // The value -1 stands for an open outcome; the sprite is then left alone, as its image is
    // inactive.
    Self().Set("result", result.value_or(-1));
    if (result) resultImage.SetSprite(Sprites::EmailResultSprite(*result));
    return *this;
}

EmailModule& EmailModule::SetNameText(const std::string& text) {
    nameText.SetText(text);
    return *this;
}

EmailModule& EmailModule::SetButtonAction(Platform::Action action) {
    emailButton.SetAction(std::move(action));
    return *this;
}

}  // namespace Nimbra::EmailBox::Component

NIMBRA_COMPONENT(Nimbra::EmailBox::Component::EmailModule)
