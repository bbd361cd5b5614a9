/*
 * Brings the party's guests in one at a time, driven by two flags that Update checks. When both
 * are true, Update empties the room and draws a random guest from Emails, and ShowNewContent
 * lowers the flags and starts the picture routine. The arrival countdown raises the first flag and
 * enables the button; a press starts the countdown that raises the second, which lets the next
 * guest in. With nobody left, the result popup opens.
 */
#include "guests/zkv_party/component/guest_display.h"

#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"
#include "foundation/control/photo_texture.h"
#include "foundation/probability.h"
#include "game_flow/control/loading_steps.h"
#include "guests/zkv_party/component/guest_status_popup.h"
#include "interface/control/user_interface.h"
#include "interface/sprite_control/general.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/save/email.h"
#include "progress/cloud/save/life_time_guest.h"

namespace Nimbra::ZkvParty::Component {
namespace {

namespace Text = Platform::Text;
using AssetBundleSystem::AssetBundleManager;
using Constants::ASSET_BUNDLE::GUEST;

constexpr float kCountdownSeconds = 2;
constexpr int kLargestShownCount = 99;

// Guest 17 alone has a picture name that differs from the number.
std::string PictureName(int guestNumber) { return guestNumber == 17 ? "17_1" : std::to_string(guestNumber); }

void MarkAsAttended(int index) {
    // Changes only the document in memory; the popup's start button saves it. An index outside the
    // list is ignored.
    const auto document = Cloud::Manager::GetGuest();
    if (document && index >= 0 && index < std::ssize(document->Guests))
        document->Guests[index] = Cloud::Save::LifeTimeGuest::ATTENDED;
}

/// Speaker and text; both are empty without a colon.
std::pair<std::string, std::string> SplitComment(const std::string& comment) {
    const size_t colon = comment.find(':');
    if (colon == std::string::npos) return {};
    return {Text::Trim(comment.substr(0, colon)), Text::Trim(comment.substr(colon + 1))};
}

}  // namespace

void GuestDisplay::Start() {
    continueButton.SetAction(Guard([this] { Continue(); }));
    // A party without guests goes straight to the result, with a count of 0.
    if (Emails.empty()) SetSpeakerName("").SetSpeakerText("").FinishAndStartParty();
}

void GuestDisplay::Update() {
    // Both flags start out true, so the first guest comes in without a press.
    if (!CanContinue1 || !CanContinue2) return;
    for (const auto& guest : partyRoom.Children()) guest.Destroy();
    if (Emails.empty()) return;

    // Holds its own pointer, because ShowNewContent removes the entry from Emails.
    const EmailPtr email = Probability::ShuffleList(Emails).front();
    MarkAsAttended(email->Index);
    UpdateDisplayCount();
    // Comments are numbered from 1 and e-mails from 0: the e-mail with index 4 takes comment 5.
    ShowNewContent(email->Index + 1, email->Index, email);
}

GuestDisplay& GuestDisplay::SetSpeakerName(const std::string& sname) {
    speakerName.SetText(sname);
    return *this;
}

GuestDisplay& GuestDisplay::SetSpeakerText(const std::string& stext) {
    speakerText.SetText(stext);
    return *this;
}

std::pair<Platform::Sprite, Platform::Sprite> GuestDisplay::CountSprites() const {
    // Two digits are all there is room for: 7 shows as 0 and 7, and 123 as 9 and 9. GuestCount
    // itself is not capped, and the grade uses it in full.
    const int shown = std::min(GuestCount, kLargestShownCount);
    return {SpriteControl::General::GetDigitSprite(shown / 10), SpriteControl::General::GetDigitSprite(shown % 10)};
}

void GuestDisplay::UpdateDisplayCount() {
    ++GuestCount;
    const auto [tens, units] = CountSprites();
    digitImage1.SetSprite(tens);
    digitImage2.SetSprite(units);
}

void GuestDisplay::ShowNewContent(int commentIndex, int defaultIndex, const EmailPtr& email) {
    const auto [speaker, text] = SplitComment(Comments.contains(commentIndex) ? Comments.at(commentIndex) : "");
    SetSpeakerName(speaker).SetSpeakerText(text);
    // Lowered before the routine starts; otherwise the next Update would bring in another guest
    // while this one is still loading.
    CanContinue1 = CanContinue2 = false;
    continueButton.SetInteractable(false);
    std::erase(Emails, email);
    StartRoutine(ShowGuest(defaultIndex));
}

Platform::Routine GuestDisplay::ShowGuest(int index) {
    const std::string name = PictureName(index + 1);
    auto picture = AssetBundleManager::LoadTexture(GUEST, name);
    // A missing texture is taken to mean that the bundle is not loaded yet, so it is loaded here
    // and the picture is asked for again.
    if (!picture) {
        Control::LoadingSteps::ShowLoading();
        co_await AssetBundleManager::LoadBundle(GUEST, AssetBundleSystem::BundleType::BIG_IMAGE);
        Control::UserInterface::SoftLoadingViewOblirerate();
        picture = AssetBundleManager::LoadTexture(GUEST, name);
    }
    PresentGuest = Platform::Object::Instantiate("Party/GuestImage", partyRoom).As<Platform::Animator>();
    PresentGuest.Child("picture").As<Platform::Image>().SetSprite(
        Control::PhotoTexture::CreateSpriteFromTexture2D(picture));
    // Starts once the guest is in the room, so time spent loading does not shorten the arrival.
    StartRoutine(AnimationCountdown(Countdown::Arrival));
}

/// One press a guest: a second countdown would hurry the next guest away.
void GuestDisplay::Continue() {
    if (!CanContinue1) return;
    continueButton.SetInteractable(false);
    PresentGuest.SetTrigger(Constants::ANIM::STATE_HASH::FINISHED);
    StartRoutine(AnimationCountdown(Countdown::Continue));
}

Platform::Routine GuestDisplay::AnimationCountdown(Countdown type) {
    co_await Platform::Seconds(kCountdownSeconds);
    if (type == Countdown::Arrival) {
        CanContinue1 = true;
        continueButton.SetInteractable(true);
    } else {
        CanContinue2 = true;
    }
    co_await Platform::Seconds(kCountdownSeconds);
    // After the last guest both countdowns can get here. The arrival one opens the result four
    // seconds after the guest appears, even without a press; the enabled check keeps the other
    // from opening it again.
    if (Emails.empty() && IsEnabled()) FinishAndStartParty();
}

void GuestDisplay::FinishAndStartParty() {
    // Must happen here, since a countdown that is still waiting tests this state before it
    // finishes the party.
    SetEnabled(false);
    const auto [tens, units] = CountSprites();
    statusPopup->SetDigitSprites(tens, units).SetGrade(GuestCount).SetStartPartyAction().Show();
}

}  // namespace Nimbra::ZkvParty::Component

NIMBRA_COMPONENT(Nimbra::ZkvParty::Component::GuestDisplay)
