/*
 * Maps script words about the window, the scenes and the clock to calls on the driver. Checks go
 * through Await, which lets the game run until a condition holds and fails when the time is up.
 * The wait and expect commands share their code and differ in patience: wait takes a duration or
 * the driver's default, expect has a short fixed grace. A restart is asked for by throwing, so it
 * ends the command on the spot.
 */
#include "drive/command.h"

#include "drive/restart.h"
#include "platform/clock.h"
#include "platform/engine/application.h"
#include "platform/engine/scenes.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace Nimbra::Drive {

namespace {

/// How long a check lets the game run for what is just about to happen.
constexpr double kGraceSeconds = 2;
/// Longer than the back key's cool-down, so that every `back` counts.
constexpr double kBetweenBackPresses = 0.9;

// The condition is asked again while the game runs, so it has to read fresh state rather than keep
// an item or a value from before.
void Await(Driver& driver, double seconds, const std::function<bool()>& condition) {
    if (!driver.RunUntil(condition, seconds)) throw Failure("not so after {} s", seconds);
}

double Patience(const Arguments& arguments) {
    // The second word is the time, as in wait okButton 10s.
    return arguments.Count() > 1 ? arguments.Duration(1) : Driver::kPatienceSeconds;
}

// patient picks the time limit and shows the wanted outcome. With shows false the check passes as
// soon as the target is gone, even if it comes back later.
template <bool patient, bool shows>
void AwaitTarget(Driver& driver, const Arguments& arguments) {
    Await(driver, patient ? Patience(arguments) : kGraceSeconds,
          [&] { return driver.Shows(arguments.Raw(0)) == shows; });
}

template <bool patient>
void AwaitScene(Driver& driver, const Arguments& arguments) {
    Await(driver, patient ? Patience(arguments) : kGraceSeconds,
          [&] { return Platform::Scenes::ActiveName() == arguments.Text(0); });
}

void AwaitProperty(Driver& driver, const std::string& target, const char* property, bool value) {
    Await(driver, kGraceSeconds, [&] {
        // Looks the target up on each round, as the item may not be there yet. A missing one
        // satisfies neither on nor off, and of several the first counts.
        const auto found = driver.Find(target);
        return !found.empty() && found.front().Get(property).AsBool() == value;
    });
}

void AwaitNote(Driver& driver, const std::vector<std::string>& notes, const std::string& part) {
    Await(driver, kGraceSeconds, [&] {
        // notes refers to the desktop's own list, so entries added while the game runs are seen.
        // One match anywhere is enough, and an older entry counts as well.
        return std::ranges::any_of(notes,
                                   [&](const std::string& note) { return Platform::Text::Contains(note, part); });
    });
}

const Command kCommands[] = {
    {"tap", [](Driver& driver, const Arguments& words) { driver.Tap(words.Raw(0)); }},
    {"type", [](Driver& driver, const Arguments& words) { driver.Type(words.Raw(0), words.Text(1)); }},
    {"enter", [](Driver& driver, const Arguments&) { driver.PressEnter(); }},
    {"drag",
     [](Driver& driver, const Arguments& words) { driver.Drag(words.Raw(0), words.Number(1), words.Number(2)); }},
    {"wheel",
     [](Driver& driver, const Arguments& words) { driver.Wheel(words.Raw(0), static_cast<int>(words.Number(1))); }},
    {"back",
     [](Driver& driver, const Arguments&) {
         driver.Advance(kBetweenBackPresses);
         driver.Back();
     }},
    {"refocus",
     [](Driver& driver, const Arguments&) {
         // Focus is lost and regained before the step is taken, so the game gets both reports
         // without a step between them.
         for (const bool focused : {false, true}) driver.Host().World().ReportFocus(focused);
         driver.Step();
     }},
    {"pick", [](Driver& driver,
                const Arguments& words) { driver.Desktop().nextPick = Platform::Paths::Share() / words.Text(0); }},

    {"cd",
     [](Driver&, const Arguments& words) {
         // Starts from the journeys folder and not from the current one, so two cd commands in a
         // row do not add up.
         std::filesystem::current_path(Platform::Paths::Share() / "journeys" / words.Text(0));
     }},

    {"restart", [](Driver&, const Arguments&) { throw Restart(); }},
    {"restart new-device", [](Driver&, const Arguments&) { throw Restart{.newDevice = true}; }},
    {"advance", [](Driver& driver, const Arguments& words) { driver.Advance(words.Duration(0)); }},
    {"jump",
     [](Driver&, const Arguments& words) {
         // Moves the clock in one leap, without asking the driver to run the game through the time
         // between.
         Platform::Clock::Advance(Platform::TimeSpan::FromSeconds(words.Duration(0)));
     }},

    {"wait", AwaitTarget<true, true>},
    {"wait no", AwaitTarget<true, false>},
    {"wait scene", AwaitScene<true>},
    {"expect", AwaitTarget<false, true>},
    {"expect no", AwaitTarget<false, false>},
    {"expect scene", AwaitScene<false>},
    {"expect on", [](Driver& driver, const Arguments& words) { AwaitProperty(driver, words.Raw(0), "checked", true); }},
    {"expect off",
     [](Driver& driver, const Arguments& words) { AwaitProperty(driver, words.Raw(0), "checked", false); }},
    {"expect enabled",
     [](Driver& driver, const Arguments& words) { AwaitProperty(driver, words.Raw(0), "interactable", true); }},
    {"expect disabled",
     [](Driver& driver, const Arguments& words) { AwaitProperty(driver, words.Raw(0), "interactable", false); }},
    {"expect url",
     [](Driver& driver, const Arguments& words) { AwaitNote(driver, driver.Desktop().openedUrls, words.Text(0)); }},
    {"expect notification",
     [](Driver& driver, const Arguments& words) { AwaitNote(driver, driver.Desktop().notifications, words.Text(0)); }},
    {"expect quit",
     [](Driver& driver, const Arguments&) { Await(driver, kGraceSeconds, Platform::Application::IsQuitting); }},

    {"shot", [](Driver& driver, const Arguments& words) { driver.Shot(words.Text(0)); }},
    {"dump", [](Driver& driver, const Arguments&) { fmt::print("{}", driver.Dump()); }},
};

}  // namespace

}  // namespace Nimbra::Drive
