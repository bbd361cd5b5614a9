/*
 * Holds what the chat controllers have in common: reading marks in a line's text, showing effects,
 * noting hearts, judges and guests, and running the ending. The `Insert` helpers return a new
 * text, while the `Extract` helpers change the text they are given and report what they found. The
 * ending is a chain of callbacks from `StartGameOver` through `RecordEnding`, `CompareWithBackup`
 * and `ResetAgain` to `LeaveAfterEnding`. It works on the values stored by `InitGameOver`, which
 * therefore has to be called first.
 */
#include "script_engine/chat/command/controller/general.h"

#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/threading/main_thread.h"
#include "foundation/utility/player_prefs.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/control/valentine_special.h"
#include "interface/control/user_interface.h"
#include "platform/text.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/save/save_state.h"
#include "progress/cloud/save/script.h"
#include "progress/storage/persistent/arbiter.h"
#include "progress/storage/temporary/arbiter.h"
#include "script_engine/animate/control.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/fiddler/basic.h"
#include "script_engine/chat/command/fiddler/rich_text.h"
#include "script_engine/chat/command/listing.h"
#include "script_engine/config/chat_constants.h"
#include "story_tables/config/arbiter.h"
#include "web_service/edition/publisher_manager.h"
#include "web_service/native/push_notification_manager.h"

