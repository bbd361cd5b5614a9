#include <stdexcept>

#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/route.h"
#include "game_flow/control/special.h"
#include "home/space_ship/rules.h"
#include "home/space_ship/space_ship_controller.h"
#include "home/space_ship/space_ship_popup.h"
#include "interface/control/audio.h"
#include "interface/control/placement.h"
#include "progress/cloud/manager.h"

namespace Nimbra::MainMenu {
namespace {

namespace Text = Platform::Text;
using Cloud::Manager;

constexpr char kFallbackMessageKey[] = "c1_1";
using Control::Special;
using Localization::Translation;

std::string CurrentMessageKey() {
    if (!Manager::Player) throw std::runtime_error("no player to choose the messages for");
    const std::string route = Manager::GetCurrentRoute();
    const int day = Manager::Player->GetThisDay();
    if (route == "c2" && day <= 1) return "c1_1";
    if (route == "c3" && day <= 1) return "fdas_1";
    if (Special::CheckSpecialRoute()) return Control::Route::GetSpecialCommonRoute();
    return SpaceShipRules::DoGetMsgStringKey(route, day);
}

/// In the after story a message waits for the section whose digit stands before its ".msg".
bool IsMessageDue(const std::string& textKey) {
    if (!Special::IsIvrelAfterRoute()) return true;
    const size_t mark = textKey.find(".msg");
    const int firstSection = mark == 0 ? 1 : Text::ParseInt(textKey.substr(mark - 1, 1)).value_or(1);
    return firstSection <= std::max(Text::ParseInt(Manager::Player->GetThisSection()).value_or(1), 1);
}

}  // namespace

/// A member's message from the ship in flight.
class SpaceShipMsgPopup : public Platform::Component {
public:
    void Awake() override {
        CloseButton.SetAction(Guard([this] {
            Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_COWBELL);
            CloseButton.ClearActions();
            Fade(false, Guard([this] { Destroy(); }));
        }));
        Self().SetAlpha(0);
        Fade(true, {});
    }

    void SetPopup(const SpaceShipController::Messages& list, const std::string& bottomText) {
        Bottom_Msg.SetText(bottomText);
        if (list.empty()) return BackGround.SetSprite(Platform::Resources::LoadSprite("Portraits/mizzle"));
        const auto& [key, text] = SpaceShipPopup::AnyOf(list);
        Msg.SetText(SpaceShipPopup::Addressed(text));
        SetBackGround(key);
    }

private:
    /// The unknown voice keeps the template's picture, and so does Ivrel while in that guise.
    void SetBackGround(const std::string& key) {
        const std::string speaker = key.substr(0, 1);
        if (speaker == "a" && Manager::Player && Manager::Player->GetAutoChangeResourceInformation("x").Index == 0)
            return;
        BackGround.SetSprite(Platform::Resources::LoadSprite("Portraits/" + speaker));
    }

    void Fade(bool in, Platform::Action callback) {
        Platform::Tween::KillAll(Self());
        Platform::Tween::Fade(Self(), in ? 1 : 0, 1).SetEase(Platform::Ease::Linear).OnComplete(std::move(callback));
    }

    Platform::Label Msg{this, "Msg"};
    Platform::Label Bottom_Msg{this, "Bottom_Msg"};
    Platform::Image BackGround{this, "BackGround"};
    Platform::Button CloseButton{this, "CloseButton"};
};

void SpaceShipController::SetTranslationList(std::string key) {
    const auto report = [](const std::exception& failure, const std::string& chosen) {
        Control::Loggly::LogNotice(Constants::LOGGLY::ERROR::SPACESHIP_TOUCH_MSG_LOAD_ERROR,
                                   Text::Format("spaceship init error method is = {0},", "SetTranslationList") +
                                       Text::Format(" error message = {0}, Stack Trace = {1} ", failure.what(), "") +
                                       "ERROR_ROUTE = " + Manager::GetCurrentRoute() + " KEY = " + chosen);
    };
    try {
        FillTranslationList(key);
    } catch (const std::exception& failure) {
        report(failure, key);
        // The first day's messages suit any point of the story.
        key = kFallbackMessageKey;
        try {
            FillTranslationList(key);
        } catch (const std::exception& again) {
            report(again, key);
        }
    }
}

/// `key` becomes the key that was chosen, as far as it was.
void SpaceShipController::FillTranslationList(std::string& key) {
    MsgString.clear();
    ResultString.clear();
    if (key.empty()) key = CurrentMessageKey();
    for (const auto& [textKey, texts] : Translation::GetDic()) {
        if (texts.empty() || !Text::Contains(textKey, key)) continue;
        if (Text::Contains(textKey, ".msg")) {
            const auto speaker = SpaceShipRules::SpeakerOf(textKey);
            if (speaker && IsMessageDue(textKey)) MsgString[{*speaker, textKey.back()}] = texts.front();
        } else if (Text::Contains(textKey, ".popup")) {
            ResultString[textKey] = texts.front();
        }
    }
}

void SpaceShipController::CreateTouchMessagePopup() {
    // "About to land" once the flight time has passed. The ship's place never reaches the chip itself, which would
    // be the plain test: it is held at the chip's near edge, half the chip's width short of it.
    GetCurrentPosition();
    Control::MakeInScene<SpaceShipMsgPopup>("Home/SpaceShipMsgPopup")
        ->SetPopup(MsgString,
                   Translation::Get(isDue ? "spaceship.touch.bottom_message_2" : "spaceship.touch.bottom_message_1"));
}

}  // namespace Nimbra::MainMenu

NIMBRA_COMPONENT(Nimbra::MainMenu::SpaceShipMsgPopup)
