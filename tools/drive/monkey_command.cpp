/*
 * Adds the `monkey` command, which works the game with random input to find screens that trap the
 * player. Each step checks that the game still runs and that the scene and the loading overlay are
 * not stuck, then does one random thing and lets some frames pass. The latest actions are kept, so
 * that a failure tells how it was reached. When the game quits, the steps left are carried into a
 * restart.
 */
#include <deque>
#include <random>

#include "drive/command.h"
#include "drive/restart.h"
#include "platform/clock.h"
#include "platform/engine/application.h"
#include "platform/engine/scenes.h"

namespace Nimbra::Drive {
namespace {

using Platform::Object;

constexpr double kLongestWaitSeconds = 180;
constexpr int kMostStepsInOneScene = 1500;
constexpr size_t kStepsRemembered = 25;
constexpr const char* kTexts[] = {"",   "Robin",          "<b>{0}</i>{", "하늘 雲 😀", "a@b.example",
                                  "-1", "99999999999999", "../x"};

/// Works the game at random, and fails on a screen that it cannot get out of.
class Monkey {
public:
    // The same seed and number of steps give the same choices: seed 2 with 500 steps starts the
    // generator from 2,000,506.
    Monkey(Driver& driver, int steps)
        : driver(driver), stepsLeft(steps), chance(driver.StartOptions().seed.value_or(0) * 1'000'003 + steps) {}

    void Run() {
        try {
            while (stepsLeft-- > 0) Step();
        } catch (const Failure& failure) {
            throw Failure("{}\nwith {} steps left, after:\n{}", failure.what(), stepsLeft, fmt::join(lastSteps, "\n"));
        }
    }

private:
    // From 0 to `limit` - 1, so `limit` must not be 0. As a condition, `Below(3)` holds two times
    // in three.
    int Below(size_t limit) { return static_cast<int>(chance() % limit); }

    // Called before the action, so that one which throws is already in the list.
    void Note(const std::string& step) {
        lastSteps.push_back(fmt::format("  {}: {}", Platform::Scenes::ActiveName(), step));
        if (lastSteps.size() > kStepsRemembered) lastSteps.pop_front();
    }

    void Step() {
        // `stepsLeft` was lowered before this step, which has not been played yet: with 99 left,
        // the restart asks for `monkey 100`.
        if (Platform::Application::IsQuitting()) throw Restart{.rest = fmt::format("monkey {}", stepsLeft + 1)};
        stepsInScene = scene == Platform::Scenes::ActiveName() ? stepsInScene + 1 : 0;
        scene = Platform::Scenes::ActiveName();
        if (stepsInScene > kMostStepsInOneScene) throw Failure("there seems to be no way out of this scene");
        // Three times in four this waits for the overlay to go; otherwise it looks once and acts
        // even under it. A popup also ends the wait, as it can be answered. Only a failed wait
        // counts, and the 26th without the overlay gone in between is a failure.
        if (!driver.RunUntil(
                [] { return !Object::Find("loadingOverlay") || Object::Find("popup") || Object::Find("retryPopup"); },
                Below(4) ? kLongestWaitSeconds : 0) &&
            ++overlaidSteps > kStepsRemembered) {
            throw Failure("the loading overlay stays");
        }
        if (!Object::Find("loadingOverlay")) overlaidSteps = 0;

        Act(Below(1000));
        // Mostly at a person's pace, sometimes in the very next frame.
        driver.Step(Below(3) ? 10 + Below(20) : 0);
    }

    // Of 1000 values, 40 go back, 50 tap anywhere, 20 wait, 3 move the clock by up to 299 minutes,
    // and the other 887 work a control.
    void Act(int dice) {
        if (dice < 40) {
            Note("back");
            driver.Back();
        } else if (dice < 90) {
            const int x = Below(480), y = Below(800);
            Note(fmt::format("tap at {},{}", x, y));
            driver.TapAt(x, y);
        } else if (dice < 110) {
            Note("wait");
            driver.Advance(1 + Below(8));
        } else if (dice < 113) {
            Note("jump");
            Platform::Clock::Advance(Platform::TimeSpan::FromMinutes(Below(300)));
        } else {
            WorkAControl();
        }
    }

    // Tries the controls in random order, each at most once, until one can be tapped. When none
    // can, the step passes without an action.
    void WorkAControl() {
        for (auto controls = driver.Controls(); !controls.empty();) {
            std::swap(controls[Below(controls.size())], controls.back());
            const Object control = controls.back();
            controls.pop_back();
            // Leaving is always on offer; taking it every time would keep the monkey near the title.
            const bool leaves = control.Name() == "backButton" && !controls.empty() && Below(3);
            if (leaves || !driver.CanTap(control)) continue;
            Note("tap " + control.Name());
            driver.Tap(control);
            // The tap comes first because `TypeText` writes to whichever field has the focus.
            if (control.Has("editing")) driver.TypeText(kTexts[Below(std::size(kTexts))]);
            return;
        }
    }

    Driver& driver;
    int stepsLeft, stepsInScene = 0;
    size_t overlaidSteps = 0;
    std::mt19937_64 chance;
    std::string scene;
    std::deque<std::string> lastSteps;
};

const Command kMonkey("monkey", [](Driver& driver, const Arguments& words) {
    Monkey(driver, static_cast<int>(words.Number(0))).Run();
});

}  // namespace
}  // namespace Nimbra::Drive