namespace Nimbra::Chat::Command::Controller {
namespace {

namespace Syntax = Constants::CHAT::COMMAND_SYNTAX;
namespace Short = Syntax::SHORT;
namespace Multiplier = Constants::CHAT::SPEECH::MULTIPLIER;
namespace Tag = Constants::RICH_TEXT_TAG;
using Control::Level;
using Fiddler::Basic;
using Fiddler::RichText;

/// The stores may answer at once, and the picture would be gone before anyone saw it.
constexpr float kEndingPictureSeconds = 4;

struct DelayTag {
    std::string_view pattern;
    float multiplier;
};

// The first pattern that matches decides, so the rows run from the longest delay to the shortest.
// The same holds for the short marks below.
constexpr DelayTag kBracketDelays[] = {{Syntax::REGEX::LONG_LONG_DELAY, Multiplier::LONG_LONG_DELAY},
                                       {Syntax::REGEX::LONG_DELAY, Multiplier::LONG_DELAY},
                                       {Syntax::REGEX::SHORT_DELAY, Multiplier::SHORT_DELAY}};
constexpr DelayTag kShortDelays[] = {{Short::REGEX::LONG_LONG_DELAY, Multiplier::LONG_LONG_DELAY},
                                     {Short::REGEX::LONG_DELAY, Multiplier::LONG_DELAY},
                                     {Short::REGEX::SHORT_DELAY, Multiplier::SHORT_DELAY}};

// Ties a mark to the pattern that finds it and the effect it stands for. `ExtractInlineAnimation`
// searches by pattern and returns the tag; `ShowInlineAnimation` later finds the effect by that
// tag.
struct InlineAnimation {
    std::string_view tag;
    std::string_view pattern;
    void (*show)();
};

constexpr InlineAnimation kAnimations[] = {
    {Short::ANIMATION_SPEECHLESS, Short::REGEX::ANIMATION_SPEECHLESS, Animate::Control::ShowSpeechless},
    {Short::ANIMATION_LIGHTNING, Short::REGEX::ANIMATION_LIGHTNING, Animate::Control::ShowLightning},
    {Short::ANIMATION_HEART, Short::REGEX::ANIMATION_HEART, Animate::Control::ShowHeart},
    {Short::ANIMATION_ANNOYED, Short::REGEX::ANIMATION_ANNOYED, Animate::Control::ShowAnnoyed},
};

struct SpanMark {
    std::string_view tag, open, close;
};

constexpr SpanMark kSpanMarks[] = {{Short::BOLD, Tag::BOLD_OPEN, Tag::BOLD_CLOSE},
                                   {Short::LARGE, Tag::SIZE_TEMP_OPEN, Tag::SIZE_CLOSE},
                                   {Short::UNDERLINE, Tag::UNDERLINE_OPEN, Tag::UNDERLINE_CLOSE}};

constexpr std::pair<std::string_view, std::string_view> kFullLineTags[] = {{Short::UNDERLINE, Short::REGEX::UNDERLINE},
                                                                           {Short::BOLD, Short::REGEX::BOLD},
                                                                           {Short::LARGE, Short::REGEX::LARGE}};

// Stops at the first match, so marks from later rows are left alone. Without a match the caller's
// `otherwise` comes back.
float ExtractFirstDelay(std::string& text, std::span<const DelayTag> tags, float otherwise) {
    for (const auto& [pattern, multiplier] : tags) {
        if (Basic::ExtractContent(text, pattern)) return multiplier;
    }
    return otherwise;
}

/// One donation is allowed per play-through; the backup slot tells whether this one has had it.
void NoteDonation(const Cloud::Save::SaveState& live, const Cloud::Save::SaveState& backup) {
    // The index and the start time together identify a play-through. If either differs, the backup
    // belongs to another one and the stored preference stays as it is.
    if (live.Index != backup.Index || live.UTCStartTime != backup.UTCStartTime) return;
    Utility::PlayerPrefs::SetString(Constants::SETTING::PREFS::DONATION_DUPLICATE,
                                    Platform::Text::ToString(live.DCS && backup.DCS));
}

}  // namespace

General::General(std::shared_ptr<Listing> commandList) : Config(this), CommandEngine(this, std::move(commandList)) {
    Config.CanContinue = true;
}

void General::ShowHeartAnimation(bool positive, const std::string& route, const std::string& uniqueId, int type) {
    const auto record = Cloud::Manager::GetCurrentScript();
    // Hearts already applied for this record are not given again. A chat and its visual novel have
    // separate flags, so finishing one does not block the other. Without a record nothing is shown
    // or stored.
    if (!record || (Arbiter::InStoryMode ? record->VNHeartsApplied : record->HeartsApplied)) return;
    PlusHeart(uniqueId, route, type, positive);
}

void General::PlusHeart(const std::string& uniqueId, const std::string& route, int type, bool positive) {
    // During the special, hearts are counted there alone: no animation is started here and the
    // temporary storage stays untouched.
    if (Control::ValentineSpecial::IsValentine) return Control::ValentineSpecial::AddHeart(route);
    Animate::Control::ShowHeartPlus(positive, route);
    Storage::Temporary::Arbiter::AddHeart(uniqueId, route, type);
}

void General::PlusJudge(const std::string& uid) { Storage::Temporary::Arbiter::AddJudge(uid); }

void General::AddGuest(std::string_view guestName) {
    // Scripts misspell these two.
    if (guestName == "desinger") guestName = "designer";
    if (guestName == "catlovers") guestName = "catlover";
    const int index = Nimbra::Config::Arbiter::GetGuestIndexByName(std::string(guestName));
    // A negative index means an unknown name, which is ignored; 0 is a valid guest.
    if (index >= 0) Storage::Temporary::Arbiter::AddGuest(index);
}

// An empty or unknown tag shows nothing, so the result of `ExtractInlineAnimation` can be passed
// on unchecked.
void General::ShowInlineAnimation(std::string_view animation) {
    for (const auto& known : kAnimations) {
        if (known.tag == animation) known.show();
    }
}

void General::ShakeBackground() { Control::UserInterface::ShakeBackground(); }

std::string General::InsertRichTextTags(std::string_view text) {
    std::string rich(text);
    // The bracketed tags are converted before the short marks, each step working on the result of
    // the one before.
    if (Basic::HasContent(rich, Syntax::REGEX::BOLD_OPEN)) rich = RichText::ReplaceBoldTags(rich);
    if (Basic::HasContent(rich, Syntax::REGEX::LARGE_OPEN))
        rich = RichText::ReplaceLargeTags(rich, Tag::SIZE_TEMP_OPEN);
    for (const auto& [tag, open, close] : kSpanMarks) {
        if (RichText::HasOpeningAndClosingTags(rich, tag))
            rich = RichText::ReplaceOpenCloseTags(rich, tag, open, close);
    }
    // Here the marks vanish without a tag in their place, and the erase takes out each "#" in the
    // text, not just the pair.
    if (RichText::HasOpeningAndClosingTags(rich, "#")) std::erase(rich, '#');
    return rich;
}

std::string General::InsertUsernameAndRichText(std::string_view text) {
    // The name goes in last, so characters in a player's name are not taken for formatting marks.
    return Basic::InsertUsernameIntoRichText(InsertRichTextTags(text));
}

// The tags come back in table order, whatever their order in the line. Each is removed before the
// next is looked for, so the later tests see the shortened text.
std::vector<std::string> General::ExtractFullLineTags(std::string& text) {
    std::vector<std::string> tags;
    for (const auto& [tag, pattern] : kFullLineTags) {
        if (!RichText::HasFullLineTag(text, tag)) continue;
        text = RichText::RemoveTags(text, pattern);
        tags.emplace_back(tag);
    }
    return tags;
}

float General::ExtractDelayMultiplier(std::string& text) {
    // Both searches run, so a line may use either form. If both are present the short mark's
    // multiplier wins; with neither the result is 1, the normal pace.
    const float bracketed = ExtractFirstDelay(text, kBracketDelays, 1);
    return ExtractFirstDelay(text, kShortDelays, bracketed);
}

bool General::ExtractInlineShake(std::string& text) {
    // The mark counts only before a blank or at the end of the text, so the beginning of a longer
    // word is not taken for it. The lookahead leaves that blank out of the match.
    return Basic::ExtractContent(text, std::string(Short::REGEX::SHAKE) + R"((?=\s|$))");
}

// All the patterns are tried, but one tag is returned: the last match in table order, not in the
// text. A line with both the speechless and the heart mark gives the heart. The result is empty
// when there is none.
std::string General::ExtractInlineAnimation(std::string& text) {
    std::string last;
    for (const auto& animation : kAnimations) {
        if (Basic::ExtractContent(text, animation.pattern)) last = animation.tag;
    }
    return last;
}

void General::InitGameOver(std::string endingImage, std::string route, std::string npcName, std::string endType) {
    goEndingImage = std::move(endingImage);
    goRoute = std::move(route);
    goNpcName = std::move(npcName);
    goEndType = std::move(endType);
}

Platform::Action General::Then(void (General::*step)()) {
    // The callback owns a share of the controller, so a late answer still finds it alive after the
    // registry has let go. `shared_from_this` throws unless a `shared_ptr` already owns the
    // object, so this cannot be used in a constructor.
    return [self = shared_from_this(), step] { (*self.*step)(); };
}

void General::StartGameOver() {
    using AssetBundleSystem::AssetBundleManager;
    // Extra mode leaves at once, before any step that records the ending or resets progress.
    if (Control::Extra::ExtraMode) return Level::LoadScene(Control::Extra::GetPreviousExtraScene(true));
    // The script's exit button and back key are still there, and would leave the scene in the middle of the ending.
    Control::LoadingSteps::ShowSaving(true);
    Threading::MainThread::backToPreviousSceneAction = {};
    // The picture's bundle is loaded first because `RecordEnding` displays the picture as soon as
    // it runs.
    Threading::MainThread::EnqueueCoroutine(AssetBundleManager::LoadBundle(
        std::string(Constants::ASSET_BUNDLE::DIRECTORY::BIG_TEXTURE) + "/" + goEndingImage,
        AssetBundleManager::BundleType::BIG_IMAGE, Then(&General::RecordEnding)));
}

void General::RecordEnding() {
    Control::UserInterface::DisplayGameOver(goEndingImage);
    // Without a player the chain ends here, with the picture on screen.
    if (const auto player = Cloud::Manager::Player) {
        // The four seconds begin when `UpdateEnding` calls this, so they come on top of the time
        // that the update takes.
        const auto linger = [next = Then(&General::CompareWithBackup)] {
            Threading::MainThread::instance->Invoke(kEndingPictureSeconds, next);
        };
        // The last argument leads back to the start of the chain, which can run again because the
        // stored ending values are not used up.
        player->UpdateEnding(goRoute, goNpcName, goEndType, linger, Then(&General::StartGameOver));
    }
}

void General::CompareWithBackup() {
    if (!Cloud::Manager::Player) return;
    // Taken before the load and carried into the callback, so the comparison uses the save that
    // was current when the ending was reached.
    const auto live = Cloud::Manager::Player->CurrentSaveState;
    Cloud::Manager::Player->LoadBackupSaveState([live, next = Then(&General::ResetAgain)] {
        const auto player = Cloud::Manager::Player;
        // Has to happen before the reset, while both saves can still be compared. If either is
        // missing the note is skipped, but the reset goes ahead.
        if (live && player->BackupSaveState) NoteDonation(*live, *player->BackupSaveState);
        player->ResetProgress(next, Constants::ROUTES::COMMON_1, false);
    });
}

void General::ResetAgain() {
    // The notice needs both values; the reset below does not depend on them.
    if (!goRoute.empty() && !goEndType.empty()) {
        Control::Loggly::LogNotice(Constants::LOGGLY::NOTICE::GAME_OVER_SUCCESS,
                                   "<end game> route : " + goRoute + ", endType : " + goEndType);
    }
    Cloud::Manager::Player->ResetProgress(Then(&General::LeaveAfterEnding), Constants::ROUTES::COMMON_1, false);
}

// Runs after the second reset has reported back. Local leftovers of the play-through go before the
// next scene loads: the selected room, the stored data and pending notifications. The route and
// end type are still at hand because they live in this controller, which the callback keeps alive.
void General::LeaveAfterEnding() {
    ChatroomList::ListResolver::SelectedRoom = nullptr;
    Storage::Persistent::Arbiter::DeleteAllData();
    Native::PushNotificationManager::CancelAllNotifications();
    PublisherManager::Current().GameOverEndLoadScene(goRoute, goEndType);
}

}  // namespace Nimbra::Chat::Command::Controller
