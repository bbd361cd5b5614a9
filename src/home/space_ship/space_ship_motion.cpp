#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "foundation/config/log_constants.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/translation.h"
#include "home/space_ship/rules.h"
#include "home/space_ship/space_ship_controller.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"

namespace Nimbra::MainMenu {
namespace {

using Cloud::Manager;
using Platform::Frame;
using Platform::NextFrame;
using Platform::Routine;
using Platform::Vector2;

constexpr int PointCount = 70;
constexpr Vector2 shipStartPos{0, 0};
/// Closer than this to its place, the ship is drawn where it would be at the place itself.
constexpr float kUnseenDistance = 0.1f;
/// The gauge label's figures change this many times while they roll.
constexpr int kRollSteps = 10;

/// The vertical step from one gauge point to the next: a wave and a half along the way.
float ShipPointCurve(float share) { return 1.2f * std::cos(3 * std::numbers::pi_v<float> * share); }

float Length(Vector2 offset) { return std::hypot(offset.x, offset.y); }

/// Calls `step` once a frame for a second, with the share of it that has passed.
Routine ForOneSecond(Platform::Callback<float> step) {
    for (float t = 0; t < 1;) {
        t += Frame::DeltaTime();
        step(std::min(t, 1.0f));
        co_await NextFrame();
    }
}

}  // namespace

float SpaceShipController::GaugeDistance() const { return Length(ChipObj.Offset() - shipStartPos); }

Vector2 SpaceShipController::GetCurrentPosition() {
    const float targetSecond = Manager::Player->User->SAS * 60;
    const float flown =
        std::min(static_cast<float>(Platform::Clock::UtcNow().ToUnixSeconds() - StartSecond()), targetSecond);
    isDue = flown == targetSecond;
    if (flown <= 0) return {};
    time = flown / targetSecond;
    if (point_list.empty()) return {};
    const float passedPoints = time * static_cast<float>(point_list.size());
    const float rightLimit = ChipObj.Offset().x - ChipObj.Get("width").AsFloat() / 2;
    return {std::clamp(passedPoints * GaugeDistance() / PointCount, shipStartPos.x, rightLimit),
            point_list[std::min(static_cast<size_t>(passedPoints), point_list.size() - 1)].y};
}

Routine SpaceShipController::DrawShipGauge() {
    Vector2 place = shipStartPos;
    for (int index = 0; index < PointCount; ++index) {
        // A gauge that cannot be made is reported, and the ship stays where it is on this screen.
        try {
            if (index > 0)
                place = place + Vector2{GaugeDistance() / PointCount,
                                        ShipPointCurve(static_cast<float>(index + 1) / PointCount)};
            const auto point = Platform::Object::Instantiate("Home/GaugePoint", GaugeRoot);
            point.Set("isMajor", index % (PointCount / 7) == 0);
            point.SetOffset(place);
            point_list.push_back(place);
        } catch (const std::exception& failure) {
            Control::Loggly::LogNotice(
                Constants::LOGGLY::ERROR::SPACESHIP_INITALIZE_ERROR,
                Platform::Text::Format("spaceship init error method is = {0}, error message = {1}, Stack Trace = {2}",
                                       "DrawShipGauge", failure.what(), "point " + std::to_string(index)));
            co_return;
        }
        co_await NextFrame();
    }
    RestartGaugeLabel();
    co_await LandingEffect();
    DrawGaugeComplete = true;
}

bool SpaceShipController::MoveTowards(Vector2 place, float share) const {
    const Vector2 current = SpaceShipObj.Offset();
    if (place == current) return true;
    const Vector2 next = current + (place - current) * std::clamp(share, 0.0f, 1.0f);
    // The ship would otherwise creep on by fractions of a pixel on every frame of a flight that lasts minutes.
    const bool arrives = Length(place - next) < kUnseenDistance;
    SpaceShipObj.SetOffset(arrives ? place : next);
    return arrives;
}

Routine SpaceShipController::LandingEffect() {
    const auto berth = [this] { return Manager::Player->User->ABS ? ChipObj.Offset() : GetCurrentPosition(); };
    const Vector2 peak = berth() + Vector2{0, 50};
    co_await ForOneSecond([this, peak](float t) { SpaceShipObj.SetOffset(peak * t); });
    co_await SettleAt(berth());
}

Routine SpaceShipController::SettleAt(Vector2 place) {
    return ForOneSecond([this, place](float t) { MoveTowards(place, t); });
}

Routine SpaceShipController::BackMoveShip() {
    MoveBack = true;
    Self().Set("returning", true);
    while (SpaceShipObj.Offset().x > 10) {
        MoveTowards({}, Frame::DeltaTime());
        co_await NextFrame();
    }
    SpaceShipObj.SetOffset({});
    Self().Set("returning", false);
    MoveBack = false;
}

void SpaceShipController::RestartGaugeLabel() {
    gaugeLabelRoutine.Stop();
    gaugeLabelRoutine = StartRoutine(SetRandomTimeText());
}

Routine SpaceShipController::SetRandomTimeText() {
    const std::string touch_text = Localization::Translation::Get("spaceship.text_effect");
    for (bool arrived = false; !arrived && Manager::Player;) {
        co_await Platform::UntilEvent([this] { return inFocus || !Manager::Player; });
        if (!Manager::Player) co_return;
        arrived = Manager::Player->User->ABS;
        const auto estimate =
            SpaceShipRules::EstimateAt(Length(SpaceShipObj.Offset() - shipStartPos) / GaugeDistance() * 100);
        const auto previous = figures;
        figures = {estimate.years.Draw(), estimate.weeks.Draw(), SpaceShipRules::Range{10, 24}.Draw()};
        if (arrived) figures = {};
        // The figures roll for a second, in steps that the eye still reads as rolling.
        for (int step = 1; step <= kRollSteps; ++step) {
            const float t = static_cast<float>(step) / kRollSteps;
            const auto at = [&](int index) {
                return std::lerp(static_cast<float>(previous[index]), static_cast<float>(figures[index]), t);
            };
            GaugeLabel.SetText(Platform::Text::Format(touch_text, at(0), at(1), at(2)));
            co_await Platform::Seconds(1.0f / kRollSteps);
        }
        co_await Platform::Seconds(1);
    }
}

}  // namespace Nimbra::MainMenu
