#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "script_engine/chat/command/choices.h"
#include "script_engine/chat/command/engine.h"
#include "script_engine/chat/config.h"

namespace Nimbra::Chat::Command::Controller {

/// Plays one script. Made with `std::make_shared` and registered with the `Arbiter`.
class General : public std::enable_shared_from_this<General> {
public:
    General(const General&) = delete;
    General& operator=(const General&) = delete;
    virtual ~General() = default;

    /// One of the `Constants::CONTROLLER` names.
    virtual std::string_view TypeName() const = 0;

    /// Puts one line on screen. The speaker is empty for the player; the text still has its inline tags.
    virtual void ShowContent(const std::string& text, const std::string& speaker, const std::string& uniqueId,
                             bool isSelect, float delayTime, bool isFinishPerfomAdd) = 0;
    /// Answers the choice or offers it. The script is already held.
    virtual void DetermineSelectCourse(const Choices& commands) = 0;
    virtual void LoadCacheIntoEngine() = 0;
    virtual void ContentFinished() = 0;
    virtual bool CanViewUid(const std::string& uid) = 0;
    virtual void ChangeBackground(const std::string& name) = 0;
    /// Shows and records a heart change, unless this script's hearts were counted before.
    virtual void ShowHeartAnimation(bool positive, const std::string& route, const std::string& uniqueId, int type);

    static void AddGuest(std::string_view guestName);
    static void PlusHeart(const std::string& uniqueId, const std::string& route, int type, bool positive);
    static void PlusJudge(const std::string& uid);
    static void ShowInlineAnimation(std::string_view animation);
    static void ShakeBackground();

    static std::string InsertRichTextTags(std::string_view text);
    /// Rich text, in which the player's name shows literally.
    static std::string InsertUsernameAndRichText(std::string_view text);
    /// Removes and returns the tags that stand once, and so style the whole line.
    static std::vector<std::string> ExtractFullLineTags(std::string& text);
    static float ExtractDelayMultiplier(std::string& text);
    static bool ExtractInlineShake(std::string& text);
    /// The animation tag; empty when there is none.
    static std::string ExtractInlineAnimation(std::string& text);

    void InitGameOver(std::string endingImage, std::string route, std::string npcName, std::string endType);
    /// Shows the ending picture, records the ending, resets the progress and leaves the story.
    void StartGameOver();

    /// Earlier lines wait to be put on screen before any command runs.
    bool HasCache = false;
    Chat::Config Config;
    Command::Engine CommandEngine;

protected:
    /// The script may run at once, at the player's chat speed.
    explicit General(std::shared_ptr<Listing> commandList);

private:
    void RecordEnding();
    void CompareWithBackup();
    void ResetAgain();
    void LeaveAfterEnding();
    /// An action that keeps this controller alive until it runs the step.
    Platform::Action Then(void (General::*step)());

    std::string goEndingImage;
    std::string goRoute;
    std::string goNpcName;
    std::string goEndType;
};

}  // namespace Nimbra::Chat::Command::Controller
