/*
 * Runs a phone call from its script lines: a spoken line becomes a voice clip with a subtitle, and
 * a choice is settled by a saved answer, by the kind of call or by the player. Answers go into two
 * records, one for this call and one for the player's lifetime, which ContentFinished hands to
 * SaveCall together. MarkCallAsMissed takes answers back from the lifetime record, so it has to
 * come before that save. Config.CanContinue paces the script: Offer holds it, while GoNextCommand
 * and the delayed release let it go on.
 */
#include "script_engine/chat/command/controller/phone.h"

#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/loading_steps.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/engine/rich_text.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/time_zone/real_time.h"
#include "progress/time_zone/tracker.h"
#include "script_engine/chat/command/fiddler/basic.h"
#include "script_engine/chat/command/fiddler/rich_text.h"
#include "script_engine/chat/command/foundation/select.h"
#include "script_engine/chat/command/listing.h"
#include "script_engine/config/chat_constants.h"
#include "script_engine/phone/engine.h"
#include "script_engine/phone/incoming_call.h"
#include "script_engine/phone/outgoing_call.h"

namespace Nimbra::Chat::Command::Controller {
namespace {

namespace Text = Platform::Text;
using Cloud::Save::CallDirection;
using Control::Audio;
using Nimbra::Phone::OutgoingCall;
using Platform::Color;

/// A call goes by its voices, so the player's chat speed does not apply.
constexpr float kDelayTime = 0.01f;
// A clip shorter than this counts as none, and the subtitle's length sets the wait instead.
constexpr float kShortestClipSeconds = 0.1f;
constexpr float kReplayedAnswerSeconds = 1;
/// The branch for calling back, which a replay of the restricted contact does not offer.
constexpr char kCallbackAnswer[] = "Select02";

/// Returns the number of characters that show. The tags are inserted before the line is counted, and the count leaves
/// them out, since the pause after a subtitle follows what the player reads.
int ShowSubtitle(const std::string& text, Color color) {
    auto line = General::InsertRichTextTags(text);
    General::ExtractFullLineTags(line);
    line = Fiddler::RichText::FormatWithSize(line, Constants::CHAT::COMMAND::FONT::LARGE_SIZE);
    // The username goes in before the count, so its letters are part of the returned length.
    line = Fiddler::Basic::InsertUsernameIntoRichText(line);
    const auto subtitle = Nimbra::Phone::Engine::SubtitleText();
    subtitle.SetColor(color);
    subtitle.SetText(line);
    return Platform::RichText::VisibleLength(line);
}

// Takes the weak pointer by value, since the coroutine outlives the call that starts it. If the
// controller is gone when the wait ends, nothing happens.
Platform::Routine ReleaseAfter(float seconds, std::weak_ptr<General> call) {
    co_await Platform::Seconds(seconds);
    if (const auto controller = call.lock()) controller->Config.CanContinue = true;
}

}  // namespace

Phone::Phone(Archive::Lines mainQueue, std::shared_ptr<Nimbra::Phone::PhoneCall> phoneCall,
             std::shared_ptr<Cloud::Save::PhoneCall> cloudPhoneCall, bool isReplay)
    : General(nullptr),
      IsReplay(isReplay),
      _cloudPhoneCall(std::move(cloudPhoneCall)),
      _phoneCall(std::move(phoneCall)) {
    // A replay keeps the date and direction that were saved with the call.
    if (!IsReplay) {
        CloudPhoneCall()->DateTime = TimeZone::RealTime::ParseDateToString(TimeZone::Tracker::GetLocalGameTime());
        CloudPhoneCall()->Direction = IsIncoming() ? CallDirection::Incoming : CallDirection::Outgoing;
    }
    // The saved direction decides for a replay, and a replay without a record counts as outgoing.
    // The member is read directly because CloudPhoneCall() would create a record just by being
    // asked.
    if (IsRestricted() && !IsIncoming() &&
        (!_cloudPhoneCall || _cloudPhoneCall->Direction == CallDirection::Outgoing)) {
        mainQueue = CallRestrictionQueueDataFix(mainQueue);
    }
    // The base class was given no list, since the queue could still be shortened above.
    CommandEngine.CommandList = std::make_shared<Listing>(std::move(mainQueue));
    Config.DelayTime = kDelayTime;
    Config.GoBackAction = [] { Control::Level::LoadChatroomListScene(false, false); };
}

std::string_view Phone::TypeName() const { return Constants::CONTROLLER::PHONE; }

// The type of the call object decides, so any call that is not an IncomingCall is stamped as
// outgoing.
bool Phone::IsIncoming() const { return std::dynamic_pointer_cast<Nimbra::Phone::IncomingCall>(_phoneCall) != nullptr; }

bool Phone::IsRestricted() const { return _phoneCall->Participant == Constants::NAMES::CALL_RESTRICTION; }

Archive::Lines Phone::CallRestrictionQueueDataFix(const Archive::Lines& originQueue) {
    Archive::Lines kept;
    for (const auto& line : originQueue) {
        // The end line is stored before the loop stops at it. Lines A, B, A, end, C give A, B,
        // end.
        if (std::ranges::count(kept, line) == 0) kept.push_back(line);
        if (Text::ContainsIgnoreCase(line, Constants::CHAT::COMMAND_SYNTAX::SELECT_END)) break;
    }
    return kept;
}

const std::shared_ptr<Cloud::Save::PhoneCall>& Phone::CloudPhoneCall() {
    if (!_cloudPhoneCall) {
        _cloudPhoneCall = std::make_shared<Cloud::Save::PhoneCall>();
        _cloudPhoneCall->Script = _phoneCall->Script;
        _cloudPhoneCall->Section = _phoneCall->Section();
    }
    return _cloudPhoneCall;
}

const std::shared_ptr<Cloud::Save::LifeTimePhone>& Phone::CloudLifeTimePhone() {
    // Kept after the first use: a second copy of the loaded history would lack the answers
    // recorded since.
    if (!_cloudLifeTimePhone) _cloudLifeTimePhone = ExistingOrDefaultLtData();
    return _cloudLifeTimePhone;
}

std::shared_ptr<Cloud::Save::LifeTimePhone> Phone::ExistingOrDefaultLtData() {
    const auto loaded = Cloud::Manager::Player ? Cloud::Manager::Player->LTCallHistory : nullptr;
    if (loaded && loaded->SID.IsSet()) {
        if (!IsRestricted() || CloudPhoneCall()->Direction != CallDirection::Outgoing)
            loaded->Sections.insert(_phoneCall->Section());
        // RecordAnswer and MarkCallAsMissed change the Selects of this copy, so those of the
        // loaded history stay as they were.
        return loaded->DeepCopy();
    }
    const auto record = std::make_shared<Cloud::Save::LifeTimePhone>();
    record->SID = CloudPhoneCall()->GetLifeTimeId();
    record->CreatedBy = Cloud::Manager::GetUserId();
    record->Sections.insert(_phoneCall->Section());
    return record;
}

void Phone::ShowContent(const std::string& text, const std::string& speaker, const std::string& uniqueId, bool isSelect,
                        float, bool) {
    const float duration = PlayPhoneVoice(speaker, uniqueId);
    if (!isSelect) {
        const int length = ShowSubtitle(text, Color::White());
        // A clip of 2.4 seconds gives a wait of 2.4; one of 0.05 seconds, or none, gives the delay
        // worked out from the subtitle's length.
        return Config.QuickPhoneFix(duration < kShortestClipSeconds ? Chat::Config::CalcTextDelay(length) : duration);
    }
    RecordAnswer(uniqueId);
    // In a live call the player has just picked this answer, so it is not shown again. A replay
    // shows it in grey for a second before going on.
    if (!IsReplay) return GoNextCommand();
    ShowSubtitle(text, Color::Grey());
    Threading::MainThread::EnqueueCoroutine(DelayUpdate(kReplayedAnswerSeconds));
}

float Phone::PlayPhoneVoice(const std::string& speaker, const std::string& uniqueId) {
    float duration = 0;
    if (Constants::SETTING::PREFS::SOUND::IsPlayVoice(speaker)) Audio::PlayPhoneVoice(uniqueId, duration);
    return duration;
}

void Phone::GoNextCommand() {
    Config.QuickPhoneFix(0);
    Config.CanContinue = true;
}

Platform::Routine Phone::DelayUpdate(float delay) { return ReleaseAfter(delay, weak_from_this()); }

void Phone::RecordAnswer(const std::string& uniqueId) {
    // Only an id that is new to the lifetime record is noted, so a missed call cannot erase an
    // answer from an earlier one.
    if (CloudLifeTimePhone()->Selects.insert(uniqueId).second) newAnswers.push_back(uniqueId);
    if (std::ranges::count(CloudPhoneCall()->Selects(), uniqueId) == 0) CloudPhoneCall()->AddSelectOption(uniqueId);
}

std::shared_ptr<Foundation::Select> Phone::FindSavedAnswer(const Choices& choices) {
    for (const auto& [id, choice] : choices) {
        if (std::ranges::count(CloudPhoneCall()->Selects(), choice->UniqueId) > 0) return choice;
    }
    return nullptr;
}

void Phone::DetermineSelectCourse(const Choices& choices) {
    const auto saved = FindSavedAnswer(choices);
    // After the opening choice, and throughout a replay, a saved answer is taken without asking.
    // In extra mode the player is asked even if one is saved.
    if (_isFirstSelectAnswered || IsReplay)
        return saved && !Control::Extra::ExtraMode ? saved->Choose() : Offer(choices);

    const auto outgoing = std::dynamic_pointer_cast<OutgoingCall>(_phoneCall);
    // This leaves _isFirstSelectAnswered false, so later choices of such a call also end up here
    // and are offered.
    if (outgoing && outgoing->CallbackStatus != Nimbra::Phone::CallbackStatus::OnTime) return Offer(choices);

    // The opening choice is no question: its first branch is for a call answered, its last for one returned.
    const auto& opening = IsIncoming() ? choices.begin()->second : choices.rbegin()->second;
    // Needs at least one choice, as both begin() and rbegin() are read without a check.
    CommandEngine.CommandList->PushCommandQueueOn(opening->SubCommands);
    if (!saved) RecordAnswer(opening->UniqueId);
    _isFirstSelectAnswered = true;
    Config.CanContinue = true;
}

void Phone::Offer(Choices choices) {
    Config.CanContinue = false;
    if (Control::Extra::ExtraMode && IsRestricted()) {
        // The choices came by value, so the caller's set keeps this entry.
        std::erase_if(choices, [](const auto& entry) { return entry.second->Index == kCallbackAnswer; });
    }
    Control::UserInterface::ShowChoices(choices);
}

void Phone::MarkCallAsAnswered() {
    if (IsIncoming() && !IsReplay) CloudPhoneCall()->SetMissed(false);
}

void Phone::MarkCallAsMissed() {
    // The exchange empties the list, so a second call finds nothing more to erase.
    for (const auto& answer : std::exchange(newAnswers, {})) CloudLifeTimePhone()->Selects.erase(answer);
    if (!IsReplay) CloudPhoneCall()->SetMissed(true);
}

void Phone::ContentFinished() {
    // The flag is set before the save has finished, so a second call during the save ends the call
    // and does not save twice. In a replay the flag is not touched.
    if (IsReplay || std::exchange(_isSaved, true)) {
        _phoneCall->TerminateCall();
    } else {
        Control::LoadingSteps::ShowSaving(true);
        // The callback holds its own pointer to the call, which therefore lives until the save is
        // done even if this controller does not.
        _phoneCall->SaveCall(CloudPhoneCall(), CloudLifeTimePhone(), [call = _phoneCall] { call->TerminateCall(); });
    }
    ReleaseVoice();
}

void Phone::ReleaseVoice() {
    // The voice stops first, so that no clip is playing when its bundle is unloaded.
    Audio::StopVoice();
    AssetBundleSystem::AssetBundleManager::Unload(AssetBundleSystem::BundleType::PhoneVoice);
}

}  // namespace Nimbra::Chat::Command::Controller
