#pragma once

#include <string>

#include "platform/engine.h"

namespace Nimbra::Component {

/// A tile of an album or a guest list. Its template has a `button`, a `buttonImage` and a `newImage`.
class UnlockableModule : public Platform::Component {
public:
    /// After the action the tile plays its sound and drops its "new" mark.
    UnlockableModule& SetButtonAction(Platform::Action action);
    UnlockableModule& SetImage(const Platform::Sprite& sprite);
    /// `status` is a photo status; every one but seen shows the mark.
    UnlockableModule& SetNewImage(int status);

    UnlockableModule& SetSpecialEmptyImage(const std::string& type);
    UnlockableModule& SetTolvekRouteEmptyImage() { return SetEmptyImage("tolvek"); }
    UnlockableModule& SetSorelRouteEmptyImage() { return SetEmptyImage("sorel"); }
    UnlockableModule& SetNerithbehindEmptyImage() { return SetEmptyImage("nerith"); }
    UnlockableModule& SetIvrelAfterEmptyImage() { return SetEmptyImage("ivrel"); }
    UnlockableModule& SetDaltorvaneDlcEmptyImage() { return SetEmptyImage("daltorvane"); }
    UnlockableModule& SetTolvekAfterEndingEmptyImage() { return SetEmptyImage("tolvek"); }
    UnlockableModule& SetSeasonalEmptyImage() { return SetEmptyImage("seasonal"); }

    Platform::Button button{this, "button"};
    Platform::Image buttonImage{this, "buttonImage"};
    Platform::Object newImage{this, "newImage"};

private:
    UnlockableModule& SetEmptyImage(const std::string& name);
};

}  // namespace Nimbra::Component
