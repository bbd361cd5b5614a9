/*
 * Builds sounds by adding sine waves: partials under an envelope become single notes, and music is
 * made by mixing those notes into a Wave at given times. FindInstrument hands out entries of a
 * fixed table, which Play and Compose pass on to Note, and Note keeps what it renders in a cache
 * that both share. Improvise yields only pitches, in the form that Play takes, while Babble works
 * apart with its own sine loop and a lower sample rate. Whatever looks random comes from a
 * generator seeded with a text, so the order and number of draws are part of the result.
 */
#include "pack/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

namespace Nimbra::Pack::Synthesiser {

struct Instrument {
    struct Partial {
        double Ratio;
        double Level;
    };
    double Attack;
    double Seconds;
    /// How quickly the sound dies; higher partials die sooner.
    double Damping;
    /// Semitones by which the pitch moves over the note.
    double Glide;
    std::vector<Partial> Partials;
};

namespace {

constexpr int kRate = 11025;
constexpr int kVoiceRate = 8000;
constexpr double kTurn = 2 * std::numbers::pi;

// Rows follow the field order of Instrument: attack, seconds, damping, glide, partials. Note keys
// its cache by the address of an entry, so entries must stay in place while the program runs.
const std::map<std::string, Instrument> kInstruments{
    {"bell", {0.003, 1.1, 4.5, 0, {{1, 1}, {2, 0.3}, {2.76, 0.18}, {5.4, 0.05}}}},
    {"glass", {0.004, 0.7, 6, 0, {{1, 1}, {3, 0.14}}}},
    {"harp", {0.005, 1.0, 4, 0, {{1, 1}, {2, 0.42}, {3, 0.18}, {4, 0.07}}}},
    {"piano", {0.006, 1.4, 2.6, 0, {{1, 1}, {2, 0.32}, {3, 0.1}, {4.01, 0.05}}}},
    {"kalimba", {0.003, 0.7, 6, 0, {{1, 1}, {2, 0.06}, {5.9, 0.14}}}},
    {"marimba", {0.003, 0.45, 9, 0, {{1, 1}, {4, 0.25}}}},
    {"flute", {0.06, 0.55, 1.6, 0, {{1, 1}, {2, 0.16}, {3, 0.06}}}},
    {"reed", {0.03, 0.4, 2.5, 0, {{1, 1}, {2, 0.2}, {3, 0.36}, {5, 0.12}}}},
    {"pad", {0.35, 1.6, 0.9, 0, {{1, 1}, {1.004, 0.6}, {2, 0.15}}}},
    {"bass", {0.012, 1.1, 2.2, 0, {{1, 1}, {2, 0.4}, {3, 0.1}}}},
    {"blip", {0.004, 0.11, 16, 0, {{1, 1}, {2, 0.15}}}},
    {"drip", {0.003, 0.12, 20, 9, {{1, 1}}}},
    {"drum", {0.002, 0.2, 18, -5, {{1, 1}, {1.6, 0.3}}}},
    {"tick", {0.001, 0.04, 70, 0, {{1, 1}, {2.4, 0.4}}}},
};

double Frequency(double pitch) { return 440 * std::exp2((pitch - 69) / 12); }

// Renders a note once per instrument and pitch. The reference stays valid, since a std::map does
// not move its entries when others are added.
const Wave& Note(const Instrument& instrument, int pitch) {
    static std::map<std::pair<const Instrument*, int>, Wave> notes;
    const auto [entry, isNew] = notes.try_emplace({&instrument, pitch}, Wave{kRate});
    auto& samples = entry->second.Samples;
    if (!isNew) return entry->second;

    samples.resize(instrument.Seconds * kRate);
    for (const auto& [ratio, level] : instrument.Partials) {
        // Partials beyond half the sample rate would fold back as false tones, so those above
        // about 4961 Hz are left out. The bell at pitch 93 (1760 Hz) keeps its partial of 2.76 at
        // 4858 Hz and loses the one of 5.4 at 9504 Hz.
        if (Frequency(pitch) * ratio > kRate * 0.45) continue;
        double phase = 0;
        for (size_t index = 0; index < samples.size(); ++index) {
            const double time = double(index) / kRate;
            const double done = time / instrument.Seconds;
            // The rise over the attack and the fade over the last third let the note begin and end
            // near silence, without a click.
            const double envelope = std::min(time / instrument.Attack, 1.0) * std::min((1 - done) * 3, 1.0) *
                                    std::exp(-time * instrument.Damping * std::sqrt(ratio));
            // The phase is summed sample by sample because a glide changes the frequency on the
            // way.
            phase += kTurn * ratio * Frequency(pitch + instrument.Glide * done) / kRate;
            samples[index] += level * envelope * std::sin(phase);
        }
    }
    return entry->second;
}

/// The standard fixes this generator's numbers, though not those of its distributions.
std::minstd_rand Dice(const std::string& seed) {
    std::seed_seq sequence(seed.begin(), seed.end());
    return std::minstd_rand(sequence);
}

/// `degree` counts the notes of the major scale from 0 and runs on into higher octaves.
int ScalePitch(int key, int degree) {
    // `degree` must not be negative, or the remainder would index before the array. With key 60,
    // degree 9 is an octave plus step 2: 60 + 12 + 4 = 76.
    constexpr std::array kMajor{0, 2, 4, 5, 7, 9, 11};
    return key + degree / 7 * 12 + kMajor[degree % 7];
}

// Tries the degree itself, then the one below, then the one above, for the root, third or fifth of
// `chord`, which counts from 0. Over chord 0, degree 8 falls to 7, while degree 6 finds no chord
// note just below and rises to 7.
int NearestChordNote(int degree, int chord) {
    for (const int step : {0, -1, 1}) {
        const int above = (degree + step + 7 - chord) % 7;
        if (above == 0 || above == 2 || above == 4) return degree + step;
    }
    return degree;
}

void AddAccompaniment(Wave& wave, const Song& song, int chord, double start, double eighth) {
    constexpr std::array kBrokenChord{0, 4, 7, 9, 7, 4, 2, 4};
    // Folds the roots into degrees 4 to 10, which keeps the bass in a narrow range: chord 0
    // becomes 7, chord 4 stays 4.
    const int root = chord > 3 ? chord : chord + 7;
    wave.Mix(Note(kInstruments.at("bass"), ScalePitch(song.Key - 24, root)), start, 0.5f);
    wave.Mix(Note(kInstruments.at("bass"), ScalePitch(song.Key - 24, root)), start + 4 * eighth, 0.3f);
    for (size_t step = 1; step < kBrokenChord.size(); ++step) {
        const int pitch = ScalePitch(song.Key - 24, root + kBrokenChord[step]);
        wave.Mix(Note(kInstruments.at("harp"), pitch), start + step * eighth, step % 2 ? 0.13f : 0.18f);
    }
}

}  // namespace

const Instrument* FindInstrument(const std::string& name) {
    const auto found = kInstruments.find(name);
    return found == kInstruments.end() ? nullptr : &found->second;
}

std::optional<int> ParsePitch(const std::string& name) {
    if (name.size() < 2 || name.size() > 3 || !std::isupper(name[0]) || !std::isdigit(name.back())) return {};
    // A letter's place in the string is its semitone above C. An accidental counts 0 for flat, 1
    // for natural and 2 for sharp, which the final - 1 sets right: "Bb3" gives 48 + 11 + 0 - 1 =
    // 58.
    const size_t letter = std::string_view("C D EF G A B").find(name[0]);
    const size_t accidental = name.size() == 3 ? std::string_view("b #").find(name[1]) : 1;
    if (letter == std::string::npos || accidental == std::string::npos) return {};
    return (name.back() - '0' + 1) * 12 + int(letter + accidental) - 1;
}

Wave Play(const Instrument& instrument, double stepSeconds, const Steps& steps) {
    Wave wave{kRate, std::vector<float>(steps.size() * stepSeconds * kRate)};
    for (size_t step = 0; step < steps.size(); ++step) {
        for (const int pitch : steps[step]) wave.Mix(Note(instrument, pitch), step * stepSeconds, 1);
    }
    wave.Normalise(0.45f);
    return wave;
}

Steps Improvise(const std::string& seed, int root, int length) {
    constexpr std::array kPentatonic{0, 2, 4, 7, 9, 12, 14, 16};
    auto dice = Dice(seed);
    Steps steps;
    size_t position = dice() % 5;
    for (int step = 0; step < length; ++step) {
        steps.push_back({root + kPentatonic[position]});
        const size_t leap = 1 + dice() % 2;
        // Near the bottom the phrase has to rise, or the unsigned position would wrap; near the
        // top it has to fall. Only when both ways are open is a number drawn, and three in five
        // rise.
        const bool rises = position < leap || (position + leap < kPentatonic.size() && dice() % 5 < 3);
        position = rises ? position + leap : position - leap;
    }
    return steps;
}

/// The melody is a two-bar figure, bent to each bar's chord; every fourth bar comes to rest on the chord's root.
Wave Compose(const Song& song) {
    constexpr std::array<std::string_view, 6> kRhythms{"x.xxx.x.", "x..xx.x.", "x.x.xxx.",
                                                       "xxx.x...", "x..x..x.", "x.x.x.xx"};
    constexpr std::string_view kClose = "x.x.x...";
    // An eighth is half a beat: at tempo 120 it lasts 0.25 s and a bar 2 s.
    const double eighth = 30.0 / song.Tempo;
    Wave wave{kRate};
    for (size_t bar = 0; bar < song.Chords.size(); ++bar) {
        const int chord = song.Chords[bar] - 1;
        const double start = bar * 8 * eighth;
        AddAccompaniment(wave, song, chord, start, eighth);

        // Seeding anew in every bar with one of two seeds makes the figure return: bars 0 and 2
        // draw the same numbers. A closing bar draws no rhythm, so its first draw sets the
        // starting degree instead.
        auto dice = Dice(song.Seed + char('a' + bar % 2));
        const bool closes = bar % 4 == 3;
        const std::string_view rhythm = closes ? kClose : kRhythms[dice() % kRhythms.size()];
        int degree = 4 + dice() % 4 + (bar % 8 >= 4 ? 2 : 0);
        for (size_t step = 0; step < rhythm.size(); ++step) {
            if (rhythm[step] != 'x') continue;
            constexpr std::array kMoves{-2, -1, -1, 1, 1, 2};
            degree = std::clamp(degree + kMoves[dice() % kMoves.size()], 2, 10);
            // Notes between the even steps may leave the chord. This moves a degree by at most one
            // from the clamped 2 to 10, so it stays positive, as ScalePitch needs.
            if (step % 2 == 0) degree = NearestChordNote(degree, chord);
            if (closes && step == 4) degree = chord > 3 ? chord : chord + 7;
            const Wave& note = Note(*song.Lead, ScalePitch(song.Key, degree));
            wave.Mix(note, start + step * eighth, step % 4 ? 0.36f : 0.46f);
            wave.Mix(note, start + (step + 3) * eighth, 0.07f);
        }
    }
    wave.Loop(song.Chords.size() * 8 * eighth);
    wave.Normalise(0.4f);
    return wave;
}

Wave Babble(int pitch, const std::string& text) {
    constexpr double kSyllableSeconds = 0.11;
    constexpr std::array kVowelFormants{350.0, 480.0, 620.0, 780.0};
    auto dice = Dice(text);
    const int syllables = std::clamp(int(text.size()) / 3, 3, 26);
    Wave wave{kVoiceRate};
    for (int count = 0; count < syllables; ++count) {
        const double lastTurn = text.ends_with('?') ? 5 : -3;
        const double tone = Frequency(pitch + (count + 1 == syllables ? lastTurn : int(dice() % 6) - 2));
        const double formant = kVowelFormants[dice() % kVowelFormants.size()];
        Wave syllable{kVoiceRate, std::vector<float>(kSyllableSeconds * kVoiceRate)};
        for (int harmonic = 1; harmonic <= 4; ++harmonic) {
            // A harmonic is louder the closer it lies to the formant, which gives each syllable
            // its vowel.
            const double level = 1 / (harmonic + std::abs(tone * harmonic - formant) / 150);
            for (size_t index = 0; index < syllable.Samples.size(); ++index) {
                const double done = double(index) / syllable.Samples.size();
                const double phase = kTurn * tone * harmonic * index / kVoiceRate;
                syllable.Samples[index] += level * 4 * done * (1 - done) * std::sin(phase);
            }
        }
        // The integer division adds a pause of 0.06 s after every fifth syllable: number 5 starts
        // at 0.55 + 0.06 = 0.61 s.
        wave.Mix(syllable, count * kSyllableSeconds + count / 5 * 0.06, 0.6f + dice() % 5 * 0.1f);
    }
    wave.Normalise(0.35f);
    return wave;
}

}  // namespace Nimbra::Pack::Synthesiser
