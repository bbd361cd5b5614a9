#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Nimbra::MainMenu {

/// The class of a space-ship reward.
enum class Indemnification { bottom, middle, top };
const char* NameOf(Indemnification size);

/// The draws and the text keys of the space-ship game.
namespace SpaceShipRules {

inline constexpr float SPACESHIP_MIN_MINUTES = 30;

struct Range {
    int first, last;

    /// Both ends are included.
    int Draw() const;
    bool operator==(const Range&) const = default;
};

/// An index, as likely as its weight. -1 for an empty list.
int CreateRandNum(const std::vector<float>& weights);
/// `roll` runs from 0 to 99, here and below.
float FlightMinutes(int flightClass, int roll);

struct HeartReward {
    Range hearts;
    Indemnification size;
};
HeartReward HeartsFor(int hourglasses, int roll);

/// What the gauge's label may claim at that share of the way.
struct Estimate {
    Range years, weeks;
};
Estimate EstimateAt(float percent);

/// The part of a text's key that ties it to a point of the story.
std::string DoGetMsgStringKey(const std::string& route, int day);
/// The code of the member whom a text's key names.
std::optional<char> SpeakerOf(const std::string& textKey);

}  // namespace SpaceShipRules
}  // namespace Nimbra::MainMenu
