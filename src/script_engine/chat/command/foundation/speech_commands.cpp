// The commands that put something into the conversation.

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "foundation/formatter.h"
#include "foundation/localization/translation.h"
#include "interface/control/user_interface.h"
#include "platform/engine/rich_text.h"
#include "platform/text.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/storage/temporary/arbiter.h"
#include "progress/time_zone/tracker.h"
#include "script_engine/archive/stem.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/controller/messenger.h"
#include "script_engine/chat/command/fiddler/basic.h"
#include "script_engine/chat/command/foundation/emoticon.h"
#include "script_engine/chat/command/foundation/event_notification.h"
#include "script_engine/chat/command/foundation/icon.h"
#include "script_engine/chat/command/foundation/img.h"
#include "script_engine/chat/command/foundation/link_button.h"
#include "script_engine/chat/command/foundation/message.h"
#include "script_engine/chat/command/foundation/notification.h"
#include "script_engine/chat/command/foundation/select.h"
#include "script_engine/chat/command/listing.h"
#include "script_engine/config/chat_constants.h"

namespace Nimbra::Chat::Command::Foundation {
namespace {

namespace Text = Platform::Text;
using Controller::Arbiter;
using Controller::General;
using Controller::Messenger;
using Localization::Translation;

constexpr float kPictureSeconds = 3;
constexpr float kEmoticonSeconds = 2;
constexpr float kEnterSeconds = 1;
constexpr float kLeaveSeconds = 2;

/// The controller that shows speech. With none registered, the selected room gets one.
std::shared_ptr<General> SpeechController() {
    // The current controller wins over the messenger. Building one for the room also makes it
    // current, so the next call returns here. The result is null if no room is selected either,
    // and callers must check for that.
    if (Arbiter::Current) return Arbiter::Current;
    if (Arbiter::MessengerController) return Arbiter::MessengerController;
    const auto room = ChatroomList::ListResolver::SelectedRoom;
    if (!room) return nullptr;
    auto& reader = Archive::Stem::DialogueManager();
    const auto bridge = reader.ReadBridgeCommandsAtSection(room->ArchiveScript, room->Section);
    return Arbiter::SetAndGetCurrentController(
        std::make_shared<Messenger>(reader.ReadScriptAtSection(room->Section), false, bridge));
}

std::string_view KindOf(const std::shared_ptr<General>& controller) {
    return controller ? controller->TypeName() : "null";
}

// A translation that is empty, contains "NULL" or reads "GetPlayer" stands for the player, whose
// own name is used instead.
std::string DisplayName(const std::string& code) {
    const auto name = Translation::GetOptional("name." + code);
    const bool isPlayer = name.empty() || Text::Contains(name, "NULL") || name == "GetPlayer";
    return isPlayer ? Cloud::Manager::GetPlayerName() : name;
}

}  // namespace

// Works on a copy of Content, taking the inline commands out before the speaker and text are
// split. Parsing errors are logged rather than thrown, so the command still exists; if its text
// stayed empty, Perform shows no line.
Message::Message(std::string content, std::string uid) : BaseCommand(std::move(content)), uniqueId(std::move(uid)) {
    auto line = Content;
    try {
        // Called for its side effect: it registers a controller when there is none. The result is
        // dropped, and a failure lands in the log below.
        SpeechController();
        // A line that opens with the command sign skips the extraction and becomes text as it
        // stands, without a speaker.
        if (!line.starts_with(Constants::CHAT::COMMAND_SYNTAX::START)) {
            // A standing command names the cast by code: "\dis\s" would lose its "\s" to the shake.
            const auto standing = Fiddler::Basic::TakeOutStandingCommands(line);
            delayMultiplier = General::ExtractDelayMultiplier(line);
            isShakeExtracted = General::ExtractInlineShake(line);
            inlineAnimation = General::ExtractInlineAnimation(line);
            if (Fields(line).size() > 1) {
                std::tie(speaker, text) = Fiddler::Basic::ParseSpeakerAndText(line);
                // Counted before the standing commands are put back, so they add nothing to the
                // typing time: "\dis\s" with "Hello" counts 5, though text then holds both.
                CharacterCount = Text::Length(text);
                text = standing + text;
                return;
            }
            // Without a second field there is no speaker. The standing commands go back in front
            // and the whole line becomes text, while CharacterCount keeps its 0.
            line = standing + line;
        }
        text = Text::Trim(line);
    } catch (const std::exception& failure) {
        const auto& room = ChatroomList::ListResolver::SelectedRoom;
        Control::Loggly::LogNotice(
            Constants::LOGGLY::ANOMALY::MESSAGE_COMMAND_CONSTRUCT,
            Text::Format("Exception = {0}, Controller = {1}, Content = {2}, Uid = {3}, Script = {4}", failure.what(),
                         KindOf(Arbiter::Current), line, uniqueId, room ? room->ScriptName() : ""));
    }
}

// Shows the line and sets the pause after it. With no controller to be had, the inline animation
// is left out as well.
void Message::Perform() {
    const auto controller = SpeechController();
    if (!controller) return;
    General::ShowInlineAnimation(inlineAnimation);
    try {
        // The pause after a line is the time it takes to type the next one.
        const int next = controller->CommandEngine.CommandList->GetNextCommandTextCount();
        // If the next command has 12 characters, the pause is worked out for 12; a count of 0 is
        // replaced by the default count. The result is also handed to ShowContent as its delay.
        const float delay = controller->Config.CalculateCommandTime(
            0, next == 0 ? Constants::CHAT::DELAY::DEFAULT_COUNT : next, delayMultiplier, false, speaker);
        if (!text.empty()) controller->ShowContent(text, speaker, uniqueId, false, delay, true);
        // Independent of the text, so a line that holds nothing but a shake still shakes.
        if (isShakeExtracted) General::ShakeBackground();
    } catch (const std::exception& failure) {
        Control::Loggly::LogNotice(Constants::LOGGLY::ANOMALY::MESSAGE_COMMAND_FINISH_PERFORM,
                                   Text::Format("Message = {0}, LineNumber = {1}, Controller = {2}, content = {3}",
                                                failure.what(), 0, KindOf(controller), text));
    }
}

Select::Select(std::string content, std::string uniqueId)
    : BaseCommand(std::move(content)), UniqueId(std::move(uniqueId)) {
    // An answer has the shape of a spoken line, so the same parser serves: what would be the
    // speaker is the index, such as "Select01".
    std::tie(Index, Text) = Fiddler::Basic::ParseSpeakerAndText(Content);
}

void Select::Perform() {
    const auto controller = Arbiter::Current;
    if (!controller) return;
    // The empty speaker and the true flag mark the player's own line, shown with a delay of 0. The
    // pause that follows depends on the text count of the next command.
    controller->ShowContent(Text, "", UniqueId, true, 0, false);
    controller->Config.CalculateCommandTime(0, controller->CommandEngine.CommandList->GetNextCommandTextCount());
    Storage::Temporary::Arbiter::AddSelect(UniqueId);
}

void Select::Choose() {
    // The answer's lines are queued before Perform, which asks the same list for the next text
    // count; the other way round, the pause would be worked out without them.
    if (Arbiter::Current) Arbiter::Current->CommandEngine.CommandList->PushCommandQueueOn(SubCommands);
    Perform();
}

Notification::Notification(std::string content) : BaseCommand(std::move(content)) {
    // Lowercasing the whole line lets Perform compare the type with lowercase words. The resize
    // fills missing fields with empty strings, so indexes 1 and 2 are valid for a short line as
    // well.
    auto fields = Fields(Text::ToLower(Content));
    fields.resize(3);
    type = Text::Trim(fields[1]);
    name = Text::Trim(fields[2]);
}

void Notification::Perform() {
    const auto messenger = Arbiter::MessengerController;
    if (!messenger) return;
    if (type == "participants") {
        // "player/h" puts two names into the title, the player's and the translation of "name.h".
        // This happens without a notification or a pause.
        for (const auto& part : Text::Split(name, '/')) {
            Messenger::UpdateChatroomTitle(
                part == "player" ? Cloud::Manager::GetPlayerName() : Translation::GetOptional("name." + part), true);
        }
    } else if (type == "in" || type == "out") {
        const bool enters = type == "in";
        // The notification gets an escaped name, so that markup characters in it are shown as text
        // and not read as formatting. Entering pauses for 1 second, leaving for 2.
        const auto displayName = DisplayName(name);
        messenger->AddNotification(Translation::GetFormat(enters ? "chat.n_entered_chatroom" : "chat.n_left_chatroom",
                                                          Platform::RichText::Escape(displayName)));
        messenger->Config.CalculateCommandTime(enters ? kEnterSeconds : kLeaveSeconds);
        Messenger::UpdateChatroomTitle(displayName, enters);
    }
}

Img::Img(std::string content, std::string uid) : BaseCommand(std::move(content)), uniqueId(std::move(uid)) {
    auto line = Content;
    delayMultiplier = General::ExtractDelayMultiplier(line);
    // Speaker and picture are the first and third fields; the middle one is not read. With fewer
    // than three, both stay empty.
    if (const auto fields = Fields(line); fields.size() >= 3) {
        speaker = Text::Trim(fields[0]);
        identifier = Formatter::RemoveBrackets(Text::Trim(fields[2]));
    }
}

void Img::Perform() {
    // Comes before the messenger check, so the picture is recorded even if there is no chat to
    // show it in.
    Storage::Temporary::Arbiter::AddPhoto(identifier);
    if (const auto messenger = Arbiter::MessengerController) {
        messenger->Config.CalculateCommandTime(kPictureSeconds, 0, delayMultiplier);
        messenger->AddImg(speaker, identifier, uniqueId);
    }
}

Emoticon::Emoticon(std::string content, std::string uid) : BaseCommand(std::move(content)), uniqueId(std::move(uid)) {
    auto line = Content;
    delayMultiplier = General::ExtractDelayMultiplier(line);
    inlineAnimation = General::ExtractInlineAnimation(line);
    // Brackets are removed from the whole line before the split, and exactly three fields are
    // required. With any other number both names stay empty and Perform does nothing.
    if (const auto fields = Fields(Formatter::RemoveBrackets(line)); fields.size() == 3) {
        npcName = Text::Trim(fields[0]);
        emoticonName = Text::Trim(fields[2]);
    }
}

void Emoticon::Perform() {
    const auto messenger = Arbiter::MessengerController;
    if (!messenger || npcName.empty() || emoticonName.empty()) return;
    // Placed after the checks, so an incomplete emoticon line does not start its animation either.
    General::ShowInlineAnimation(inlineAnimation);
    messenger->Config.CalculateCommandTime(kEmoticonSeconds, 0, delayMultiplier);
    messenger->AddEmoticon(npcName, emoticonName);
}

Icon::Icon(std::string content, std::string uid) : BaseCommand(std::move(content)), uniqueId(std::move(uid)) {
    // Same layout as Img, but an icon has no delay multiplier, and Perform sets no command time of
    // its own.
    if (const auto fields = Fields(Content); fields.size() >= 3) {
        speaker = Text::Trim(fields[0]);
        type = Formatter::RemoveBrackets(Text::Trim(fields[2]));
    }
}

void Icon::Perform() {
    if (const auto messenger = Arbiter::MessengerController) messenger->ShowIcon(type, speaker);
}

EventNotification::EventNotification(std::string content) : BaseCommand(std::move(content)) {
    if (const auto fields = Fields(Content); fields.size() >= 2) {
        // The time is read once, when the command is built, and serves for all three dates.
        // Performing the command later does not refresh the text.
        const auto today = TimeZone::Tracker::GetLocalGameTime();
        text = Control::UserInterface::GetTransDisplay(fields[1], today, today, today);
    }
}

void EventNotification::Perform() {
    if (const auto messenger = Arbiter::MessengerController) {
        messenger->AddNotification(text);
        messenger->Config.CalculateCommandTime();
    }
}

LinkButton::LinkButton(std::string content) : BaseCommand(std::move(content)) {
    auto fields = Fields(Content);
    // Missing fields become empty strings, so the two reads below stay in range.
    fields.resize(3);
    // Scripts write a line break as a backslash and an "n"; here the two characters become a real
    // one.
    text = Text::Replace(fields[1], "\\n", "\n");
    url = fields[2];
}

void LinkButton::Perform() {
    if (const auto messenger = Arbiter::MessengerController) {
        messenger->AddLinkButton(text, url);
        messenger->Config.CalculateCommandTime();
    }
}

}  // namespace Nimbra::Chat::Command::Foundation
