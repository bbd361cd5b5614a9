#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pack/wave.h"

/// Makes every sound of the game from sine waves. Pitches are MIDI note numbers; what is improvised follows from a
/// seed text, so the same recipe always gives the same sound.
namespace Nimbra::Pack::Synthesiser {

struct Instrument;
/// Null for an unknown name.
const Instrument* FindInstrument(const std::string& name);

/// "C4", "F#5" or "Bb3".
std::optional<int> ParsePitch(const std::string& name);

/// The pitches struck together at each step; none is a rest.
using Steps = std::vector<std::vector<int>>;
Wave Play(const Instrument& instrument, double stepSeconds, const Steps& steps);

/// A short pentatonic phrase above `root`.
Steps Improvise(const std::string& seed, int root, int length);

struct Song {
    std::string Seed;
    const Instrument* Lead;
    int Tempo;
    /// The keynote of the major scale in which the song moves.
    int Key;
    /// The chord of each bar, as a degree of the scale from 1 to 7. A song built around 6 sounds minor.
    std::vector<int> Chords;
};
/// A loop with melody, broken chords and bass.
Wave Compose(const Song& song);

/// Wordless speech with the rhythm of `text`.
Wave Babble(int pitch, const std::string& text);

}  // namespace Nimbra::Pack::Synthesiser
