/*
 * Fills and restyles a chat bubble: text, font, name, portrait, picture and button. `SetText`
 * comes before `SetBubbleType`, because it sets the font size and `isFullLarge`, which the latter
 * reads. Plain and dream bubbles get a width from the text, other styles a shape from
 * `BubbleProjection`. Most looks are written as named properties through `Self()` and stay until
 * overwritten, so a bubble that is used again needs one of the reset methods first.
 * `ResizeContent` ends with the pop-up, whose form depends on the type that `SetText` stored.
 */
#include "script_engine/chat/component/speech_bubble.h"

#include <cmath>

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/log_constants.h"
#include "foundation/config/presentation_constants.h"
#include "foundation/config/route_constants.h"
#include "foundation/config/setting_constants.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "foundation/probability.h"
#include "game_flow/control/game_play.h"
#include "interface/sprite_control/general.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "script_engine/chat/command/fiddler/rich_text.h"
#include "script_engine/chat/component/speech/bubble_projection.h"
#include "script_engine/chat/component/speech/text_content.h"
#include "script_engine/chat/engine.h"
#include "script_engine/config/chat_constants.h"
#include "script_engine/dialogue/sky.h"
#include "web_service/edition/publisher_base.h"
#include "web_service/edition/publisher_manager.h"

namespace Nimbra::Chat::Component {

namespace {

namespace Short = Constants::CHAT::COMMAND_SYNTAX::SHORT;
namespace Text = Platform::Text;
using Control::GamePlay;
using Localization::Translation;
using Platform::Color;
using Horizontal = Platform::Label::Horizontal;

constexpr float kNewMarkSeconds = 1.5f;
constexpr float kRelayoutSeconds = 0.1f;
constexpr float kDreamWidth = 305;
constexpr float kPlainWidth = 280;
constexpr float kSeasonalMinFontSize = 15;
/// A styled bubble has a fixed shape, so its text shrinks to fit; down to this, where no other rule applies.
constexpr float kStyledMinFontSize = 14;

bool IsLanguage(std::string_view locale) { return Localization::Locality::GetLanguage() == locale; }

/// Ossric borrows Corvin's pictures.
std::string PictureCode(const std::string& speaker) {
    // Used for portrait and bubble shape alike, so Ossric needs no rows in the shape tables.
    // `SetSpeakerName` does not use it, so he keeps his own name.
    return speaker == Constants::NAMES::OSSRIC ? Constants::NAMES::CORVIN : speaker;
}

/// The colour that a name needs against the background; none where the template's own will do.
std::optional<Color> NameColor() {
    // In season there is a definite colour in both cases. Otherwise white is for a hacked chat or
    // a night-time room; without an active room, hacking counts only in testing mode.
    if (GamePlay::InSeasonal) return GamePlay::IsFontWhite || GamePlay::IsHacking ? Color::White() : Color::Black();
    const bool hacked = Engine::instance && Engine::instance->hackerIsOn;
    const auto& room = ChatroomList::Chatroom::ActiveChatroom;
    const bool dark = room ? hacked || Dialogue::Sky::IsNight(room->GetStartHour()) : hacked && GamePlay::InTestingMode;
    return dark ? std::optional(Color::White()) : std::nullopt;
}

}  // namespace

// Kept before any name is coloured, so that `ResetPlayerSettings` can put it back.
void SpeechBubble::Awake() { templateNameColor = speakerNameText.GetColor(); }

SpeechBubble& SpeechBubble::SetText(const std::string& speaker, const std::string& text, const std::string& fontName,
                                    const std::string& bubbleType, const Tags& fullLineTags, bool fontColorWhite) {
    const auto fontSettings = Speech::TextContent(text, fontName, fullLineTags).ExtractFontSettings(fullLineTags);
    bubbleText.SetColor(fontColorWhite ? Color::White() : Color::Black());
    // Must come before the width and auto-size steps below, which depend on the `isFullLarge` and
    // the font size set here.
    ApplyFontSettings(fontSettings, fullLineTags);

    buble_Type = bubbleType;
    const bool isDream = bubbleType == Short::BUBBLE_DREAM;
    if (bubbleType.empty() || isDream) {
        if (const auto width = NaturalWidth(text, isFullLarge, isDream)) Self().Set("bubbleWidth", *width);
    }
    if (bubbleType.empty()) {
        // A bubble may have been a styled one before, with auto-size still on.
        bubbleText.DisableAutoSize();
    } else {
        const float size = bubbleText.FontSize();
        // Spanish and Taiwan text may shrink by 5 at most, so 32 goes no lower than 27; elsewhere
        // the floor is 14. The upper end is the size just set.
        bubbleText.SetAutoSize(IsLanguage(Constants::LOCALE::SPANISH) || IsLanguage(Constants::LOCALE::TAIWAN)
                                   ? size - 5
                                   : kStyledMinFontSize,
                               size);
    }

    auto shown = Command::Fiddler::RichText::FormatWithSize(text, fontSettings.GetSafeLargeSize());
    // The seasonal addition comes after the width was worked out, so it has no say in it.
    if (GamePlay::CanApplyAprilFoolsTheme()) shown += Translation::GetOptional("original.aprilfools_theme_" + speaker);
    bubbleText.SetText(shown);
    StartRoutine(ShowText());
    return *this;
}

Platform::Routine SpeechBubble::ShowText() {
    const float size = bubbleText.FontSize();
    co_await Platform::Seconds(kRelayoutSeconds);
    // A change of size makes the text be laid out again, now that the bubble has its place.
    bubbleText.SetFontSize(std::floor(size) - 1);
    // The rounded-down size less one is below the real one in every case, so both calls are true
    // changes: 21.7 goes to 20 and back.
    bubbleText.SetFontSize(size);
}

void SpeechBubble::ApplyFontSettings(const Speech::FontSettings& fontSettings, const Tags& fullLineTags) {
    const auto has = [&](const char* tag) { return std::ranges::find(fullLineTags, tag) != fullLineTags.end(); };
    isFullLarge = has(Short::LARGE);
    const std::string font = fontSettings.FontPath.empty()
                                 ? Constants::TMP_FONT::PATH + PublisherManager::Current().NANUM_BARUN_GOTHIC()
                                 : fontSettings.FontPath;
    // Whether a font exists shows only after it is set, so the old one is kept to return to. The
    // sizes and spacing below then apply to the old font.
    const std::string previous = bubbleText.Get("fontName").AsText();
    bubbleText.SetFont(font);
    if (!bubbleText.Get("fontFound").AsBool()) {
        Control::Loggly::LogNotice(Constants::LOGGLY::ERROR::MESSENGER_ERROR,
                                   "Failed to load font : " + font + " with exception : the game has no such font");
        bubbleText.SetFont(previous);
    }
    // A text with only some large words keeps the normal size here; `SetText` hands the large size
    // to the rich-text formatter.
    bubbleText.SetFontSize(isFullLarge ? fontSettings.GetSafeLargeSize() : fontSettings.GetSafeFontSize());
    bubbleText.SetCharacterSpacing(fontSettings.GetSafeCharacterSpacing());
    bubbleText.SetLineSpacing(fontSettings.GetSafeLineSpacing());
    bubbleText.SetUnderline(has(Short::UNDERLINE));
    bubbleText.SetBold(has(Short::BOLD));
}

// Gives a fixed width to a text long enough to wrap, and none to a short one, which keeps its
// width. It looks for a blank with enough blanks up to it, enough characters before it and enough
// after it. In plain English text that means 3 blanks, 20 characters and 3 more: in "The quick
// brown foxes jump over" the third blank is at 16, too early, but the fourth is at 22 with 9 left,
// so the width is set. Markup counts as characters.
std::optional<float> SpeechBubble::NaturalWidth(const std::string& text, bool isFullLarge, bool isDream) {
    const bool english = IsLanguage(Constants::LOCALE::ENGLISH);
    const bool large = isFullLarge || Text::Contains(text, "<size");
    const int blanksNeeded = large && !english ? 1 : 3;
    // Large type fills a line sooner, so less text is needed. Where only part is large, 6 is
    // added: 18 in English and 14 elsewhere.
    const int threshold = large ? (english ? 12 : 8) + (isFullLarge ? 0 : 6) : (english ? 20 : 12);

    const auto units = Text::ToUtf16(text);
    const int length = static_cast<int>(units.size());
    int blanks = 0;
    for (int after = 1; after <= length; ++after) {
        if (units[after - 1] != u' ') continue;
        if (++blanks >= blanksNeeded && after >= threshold && length - after >= blanksNeeded) {
            // The small random cut keeps plain bubbles from all having the same width.
            return isDream ? kDreamWidth : kPlainWidth - Probability::Next(0, 10);
        }
    }
    return std::nullopt;
}

SpeechBubble& SpeechBubble::SetSpeakerName(const std::string& speakerName) {
    const auto name = speakerName.empty() ? std::string() : Translation::GetOptional("name." + speakerName);
    // An empty code, or one whose translation comes back empty, shows the player's name.
    speakerNameText.SetText(name.empty() ? Cloud::Manager::GetPlayerName() : name);
    // With no colour the label keeps what it has, which is the template's colour only after a
    // reset.
    if (const auto color = NameColor()) speakerNameText.SetColor(*color);
    return *this;
}

SpeechBubble& SpeechBubble::SetSpeakerImage(const std::string& speakerName, bool player) {
    if (player) {
        SetBaseHorizontalLayoutGroup();
        speakerImage.SetSprite(Cloud::Manager::GetProfilePhoto());
    } else if (Constants::NAMES::SHORT_TO_NAME_MAP.contains(speakerName)) {
        // A speaker missing from the map leaves the portrait as it was.
        speakerImage.SetSprite(SpriteControl::General::ResolveNpcSprite(PictureCode(speakerName)));
    }
    return *this;
}

SpeechBubble& SpeechBubble::SetBackgroundImages(const Platform::Sprite& background, const Platform::Sprite& corner) {
    bubbleImage.SetSprite(background);
    cornerImage.SetSprite(corner);
    return *this;
}

SpeechBubble& SpeechBubble::SetBubbleType(const std::string& text, const std::string& speaker,
                                          const std::string& type) {
    // Replaces the range that `SetText` chose, and turns auto-size on for a plain bubble too.
    if (GamePlay::InSeasonal) bubbleText.SetAutoSize(kSeasonalMinFontSize, bubbleText.FontSize());
    SetBackgroundTypeSettings(
        Speech::BubbleProjection(text, type, PictureCode(speaker), isFullLarge).ExtractDimensionSettings());
    // Has to follow the settings, which centre the text; a dream bubble is then put back to the
    // left.
    FixFontBug(type);
    return *this;
}

void SpeechBubble::SetBackgroundTypeSettings(const Speech::DimensionSettings& settings) {
    const auto& looks = Self();
    // `ShowButton` writes the same property, so the later call decides the kind.
    looks.Set("kind", settings.SimpleImage ? "shaped" : "framed");
    bubbleText.SetAlignment(Horizontal::Center);
    bubbleImage.SetSprite(settings.Image);
    // A size of 0 means "not set". For a dream bubble that preserves the width `SetText` may have
    // given it.
    if (settings.PreferredWidth > 0) looks.Set("bubbleWidth", settings.PreferredWidth);
    if (settings.PreferredHeight > 0) looks.Set("bubbleHeight", settings.PreferredHeight);
    if (settings.Padding) looks.Set("textPadding", *settings.Padding);
    if (settings.TextSize) {
        looks.Set("boxWidth", settings.TextSize->x);
        looks.Set("boxHeight", settings.TextSize->y);
    }
    if (settings.TextPosition) {
        looks.Set("textOffsetX", settings.TextPosition->x);
        looks.Set("textOffsetY", settings.TextPosition->y);
    }
    if (settings.XPosition) looks.Set("pictureGap", *settings.XPosition);
    if (settings.YPosition) looks.Set("nameGap", *settings.YPosition);
}

void SpeechBubble::FixFontBug(const std::string& type) {
    if (type == Short::BUBBLE_DREAM) bubbleText.SetAlignment(Horizontal::Left);
    if (type == Short::BUBBLE_SPIKY && IsLanguage(Constants::LOCALE::ENGLISH)) bubbleText.SetLineSpacing(-3);
}

SpeechBubble& SpeechBubble::SetDateTime(Platform::DateTime dateTime) {
    DateTime = dateTime;
    return *this;
}

void SpeechBubble::ShowButton(const char* kind, const Platform::Sprite& picture) {
    imgButtonImage.SetSprite(picture);
    Self().Set("kind", kind);
}

SpeechBubble& SpeechBubble::SetImgButtonImage(const Platform::Sprite& picture) {
    ShowButton("picture", picture);
    return *this;
}

SpeechBubble& SpeechBubble::SetImgButtonAnimatoController(const Platform::Sprite& emoticon) {
    // Without a picture or a button the bubble stays as it is.
    if (emoticon && imgButton) ShowButton("emoticon", emoticon);
    return *this;
}

SpeechBubble& SpeechBubble::SetImgButtonDimensions(int width, int height) {
    Self().Set("buttonWidth", width);
    Self().Set("buttonHeight", height);
    return *this;
}

SpeechBubble& SpeechBubble::SetImgButtonAction(Platform::Action action) {
    imgButton.SetAction(std::move(action));
    return *this;
}

// The icon always flashes until it is tapped, so it answers its first tap alone, as an animated button does.
SpeechBubble& SpeechBubble::SetIconButtonAction(Platform::Action action) {
    awaitsTap = static_cast<bool>(imgButton);
    imgButton.SetAction(std::move(action));
    imgButton.OnClick(Guard([this] {
        awaitsTap = false;
        Self().Set("flashing", false);
        // Drops the action as well as this handler, so further taps do nothing.
        imgButton.ClearActions();
    }));
    return *this;
}

SpeechBubble& SpeechBubble::SetIconText(const std::string& text) {
    Self().Set("iconText", text);
    return *this;
}

SpeechBubble& SpeechBubble::EnableIconFlashing() {
    Self().Set("flashing", true);
    return *this;
}

void SpeechBubble::DelayedNewHide() {
    // A second call starts the wait afresh; otherwise the first timer would hide the mark too
    // early.
    CancelInvokes();
    Invoke(kNewMarkSeconds, Guard([this] { newImage.Hide(); }));
}

void SpeechBubble::SetBaseHorizontalLayoutGroup() {
    Self().Set("rightPadding", IsLanguage(Constants::LOCALE::TAIWAN) ? 40 : 15);
}

void SpeechBubble::SetBaseVerticalLayoutGroup() {
    if (IsLanguage(Constants::LOCALE::TAIWAN)) {
        Self().Set("wrapLeft", 20);
    } else {
        Self().Set("wrapRight", 0);
    }
}

SpeechBubble& SpeechBubble::ResetNpcSettings() {
    SetBaseHorizontalLayoutGroup();
    ResetPlayerSettings();
    return *this;
}

// Clears what the setters leave behind. Cancelling the timers comes first in importance: a pending
// one would hide the "new" mark, shown again at the end, in the next message. `isFullLarge` is
// left alone, as the next `SetText` sets it anew.
void SpeechBubble::ResetPlayerSettings() {
    CancelInvokes();
    buble_Type.clear();
    awaitsTap = false;
    bubbleText.SetText("");
    Self().Call("reset");
    bubbleText.SetAlignment(Horizontal::Left);
    speakerNameText.SetColor(templateNameColor);
    speakerImage.SetSprite({});
    imgButton.ClearActions();
    imgButtonImage.SetSprite({});
    newImage.Show();
}

// A pop-up still running from the last use would go on scaling the bubble.
void SpeechBubble::EnableForReuse() { Platform::Tween::KillAll(bubbleWrap); }

void SpeechBubble::ResizeContent() {
    BaseComponent::ResizeContent();
    // Comes after the base class has done its sizing, and starts the bubble from scale 0.
    BublePopUp();
}

void SpeechBubble::BublePopUp() {
    bubbleWrap.SetScale(0);
    if (buble_Type.empty()) {
        Platform::Tween::Scale(bubbleWrap, 1, 0.1f).SetEase(Platform::Ease::OutQuad);
    } else {
        // A styled bubble takes twice as long and swings a little past full size before it
        // settles.
        Platform::Tween::Scale(bubbleWrap, 1, 0.2f).SetEase(Platform::Ease::OutBack);
    }
}

}  // namespace Nimbra::Chat::Component

NIMBRA_COMPONENT(Nimbra::Chat::Component::SpeechBubble)
