#pragma once

#include <optional>
#include <string>

#include "platform/date_time.h"
#include "platform/engine/geometry.h"

namespace Nimbra::Event {
class CloudEvent;
}

namespace Nimbra::Title {

/// The positions of a title-picture entry.
enum TITLE_SUB_NAME { START_TIME, END_TIME, LOGO_X_POS, LOGO_Y_POS, LOGO_X_SCALE, LOGO_Y_SCALE, LOGO_ANCHOR };

struct LogoPlacement {
    /// A point of the screen, from (0, 0) at its lower left to (1, 1).
    Platform::Vector2 anchor;
    Platform::Vector2 position;
    Platform::Vector2 scale;
};

struct TitlePicture {
    std::string name = "main_title";
    /// None leaves the logo where the scene has it.
    std::optional<LogoPlacement> logo;
};

/// The first well-formed entry of `event` whose window holds `now`, else the ordinary picture. `event` may be null.
TitlePicture ChooseTitlePicture(const Event::CloudEvent* event, Platform::DateTime now);

}  // namespace Nimbra::Title
