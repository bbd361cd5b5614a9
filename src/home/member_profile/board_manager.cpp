/*
 * Fills the profile page of the member named in NPCProfile::SelectedNpcName, which has to be
 * chosen before this scene starts. Start registers the way back, then uses that one code to look
 * up the pictures, comment, name and colour. It also passes the code to SetOffNotice and writes
 * the heart counters into a label for developers. Leaving the page shows the loading screen and
 * loads the main menu.
 */
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/control/npc_meta.h"
#include "game_flow/control/npc_profile.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "progress/cloud/manager.h"

namespace Nimbra::MemberProfile {

namespace SFX = Constants::AUDIO::SFX;
using Cloud::Manager;
using Control::NPCProfile;

/// What one member of the cast shows on their profile at this point of the story.
class BoardManager : public Platform::Component {
public:
    void Start() override;

private:
    static void BackToMainMenu();
    void SetHeartDisplay(const std::string& code);

    Platform::Image profileFace{this, "profileFace"};
    Platform::Image profileBackground{this, "profileBackground"};
    Platform::Label profileText{this, "profileText"};
    Platform::Label profileNameText{this, "profileNameText"};
    Platform::Graphic profileBg{this, "profileBg"};
    /// For developers; never shown.
    Platform::Label heartDisplayText{this, "heartDisplayText"};
};

void BoardManager::Start() {
    // The handler is static, so the shared action does not depend on this component staying alive.
    Threading::MainThread::backToPreviousSceneAction = BackToMainMenu;
    Control::UserInterface::SetTitleBannerText(Constants::TITLE_BANNER::PROFILE);
    Control::Audio::StartSfx(SFX::MUSIC_MARIMBA_HI_ON);

    const std::string code = NPCProfile::SelectedNpcName;
    profileFace.SetSprite(NPCProfile::GetImage(code, true));
    profileBackground.SetSprite(NPCProfile::GetImage(code, false));
    // Plain replacement touches only "{0}", so other braces in the comment survive. The player's
    // name is escaped so that markup typed into it appears as text instead of styling the comment.
    profileText.SetText(Platform::Text::Replace(NPCProfile::GetComment(code), "{0}",
                                                Platform::RichText::Escape(Manager::GetPlayerName())));
    profileNameText.SetText(Localization::Translation::GetOptional("name." + code));
    // The low alpha leaves only a faint tint of the member's colour.
    profileBg.SetColor(Control::NPCMeta::ResolveColorByRoute(code).WithAlpha(0.2f));
    NPCProfile::SetOffNotice(code);
    SetHeartDisplay(code);
}

void BoardManager::SetHeartDisplay(const std::string& code) {
    // Without a login the label keeps its initial text, and the player's data is not touched.
    if (!Manager::IsLoggedIn()) return;
    const auto& heart = *Manager::Player->Heart;
    std::map<std::string, std::pair<int, int>> counters{{"h", {heart.Torvane, heart.TorvaneBad}},
                                                        {"g", {heart.Drav, heart.DravBad}},
                                                        {"s", {heart.Corvin, heart.CorvinBad}},
                                                        {"y", {heart.Pellaro, heart.PellaroBad}},
                                                        {"j", {heart.Mirelka, heart.MirelkaBad}}};
    // operator[] adds a missing code with two zeros, so a member without counters reads "good: 0,
    // bad 0". This is why the map is not const.
    heartDisplayText.SetText(Platform::Text::Format("good: {0}, bad {1}", counters[code].first, counters[code].second));
}

void BoardManager::BackToMainMenu() {
    Control::LoadingSteps::ShowLoading();
    Control::Audio::StartSfx(SFX::DIGI_COWBELL);
    Control::Level::LoadScene(Constants::LEVELS::MAIN_MENU, true);
}

}  // namespace Nimbra::MemberProfile

NIMBRA_COMPONENT(Nimbra::MemberProfile::BoardManager)
