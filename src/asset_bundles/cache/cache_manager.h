#pragma once

namespace Nimbra::Control {

class CacheManager {
public:
    /// Clears the engine's bundle cache once after each install or update of the app.
    static void Run();
};

}  // namespace Nimbra::Control
