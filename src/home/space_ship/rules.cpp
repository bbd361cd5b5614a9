/*
 * Turns random draws, flight progress and story position into the game's results, mostly through
 * small tables in which the first matching row wins. Only Draw and CreateRandNum use randomness;
 * the other functions take the roll as an argument, so equal input gives equal output. Nothing is
 * kept between calls.
 */
#include "home/space_ship/rules.h"

#include <algorithm>
#include <numeric>

#include "foundation/config/constants.h"
#include "platform/random.h"
#include "platform/text.h"

namespace Nimbra::MainMenu {

const char* NameOf(Indemnification size) {
    constexpr const char* kNames[]{"bottom", "middle", "top"};
    return kNames[static_cast<int>(size)];
}

namespace SpaceShipRules {

namespace Text = Platform::Text;

// The integer draw leaves out its upper bound, hence the + 1.
int Range::Draw() const { return Platform::Random::Range(first, last + 1); }

int CreateRandNum(const std::vector<float>& weights) {
    const float drawn = Platform::Random::Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
    float sum = 0;
    for (int index = 0; index < std::ssize(weights); ++index) {
        sum += weights[index];
        // With weights 1, 2, 3, 2 and a draw of 3.0 the sums run 1, 3, 6, and index 2 is returned.
        // The strict comparison keeps a leading zero weight from winning on a draw of 0.
        if (sum > drawn) return index;
    }
    // Also catches a draw equal to the total. The cast comes before the subtraction because an
    // unsigned 0 - 1 would wrap.
    return static_cast<int>(weights.size()) - 1;
}

float FlightMinutes(int flightClass, int roll) {
    constexpr std::pair<float, float> kShortAndLong[]{{SPACESHIP_MIN_MINUTES, 360}, {60, 300}, {120, 240}};
    // The caller's four weights can yield class 3, which has no row and flies 180 minutes.
    if (flightClass < 0 || flightClass >= std::ssize(kShortAndLong)) return 180;
    return roll <= 50 ? kShortAndLong[flightClass].first : kShortAndLong[flightClass].second;
}

HeartReward HeartsFor(int hourglasses, int roll) {
    using enum Indemnification;
    constexpr Range kWithHourglasses[]{{101, 150}, {151, 200}, {201, 300}, {301, 500}};
    constexpr std::pair<int, HeartReward> kUpToRoll[]{
        {20, {{1, 10}, bottom}}, {50, {{11, 40}, bottom}}, {80, {{41, 70}, middle}}};
    // One to four hourglasses fix the row and ignore the roll: 2 gives 151 to 200 hearts.
    if (hourglasses >= 1 && hourglasses <= std::ssize(kWithHourglasses))
        return {kWithHourglasses[hourglasses - 1], top};
    for (const auto& [limit, reward] : kUpToRoll) {
        if (roll <= limit) return reward;
    }
    return {{71, 100}, middle};
}

Estimate EstimateAt(float percent) {
    constexpr std::pair<float, Estimate> kUpToPercent[]{{15, {{30, 99}, {10, 99}}},
                                                        {25, {{10, 60}, {10, 99}}},
                                                        {50, {{4, 15}, {10, 99}}},
                                                        {75, {{1, 8}, {10, 99}}},
                                                        {90, {{0, 0}, {1, 9}}}};
    // Limits are inclusive and must ascend: 15 takes the first row, 15.1 the second, and above 90
    // both ranges are zero.
    for (const auto& [limit, estimate] : kUpToPercent) {
        if (percent <= limit) return estimate;
    }
    return {};
}

std::string DoGetMsgStringKey(const std::string& route, int day) {
    const auto key = [](const std::string& prefix, int number) { return Text::Format("{0}_{1}", prefix, number); };
    if (Constants::ROUTES::ONLY_COMMON_GROUP.Contains(route)) return key(route, std::clamp(day, 1, 4));
    if (route == "c1b" || route == "c2b") return key(route, 5);
    if (route == "c3b") return key("c3", 4);
    const std::string member = route.substr(0, 1);
    if (!Constants::NAMES::GREETINGS_CHARACTERS.Contains(member)) return key(route, std::clamp(day, 5, 11));
    const bool isBadRoute = route.starts_with(member + "b");
    // A bad route reads the member's texts one day behind: day 8 gives number 7, and day 5 is held
    // at 5.
    return key(member, std::clamp(isBadRoute ? day - 1 : day, 5, 11));
}

std::optional<char> SpeakerOf(const std::string& textKey) {
    constexpr std::pair<const char*, char> kSpeakers[]{
        {"torvane", 'h'}, {"drav", 'g'},   {"corvin", 's'}, {"pellaro", 'y'}, {"mirelka", 'j'},
        {"unknown", 'u'}, {"nerith", 'r'}, {"sorel", 'x'},  {"ivrel", 'a'},   {"v", 'v'}};
    // "v" has to stay last, because "torvane", "drav", "corvin" and "ivrel" contain it too.
    for (const auto& [name, code] : kSpeakers) {
        if (Text::Contains(textKey, name)) return code;
    }
    return std::nullopt;
}

}  // namespace SpaceShipRules
}  // namespace Nimbra::MainMenu
