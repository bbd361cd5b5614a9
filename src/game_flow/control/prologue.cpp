/*
 * Runs the start of a new common route as a chain in which each step waits for the one before.
 * StartNewCommonRoute saves the mode, lets the chosen story prepare its data, and only then starts
 * the StartPrologue routine. That routine blacks out the screen, asks for a video quality, waits
 * for the video if one is to play, and hands over to EnterPrologueRoom. The story kind and route
 * are read from Manager along the way, so the save must come first.
 */
#include "game_flow/control/prologue.h"

#include "foundation/config/route_constants.h"
#include "foundation/config/setting_constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/game_play.h"
#include "interface/control/user_interface.h"
#include "interface/video/youtube_mng.h"
#include "platform/settings.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/sub_manager/another_story_system.h"

namespace Nimbra::Control {
namespace {

using Cloud::Manager;
using Localization::Translation;

constexpr char kLogEvent[] = "notice.story_select";
constexpr int kHighQuality = 720;
constexpr int kLowQuality = 360;
constexpr int kNoVideo = 0;

// The other story has a single video whatever the language; otherwise Korean has its own and the
// remaining languages share the English one.
std::string OpeningVideoUrl() {
    const std::string folder = Platform::Settings::Current().Global.ContentUrl + "/stream/";
    if (Manager::Player->IsAnotherStory()) return folder + "Tolvek-route-opening-ES.mp4";
    return folder +
           (Localization::Locality::GetLanguage() == Constants::LOCALE::KOREAN ? "opening.mp4" : "opening-eng.mp4");
}

/// The black screen behind it has no other way on, so the popup cannot be closed without a choice.
Platform::Completion<int> AskForQuality() {
    // Each button completes this with its quality, which resumes the routine that awaits it.
    Platform::Completion<int> chosen;
    UserInterface::ShowSelectPopup(
        Translation::Get("select.desc_video"),
        {Translation::Get("select.sel_high_quality"), Translation::Get("select.sel_low_quality"),
         Translation::Get("select.sel_not_play")},
        {[=] { chosen(kHighQuality); }, [=] { chosen(kLowQuality); }, [=] { chosen(kNoVideo); }}, {}, false);
    return chosen;
}

void EnterPrologueRoom() {
    using namespace DataModel;
    Manager::Player->CurrentSaveState->PurchasedDays = 0;
    // Reached after a declined video as well, so this entry does not prove that one was played.
    Loggly::LogNotice(kLogEvent, "opening movie end. load prologue scene.");
    const bool isAnother = Manager::GetCurrentRoute() == Constants::ROUTES::COMMON_3;
    const auto rooms = NXDataTable::GetChatroom(isAnother ? eChatRoom::PROLOGUE_AS : eChatRoom::PROLOGUE_NEW);
    const auto script =
        NXDataTable::GetDialogueScript(isAnother ? eScritpDialogue::PROLOGUE_AS : eScritpDialogue::PROLOGUE);
    Level::LoadSpecialDialogueScene(rooms.empty() ? nullptr : rooms.front(), script, false);
}

}  // namespace

void Prologue::StartNewCommonRoute(const std::string& route) {
    const Platform::Action start = Guard([this] { StartRoutine(StartPrologue()); });
    Manager::SaveMode(route, [route, start] {
        if (Manager::Player->IsAnotherStory()) {
            GamePlay::Bootstrap(route, start);
        } else {
            Cloud::SubManager::AnotherStorySystem::InitExistingUserData(start);
        }
    });
}

Platform::Routine Prologue::StartPrologue() {
    // A visible fade means that the opening is already under way, so a second start ends here. The
    // routine never hides the fade itself.
    if (blackFade.IsActiveSelf()) co_return;
    Loggly::LogNotice(kLogEvent, "start prologue.(select opening movie quality)");
    blackFade.Show();
    co_await Platform::Seconds(1);

    const int quality = co_await AskForQuality();
    const auto videoPlayer = Platform::Object::FindComponent<YoutubeMng>();
    // Declining the video and having no player in the scene both lead straight to the prologue
    // room.
    if (quality != kNoVideo && videoPlayer) {
        Platform::Completion<> finished;
        videoPlayer->PlayVideo(OpeningVideoUrl(), quality, true, {}, finished, true);
        // The room must not load until the player reports the end through `finished`.
        co_await finished;
    }
    EnterPrologueRoom();
}

}  // namespace Nimbra::Control

NIMBRA_COMPONENT(Nimbra::Control::Prologue)
