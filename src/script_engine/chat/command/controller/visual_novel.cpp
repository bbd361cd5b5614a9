/*
 * Plays a visual novel: each line may move the standing figures, then speaks and fills the speaker
 * box and the log. Figures are taken off in two steps, as a line only stages a dismissal and the
 * next line or background change carries it out. ShowContent and ChangeBackground clear
 * Config.CanContinue, so the script rests after each until something sets it again. At a fork,
 * BranchOff either leaves for another scene by the player's trigger or puts the route's lines into
 * a new queue in this one.
 */
#include "script_engine/chat/command/controller/visual_novel.h"

#include "asset_bundles/config/asset_bundle_constants.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/chatroom_list/chatroom.h"
#include "foundation/chatroom_list/story_branch.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/control/valentine_special.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "interface/sprite_control/visual_novel.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "script_engine/archive/stem.h"
#include "script_engine/chat/command/fiddler/basic.h"
#include "script_engine/chat/command/listing.h"
#include "script_engine/config/chat_constants.h"
#include "script_engine/visual_novel/component/speaker_box.h"
#include "script_engine/visual_novel/component/standing_container.h"
#include "script_engine/visual_novel/engine.h"
#include "script_engine/visual_novel/log_window.h"
#include "story_tables/config/ivrel_after.h"

