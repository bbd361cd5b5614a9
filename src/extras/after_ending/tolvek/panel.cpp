/*
 * Fills the scroll list of the Tolvek after story from the player's records and tells the player
 * about a voice won since the record kept in GamePlay. EnablePanel pads the records first; Init
 * then builds the episodes, the pair of endings and the reset row, and ends with the announcement.
 * Rows are built only into an empty list, so changed records show up after Reset has emptied it.
 */
#include "extras/after_ending/tolvek/panel.h"

#include "asset_bundles/manager/asset_bundle_manager.h"
#include "extras/after_ending/tolvek/items.h"
#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/member_profile_constants.h"
#include "foundation/control/loggly.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/game_play.h"
#include "interface/control/tolvek_judgement.h"
#include "interface/control/user_interface.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/save/flags.h"

namespace Nimbra::AfterEnding {
namespace {

namespace Flags = Cloud::Save::Flags;
namespace Text = Platform::Text;
using namespace AfterEnding::Component;
using namespace TolvekRecords;
using AssetBundleSystem::AssetBundleManager;
using Cloud::Manager;
using Control::GamePlay;
using Control::UserInterface;
using DataModel::eChatRoom;
using DataModel::NXDataTable;
using Localization::Translation;
using Platform::Instantiate;

void Tell(const std::string& message) { UserInterface::ShowPopup(message, {.minFontSize = 18, .maxFontSize = 20}); }

void AnnounceNewVoice() {
    // Taking the old record also empties it, so one change is announced once. An empty one means
    // that there is nothing to compare.
    const std::string before = std::exchange(GamePlay::InTolvekAfterPrevGetSound, {});
    const std::string now = Manager::Player->User->AE_V_S_G;
    const auto voice = before.empty() ? std::nullopt : FindNewVoice(before, now);
    if (!voice) return;
    if (voice->completesEndings) Tell(Translation::Get("popup.freetalk.vae.ending.clear"));

    const bool ofEnding = voice->part >= VoicePart::ForgiveEnding;
    // Forgive parts have even numbers and judge parts odd ones: JudgeEnding is 3 and gives side 1.
    // This relies on the order of VoicePart.
    const int side = static_cast<int>(voice->part) % 2;
    const auto rooms = NXDataTable::GetChatroom(ofEnding ? eChatRoom::TOLVEK_AFTER_ENDING_END
                                                         : eChatRoom::TOLVEK_AFTER_ENDING_EPISODE);
    // An ending's part holds a single flag, so its position tells nothing. The ending rooms come
    // as forgive, then judge, which makes the side their index.
    const int position = ofEnding ? side : voice->position;
    if (position >= std::ssize(rooms)) return;

    // A judge voice in the room of section 3 gives "popup.freetalk.vae.judge.episode.3"; the
    // forgive ending's voice gives "popup.freetalk.vae.forgive.end".
    const std::string key = Text::Format("popup.freetalk.vae.{0}.{1}", side == 0 ? "forgive" : "judge",
                                         ofEnding ? "end" : "episode." + rooms[position]->Section);
    Tell(Translation::GetFormat("popup.freetalk.vae.open.alarm", Translation::Get(key)));
    Control::Loggly::LogNotice("Tolvek After Ending",
                               Text::Format("Tolvek AfterEnding - Sound Value / Prev : {0} / Next : {1}", before, now));
}

}  // namespace

void tolvekAfterEndingPanel::EnablePanel() {
    // Has to come before Init, whose steps read the records by position.
    FillInDefaults(*Manager::Player->User);
    GamePlay::InTolvekAfterEpisode = false;
    GamePlay::InTolvekAfterEnd = false;
    Init();

    const std::string profiles = std::string(Constants::MEMBER_PROFILE::PATH) + "profile_vae";
    if (AssetBundleManager::BundleContainCheck(profiles)) return;
    Threading::MainThread::EnqueueCoroutine(
        AssetBundleManager::LoadBundle(profiles, AssetBundleSystem::BundleType::PROFILE));
}

void tolvekAfterEndingPanel::Init() {
    // A panel that is shown again keeps its rows and only looks for a new voice.
    if (scrollContent.Children().empty()) {
        Platform::Object::Instantiate("Prefabs/AfterEnding/Question", scrollContent);
        CreateEpisodeItems();
        // An ending that the sixth verdict should have opened; its item saves it.
        Control::TolvekJudgement::OpenEarnedEnding(*Manager::Player->User);
        // Follows the call above because it reads the unlock record, where that call may have just
        // opened an ending.
        CreateEndingItems();
    }
    AnnounceNewVoice();
}

void tolvekAfterEndingPanel::CreateEpisodeItems() {
    const auto rooms = NXDataTable::GetChatroom(eChatRoom::TOLVEK_AFTER_ENDING_EPISODE);
    // The result is never longer than the rooms, so one index serves both.
    const auto episodes = ListedEpisodes(*Manager::Player->User, std::ssize(rooms));
    for (size_t index = 0; index < episodes.size(); ++index) {
        if (index > 0) CreateHorizontalLine();
        const auto item =
            Instantiate<tolvekAfterEndingItem>("Prefabs/AfterEnding/tolvekAfterEndingItem", scrollContent);
        item->SetUp(rooms[index], episodes[index]);
    }
}

void tolvekAfterEndingPanel::CreateEndingItems() {
    const auto user = Manager::Player->User;
    const auto rooms = NXDataTable::GetChatroom(eChatRoom::TOLVEK_AFTER_ENDING_END);
    const auto endingAt = [&](size_t position, VoicePart voice) -> tolvekAfterEndingEndItem::Ending {
        if (position >= rooms.size()) return {};
        // Sections count from 1 and the record from 0: section 7 reads position 6, the forgive
        // ending.
        const char state = Flags::At(user->AE_V_E_B, rooms[position]->ParseSection() - 1);
        if (state == kNotEarned) return {};
        // An ending that is earned but not bought, '2' or '3', still gets its room, with isBought
        // false.
        return {rooms[position], state == kBought, HasVoice(user->AE_V_S_G, voice)};
    };
    const auto forgive = endingAt(0, VoicePart::ForgiveEnding);
    const auto judge = endingAt(1, VoicePart::JudgeEnding);
    if (!forgive.room && !judge.room) return;

    // One bought ending is enough for the reset row.
    const bool offersReset = forgive.isBought || judge.isBought;
    CreateHorizontalLine();
    // SetButton takes the judge ending first, although the rooms list the forgive ending first.
    Instantiate<tolvekAfterEndingEndItem>("Prefabs/AfterEnding/tolvekAfterEndingEndItem", scrollContent)
        ->SetButton(judge, forgive, offersReset);
    if (!offersReset) return;

    const bool hasAllVoices =
        HasVoice(user->AE_V_S_G, VoicePart::ForgiveEnding) && HasVoice(user->AE_V_S_G, VoicePart::JudgeEnding);
    CreateHorizontalLine();
    // The row is there even when neither mark record has a mark; it is then only set up as not
    // enabled.
    Instantiate<tolvekAfterEndingResetItem>("Prefabs/AfterEnding/tolvekAfterEndingResetItem", scrollContent)
        ->SetResetButtonAction(hasAllVoices, Flags::Any(user->AE_V_C_J) || Flags::Any(user->AE_V_C_F));
    if (!hasAllVoices) return;
    Instantiate<tolvekAfterEndingAllGetSoundItem>("Prefabs/AfterEnding/tolvekAfterEndingAllGetSoundItem", scrollContent)
        ->SetSoundButtonAction();
}

void tolvekAfterEndingPanel::CreateHorizontalLine() {
    Platform::Object::Instantiate("Prefabs/AfterEnding/episodeHorizontallLine", scrollContent);
}

// Static and given a Ref, because the panel can go away during either wait, so it is checked again
// after each. The old rows must go before Init, which builds nothing while the list has children.
Platform::Routine tolvekAfterEndingPanel::Reset(Platform::Ref<tolvekAfterEndingPanel> panel, Platform::Action success) {
    if (panel) UserInterface::RemoveAllChildren(panel->scrollContent);
    co_await Platform::NextFrame();
    if (panel) panel->Init();
    co_await Platform::NextFrame();
    if (panel) panel->scrollRect.SetVerticalPosition(1);
    success();
}

}  // namespace Nimbra::AfterEnding

NIMBRA_COMPONENT(Nimbra::AfterEnding::tolvekAfterEndingPanel)
