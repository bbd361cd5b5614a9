#pragma once

#include <string>

#include "platform/engine.h"

namespace Nimbra::SpriteControl {

class VisualNovel {
public:
    /// Gives the name box the speaker's colour.
    static void GetBoxBackgroundSprite(const std::string& speaker, const Platform::Graphic& image, bool isSelect);
    static void SetDefaultBoxBackgroundSprite(const std::string& speaker, const Platform::Graphic& image,
                                              bool isSelect);
    static void SetImageColor(const std::string& colorText, const Platform::Graphic& image);
    /// "#RRGGBBAA".
    static std::string BoxColor(const std::string& speaker, bool isSelect);
    /// 0 is off and 1 is on.
    static Platform::Sprite GetStopSprite(int index);
    static Platform::Sprite GetSkipSprite(int index);
};

}  // namespace Nimbra::SpriteControl
