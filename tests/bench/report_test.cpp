#include "bench/report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Nimbra::Bench {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using Goal = LateFigure::Goal;

/// Five runs of one figure.
std::vector<Figures> RunsOf(const std::string& figure, const std::vector<double>& values) {
    std::vector<Figures> runs;
    for (const double value : values) runs.push_back({{figure, value}});
    return runs;
}

/// Five runs of a still screen, focused and not.
std::vector<Figures> Rest(double focused, double unfocused) {
    return std::vector<Figures>(5, {{"cpu_percent", focused}, {"unfocused_cpu_percent", unfocused}});
}

const std::vector<StillGoal> kStill = {{"Title", 1}, {"MainMenu", 2}, {"Setting", 1}};

// The reference's runs spread widely: a screen is judged by the median of them, not by the slowest or the fastest.
TEST(Report, JudgesStillScreensInMedianReferencesOfTheirOwnRenderer) {
    const Runs runs = {
        {"ToolkitSteps/default", RunsOf("cpu_percent", {10, 1, 2, 3, 2})},
        {"Title/default", Rest(3, 0.1)},     // 1.5: over its one reference; 0.3 of the slowest
        {"MainMenu/default", Rest(3.6, 0)},  // 1.8: within its two; 3.6 of the fastest
        {"Setting/default", Rest(1, 0.3)},   // 0.15 without the focus: over a tenth
        // Another renderer's screen over its goal, and no reference of that renderer to judge it by.
        {"Title/opengl", Rest(50, 50)},
    };
    const Report report = Judge(runs, kStill, {});
    EXPECT_THAT(report.misses, ElementsAre("Title/default focused", "Setting/default unfocused"));
    EXPECT_THAT(report.text, HasSubstr("1.50 (1.50-1.50)"));
    EXPECT_THAT(report.text, HasSubstr("1.80 (1.80-1.80)"));
    EXPECT_THAT(report.text,
                EndsWith("2 figures miss their goals: Title/default focused, Setting/default unfocused\n"));
}

// Each figure against its own goal: a ratio run by run, a list's frames against 16 ms whatever the new player's were,
// and a figure that has no goal never misses. A figure whose runs fall on both sides of its goal is within noise, and
// named apart from the misses.
TEST(Report, JudgesEachLateFigureAgainstItsOwnGoal) {
    const std::vector<LateMeasurement> late = {{"Scrolls",
                                                "software",
                                                {{"calm_worst_frame_ms", Goal::Late, 16},
                                                 {"slow_worst_frame_ms", Goal::Late, 16},
                                                 {"steady_ms", Goal::Ratio, 1.25},
                                                 {"grown_ms", Goal::Ratio, 1.25},
                                                 {"rows", Goal::None}}}};
    std::vector<Figures> runs;
    // Run by run 1.2, but for one run's 12: within noise of 1.25, not a miss, though the medians' ratio is 12.
    const double fresh[] = {1, 1, 1, 10, 10};
    const double steady[] = {1.2, 1.2, 12, 12, 12};
    for (int run = 0; run < 5; ++run) {
        runs.push_back({{"new_calm_worst_frame_ms", 1},
                        {"late_calm_worst_frame_ms", 12 + run},
                        {"new_slow_worst_frame_ms", 20},
                        {"late_slow_worst_frame_ms", 17},
                        {"new_steady_ms", fresh[run]},
                        {"late_steady_ms", steady[run]},
                        {"new_grown_ms", 10},
                        {"late_grown_ms", 13},
                        {"new_rows", 1},
                        {"late_rows", 80}});
    }
    const Report report = Judge({{"LateGame/Scrolls/software", runs}}, kStill, late);
    EXPECT_THAT(report.misses,
                ElementsAre("LateGame/Scrolls/software slow_worst_frame_ms", "LateGame/Scrolls/software grown_ms"));
    EXPECT_THAT(report.withinNoise, ElementsAre("LateGame/Scrolls/software steady_ms"));
    EXPECT_THAT(report.text, HasSubstr("BREACH: over 16 ms"));
    EXPECT_THAT(report.text, HasSubstr("within noise: over 1.25 times in some runs, not in others"));
    EXPECT_THAT(report.text, EndsWith("2 figures miss their goals: LateGame/Scrolls/software slow_worst_frame_ms, "
                                      "LateGame/Scrolls/software grown_ms; 1 figure is within noise of its goal: "
                                      "LateGame/Scrolls/software steady_ms\n"));
}

