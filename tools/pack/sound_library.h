#pragma once

#include "pack/output.h"
#include "pack/wave.h"

namespace Nimbra::Pack {

/// The sounds that the recipe lists describe, and the cast's voices.
class SoundLibrary {
public:
    /// Follows every recipe list below `folder`.
    void Emit(const Path& folder, Output& output);

    /// A voice clip for a line. Speakers without a "voice/<code>" recipe get a middle pitch.
    Asset Speech(const std::string& speaker, const std::string& text) const;
    /// Several lines in one clip, each a speaker and a text.
    Asset Monologue(const std::vector<std::pair<std::string, std::string>>& lines) const;

    struct Sound {
        std::string Recipe;
        std::function<Wave()> Make;
    };
    const Sound& Music(const Place& place, const std::string& name) const;

    static std::string EffectTarget(const std::string& name) { return "Audio/sfx/" + name + ".wav"; }

private:
    Sound Follow(const Row& recipe) const;
    int PitchOf(const std::string& speaker) const;

    std::map<std::string, int> voices;
    std::map<std::string, Sound> music;
};

}  // namespace Nimbra::Pack
