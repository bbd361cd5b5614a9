#include "foundation/config/audio_constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/translation.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/engine.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"

namespace Nimbra::Name {

using Control::UserInterface;
using Localization::Translation;

namespace {

bool IsHangulSyllable(char32_t letter) { return letter >= U'\uAC00' && letter <= U'\uD7A3'; }

/// The name as a text shows it. Qt keeps a run of Korean letters together as it does a word, and breaks a run wider
/// than the line wherever it runs out of room, which may part a quote or a bracket from it ("안개"( / 으)로): the
/// letters of a name may break between one another instead.
std::string BreakableName(const std::string& name) {
    const std::u32string letters = Platform::Text::ToCodePoints(name);
    std::u32string out;
    for (std::size_t at = 0; at < letters.size(); ++at) {
        if (at > 0 && IsHangulSyllable(letters[at - 1]) && IsHangulSyllable(letters[at])) out += U'\u200B';
        out += letters[at];
    }
    return Platform::Text::FromCodePoints(out);
}

}  // namespace

/// Asks a new player for the name that the cast will use.
class BoardManager : public Platform::Component {
public:
    void Start() override;

private:
    void SaveName();
    static void GoOn() { Control::Level::LoadScene("TimeZone", true); }

    Platform::Object form{this, "form"};
    Platform::InputField nameInput{this, "nameInput"};
    Platform::Label infoText{this, "infoText"};
    Platform::Button okButton{this, "okButton"};
};

void BoardManager::Start() {
    if (Cloud::Manager::Player && Cloud::Manager::Player->User->IsNameSet()) return GoOn();
    infoText.SetText(Translation::Get("general.name_please"));
    okButton.SetText(Translation::Get("general.confirm"));
    okButton.OnClick(Guard([this] { SaveName(); }));
    form.Show();
    nameInput.Focus();
}

void BoardManager::SaveName() {
    const std::string name = nameInput.Text();
    if (name.empty()) {
        Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_BLIP_UP);
        UserInterface::ShowPopup(Translation::Get("general.name_please"));
        return;
    }
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_ALERT);
    UserInterface::ShowPopup(
        Translation::GetFormat("general.save_name", Platform::RichText::Escape(BreakableName(name))),
        {.okEvent = [name] { Cloud::Manager::SavePlayerName(name, GoOn, true); }});
}

}  // namespace Nimbra::Name

NIMBRA_COMPONENT(Nimbra::Name::BoardManager)
