#pragma once

#include <cstdint>

#include "platform/date_time.h"
#include "platform/random.h"

namespace Nimbra {

/// Draws from the one shared random source. Upper bounds are excluded.
class Probability {
public:
    static int Next(int minValue, int maxValue) { return Platform::Random::Range(minValue, maxValue); }
    static float NextFloat() { return Platform::Random::Value(); }
    /// Throws std::invalid_argument for an empty range.
    static int64_t NextLong(int64_t minValue, int64_t maxValue);
    /// A random number of seconds after the game clock's time.
    static Platform::DateTime NextUtcRealDateTime(int minSeconds, int maxSeconds);
    static bool ChanceIsMet(float ratio) { return NextFloat() < ratio; }

    template <typename List>
    static List ShuffleList(List list) {
        Platform::Random::Shuffle(list);
        return list;
    }

    /// For a Platform::OrderedMap.
    template <typename Map>
    static Map ShuffleDictionary(const Map& dictionary) {
        Map shuffled;
        for (const auto& key : ShuffleList(dictionary.Keys())) shuffled.emplace(key, dictionary.at(key));
        return shuffled;
    }
};

}  // namespace Nimbra
