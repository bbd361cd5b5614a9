#include <algorithm>
#include <deque>

#include "drive/answers.h"
#include "drive/command.h"
#include "platform/engine/frame.h"
#include "platform/engine/scenes.h"
#include "platform/text.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/engine.h"

namespace Nimbra::Drive {

namespace {

using Chat::Command::Controller::Arbiter;
using Platform::Object;

/// On the virtual clock; no script is that long.
constexpr double kLongestScriptSeconds = 3600;
constexpr int kFramesBetweenMoves = 6;

/// Plays a script as a player in a hurry would, by tapping what the screen offers.
class Play {
public:
    /// An answer is a part of its text, in double quotes, or its number in the script: 2 for "Select02".
    /// A last number with a star, such as 2*, answers every remaining choice that has so many answers.
    Play(Driver& driver, const Arguments& arguments) : driver(driver) {
        for (size_t index = 0; index < arguments.Count(); ++index) {
            RefuseUnmatchableAnswer(arguments.Raw(index));
            answers.push_back(arguments.Raw(index));
        }
        if (!answers.empty() && answers.back().ends_with('*')) {
            usualAnswer = Platform::Text::Trim(answers.back(), "*");
            answers.pop_back();
        }
    }

    /// Stops where the script offers its finish button or its closing popup.
    void ToTheEnd() {
        Until([this] { return IsOver(); });
        if (!answers.empty()) throw Failure("{} was never offered", answers.front());
    }

    /// Stops as soon as the target, which is the first argument, shows.
    void UpToTarget() {
        if (answers.empty()) throw Failure("say what to wait for");
        const auto target = answers.front();
        answers.pop_front();
        Until([&] { return driver.Shows(target) || IsOver(); });
        if (!driver.Shows(target)) throw Failure("the script ended without {}", target);
    }

    /// Goes on through the finish button and the closing popup, until the scene changes or the story ends.
    void AndLeave() {
        ToTheEnd();
        const auto scene = Platform::Scenes::ActiveRoot();
        const bool left = driver.RunUntil([&] {
            if (!IsScriptScene() || !scene || Object::Find("gameOver")) return true;
            if (!TapIfOffered("exitButton")) TapIfOffered("finishButton");
            return false;
        });
        if (!left) throw Failure("the script cannot be left");
    }

private:
    void Until(const std::function<bool()>& reached) {
        if (!driver.RunUntil(IsScriptScene)) throw Failure("no script is playing");
        const double deadline = Platform::Frame::Time() + kLongestScriptSeconds;
        while (!reached()) {
            if (Platform::Frame::Time() > deadline) throw Failure("the script does not end");
            if (!Answer()) MoveOn();
            driver.Step(kFramesBetweenMoves);
        }
    }

    static bool IsScriptScene() {
        const auto& scene = Platform::Scenes::ActiveName();
        return scene == "Dialogue" || scene == "FakeScene" || scene == "VisualNovel" || scene == "PhoneCall";
    }

    bool IsOver() {
        return !IsScriptScene() || Object::Find("finishButton") || Object::Find("chatResults") ||
               Object::Find("finishedMessage");
    }

    bool TapIfOffered(const Object& control) {
        if (!driver.CanTap(control)) return false;
        driver.Tap(control);
        return true;
    }

    bool TapIfOffered(std::string_view name) { return TapIfOffered(Object::Find(name)); }

    void MoveOn() {
        // A call that failed under the script is tried again, as a player would.
        for (const auto& retry : driver.Find("retryPopup/okButton")) {
            if (TapIfOffered(retry)) return;
        }
        // The last of an ending film's buttons declines it.
        if (Object::Find("selectPopup")) {
            TapIfOffered(driver.Find("selectPopup/selButton").back());
            return;
        }
        // A call that rings under a notice waits for it to be read and closed, and so does a card that was opened. A
        // notice that asks nothing, such as settings that the disk refused, is read and closed as a player would.
        const auto answer = Object::Find("answerButton");
        const bool asksNothing = !driver.Shows("popup/cancelButton");
        if (((answer && answer.IsActiveInHierarchy()) || IsCardOpen() || asksNothing) &&
            driver.CanTap("popup/okButton")) {
            driver.Tap("popup/okButton");
            return;
        }
        for (const char* control : {"continueButton1", "answerButton", "goNextCommandButton"}) {
            if (TapIfOffered(control)) return;
        }
        MoveChatOn();
    }

    /// An icon card shows its writing in a popup when it is tapped.
    bool IsCardOpen() {
        const auto message = driver.Find("popup/message");
        if (message.empty()) return false;
        return std::ranges::any_of(driver.Find("iconText"), [&](const Object& card) {
            return driver.TextOf(card) == driver.TextOf(message.front());
        });
    }

    void MoveChatOn() {
        const auto chat = Chat::Engine::instance;
        if (!chat || !Arbiter::Current) return;
        if (chat->inputAnswer || Arbiter::Current->Config.IsPaused) {
            TapIfOffered(chat->inputButton);
        } else if (!Arbiter::Current->Config.CanContinue && Chat::Engine::HasUntappedIcon()) {
            for (const auto& icon : driver.Find("imgButton")) {
                if (icon.Parent().Parent().Get("flashing").AsBool()) TapIfOffered(icon);
            }
        } else if (!chat->IsMaxSpeed) {
            TapIfOffered(chat->maxSpeedButton);
        }
    }

    /// Gives the next wanted answer where a choice offers it, else the choice's first. False when none is open.
    bool Answer() {
        if (!Object::Find("choiceButton")) return false;
        auto offered = driver.Find("choiceButton");
        // The panel shuffles its buttons.
        std::ranges::sort(offered, {}, [](const Object& button) { return button.Get("selectIndex").AsText(); });
        const auto wanted = std::ranges::find_if(offered, [this](const Object& button) { return IsWanted(button); });
        if (wanted == offered.end()) {
            if (!offered.empty()) TapIfOffered(offered.front());
        } else if (TapIfOffered(*wanted) && !answers.empty()) {
            answers.pop_front();
        }
        return true;
    }

    bool IsWanted(const Object& button) {
        const std::string& answer = answers.empty() ? usualAnswer : answers.front();
        if (answer.starts_with('"')) {
            return Platform::Text::Contains(driver.TextOf(button), Platform::Text::Trim(answer, "\""));
        }
        return Platform::Text::EndsWith(button.Get("selectIndex").AsText(), "0" + answer);
    }

    Driver& driver;
    std::deque<std::string> answers;
    std::string usualAnswer = "1";
};

const Command kCommands[] = {
    {"play", [](Driver& driver, const Arguments& answers) { Play(driver, answers).ToTheEnd(); }},
    {"play until", [](Driver& driver, const Arguments& words) { Play(driver, words).UpToTarget(); }},
    {"play out", [](Driver& driver, const Arguments& answers) { Play(driver, answers).AndLeave(); }},
};

}  // namespace

void RefuseUnmatchableAnswer(const std::string& answer) {
    if (Platform::Text::Contains(answer, " | ")) {
        throw Failure(
            "{} is written in four languages: give an answer as its number or as a part of its text in the "
            "game's language",
            answer);
    }
}

}  // namespace Nimbra::Drive
