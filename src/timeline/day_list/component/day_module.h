#pragma once

#include <string>

#include "platform/engine.h"

namespace Nimbra::DayList::Component {

/// One day's card, in the day list and in the replay day list.
class DayModule : public Platform::Component {
public:
    static constexpr char kTemplate[] = "Timeline/DayModule";

    /// Sets the title and the pictures. `thisDay` is the last open day.
    void SetStartButtonText(const std::string& route, int day, int thisDay);
    /// From 0 to 100; not a number shows as 0.
    void SetPercentage(float value);
    void SetButtonAction(Platform::Action action);
    /// The replay look: no progress, and the picture `lift` higher.
    void HideStatusBar(float lift);

    void SetDayTitle(int day, bool isSpecial, const std::string& route, bool showCommon);
    void SetModuleObject(int currentDay, int thisDay);
    void SetModuleObjectForExtra(int day);
    void SetCharacterRouteImage(const std::string& route, int day);
    void SetSpecialImage(const std::string& route, int day);
    static std::string ParseDayToString(int day);

    bool IsMarkedAsThisDay() const { return ThisDay.IsActiveSelf(); }
    std::string ToString() const;

    int DayNumber = 0;
    /// Stands for the four days of a skipped common route.
    bool IsSkipped = false;

    Platform::Button startButton{this, "startButton"};
    /// The connector to the next card.
    Platform::Object line{this, "line"};

private:
    void SetProgressTheme(const std::string& theme);

    Platform::Image buttonImage{this, "buttonImage"};
    Platform::Object statusBar{this, "statusBar"};
    Platform::Object statusBarSkipped{this, "statusBarSkipped"};
    Platform::Label joinPercentageText{this, "joinPercentageText"};
    Platform::Label dayNumberText{this, "dayNumberText"};
    Platform::Image RouteImage{this, "RouteImage"};
    Platform::Image percentageBar{this, "percentageBar"};
    Platform::Image percentageFillBg{this, "percentageFillBg"};
    Platform::Image percentageFillEdge{this, "percentageFillEdge"};
    Platform::Image percentageEdge{this, "percentageEdge"};
    Platform::Image ThisDay{this, "ThisDay"};
    Platform::Object finalDay{this, "finalDay"};
    Platform::Object decoIcon{this, "decoIcon"};
};

}  // namespace Nimbra::DayList::Component
