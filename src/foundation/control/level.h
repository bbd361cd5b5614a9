#pragma once

#include <string>

namespace Nimbra::Control {

/// The only way to change scenes.
class Level {
public:
    /// Forgets the back-key action and, unless the target is "FakeScene", the pending chat results.
    static void LoadScene(const std::string& level, bool saveReferrer = true);
    /// Loads the referrer scene, and forgets nothing.
    static void LoadPreviousScene();
    static std::string ActiveScene();
};

}  // namespace Nimbra::Control
