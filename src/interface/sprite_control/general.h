#pragma once

#include <string>
#include <vector>

#include "platform/engine/sprite.h"

namespace Nimbra::SpriteControl {

/// The pictures that many screens share. `character` is a speaker code.
class General {
public:
    using Sprite = Platform::Sprite;

    static std::vector<Sprite> GetNpcSprites();
    /// White, to be tinted. Absent outside 0 to 9.
    static Sprite GetDigitSprite(int index);
    static Sprite DetermineMeridiemSprite(int hour);
    /// The member's current profile picture, else the portrait.
    static Sprite ResolveNpcSprite(const std::string& character);
    static Sprite ResolveNpcThumbnail(const std::string& character, int day, int section);
    /// A rounded square with a play mark.
    static Sprite ResolveStoryButtonImage(const std::vector<std::string>& participants, const std::string& route,
                                          bool hover);
    static Sprite ResolveImgCommandImage(const std::string& imageName);
    static Sprite GetChristmasSprite(const std::string& name);
    static Sprite GetAprilFoolsSprite(const std::string& name);
    static Sprite GetIvrelAfterSprite(int index);
    /// The emoticon's picture, which the bubble animates.
    static Sprite ResolveEmoticonAnimatorController(const std::string& character, const std::string& emoticon);
    static Sprite GetContactProfile(const std::string& letter);
    static std::string GetContactProfileName(const std::string& letter);
};

}  // namespace Nimbra::SpriteControl
