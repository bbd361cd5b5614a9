#include "foundation/config/ui_util.h"

#include <algorithm>

namespace Nimbra::Config::Constants::UIUtil {

void CenterOnItem(const Platform::Object& target, const Platform::Object& panel, const Platform::ScrollView& scroll) {
    // A list here cannot carry its content past its ends, so the offset that would centre an item near an end is cut
    // to that end: where a list that springs back comes to rest.
    scroll.RebuildLayout();
    const auto content = panel.Bounds();
    const auto view = scroll.Bounds();
    const auto centre = target.Bounds().Center();
    if (const float slack = content.height - view.height; slack > 0) {
        scroll.SetVerticalPosition(std::clamp((centre.y - content.y - view.height / 2) / slack, 0.f, 1.f));
    }
    if (const float slack = content.width - view.width; slack > 0) {
        scroll.SetHorizontalPosition(std::clamp((centre.x - content.x - view.width / 2) / slack, 0.f, 1.f));
    }
}

}  // namespace Nimbra::Config::Constants::UIUtil
