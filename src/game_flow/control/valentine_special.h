#pragma once

#include <string>

namespace Nimbra::Control {

/// The two heart counters of the valentine story, which pick its ending.
class ValentineSpecial {
public:
    ValentineSpecial() = delete;

    static inline bool IsValentine = false;
    static inline int CorvinHeart_Dark = 0;
    static inline int CorvinHeart_White = 0;

    /// Also zeroes both counters.
    static void SetValentine(bool isValentine);
    static void AddHeart(const std::string& type);
    static std::string EndingBranch();
};

}  // namespace Nimbra::Control
