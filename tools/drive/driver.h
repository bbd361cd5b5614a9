#pragma once

#include <functional>

#include "app/game.h"
#include "drive/recording_shell.h"
#include "platform/date_time.h"
#include "platform/engine/object.h"

namespace Nimbra::Drive {

class Screen;

/// Runs the real game offscreen on the virtual clock, and works it with real input events. Whatever cannot be done,
/// and every defect that the game logs, throws `Failure`.
///
/// A target is an `objectName`, a visible text in double quotes (or a part of one), or a path of these, such as
/// `popup/okButton` or `row[2]/"Open"`. An index counts from 0, or from the end when negative.
class Driver {
public:
    struct Options : App::Game::Options {
        Options();

        /// UTC, which is also the device's zone.
        Platform::DateTime now{2030, 3, 1, 9, 0, 0};
    };

    /// On the virtual clock.
    static constexpr double kPatienceSeconds = 60;

    /// Offscreen unless `mode` says otherwise.
    explicit Driver(const Options& options, Backends::Quick::Host::Mode mode = Backends::Quick::Host::Mode::Offscreen);
    ~Driver();

    /// Runs lines of the journey language.
    void Run(std::string_view commands);
    /// Runs a file of tests/journeys.
    void Include(const std::filesystem::path& file);

    void Step(int frames = 1);
    void Advance(double seconds);
    /// Runs frames until the condition holds; false when it still does not after `seconds`.
    bool RunUntil(const std::function<bool()>& condition, double seconds = kPatienceSeconds);

    /// The visible matches, in the order in which they are drawn. A list that makes only the rows in view is looked
    /// down, a view at a time as a player would, and left where the target shows, or where it stood.
    std::vector<Platform::Object> Find(std::string_view target);
    bool Shows(std::string_view target) { return !Find(target).empty(); }
    /// Whether a tap would reach it now. Scrolls it into view.
    bool CanTap(std::string_view target);
    bool CanTap(const Platform::Object& object);
    /// Everything visible that is interactable.
    std::vector<Platform::Object> Controls();
    /// The texts that show at or below the object, a line each.
    std::string TextOf(const Platform::Object& object);

    /// These wait until the target can be reached.
    void Tap(std::string_view target);
    void Type(std::string_view target, const std::string& text);
    /// In window coordinates: `dy` points down.
    void Drag(std::string_view target, double dx, double dy);
    void Wheel(std::string_view target, int notches);
    /// Taps its middle, whatever lies there.
    void Tap(const Platform::Object& object);
    void TapAt(double x, double y);
    /// Replaces the text of the field that has the focus.
    void TypeText(const std::string& text);
    void PressEnter();
    void Back();

    void Shot(const std::filesystem::path& file);
    std::string Dump();

    const Options& StartOptions() const { return options; }
    RecordingShell& Desktop() { return shell; }
    Backends::Quick::Host& Host() { return game.Host(); }

private:
    struct Input;

    Screen Look();
    Platform::Object Reach(std::string_view target);
    std::vector<Platform::Object> FindAlongLists(std::string_view target);
    void ThrowDefects();

    Options options;
    RecordingShell shell;
    App::Game game;
    std::unique_ptr<Input> input;
};

}  // namespace Nimbra::Drive
