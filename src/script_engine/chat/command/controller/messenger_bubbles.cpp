// What a chatroom puts into the list: bubbles, notices and link buttons.

#include "foundation/config/constants.h"
#include "foundation/localization/translation.h"
#include "foundation/probability.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "interface/sprite_control/chat.h"
#include "interface/sprite_control/general.h"
#include "platform/stored_settings.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/save/script.h"
#include "progress/cloud/save/text_message.h"
#include "progress/storage/temporary/arbiter.h"
#include "progress/time_zone/real_time.h"
#include "progress/time_zone/tracker.h"
#include "script_engine/chat/command/controller/messenger.h"
#include "script_engine/chat/command/fiddler/basic.h"
#include "script_engine/chat/component/notice.h"
#include "script_engine/chat/component/player_speech.h"
#include "script_engine/chat/component/speech_bubble.h"
#include "script_engine/chat/component/url_button.h"
#include "script_engine/chat/engine.h"
#include "script_engine/config/chat_constants.h"
#include "web_service/edition/publisher_manager.h"

namespace Nimbra::Chat::Command::Controller {
namespace {

namespace Chance = Constants::CHAT::PROBABILITY;
namespace Names = Constants::NAMES;
namespace Short = Constants::CHAT::COMMAND_SYNTAX::SHORT;
namespace Size = Constants::CHAT::COMMAND;
namespace Text = Platform::Text;
using Component::SpeechBubble;
using Fiddler::Basic;

// The whole minutes must exceed this, so the wait is five: 4 min 59 s counts as 4 and fails, 5 min
// 0 s passes.
constexpr int kMinutesBetweenHourglasses = 4;

struct BubbleStyle {
    std::string_view tag;
    std::string_view pattern;
    // Handed to `AddHourGlassIfPossible`; a style with 0 never rolls for an hourglass.
    double hourglassChance;
};

/// The big styles come first: their tags begin with those of the small ones.
constexpr BubbleStyle kBubbleStyles[] = {
    {Short::BUBBLE_BIG_SPIKY, Short::REGEX::BUBBLE_BIG_SPIKE, Chance::ONE_IN_200},
    {Short::BUBBLE_BIG_LOVE, Short::REGEX::BUBBLE_BIG_LOVE, Chance::THREE_IN_10},
    {Short::BUBBLE_BIG_BUBBLY, Short::REGEX::BUBBLE_BIG_BUBBLY, Chance::ONE_IN_200},
    {Short::BUBBLE_BIG_FANCY, Short::REGEX::BUBBLE_BIG_FANCY, Chance::ONE_IN_10},
    {Short::BUBBLE_SPIKY, Short::REGEX::BUBBLE_SPIKY, Chance::ONE_IN_200},
    {Short::BUBBLE_LOVE, Short::REGEX::BUBBLE_LOVE, Chance::THREE_IN_10},
    {Short::BUBBLE_BUBBLY, Short::REGEX::BUBBLE_BUBBLY, Chance::ONE_IN_200},
    {Short::BUBBLE_FANCY, Short::REGEX::BUBBLE_FANCY, Chance::ONE_IN_10},
    {Short::BUBBLE_MOO, Short::REGEX::BUBBLE_MOO, Chance::ONE_IN_200},
    {Short::BUBBLE_DREAM, Short::REGEX::BUBBLE_DREAM, 0},
};

// Member functions rather than ready names, so the current publisher is asked each time a tag is
// found.
constexpr std::pair<std::string_view, std::string (PublisherBase::*)() const> kFontTags[] = {
    {Short::REGEX::FONT_NANUM_MYEONGJO, &PublisherBase::NANUM_MYEONGJO},
    {Short::REGEX::FONT_NANUM_PEN, &PublisherBase::MISAENG},
    {Short::REGEX::FONT_HANNA, &PublisherBase::HANNA},
    {Short::REGEX::FONT_SEOUL_NAMSAN, &PublisherBase::SEOUL_NAMSAN},
};

struct DisplayName {
    const char* code;
    std::string_view latin;
    std::string_view koreanSuffix;
};

constexpr DisplayName kEmoticonSenders[] = {{Names::TORVANE, "Torvane", ""},
                                            {Names::DRAV, "DRAV", ""},
                                            {Names::CORVIN, "Corvin", ""},
                                            {Names::PELLARO, "Pellaro★", "★"},
                                            {Names::MIRELKA, "Mirelka", ""}};

/// The character whose emoticons the sender uses.
std::string EmoticonCode(const std::string& npcName) {
    // The first row whose Latin or Korean name occurs anywhere in the sender's name wins.
    // Pellaro's row wants the star in both spellings, so "Pellaro★" matches it and "Pellaro" does
    // not. A new code also needs an entry in `SHORT_TO_NAME_MAP`.
    for (const auto& [code, latin, suffix] : kEmoticonSenders) {
        const auto korean = Names::SHORT_TO_NAME_MAP.at(code) + std::string(suffix);
        if (Text::Contains(npcName, latin) || Text::Contains(npcName, korean)) return code;
    }
    if (npcName == Names::OSSRIC) return Names::CORVIN;
    // A name that matched nothing comes back unchanged and serves as its own code.
    return npcName == Names::UNKNOWN ? Names::SOREL : npcName;
}

void PlaySfxVoice(const std::string& npcName, const std::string& emoticonName) {
    // "Smile" in any letter case plays the sound "happy" from the sender's folder; other emoticons
    // play the sound of their own name.
    Control::Audio::StartSfx(Text::EqualsIgnoreCase(emoticonName, "smile") ? "happy" : emoticonName,
                             {.path = "Sound/EmoticonSound/" + npcName + "/", .local = true, .emoticon = true});
}

void SetPlainBackground(SpeechBubble& bubble, const std::string& speaker) {
    bubble.SetBackgroundImages(SpriteControl::Chat::GetSpeechBubbleSprite(speaker),
                               SpriteControl::Chat::GetSpeechCornerSprite(speaker));
}

/// The oldest item, once the list is full.
Platform::Object PopWhenFull() { return Chat::Engine::MaxBubblesReached() ? Chat::Engine::PopChatBubble() : nullptr; }

}  // namespace

// Recycles the item that drops out of a full list if its type fits; otherwise that item is
// destroyed and a new bubble is made. `IsChildReused` tells which happened and must reach
// `AddChild` before another bubble is fetched, because the next fetch overwrites it.
Messenger::Bubble Messenger::GetReusableNpcBubble() {
    const auto oldest = PopWhenFull();
    const auto bubble = oldest.GetComponent<SpeechBubble>();
    // Having a `SpeechBubble` is not enough: player bubbles carry one too, and `PlayerSpeech` is
    // what tells them apart.
    IsChildReused = bubble && !oldest.GetComponent<Component::PlayerSpeech>() && !bubble->IsBold();
    if (IsChildReused) return &bubble->ResetNpcSettings();
    oldest.Destroy();
    return Platform::Instantiate<SpeechBubble>("Chat/NpcSpeech");
}

Messenger::Bubble Messenger::GetReusablePlayerBubble() {
    const auto oldest = PopWhenFull();
    IsChildReused = static_cast<bool>(oldest.GetComponent<Component::PlayerSpeech>());
    if (IsChildReused) {
        const auto bubble = oldest.GetComponent<SpeechBubble>();
        bubble->ResetPlayerSettings();
        return bubble;
    }
    oldest.Destroy();
    return Platform::Instantiate<SpeechBubble>("Chat/PlayerSpeech");
}

// Common start of emoticons, pictures and icons. They take an NPC bubble whoever the speaker is,
// while `ShowContent` picks the kind by speaker.
Messenger::Bubble Messenger::GetBubbleOf(const std::string& speaker) {
    const auto bubble = GetReusableNpcBubble();
    bubble->SetSpeakerName(speaker).SetSpeakerImage(speaker, false).DelayedNewHide();
    SetPlainBackground(*bubble, speaker);
    return bubble;
}

// Tags are cut from a working copy in a fixed order. The bubble style goes first, then rich text
// is expanded, because the full-line tags are looked for in the expanded text, and the font tag
// follows. What remains is the text to show.
void Messenger::ShowContent(const std::string& text, const std::string& speaker, const std::string&, bool isSelect,
                            float, bool) {
    // Set before the early return, so an answer that gets no bubble still lets the script go on.
    Config.CanContinue = true;
    // An answer in round brackets is something the player does, not says.
    if (isSelect && Basic::IsContainedInBrackets(text)) return;

    auto line = text;
    // May also count and show an hourglass, so it should run once for a line.
    const auto bubbleType = ExtractInlineBubbleType(line);
    line = InsertRichTextTags(line);
    const auto fullLineTags = ExtractFullLineTags(line);
    const auto fontName = ExtractInlineFontName(line);
    // The name goes in last, so that nothing in it can pass for a tag.
    line = Basic::InsertUsernameIntoRichText(Text::Trim(line));

    // Trimmed before the test, so a speaker made of blanks counts as the player too.
    const auto code = Text::Trim(speaker);
    const auto bubble = code.empty() ? GetReusablePlayerBubble() : GetReusableNpcBubble();
    if (code.empty()) {
        bubble->SetBaseVerticalLayoutGroup();
    } else {
        bubble->SetBaseHorizontalLayoutGroup();
    }
    bubble->SetText(code, line, fontName, bubbleType, fullLineTags)
        .SetSpeakerName(code)
        .SetSpeakerImage(code, code.empty());
    // A styled bubble gets its look from `SetBubbleType`, so the plain sprites are set only when
    // no style tag was found.
    if (bubbleType.empty()) {
        SetPlainBackground(*bubble, code);
    } else {
        bubble->SetActiveNewImage(false);
        bubble->SetBubbleType(line, code, bubbleType);
    }
    bubble->DelayedNewHide();
    Chat::Engine::AddChild(bubble->Self(), IsChildReused);
}

void Messenger::AddEmoticon(const std::string& npcName, const std::string& emoticonName) {
    // The code picks the sound and the animation. For `Names::UNKNOWN` it is `Names::SOREL`, and
    // the bubble then takes that name and picture as well.
    const auto code = EmoticonCode(npcName);
    // Ossric keeps his own name; his picture and bubble are drawn as Corvin's either way.
    const auto bubble = GetBubbleOf(npcName == Names::OSSRIC ? npcName : code);
    PlaySfxVoice(code, emoticonName);
    bubble->SetImgButtonAnimatoController(SpriteControl::General::ResolveEmoticonAnimatorController(code, emoticonName))
        .SetImgButtonDimensions(Size::EMOTICON::WIDTH, Size::EMOTICON::HEIGHT);
    Chat::Engine::AddChild(bubble->Self(), IsChildReused);
}

void Messenger::AddImg(const std::string& speaker, const std::string& imgName, const std::string& uniqueId) {
    const auto bubble = GetBubbleOf(speaker);
    // Only a line of a text message thread gets a time: its id leads to the UTC moment, which is
    // shown in local game time.
    if (const auto thread = Cloud::Manager::GetCurrentTextMessage()) {
        bubble->SetDateTime(TimeZone::Tracker::ConvertUtcToLocalGameTime(
            TimeZone::RealTime::ParseDateToString(thread->ResolveDateTimeFromLine(uniqueId))));
    }
    const auto picture = SpriteControl::General::ResolveImgCommandImage(imgName);
    // The bubble may outlive the controller, so the tap holds it weakly: the picture still opens
    // then, but nothing is paused. Otherwise the pause is set before the modal opens, so that
    // `ResumeAfterPicture` has the last word. `resume` is copied at each tap, so the picture can
    // be opened again.
    const auto open = [weak = weak_from_this(), picture, resume = WhileAlive(&Messenger::ResumeAfterPicture)] {
        if (const auto self = weak.lock()) self->Config.IsPaused = true;
        Control::UserInterface::ShowViewImageModal(picture, resume);
    };
    bubble->SetImgButtonImage(picture)
        .SetImgButtonDimensions(Size::IMG::WIDTH, Size::IMG::HEIGHT)
        .SetImgButtonAction(open);
    Chat::Engine::AddChild(bubble->Self(), IsChildReused);
}

void Messenger::ResumeAfterPicture() {
    const auto chat = Chat::Engine::instance;
    // Follows the pause icon instead of just clearing the flag: a chat that was paused before the
    // picture was opened stays paused. Without a chat the flag is cleared.
    Config.IsPaused = chat && chat->pauseIcon.IsActiveSelf();
}

void Messenger::ShowIcon(const std::string& type, const std::string& speaker) {
    const auto bubble = GetBubbleOf(speaker);
    // A card with writing on it opens to show it in full, and the choice that waits behind it follows.
    const auto writing = Localization::Translation::GetOptional("chat.icon." + Platform::Text::ToLower(type));
    // `IconSelectCommands` is read at the tap, not here, because `DetermineSelectCourse` can fill
    // it after the icon is on screen. A tap before that opens nothing.
    const auto openChoices = WhileAlive(&Messenger::OpenIconChoices);
    const Platform::Action open = [writing, openChoices] { Control::UserInterface::ShowPopupOK(writing, openChoices); };
    bubble->SetImgButtonImage(SpriteControl::Chat::GetIconSprite(type))
        .SetImgButtonDimensions(Size::ICON::WIDTH, Size::ICON::HEIGHT)
        .SetIconText(writing)
        .SetIconButtonAction(writing.empty() ? openChoices : open)
        .EnableIconFlashing();
    Chat::Engine::AddChild(bubble->Self(), IsChildReused);
}

void Messenger::AddNotification(const std::string& text) {
    // Notices are not recycled: the item that drops out of a full list is destroyed.
    // `IsChildReused` still speaks of an earlier bubble, so it is not passed on below.
    PopWhenFull().Destroy();
    const auto notice = Platform::Instantiate<Component::Notice>("Chat/Notification");
    notice->SetText(text);
    Chat::Engine::AddChild(notice->Self());
}

void Messenger::AddLinkButton(const std::string& text, const std::string& url) {
    PopWhenFull().Destroy();
    const auto button = Platform::Instantiate<Component::urlButton>("Chat/LinkButton");
    button->SetText(text);
    button->SetUrl(url);
    button->SetButton();
    Chat::Engine::AddDirectChild(button->Self());
}

// The first match in table order wins, wherever it stands in the text, and ends the search. For
// `BUBBLE_LOVE` the tag is cut out, the hourglass gets its `THREE_IN_10` chance, and the tag is
// returned.
std::string Messenger::ExtractInlineBubbleType(std::string& text) {
    for (const auto& [tag, pattern, hourglassChance] : kBubbleStyles) {
        if (!Basic::ExtractContent(text, pattern)) continue;
        if (hourglassChance > 0) AddHourGlassIfPossible(hourglassChance);
        return std::string(tag);
    }
    return {};
}

// Unlike the bubble search, this goes through every row. If several tags are found, the later row
// wins: `FONT_NANUM_PEN` and `FONT_HANNA` together give `HANNA`, in whatever order they stand in
// the text.
std::string Messenger::ExtractInlineFontName(std::string& text) {
    std::string fontName;
    for (const auto& [pattern, name] : kFontTags) {
        if (Basic::ExtractContent(text, pattern)) fontName = (PublisherManager::Current().*name)();
    }
    return fontName;
}

// An hourglass needs a script not seen before, a lucky roll, a chat that is neither extra, event
// nor seasonal, a count below the limit and the wait to be over. `found` is a reference, so the
// increment lands in the temporary storage and counts for later lines.
void Messenger::AddHourGlassIfPossible(double ratio) {
    int& found = Storage::Temporary::Arbiter::HourGlassCount;
    if (Cloud::Manager::HasSeenCurrentScript() || !Probability::ChanceIsMet(static_cast<float>(ratio))) return;
    if (Control::Extra::ExtraMode || Config.IsEventChatRoom || Control::GamePlay::InSeasonal) return;
    if (found >= Chance::MAX_CHAT_FREE_HOURGLASS || !CheckHourGlassTime()) return;
    ++found;
    Chat::Engine::HourglassPop();
}

// Without a readable stored time there is no wait. A stored time ahead of the clock gives negative
// minutes and so returns false.
bool Messenger::CheckHourGlassTime() {
    const auto last = Platform::DateTime::Parse(Platform::StoredSettings::GetString("HOURGLASSTIMEZONE"));
    // On the game clock, as the time is stored: minutes that the player skipped count as minutes gone by.
    return !last ||
           static_cast<int64_t>((TimeZone::RealTime::GetUtcNow() - *last).TotalMinutes()) > kMinutesBetweenHourglasses;
}

}  // namespace Nimbra::Chat::Command::Controller