// A goal is an upper bound. Only a spread wholly above it misses; one that crosses it is within noise, on whichever
// side its median lies; one wholly at or below it meets.
TEST(Report, AVerdictWeighsTheWholeSpreadAgainstTheGoal) {
    const struct {
        Spread spread;
        double goal;
        Verdict verdict;
    } cases[] = {
        {{1.0, 0.9, 1.1}, 1.25, Verdict::Meets},        {{1.25, 1.25, 1.25}, 1.25, Verdict::Meets},
        {{1.31, 1.0, 1.5}, 1.25, Verdict::WithinNoise}, {{1.1, 1.0, 1.3}, 1.25, Verdict::WithinNoise},
        {{15.5, 14.8, 16.4}, 16, Verdict::WithinNoise}, {{1.3, 1.25, 1.4}, 1.25, Verdict::WithinNoise},
        {{1.53, 1.40, 1.75}, 1.25, Verdict::Misses},    {{17, 16.01, 18}, 16, Verdict::Misses},
        {{NAN, NAN, NAN}, 1.25, Verdict::NotMeasured},
    };
    for (const auto& [spread, goal, verdict] : cases) {
        EXPECT_EQ(VerdictOf(spread, goal), verdict)
            << spread.median << " (" << spread.min << "-" << spread.max << ") against " << goal;
    }
}

TEST(Report, AReportWhoseOnlyDoubtsAreNoiseSaysThatNoFigureMisses) {
    const std::vector<LateMeasurement> late = {
        {"SlotSave", "offscreen", {{"ms", Goal::Ratio, 1.25, "the late player's slots are fuller"}}}};
    std::vector<Figures> runs;
    for (const double ms : {12, 12, 13, 14, 10}) runs.push_back({{"new_ms", 10}, {"late_ms", ms}});
    const Report report = Judge({{"LateGame/SlotSave", runs}}, kStill, late);
    EXPECT_TRUE(report.misses.empty());
    EXPECT_THAT(report.text, HasSubstr("in some runs, not in others; the late player's slots are fuller\n"));
    EXPECT_THAT(report.text, EndsWith("\nNo figure misses its goal; 1 figure is within noise of its goal: "
                                      "LateGame/SlotSave ms\n"));
}

// A list that fills the screen is held against another that does, not against a new player's half-empty one, whose
// figure still shows beside it.
TEST(Report, AFigureIsHeldAgainstItsOwnReferencePlayer) {
    const std::vector<LateMeasurement> late = {
        {"Messages", "default", {{"open_ms", Goal::Ratio, 1.1}, {"threads", Goal::None}}, "first_day"}};
    const Runs runs = {{"LateGame/Messages/default", std::vector<Figures>(5, {{"new_open_ms", 80},
                                                                              {"first_day_open_ms", 100},
                                                                              {"late_open_ms", 105},
                                                                              {"new_threads", 4},
                                                                              {"first_day_threads", 15},
                                                                              {"late_threads", 82}})}};
    const Report met = Judge(runs, kStill, late);
    EXPECT_TRUE(met.misses.empty()) << met.text;
    EXPECT_THAT(met.text, HasSubstr("80.00 (80.00-80.00)"));
    EXPECT_THAT(met.text, HasSubstr("first_day 1.05 (1.05-1.05)"));

    const Report missed = Judge(runs, kStill, {{"Messages", "default", late[0].figures}});
    EXPECT_THAT(missed.misses, ElementsAre("LateGame/Messages/default open_ms"));
}

TEST(Report, AFigureThatNoRunGaveMissesAndAFullReportSaysSo) {
    const std::vector<LateMeasurement> late = {{"SlotSave", "offscreen", {{"ms", Goal::Ratio, 1.25}}}};
    const Runs lost = {{"LateGame/SlotSave", std::vector<Figures>(5, {{"new_ms", 10}})}};
    const Report missing = Judge(lost, kStill, late);
    EXPECT_THAT(missing.misses, ElementsAre("LateGame/SlotSave ms"));
    EXPECT_THAT(missing.text, HasSubstr("not measured"));

    const Runs met = {{"LateGame/SlotSave", std::vector<Figures>(5, {{"new_ms", 10}, {"late_ms", 11}})},
                      {"ToolkitSteps/software", RunsOf("cpu_percent", {2, 2, 2, 2, 2})},
                      {"MainMenu/software", Rest(2, 0.1)}};
    const Report report = Judge(met, kStill, late);
    EXPECT_TRUE(report.misses.empty());
    EXPECT_THAT(report.text, EndsWith("\nEvery figure meets its goal\n"));
}

}  // namespace
}  // namespace Nimbra::Bench
