#pragma once

#include <array>
#include <string>

#include "platform/engine/audio_source.h"

namespace Nimbra::Setting {

/// One of the three alerts whose sound the player chooses.
struct RingtoneKind {
    /// Of the stored setting.
    const char* key;
    const char* standard;
    const char* folder;
    const char* titleKey;

    /// Text message, e-mail, call.
    static const std::array<RingtoneKind, 3> All;
    /// Null for another key.
    static const RingtoneKind* Of(const std::string& key);
    /// Plays nothing for another key.
    static void PlaySample(const std::string& key, const std::string& name,
                           Platform::Ref<Platform::AudioSource> player);
};

}  // namespace Nimbra::Setting