namespace Nimbra::Chat::Command::Controller {
namespace {

namespace Levels = Constants::LEVELS;
namespace Syntax = Constants::CHAT::COMMAND_SYNTAX;
namespace Text = Platform::Text;
using AssetBundleSystem::AssetBundleManager;
using Control::Extra;
using Control::UserInterface;
using Control::ValentineSpecial;
using DataModel::eScritpDialogue;
using Fiddler::Basic;
using Scene = Nimbra::VisualNovel::Engine;
using Stage = Nimbra::VisualNovel::Component::StandingContainer;
using Tag = Basic::InlineInfo;

/// A novel goes by taps, so the player's chat speed does not apply.
constexpr float kDelayTime = 0.01f;
// Auto play waits this long after a clip has ended, or the time below when no clip could be
// played.
constexpr float kSecondsAfterVoice = 1;
constexpr float kSecondsWithoutVoice = 3;
constexpr int kHeartsForWhiteEnding = 3;

// Matched exactly, with case: "ab2" leads to IVREL_AFTER_4_BAD_2, while "AB2" leads nowhere.
constexpr std::pair<std::string_view, eScritpDialogue> kTriggers[] = {
    {"ab2", eScritpDialogue::IVREL_AFTER_4_BAD_2},     {"ab3", eScritpDialogue::IVREL_AFTER_4_BAD_3},
    {"sa1sb", eScritpDialogue::IVREL_AFTER_1_SAD_BAD}, {"sa2sb", eScritpDialogue::IVREL_AFTER_2_SAD_BAD},
    {"sa3sb", eScritpDialogue::IVREL_AFTER_3_SAD_BAD}, {"sa4sb", eScritpDialogue::IVREL_AFTER_4_SAD_BAD},
};

// Maps each command word to its action on the stage. The lambdas capture nothing, which lets them
// be stored as plain function pointers in a constant table. A new command needs only a new row.
constexpr std::pair<std::string_view, void (*)(Stage&, Tag&)> kStandingCommands[] = {
    {Syntax::SHOW_STANDING,
     [](Stage& stage, Tag& tag) {
         stage.ShowImageAtPosition(tag["id0"], tag["body"], tag["face"], tag["position"], tag["head"]);
     }},
    {Syntax::EXPRESS_STANDING,
     [](Stage& stage, Tag& tag) { stage.UpdateStandingExpression(tag["id0"], tag["body"], tag["face"], tag["head"]); }},
    {Syntax::DISMISS_STANDING,
     [](Stage& stage, Tag& tag) { stage.StageDismissal(tag["id0"]).StageDismissal(tag["id1"]); }},
    {Syntax::SPEAKER_BOX, [](Stage&, Tag& tag) { VisualNovel::ToggleSpeakerBox(tag["id0"]); }},
    {Syntax::SWAP,
     [](Stage& stage, Tag& tag) { stage.SwapImage(tag["id0"], tag["id1"], tag["body"], tag["face"], tag["head"]); }},
    {Syntax::MOVE, [](Stage& stage, Tag& tag) { stage.Slide(tag["id0"], tag["position"]); }},
    {Syntax::SLIDE_OUT, [](Stage& stage, Tag& tag) { stage.StageSlideOut(tag["id0"], tag["position"]); }},
};

// Called from the constructor, so the modes at that time decide where the back action leads, even
// if they change later. Testing mode counts only outside extra mode.
Platform::Action ChooseWayBack() {
    if (Extra::ExtraMode && Extra::ExtraSelectScene == Constants::EXTRA::CHAT_HISTORY) {
        return [] { Platform::Scenes::Load(Levels::EXTRA_CHATROOM_LIST); };
    }
    if (!Extra::ExtraMode && Control::GamePlay::InTestingMode)
        return [] { Platform::Scenes::Load(Levels::SCRIPT_SELECT); };
    return [] { Control::Level::LoadChatroomListScene(true, true); };
}

/// A script names a speaker in full, or by a cast code.
std::string NameOf(const std::string& speaker) {
    // An empty speaker is not looked up, and one without a translation keeps the name from the
    // script.
    const auto name = speaker.empty() ? speaker : Localization::Translation::GetOptional("name." + speaker);
    return name.empty() ? speaker : name;
}

}  // namespace

VisualNovel::VisualNovel(Archive::Lines mainQueue, bool showOnStart,
                         const std::optional<Archive::BridgeCommands>& bridgeCommands,
                         ChatroomList::ChatroomPtr chatroom)
    : General(std::make_shared<Listing>(std::move(mainQueue), false, bridgeCommands)),
      ShowOnStart(showOnStart),
      Chatroom(std::move(chatroom)) {
    Config.DelayTime = kDelayTime;
    Config.GoBackAction = ChooseWayBack();
}

std::string_view VisualNovel::TypeName() const { return Constants::CONTROLLER::VISUAL_NOVEL; }

// Changes only the chatroom and the start flag; the queue stays until Requeue replaces it.
void VisualNovel::Reset(ChatroomList::ChatroomPtr chatroom, bool showOnStart) {
    Chatroom = std::move(chatroom);
    ShowOnStart = showOnStart;
}

void VisualNovel::Requeue(Archive::Lines mainQueue, const std::optional<Archive::BridgeCommands>& bridgeCommands) {
    CommandEngine.CommandList = std::make_shared<Listing>(std::move(mainQueue), true, bridgeCommands);
    Config.DelayTime = kDelayTime;
    // The script may be resting on a line or a choice of the old queue, so both flags are reset to
    // let the new one start.
    Config.CanContinue = true;
    AwaitsAnswer = false;
}

void VisualNovel::ShowContent(const std::string& text, const std::string& speaker, const std::string& uniqueId,
                              bool isSelect, float, bool) {
    // Carries out what the previous line staged. It must come before ApplyStandingCommand, or this
    // line's own dismissals would take effect at once and not at the next line.
    DismissStandings();
    if (isSelect) {
        AwaitsAnswer = false;
        // Resumes the skipping that DetermineSelectCourse suspended for a recorded answer. The
        // exchange makes this happen once per answer.
        if (std::exchange(skipsAfterAnswer, false)) Config.IsSkipping = true;
        // An answer in round brackets is something the player does, not says.
        Config.CanContinue = Basic::IsContainedInBrackets(text);
        // With an answer in brackets the script goes straight on, without voice, speaker box or
        // log entry.
        if (Config.CanContinue) return;
    }

    auto line = text;
    ApplyStandingCommand(line);
    line = InsertRichTextTags(line);
    const auto fullLineTags = ExtractFullLineTags(line);
    // The name goes in last, so that nothing in it can pass for a tag.
    line = Basic::InsertUsernameIntoRichText(Text::Trim(line));
    PlayVoice(speaker, uniqueId);

    // When no text is left, the box keeps its earlier content and the log gets no entry.
    if (!line.empty() && Scene::instance) {
        const auto name = NameOf(speaker);
        const auto box = Scene::SpeakerBox();
        SpriteControl::VisualNovel::GetBoxBackgroundSprite(name, box->backgroundImage, isSelect);
        box->SetActivate(true).SetNameText(name, isSelect).SetContentText(line, fullLineTags);
        Scene::LogWindow()->AddChild(Text::Format("{0}: {1}", name, line));
    }
    // The line stays up until a tap, auto play or skipping moves the script on.
    Config.CanContinue = false;
}

void VisualNovel::PlayVoice(const std::string& speaker, const std::string& uniqueId) {
    if (!Constants::SETTING::PREFS::SOUND::IsPlayVoice(speaker)) return;
    float duration = 0;
    const bool played = Control::Audio::PlayVoice(uniqueId, duration);
    if (Config.AutoPlay) {
        // This is a point on the frame clock, not a length. At 100 seconds, a clip of 2.5 gives
        // 103.5, and a clip that could not be played gives 103.
        Config.AutoDelayTime = static_cast<float>(Platform::Frame::Time()) +
                               (played ? duration + kSecondsAfterVoice : kSecondsWithoutVoice);
    }
}

void VisualNovel::ApplyStandingCommand(std::string& text) {
    const auto stage = Scene::StandingContainer();
    for (auto& tag : Basic::ParseInlineInfo(text)) {
        for (const auto& [word, apply] : kStandingCommands) {
            // Words match in any case, and an unknown one is passed over. Without a stage no
            // command runs, not even the one for the speaker box.
            if (stage && Text::EqualsIgnoreCase(tag["command"], word)) apply(*stage, tag);
        }
    }
}

void VisualNovel::DismissStandings() {
    // There may be no stage, in which case nothing is staged either.
    if (const auto stage = Scene::StandingContainer()) stage->ExecuteDismissals().ExecuteSlideOuts();
}

void VisualNovel::ToggleSpeakerBox(const std::string& state) { Scene::ToggleSpeakerBox(state); }

void VisualNovel::DetermineSelectCourse(const Choices& choices) {
    AwaitsAnswer = true;
    Config.CanContinue = false;
    // Skipping stops at every choice, so that it cannot run past one that the player has yet to
    // answer.
    const bool wasSkipping = std::exchange(Config.IsSkipping, false);
    const auto record = Cloud::Manager::GetCurrentScript();
    if (record && record->HasVnSelects() &&
        Scene::AutoRespondToSelect(choices, _currentSelectIndex, record->VNSelects)) {
        // The recorded answer comes back through ShowContent, which turns skipping on again if it
        // was on here.
        skipsAfterAnswer = wasSkipping;
        return;
    }
    UserInterface::ShowChoices(choices);
    // The player has to choose now, so skipping stays off and its button must show that.
    Scene::ResetSkipButtonImage();
}

void VisualNovel::ChangeBackground(const std::string& name) {
    UserInterface::ChangeBackground(name);
    ToggleSpeakerBox(Constants::CHAT::COMMAND::SPEAKER_BOX::HIDE);
    // Dismissals staged by the last line are carried out here, so those figures do not stand
    // before the new background.
    DismissStandings();
    Config.CanContinue = false;
}

void VisualNovel::BranchOff() {
    if (!Chatroom) return;
    // Only queued, not awaited: the branch is chosen below without waiting for the bundles.
    Threading::MainThread::EnqueueCoroutine(LoadBranchAssetbundles());
    const auto player = Cloud::Manager::Player;
    // A trigger takes precedence over the route. FollowRoute is reached only when there is no
    // player or the trigger is empty.
    if (player && !player->Heart->Trigger.empty()) return FollowTrigger(player->Heart->Trigger);
    FollowRoute();
}

// Needs a player, which BranchOff has checked.
void VisualNovel::FollowTrigger(const std::string& trigger) {
    // Cleared before the lookup, so that an unknown trigger does not leave the name of an earlier
    // branch behind.
    Cloud::Manager::Player->BranchScript.clear();
    const auto known = std::ranges::find_if(kTriggers, [&](const auto& entry) { return entry.first == trigger; });
    const auto script =
        known == std::end(kTriggers) ? nullptr : DataModel::NXDataTable::GetDialogueScript(known->second);
    if (!script) return;
    Cloud::Manager::Player->BranchScript = script->Name;
    StopRunning();
    Control::Audio::ClearPlayResourceIds();
    // The next scenario is set before the scene changes, and auto play and skipping have been
    // stopped so that they do not carry on during the change.
    Nimbra::Config::IvrelAfter::LoadNextScenario = script;
    Control::Level::LoadScene(Levels::FAKE_SCENE, true);
}

void VisualNovel::FollowRoute() {
    const auto& branches = Chatroom->StoryBranches;
    // The first branch whose route matches in any case is taken. If there is none, or it has no
    // script, the current queue plays on.
    const auto branch = std::ranges::find_if(branches, [route = GetCurrentRoute()](const auto& candidate) {
        return Text::EqualsIgnoreCase(candidate->Route, route);
    });
    if (branch == branches.end() || !(*branch)->ArchiveScript) return;

    auto& reader = Archive::Stem::VisualNovelManager();
    // The sections have to be parsed before the lines and bridge commands can be read from them.
    if (!reader.ParseScriptSections((*branch)->ArchiveScript)) return;
    auto lines = reader.ReadScriptAtSection(Chatroom->Section);
    // The queue is replaced only when the section has bridge commands; otherwise the lines just
    // read are dropped.
    if (const auto bridge = reader.ReadBridgeCommandsAtSection((*branch)->ArchiveScript, Chatroom->Section)) {
        Requeue(std::move(lines), bridge);
    }
}

std::string VisualNovel::GetCurrentRoute() {
    // During the Valentine special the ending takes the place of the saved route, so FollowRoute
    // matches branches against it.
    return ValentineSpecial::IsValentine ? ValentineSpecial::EndingBranch() : Cloud::Manager::GetCurrentRoute();
}

std::map<std::string, AssetBundleSystem::BundleType> VisualNovel::GetBranchAssetbundles() {
    namespace Voices = Nimbra::Config::AssetBundleConstants::BRANCH_ASSETBUNDLES::VALENTINE;
    if (!ValentineSpecial::IsValentine) return {};
    // Three hearts give the white ending's voices, two the dark one's.
    return ValentineSpecial::CorvinHeart_White >= kHeartsForWhiteEnding ? Voices::CORVIN_WHITE : Voices::CORVIN_DARK;
}

Platform::Routine VisualNovel::LoadBranchAssetbundles() {
    const auto bundles = GetBranchAssetbundles();
    // Returns before the unload, or the current voices would be dropped with none to replace them.
    if (bundles.empty()) co_return;
    AssetBundleManager::Unload(AssetBundleManager::BundleType::Voice);
    Control::LoadingSteps::ShowLoading();
    // The bundles load one after another, and the loading view closes only after the last. The map
    // is a local of the coroutine, so it outlives each wait.
    for (const auto& bundle : bundles) co_await AssetBundleManager::LoadBundle(bundle.first, bundle.second);
    UserInterface::SoftLoadingViewCloseDown();
}

void VisualNovel::StopRunning() {
    Config.IsSkipping = false;
    Config.AutoPlay = false;
    Scene::ResetSkipButtonImage();
}

bool VisualNovel::IsDivideScenario() {
    namespace Divided = Constants::DIVIDE_SCENARIO;
    const auto record = Cloud::Manager::GetCurrentScript();
    // Only section "0" of a script can count as divided.
    if (!record || record->Section != "0") return false;
    const int index = Divided::DIVIDE_SCENARIO_LIST.IndexOf(record->Name);
    // The two lists are parallel: the script's place in the first picks its entry in the second.
    // The index is checked first because a name that is not listed gives a negative one.
    return index >= 0 && Divided::VISUALNOVEL_MAPPING[index] == "v";
}

void VisualNovel::ContentFinished() {
    StopRunning();
    // A divided script goes on to another scene for a player who is logged in. In every other case
    // the scene's own finishing action runs.
    if (Cloud::Manager::IsLoggedIn() && IsDivideScenario()) return Control::Level::LoadScene(Levels::FAKE_SCENE, true);
    Scene::RunFinishedAction();
}

}  // namespace Nimbra::Chat::Command::Controller
