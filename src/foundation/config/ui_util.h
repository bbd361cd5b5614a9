#pragma once

#include "platform/engine/scroll_view.h"

namespace Nimbra::Config::Constants::UIUtil {

/// Scrolls the list so that `target`, an item of its content `panel`, is as near the centre as the list's ends allow.
void CenterOnItem(const Platform::Object& target, const Platform::Object& panel, const Platform::ScrollView& scroll);

}  // namespace Nimbra::Config::Constants::UIUtil
