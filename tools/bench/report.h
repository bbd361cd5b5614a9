#pragma once

#include <map>
#include <string>
#include <vector>

#include "bench/figures.h"

namespace Nimbra::Bench {

/// Every run's figures of each measurement, by its title.
using Runs = std::map<std::string, std::vector<Figures>>;

/// The title of a measurement in a renderer; offscreen, its name alone.
std::string TitleOf(const std::string& name, const std::string& renderer);

struct Spread {
    double median, min, max;
};

/// The median and the ends of the values that were measured; NaN throughout when none was.
Spread SpreadOf(std::vector<double> values);

/// How a figure stands to its goal, an upper bound, over all its runs. A figure whose runs fall on both sides of the
/// goal is within noise: the machine's other work moves a figure by more than that, so the runs neither show that it
/// misses nor that it meets. One that no run gave misses, since nothing shows that it meets.
enum class Verdict { Meets, WithinNoise, Misses, NotMeasured };
Verdict VerdictOf(const Spread& spread, double goal);

/// A still screen, and the references of the toolkit that it may take with the focus. Without the focus any screen
/// may take a tenth of one.
struct StillGoal {
    std::string screen;
    double references;
};

/// A late-game figure and how it is judged: the late player's figure over the new one's, run by run, at most `goal`;
/// the late player's figure itself at most `goal`, for a frame's milliseconds, where a new player's is no measure
/// (a new player's lists are too short to move); or shown and not judged.
struct LateFigure {
    enum class Goal { Ratio, Late, None };

    std::string name;
    Goal kind;
    double goal = 0;
    /// What is known of the figure's cost, said beside a verdict that is not "meets".
    std::string note = {};
};

/// The figures of a `LateGame/` measurement, which measures a new player and then the late one in each run. A ratio
/// is the late player's figure over that of `reference`: the new player, or another one that the run measures too,
/// whose figures are named after it ("first_day_open_ms"). The new player's figure is shown beside it either way.
struct LateMeasurement {
    std::string name, renderer;
    std::vector<LateFigure> figures;
    std::string reference = "new";
};

/// The still screens' shares of a core in references, and the late player beside the new one, each figure beside its
/// goal. Each run is divided by the median of the same renderer's reference runs. The text ends with a line that
/// names every figure that misses its goal and every one within noise of it, or says that each meets its goal.
struct Report {
    std::string text;
    std::vector<std::string> misses;
    std::vector<std::string> withinNoise;
};

Report Judge(const Runs& runs, const std::vector<StillGoal>& stillScreens, const std::vector<LateMeasurement>& late);

}  // namespace Nimbra::Bench
