/*
 * Turns the figures of repeated benchmark runs into a text report and the names of those that miss
 * their goals or waver around them. Each figure is gathered as one value per run, reduced to a
 * median with its ends, and held against an upper bound. The sections append to one shared report,
 * so the order of calls is the order of the text. The closing step must come last, because it
 * moves the report out.
 */
#include "bench/report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Nimbra::Bench {
namespace {

constexpr const char* kRenderers[] = {"default", "opengl", "software"};
/// Without the focus, any screen may take this many references.
constexpr double kUnfocusedGoal = 0.1;

std::string Shown(const Spread& spread) {
    return fmt::format("{:.2f} ({:.2f}-{:.2f})", spread.median, spread.min, spread.max);
}

// Gives one value per run, in run order, with NaN where a run lacks the figure. The gaps keep
// columns of the same runs aligned by index, which the late-game ratios rely on.
std::vector<double> Column(const std::vector<Figures>& runs, const std::string& figure) {
    std::vector<double> values;
    for (const auto& run : runs) values.push_back(run.contains(figure) ? run.at(figure) : NAN);
    return values;
}

class Judgement {
public:
    explicit Judgement(const Runs& runs) : runs(runs) {}

    void StillScreens(const std::string& renderer, const std::vector<StillGoal>& screens) {
        const auto* steps = RunsOf(TitleOf("ToolkitSteps", renderer));
        // Without runs of the stepped picture there is no unit to divide by, so this renderer gets
        // no table and no verdicts.
        if (!steps) return;
        const Spread reference = SpreadOf(Column(*steps, "cpu_percent"));
        Print("\nIn references ({}): the stepped picture takes {:.3f} % of a core ({:.3f}-{:.3f})", renderer,
              reference.median, reference.min, reference.max);
        if (const auto* still = RunsOf(TitleOf("ToolkitStill", renderer)))
            Print(", the still window {:.3f} %", SpreadOf(Column(*still, "cpu_percent")).median);
        Print("\n{:<24} {:>22} {:>22}\n", "screen", "focused", "unfocused");
        for (const auto& screen : screens) {
            const std::string title = TitleOf(screen.screen, renderer);
            const auto* measured = RunsOf(title);
            if (!measured) continue;
            const auto inReferences = [&](const char* figure) {
                auto values = Column(*measured, figure);
                // With a reference of 2 %, a run at 3 % counts as 1.5 references. A NaN reference
                // turns every value into NaN, and the screen is then reported as not measured.
                for (double& value : values) value /= reference.median;
                return SpreadOf(values);
            };
            const Spread focused = inReferences("cpu_percent"), unfocused = inReferences("unfocused_cpu_percent");
            Print("{:<24} {:>22} {:>22}", screen.screen, Shown(focused), Shown(unfocused));
            Judge(title + " focused", focused, screen.references,
                  fmt::format("focused over {} reference{}", screen.references, screen.references > 1 ? "s" : ""));
            Judge(title + " unfocused", unfocused, kUnfocusedGoal, "unfocused over a tenth of a reference");
            Print("\n");
        }
    }

    void LateGame(const std::vector<LateMeasurement>& measurements) {
        bool headed = false;
        for (const auto& late : measurements) {
            const std::string title = TitleOf("LateGame/" + late.name, late.renderer);
            const auto* measured = RunsOf(title);
            if (!measured) continue;
            // The heading waits for the first measurement that has runs, and the exchange sets the
            // flag so that it is printed once.
            if (!std::exchange(headed, true)) {
                Print(
                    "\nThe late-game player beside a new one, or beside the player named before the ratio\n{:<44} "
                    "{:>22} "
                    "{:>22} {:>22} {:>18}\n",
                    "figure", "new", "beside", "late", "late / beside");
            }
            // Here the column beside would repeat the new player's, so it stays blank and the
            // ratio carries no name.
            const bool besideNew = late.reference == "new";
            for (const auto& figure : late.figures) {
                const auto fresh = Column(*measured, "new_" + figure.name);
                const auto beside = Column(*measured, late.reference + "_" + figure.name);
                const auto old = Column(*measured, "late_" + figure.name);
                std::vector<double> ratios;
                // Paired within a run: 30 ms for the late player over 20 ms gives 1.5. If either
                // figure is NaN, so is the ratio, and SpreadOf drops it.
                for (size_t run = 0; run < beside.size(); ++run) ratios.push_back(old[run] / beside[run]);
                const Spread ratio = SpreadOf(ratios), lateSpread = SpreadOf(old);
                const std::string shownRatio =
                    besideNew ? Shown(ratio) : fmt::format("{} {}", late.reference, Shown(ratio));
                Print("{:<44} {:>22} {:>22} {:>22} {:>18}", fmt::format("{} {}", late.name, figure.name),
                      Shown(SpreadOf(fresh)), besideNew ? "" : Shown(SpreadOf(beside)), Shown(lateSpread),
                      figure.kind == LateFigure::Goal::Ratio ? shownRatio : "");
                const std::string name = fmt::format("{} {}", title, figure.name);
                if (figure.kind == LateFigure::Goal::Ratio)
                    Judge(name, ratio, figure.goal, fmt::format("over {} times", figure.goal), figure.note);
                if (figure.kind == LateFigure::Goal::Late)
                    Judge(name, lateSpread, figure.goal, fmt::format("over {} ms", figure.goal), figure.note);
                Print("\n");
            }
        }
    }

