/*
 * Shows a message thread as dated bubbles, first the lines released earlier and then those of the
 * running script. LoadCacheIntoEngine sends each earlier line through Replay, which turns it into
 * a bubble, a picture or a heart, and sorts the bubbles once all are there. ShowContent makes the
 * bubbles for both replayed and live lines. The thread's DatedUids are the shared state:
 * CanViewUid hides a line whose id has no date or whose date has not passed, so a new answer must
 * be dated before it can be shown.
 */
#include "script_engine/chat/command/controller/text_message.h"

#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "foundation/formatter.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/special.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/storage/temporary/arbiter.h"
#include "progress/time_zone/real_time.h"
#include "progress/time_zone/tracker.h"
#include "script_engine/animate/control.h"
#include "script_engine/archive/command_control.h"
#include "script_engine/chat/command/fiddler/basic.h"
#include "script_engine/chat/command/listing.h"
#include "script_engine/chat/component/text_bubble.h"
#include "script_engine/chat/engine.h"
#include "script_engine/config/chat_constants.h"
#include "script_engine/text_memo/component/dotted_line.h"

namespace Nimbra::Chat::Command::Controller {
namespace {

namespace Syntax = Constants::CHAT::COMMAND_SYNTAX;
namespace Text = Platform::Text;
using Archive::CommandControl;
using Cloud::Manager;
using Component::SpeechBubble;
using Component::TextBubble;
using Fiddler::Basic;
using Platform::DateTime;
using Pending = Storage::Temporary::Arbiter;

DateTime DateOf(const Platform::Object& item) { return item.GetComponent<SpeechBubble>()->DateTime; }

// An empty speaker means the player, which picks the prefab, the bubble wrap and the image.
// Callers trim the name first, since a blank one would count as a character.
Platform::Ref<TextBubble> MakeBubble(const std::string& speaker, const std::string& text, DateTime time) {
    const bool isPlayer = speaker.empty();
    const auto bubble =
        Platform::Instantiate<TextBubble>(isPlayer ? "Chat/TextMessage/PlayerText" : "Chat/TextMessage/NpcText");
    isPlayer ? bubble->SetPlayerTextLayoutGroupBubbleWrap() : bubble->SetNpcTextayoutGroupBubbleWrap();
    bubble->SetTimeText(time.Format("tt hh:mm"))
        .SetDateTime(time)
        .SetText(speaker, text, {}, {}, {}, true)
        .SetSpeakerImage(speaker, isPlayer);
    bubble->SetActiveNewImage(false);
    return bubble;
}

// Also serves as the button's own click handler, so one tap closes the input. The handler is
// removed here, and ActivateAnswerButton sets it again for the next choice.
void CloseAnswerButton() {
    const auto chat = Chat::Engine::instance;
    chat->inputAnswer = false;
    chat->inputButton.SetInteractable(false);
    chat->inputButton.ClearActions();
}

}  // namespace

TextMessage::TextMessage(Archive::Lines previousContent, Archive::Lines mainQueue)
    : Messenger(std::make_shared<Listing>(std::move(mainQueue))), PreviousContent(std::move(previousContent)) {
    Config.DelayTime = 0;
    // Tests the member, as the parameter has been moved from by now.
    HasCache = !PreviousContent.empty();
}

std::string_view TextMessage::TypeName() const { return Constants::CONTROLLER::TEXT_MESSAGE; }

bool TextMessage::CanViewUid(const std::string& uid) {
    const auto thread = Manager::GetCurrentTextMessage();
    // The id is looked up first, so that only a dated line has its time resolved. A line due at
    // this very moment is still hidden, because the comparison is strict.
    return thread && thread->DatedUids.contains(uid) &&
           TimeZone::RealTime::GetUtcNow() > thread->ResolveDateTimeFromLine(uid);
}

void TextMessage::LoadCacheIntoEngine() {
    HasCache = false;
    // Replayed bubbles get no separators or resizing of their own, so the sort has to follow the
    // whole loop.
    for (const auto& line : PreviousContent) Replay(line);
    SortingAndResizeBubbleItems();
}

// Takes the line by value because it is taken apart here. Commands are tested before the speaker
// is split off, since they use the same delimiter.
void TextMessage::Replay(std::string line) {
    const auto uid = Text::Trim(Basic::ExtractUidFromLine(line));
    if (const bool positive = CommandControl::IsCommand(line, Syntax::PLUS);
        positive || CommandControl::IsCommand(line, Syntax::MINUS)) {
        const auto fields = Text::Split(Formatter::RemoveBrackets(line), Syntax::DELIMITER);
        // The second field names the route, and a heart command without it is dropped.
        if (fields.size() < 2) return;
        return ShowHeartAnimation(positive, Text::Trim(fields[1]), uid,
                                  positive ? Constants::HEART::PLUS : Constants::HEART::MINUS);
    }
    if (CommandControl::IsCommand(line, Syntax::IMG)) return ReplayPicture(line, uid);
    // This command has nothing to show in a replay.
    if (CommandControl::IsCommand(line, Syntax::HEART)) return;

    std::string speaker;
    if (line.find(Syntax::DELIMITER) != std::string::npos) std::tie(speaker, line) = Basic::ParseSpeakerAndText(line);
    // An answer carries its choice's label where a name would stand. "Select02" contains "select",
    // so the speaker becomes empty and the bubble is the player's.
    if (Text::ContainsIgnoreCase(speaker, "select")) speaker.clear();
    ShowContent(Text::Trim(line), speaker, uid, false, 0, false);
}

void TextMessage::ReplayPicture(const std::string& line, const std::string& uid) {
    const auto fields = Text::Split(line, Syntax::DELIMITER);
    // The fields used are the first, for the speaker, and the third, for the picture's name.
    if (fields.size() < 3 || !CanViewUid(uid)) return;
    const auto picture = Formatter::RemoveBrackets(Text::Trim(fields[2]));
    Pending::AddPhoto(picture);
    Chat::Engine::UnlockPhotos(
        [weak = weak_from_this(), chat = Chat::Engine::instance, speaker = Text::Trim(fields[0]), picture, uid] {
            if (const auto self = weak.lock(); self && chat)
                static_cast<TextMessage&>(*self).AddImg(speaker, picture, uid);
        });
}

void TextMessage::ShowContent(const std::string& text, const std::string& speaker, const std::string& uniqueId,
                              bool isSelect, float, bool isFinishedPerformAdd) {
    const auto thread = Manager::GetCurrentTextMessage();
    if (!thread) return;
    const auto chat = Chat::Engine::instance;
    // Declared outside the try block so that the log entry can name them.
    Platform::Ref<TextBubble> lastBubble, bubble;
    try {
        // Read before the new bubble is added, or it would be the new bubble itself.
        if (!chat->chatBubbles.empty()) lastBubble = chat->chatBubbles.back().GetComponent<TextBubble>();
        // Has to come before CanViewUid, which turns away an answer that has no date.
        if (isSelect) SaveNewSelects(*thread, uniqueId);
        if (!CanViewUid(uniqueId) || Text::IsBlank(text)) return;

        // The lookup cannot miss, as CanViewUid has just found this id.
        const auto time = TimeZone::Tracker::ConvertUtcToLocalGameTime(thread->DatedUids.at(uniqueId));
        bubble = MakeBubble(Text::Trim(speaker), InsertUsernameAndRichText(text), time);
        Chat::Engine::AddChild(bubble->Self());
        // A blank line or one that is not due has returned above and leaves this flag as it was.
        Config.CanContinue = true;

        // A replayed line takes its place when all of them are sorted.
        if (!lastBubble || (!isSelect && !isFinishedPerformAdd)) return;
        if (DifferentDate(lastBubble->DateTime, time)) DottedLineInstantiate(time);
        bubble->ResizeContent();
    } catch (const std::exception& failure) {
        const auto nameOf = [](const auto& component) { return component ? component->Self().Name() : "null"; };
        Control::Loggly::LogNotice(
            "clinet.textmessage.exception",
            Text::Format(
                "Error = {0}, uid = {1}, speaker = {2}, content = {3} isSelect = {4}, isFinishedPerformAdd = {5}, "
                "textMessage_instance = {6}, lastBubble = {7} child = {8}, Engine_Instance = {9} bubble = {10}",
                failure.what(), uniqueId, speaker, text, isSelect, isFinishedPerformAdd,
                Cloud::Save::TextMessage::StoredName, nameOf(lastBubble), nameOf(bubble), nameOf(chat),
                nameOf(bubble)));
    }
}

void TextMessage::SaveNewSelects(Cloud::Save::TextMessage& textMessage, const std::string& uniqueId) {
    // An answer dated on an earlier visit keeps its date and does not count as new.
    if (textMessage.DatedUids.contains(uniqueId)) return;
    textMessage.AppendDatedUidDirectly(uniqueId);
    HasNewSelect = true;
    NewSelect = uniqueId;
}

void TextMessage::DottedLineInstantiate(DateTime date) {
    // The short weekday is lowercased to fit the translation key, so "Mon" looks up
    // textmessage.weekday_mon.
    const auto dayName = Localization::Translation::Get("textmessage.weekday_" + Text::ToLower(date.Format("ddd")));
    Platform::Instantiate<UI::TextMessage::DottedLine>("TextMessage/TextMessageLines")
        ->Initalize(date.Format("yyyy.MM.dd ") + dayName);
}

void TextMessage::SortingAndResizeBubbleItems() {
    try {
        auto& bubbles = Chat::Engine::instance->chatBubbles;
        // A stable sort keeps bubbles of the same time in script order.
        std::ranges::stable_sort(bubbles, {}, DateOf);
        std::optional<DateTime> previous;
        for (const auto& bubble : bubbles) {
            const auto date = DateOf(bubble);
            // The first bubble gets a separator too. Bubbles from 3 May 23:50, 4 May 00:10 and 4
            // May 09:00 give two, before the first and the second.
            if (!previous || DifferentDate(*previous, date)) DottedLineInstantiate(date);
            bubble.GetComponent<SpeechBubble>()->ResizeContent();
            previous = date;
        }
    } catch (const std::exception& failure) {
        Control::Loggly::LogNotice(Constants::LOGGLY::ANOMALY::TEXT_MESSAGE_CONTROLLER_SORT,
                                   Text::Format("Message = {0}, LineNumber = {1}", failure.what(), 0));
    }
}

void TextMessage::DetermineSelectCourse(const Choices& commands) {
    const auto thread = Manager::GetCurrentTextMessage();
    // While the latest line is not due, its choice is not offered and the button stays as it is.
    if (!thread || !Chat::Engine::instance || !CanViewUid(thread->GetLatestUid())) return;
    // The dated ids are passed along as the answers already given. Any result other than MANUAL
    // closes the button.
    const int course = Chat::Engine::DetermineSelectCourse(commands, {}, thread->DatedUids.Keys(), true);
    course == Constants::CHAT::SELECT_COURSE::MANUAL ? ActivateAnswerButton() : CloseAnswerButton();
}

void TextMessage::ActivateAnswerButton() {
    const auto chat = Chat::Engine::instance;
    chat->inputButton.OnClick(CloseAnswerButton);
    chat->inputButton.SetInteractable(true);
    chat->inputAnswer = true;
}

void TextMessage::ShowHeartAnimation(bool positive, const std::string& route, const std::string& uniqueId, int type) {
    const auto thread = Manager::GetCurrentTextMessage();
    // Earlier hearts come through here whenever the thread is replayed, so an id that the thread
    // already holds is left out.
    if (!thread || !thread->IsNewTextMessageAvailable() || thread->HasHeartUid(uniqueId)) return;
    const bool isSecret =
        route == Constants::NAMES::UNKNOWN && Control::Special::IsChristmasRoute(Manager::GetCurrentRoute());
    // A secret heart is still added below; only its animation, which would give the route away, is
    // left out.
    if (!isSecret) Animate::Control::ShowHeartPlus(positive, route);
    Pending::AddHeart(uniqueId, route, type);
}

}  // namespace Nimbra::Chat::Command::Controller
