#pragma once

#include <optional>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "script_engine/archive/lines.h"
#include "script_engine/chat/command/controller/general.h"

namespace Nimbra::Chat::Component {
class SpeechBubble;
}

namespace Nimbra::Chat::Command::Controller {

/// Plays a chatroom.
class Messenger : public General {
public:
    explicit Messenger(Archive::Lines mainQueue, bool calculateDepth = false,
                       const std::optional<Archive::BridgeCommands>& bridgeCommands = std::nullopt);

    std::string_view TypeName() const override;
    void ShowContent(const std::string& text, const std::string& speaker, const std::string& uniqueId, bool isSelect,
                     float delayTime, bool isFinishPerfomAdd) override;
    void DetermineSelectCourse(const Choices& commands) override;
    void LoadCacheIntoEngine() override {}
    void ContentFinished() override;
    bool CanViewUid(const std::string&) override { return true; }
    void ChangeBackground(const std::string& name) override;
    /// Makes the input button the answer button, until its next click.
    virtual void ActivateAnswerButton();

    void AddEmoticon(const std::string& npcName, const std::string& emoticonName);
    void AddImg(const std::string& speaker, const std::string& imgName, const std::string& uniqueId);
    /// A flashing icon that opens the next choice with an answer in round brackets.
    void ShowIcon(const std::string& type, const std::string& speaker);
    void AddNotification(const std::string& text);
    void AddLinkButton(const std::string& text, const std::string& url);
    /// `type` is one of `Constants::PHONE_BG`.
    void ApplyPhoneBg(int type);
    /// Releases this controller's script after that time, and ends the hacker effect.
    Platform::Routine DelayPerform(int seconds);

    static void UpdateChatroomTitle(const std::string& name, bool inState);
    static std::string TitleAfter(std::string title, const std::string& name, bool inState);
    /// Drops a leading ", ".
    static std::string CleanChatroomTitle(const std::string& currentTitle);

    Archive::Lines GetVnCommands(const std::string& uid) const;
    static void VisualNovelStart();
    /// Whether the current record is the first part of a script that is played in two.
    static bool IsDivideScenario(const std::string& currentScriptName);

    /// Removes the first bubble tag and returns it, or an empty text. A styled bubble may hide an hourglass.
    std::string ExtractInlineBubbleType(std::string& text);
    static std::string ExtractInlineFontName(std::string& text);
    void AddHourGlassIfPossible(double ratio);
    /// False for a few minutes after a chat in which hourglasses were found.
    static bool CheckHourGlassTime();

    /// The choice that waits behind an icon bubble.
    Choices IconSelectCommands;
    /// The last bubble handed out was recycled.
    bool IsChildReused = false;

protected:
    explicit Messenger(std::shared_ptr<Listing> commandList);

private:
    using Bubble = Platform::Ref<Component::SpeechBubble>;

    Bubble GetReusableNpcBubble();
    Bubble GetReusablePlayerBubble();
    Bubble GetBubbleOf(const std::string& speaker);
    bool SavedIconCommands(const Choices& commands);
    /// An action that does nothing once this controller is gone.
    Platform::Action WhileAlive(void (Messenger::*step)());
    void OpenIconChoices();
    void EndAnswer();
    void ResumeAfterPicture();
    void ReleaseAfterEffect();
};

}  // namespace Nimbra::Chat::Command::Controller
