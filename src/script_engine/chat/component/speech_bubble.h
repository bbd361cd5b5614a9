#pragma once

#include <optional>
#include <vector>

#include "platform/date_time.h"
#include "script_engine/chat/component/base_component.h"
#include "script_engine/chat/component/speech/dimension_settings.h"
#include "script_engine/chat/component/speech/font_settings.h"

namespace Nimbra::Chat::Component {

/// One entry of a chat: a portrait, a name, and a text, picture, emoticon or icon. Its template is a `Bubble`.
class SpeechBubble : public BaseComponent {
public:
    using Tags = std::vector<std::string>;

    void Awake() override;

    /// An empty font name or bubble type stands for the plain one.
    SpeechBubble& SetText(const std::string& speaker, const std::string& text, const std::string& fontName = {},
                          const std::string& bubbleType = {}, const Tags& fullLineTags = {},
                          bool fontColorWhite = false);
    SpeechBubble& SetSpeakerName(const std::string& speakerName);
    SpeechBubble& SetSpeakerImage(const std::string& speakerName, bool player);
    SpeechBubble& SetBackgroundImages(const Platform::Sprite& background, const Platform::Sprite& corner);
    SpeechBubble& SetBubbleType(const std::string& text, const std::string& speaker, const std::string& type);
    SpeechBubble& SetDateTime(Platform::DateTime dateTime);

    SpeechBubble& SetImgButtonImage(const Platform::Sprite& picture);
    /// The template sets the emoticon's picture in motion.
    SpeechBubble& SetImgButtonAnimatoController(const Platform::Sprite& emoticon);
    SpeechBubble& SetImgButtonDimensions(int width, int height);
    SpeechBubble& SetImgButtonAction(Platform::Action action);
    /// The icon answers one tap.
    SpeechBubble& SetIconButtonAction(Platform::Action action);
    /// What an icon card says in writing, such as an address.
    SpeechBubble& SetIconText(const std::string& text);
    SpeechBubble& EnableIconFlashing();
    bool AwaitsTap() const { return awaitsTap; }
    bool IsBold() const { return bubbleText.Get("bold").AsBool(); }

    void SetActiveNewImage(bool active) { newImage.SetActive(active); }
    void DelayedNewHide();
    void SetBaseHorizontalLayoutGroup();
    void SetBaseVerticalLayoutGroup();

    /// Both make a used bubble look like a new one.
    SpeechBubble& ResetNpcSettings();
    void ResetPlayerSettings();
    void EnableForReuse();

    /// Pops up as it joins the list.
    void ResizeContent() override;

    /// The width at which a long plain text breaks naturally; none for a text that needs no narrowing.
    static std::optional<float> NaturalWidth(const std::string& text, bool isFullLarge, bool isDream);

    /// The local game time of a text message.
    Platform::DateTime DateTime;

protected:
    Platform::Object bubbleWrap{this, "bubbleWrap"};

private:
    void ApplyFontSettings(const Speech::FontSettings& fontSettings, const Tags& fullLineTags);
    Platform::Routine ShowText();
    void SetBackgroundTypeSettings(const Speech::DimensionSettings& settings);
    void FixFontBug(const std::string& type);
    void ShowButton(const char* kind, const Platform::Sprite& picture);
    void BublePopUp();

    Platform::Label bubbleText{this, "bubbleText"};
    Platform::Label speakerNameText{this, "speakerNameText"};
    Platform::Image speakerImage{this, "speakerImage", Platform::Optional};
    Platform::Image bubbleImage{this, "bubbleImage"};
    Platform::Image cornerImage{this, "cornerImage"};
    Platform::Object newImage{this, "newImage", Platform::Optional};
    Platform::Button imgButton{this, "imgButton", Platform::Optional};
    Platform::Image imgButtonImage{this, "imgButtonImage", Platform::Optional};

    std::string buble_Type;
    bool isFullLarge = false;
    bool awaitsTap = false;
    Platform::Color templateNameColor;
};

}  // namespace Nimbra::Chat::Component
