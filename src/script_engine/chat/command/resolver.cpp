/*
 * Finds the command for a line by trying an ordered table of rules. The first rule that matches
 * builds the command, and a line that matches none becomes speech. Each rule joins a keyword, a
 * way to test for it and a maker function. Tests and makers also read the state of play, such as
 * the current controller or ExtraMode, so the same line can resolve differently at another time.
 * Performing the command is left to the caller.
 */
#include "script_engine/chat/command/resolver.h"

#include "foundation/config/presentation_constants.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/valentine_special.h"
#include "interface/control/audio.h"
#include "platform/text.h"
#include "script_engine/archive/command_control.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/foundation/add.h"
#include "script_engine/chat/command/foundation/ani.h"
#include "script_engine/chat/command/foundation/background.h"
#include "script_engine/chat/command/foundation/bgm.h"
#include "script_engine/chat/command/foundation/branch.h"
#include "script_engine/chat/command/foundation/delay.h"
#include "script_engine/chat/command/foundation/emoticon.h"
#include "script_engine/chat/command/foundation/empty.h"
#include "script_engine/chat/command/foundation/event_notification.h"
#include "script_engine/chat/command/foundation/fade_out.h"
#include "script_engine/chat/command/foundation/game_over.h"
#include "script_engine/chat/command/foundation/icon.h"
#include "script_engine/chat/command/foundation/img.h"
#include "script_engine/chat/command/foundation/link_button.h"
#include "script_engine/chat/command/foundation/message.h"
#include "script_engine/chat/command/foundation/minus.h"
#include "script_engine/chat/command/foundation/notification.h"
#include "script_engine/chat/command/foundation/phone_bg.h"
#include "script_engine/chat/command/foundation/play_good_ending_movie.h"
#include "script_engine/chat/command/foundation/plus.h"
#include "script_engine/chat/command/foundation/select.h"
#include "script_engine/chat/command/foundation/select_end.h"
#include "script_engine/chat/command/foundation/sfx.h"
#include "script_engine/chat/command/foundation/text_message.h"
#include "script_engine/chat/command/foundation/time_setting.h"
#include "script_engine/chat/command/foundation/trigger.h"
#include "script_engine/chat/command/foundation/vn_end.h"
#include "script_engine/chat/command/foundation/vn_start.h"
#include "script_engine/config/chat_constants.h"

namespace Nimbra::Chat::Command {
namespace {

using namespace Foundation;
using Archive::CommandControl;
namespace Syntax = Constants::CHAT::COMMAND_SYNTAX;

using CommandPtr = std::shared_ptr<BaseCommand>;
using Maker = CommandPtr (*)(const std::string& content, const std::string& uid);

// Picks the constructor at compile time, trying the one with most arguments first, so that every
// kind fits the one Maker signature. VnStart is named separately because its single string is the
// uid, and the type check alone cannot tell that from a content string.
template <class Kind>
CommandPtr Make(const std::string& content, const std::string& uid) {
    if constexpr (std::is_same_v<Kind, VnStart>) {
        return std::make_shared<Kind>(uid);
    } else if constexpr (std::is_constructible_v<Kind, std::string, std::string>) {
        return std::make_shared<Kind>(content, uid);
    } else if constexpr (std::is_constructible_v<Kind, std::string>) {
        return std::make_shared<Kind>(content);
    } else {
        return std::make_shared<Kind>();
    }
}

/// A command that must not count in this play still claims its line, and does nothing.
template <class Kind, bool (*counts)()>
CommandPtr MakeIf(const std::string& content, const std::string& uid) {
    // The condition is asked at each resolve, not when the table is built, so a change of mode
    // takes effect from the next line resolved. Returning Empty, not null, keeps the line from
    // falling through to later rules and appearing as speech.
    return counts() ? Make<Kind>(content, uid) : Make<Empty>(content, uid);
}

// The three conditions widen step by step: whatever holds for IsLive holds for CanBranch, and
// whatever holds for CanBranch holds for CanWinHearts. In ExtraMode with IsValentine set, Branch
// and Plus still work, while Trigger, Minus, TextMessage and Add become Empty.
bool IsLive() { return !Control::Extra::ExtraMode; }
bool CanBranch() { return IsLive() || Control::ValentineSpecial::IsValentine; }
bool CanWinHearts() {
    return CanBranch() || Control::GamePlay::InTolvekAfterEpisode || Control::GamePlay::InTolvekAfterEnd;
}

// Says how a rule looks for its keyword. Only Bracketed asks IsCommand for the bracketed form, and
// HeaderOrClosingTag uses no keyword at all.
enum class Test { Anywhere, Bracketed, AnywhereInChatroom, HeaderOrClosingTag };

struct Rule {
    std::string_view keyword;
    Test test;
    Maker make;