    Report Done() {
        const auto& misses = report.misses;
        const auto& noisy = report.withinNoise;
        if (misses.empty() && noisy.empty()) {
            Print("\nEvery figure meets its goal\n");
            return std::move(report);
        }
        if (misses.empty()) {
            Print("\nNo figure misses its goal");
        } else {
            Print("\n{} {}: {}", misses.size(),
                  misses.size() == 1 ? "figure misses its goal" : "figures miss their goals", fmt::join(misses, ", "));
        }
        if (!noisy.empty()) {
            Print("; {} {}: {}", noisy.size(),
                  noisy.size() == 1 ? "figure is within noise of its goal" : "figures are within noise of their goals",
                  fmt::join(noisy, ", "));
        }
        Print("\n");
        return std::move(report);
    }

private:
    // Null means that no run was recorded under the title, and callers skip it. A run that failed
    // is recorded without figures, so it still reaches a verdict.
    const std::vector<Figures>* RunsOf(const std::string& title) const {
        const auto found = runs.find(title);
        return found == runs.end() ? nullptr : &found->second;
    }

    template <typename... Arguments>
    void Print(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        fmt::format_to(std::back_inserter(report.text), format, std::forward<Arguments>(arguments)...);
    }

    // Adds to the end of a row already printed, so the caller writes the line break afterwards. A
    // figure that meets its goal adds no text, and one without a value joins the misses.
    void Judge(const std::string& name, const Spread& spread, double goal, const std::string& why,
               const std::string& note = {}) {
        const Verdict verdict = VerdictOf(spread, goal);
        if (verdict == Verdict::Meets) return;
        if (verdict == Verdict::WithinNoise) {
            Print("  within noise: {} in some runs, not in others", why);
            report.withinNoise.push_back(name);
        } else {
            Print("  BREACH: {}", verdict == Verdict::Misses ? why : "not measured");
            report.misses.push_back(name);
        }
        if (!note.empty()) Print("; {}", note);
    }

    // Held by reference, so the caller's map must outlive this object.
    const Runs& runs;
    Report report;
};

}  // namespace

std::string TitleOf(const std::string& name, const std::string& renderer) {
    return renderer == "offscreen" ? name : name + "/" + renderer;
}

Spread SpreadOf(std::vector<double> values) {
    // NaN has no place in an ordering, so it must go before the sort.
    std::erase_if(values, [](double value) { return std::isnan(value); });
    if (values.empty()) return {NAN, NAN, NAN};
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    // The values 1, 2, 4 and 9 have their middle at index 2 and give (2 + 4) / 2 = 3.
    const double median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {median, values.front(), values.back()};
}

Verdict VerdictOf(const Spread& spread, double goal) {
    // Tested first, since both comparisons below are false for NaN and would give within noise.
    if (std::isnan(spread.median)) return Verdict::NotMeasured;
    // Against a goal of 1.25, runs from 1.10 to 1.25 meet it, 1.20 to 1.30 are within noise, and
    // 1.30 to 1.40 miss.
    if (spread.max <= goal) return Verdict::Meets;
    return spread.min > goal ? Verdict::Misses : Verdict::WithinNoise;
}

Report Judge(const Runs& runs, const std::vector<StillGoal>& stillScreens, const std::vector<LateMeasurement>& late) {
    Judgement judgement(runs);
    for (const char* renderer : kRenderers) judgement.StillScreens(renderer, stillScreens);
    judgement.LateGame(late);
    return judgement.Done();
}

}  // namespace Nimbra::Bench
