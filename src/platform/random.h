#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Nimbra::Platform {

/// The game's random source. After Seed it gives the same sequence on every machine. Thread-safe.
class Random {
public:
    static void Seed(uint64_t seed);

    /// From `min` up to but excluding `max`; `min` when the range is empty.
    static int Range(int min, int max);
    /// Between `min` and `max`.
    static float Range(float min, float max);
    /// From 0 up to but excluding 1.
    static float Value();

    template <typename List>
    static void Shuffle(List& list) {
        for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
            std::swap(list[last], list[Range(0, last + 1)]);
        }
    }

    /// For keys, salts and ids: from the system, whatever the seed.
    static std::string SecureBytes(size_t count);
    /// A new secure id in the form "xxxxxxxx-xxxx-4xxx-xxxx-xxxxxxxxxxxx".
    static std::string NewGuid();
};

}  // namespace Nimbra::Platform