    bool Matches(std::string_view content) const {
        // Decided before the keyword is looked at, because the rule with this test has an empty
        // one.
        if (test == Test::HeaderOrClosingTag) {
            return CommandControl::IsComment(content) || CommandControl::IsClosingTag(content);
        }
        // Outside the messenger such a rule just fails, so the line goes on to the later rules and
        // may end up as speech.
        if (test == Test::AnywhereInChatroom && !Controller::Arbiter::IsPlaying(Constants::CONTROLLER::MESSENGER)) {
            return false;
        }
        return CommandControl::IsCommand(content, keyword, test == Test::Bracketed);
    }
};

/// Keywords match anywhere in a line, so this order is part of the language.
constexpr Rule kRules[] = {
    {Syntax::SELECT_END, Test::Anywhere, Make<SelectEnd>},
    {Syntax::SELECT, Test::Anywhere, Make<Select>},
    {Syntax::NOTIFICATION_IN, Test::AnywhereInChatroom, Make<Notification>},
    {Syntax::NOTIFICATION_OUT, Test::AnywhereInChatroom, Make<Notification>},
    {Syntax::NOTIFICATION_PARTICIPANTS, Test::AnywhereInChatroom, Make<Notification>},
    {Syntax::TIME, Test::Bracketed, Make<TimeSetting>},
    {Syntax::BRANCH, Test::Bracketed, MakeIf<Branch, CanBranch>},
    {Syntax::TRIGGER, Test::Bracketed, MakeIf<Trigger, IsLive>},
    {Syntax::BGM, Test::Bracketed, Make<Bgm>},
    {Syntax::PHONE_BG, Test::Bracketed, Make<PhoneBg>},
    {Syntax::BACKGROUND, Test::Bracketed, Make<Background>},
    {Syntax::DELAY, Test::Bracketed, Make<Delay>},
    {Syntax::PLUS, Test::Bracketed, MakeIf<Plus, CanWinHearts>},
    {Syntax::MINUS, Test::Bracketed, MakeIf<Minus, IsLive>},
    {Syntax::IMG, Test::Bracketed, Make<Img>},
    {Syntax::MSG, Test::Bracketed, MakeIf<TextMessage, IsLive>},
    {Syntax::EMOTICON, Test::Bracketed, Make<Emoticon>},
    {Syntax::ICON, Test::Bracketed, Make<Icon>},
    {Syntax::ADD, Test::Bracketed, MakeIf<Add, IsLive>},
    {Syntax::VN_START, Test::Bracketed, Make<VnStart>},
    {Syntax::VN_END, Test::Bracketed, Make<VnEnd>},
    {Syntax::SFX, Test::Bracketed, Make<Sfx>},
    {Syntax::ANI, Test::Bracketed, Make<Ani>},
    {Syntax::FADE_OUT, Test::Bracketed, Make<FadeOut>},
    {Syntax::FADE_IN, Test::Bracketed, Make<Empty>},
    {Syntax::GAME_OVER, Test::Bracketed, Make<GameOver>},
    {Syntax::PLAY_GOODENDING_MOVIE, Test::Bracketed, Make<PlayGoodEndingMovie>},
    {"", Test::HeaderOrClosingTag, Make<Empty>},
    {Syntax::EVENT_NOTIFICATION, Test::AnywhereInChatroom, Make<EventNotification>},
    {Syntax::LINK_BUTTON, Test::AnywhereInChatroom, Make<LinkButton>},
};

}  // namespace

// Order decides when several rules fit: a line that matches both SELECT_END and SELECT becomes a
// SelectEnd. A new keyword therefore has to be placed with regard to those it could share a line
// with. It needs a rule even if it should do nothing, as FADE_IN has, or its line may be shown as
// a message.
std::shared_ptr<BaseCommand> Resolver::Resolve(std::string content, const std::string& uniqueId) {
    // Byte order marks are removed wherever they stand, so neither the tests nor the finished
    // command see them.
    content = Platform::Text::Replace(content, "\uFEFF", "");
    for (const Rule& rule : kRules) {
        if (rule.Matches(content)) return rule.make(content, uniqueId);
    }
    // Reached only by speech. The voice stops while the line is being resolved, not when the
    // message is performed.
    Control::Audio::StopVoice();
    return Make<Message>(content, uniqueId);
}

}  // namespace Nimbra::Chat::Command
