/*
 * Turns recipe rows into sounds that are described at once but synthesised only when their
 * function is called. Emit reads the lists, keeps the voices and music by name, and hands the
 * output a clip for every other target as well as for the music. Speech, Monologue and Music draw
 * on what Emit stored, so it has to run first: without it speakers fall back to the middle pitch
 * and no music is found.
 */
#include "pack/sound_library.h"

#include <fmt/format.h>

#include "pack/synthesiser.h"

namespace Nimbra::Pack {
namespace {

using namespace Synthesiser;

constexpr int kMiddleVoice = 57;

int Pitch(const Place& place, const std::string& name) {
    const auto pitch = ParsePitch(name);
    if (!pitch) place.Fail(fmt::format("\"{}\" is not a note", name));
    return *pitch;
}

// Zero is refused as well as negative numbers.
int Positive(const Place& place, const std::string& text) {
    const int number = place.Number(text);
    if (number <= 0) place.Fail(text + " must be above zero");
    return number;
}

Steps ParseSteps(const Row& recipe, size_t firstWord) {
    Steps steps;
    for (size_t word = firstWord; word < recipe.Cells.size(); ++word) {
        // The step is added before the word is looked at, so that "." leaves an empty step in its
        // place. With a, b and c as note names, "a+b . c" gives three steps of two, no and one
        // pitch.
        auto& step = steps.emplace_back();
        if (recipe.Cells[word] == ".") continue;
        for (const auto& note : Text::Split(recipe.Cells[word], '+')) step.push_back(Pitch(recipe.Where, note));
    }
    return steps;
}

std::vector<int> ParseChords(const Place& place, const std::string& digits) {
    std::vector<int> chords;
    // Each digit is one chord, numbered from 1: "1451" becomes 1, 4, 5, 1.
    for (const char digit : digits) {
        if (digit < '1' || digit > '7') place.Fail("chords are the digits 1 to 7");
        chords.push_back(digit - '0');
    }
    return chords;
}

}  // namespace

void SoundLibrary::Emit(const Path& folder, Output& output) {
    std::vector<Row> recipes;
    for (const auto& file : SourcesIn(folder, ".list")) {
        for (auto& row : ReadRecipes(file)) {
            if (row.Cells[0].starts_with("voice/")) {
                // ReadRecipes lets no row through with fewer than two cells, so the pitch is there
                // to read.
                voices[Path(row.Cells[0]).filename()] = Pitch(row.Where, row.Cells[1]);
            } else {
                recipes.push_back(std::move(row));
            }
        }
    }
    // A second pass, once every list is read: a speech recipe may then use a voice that stands
    // further down or in a later file.
    for (const auto& recipe : recipes) {
        const Sound sound = Follow(recipe);
        const Asset clip{sound.Recipe, [make = sound.Make] { return make().Wav(); }};
        const Path target = recipe.Cells[0];
        // Everything before the last slash, so "sfx/door" is of kind "sfx", but "sfx/a/door" is
        // not and is written under its own path by the last branch.
        const std::string kind = target.parent_path();
        const std::string name = target.filename();
        if (kind == "sfx") {
            output.Add(recipe.Where, EffectTarget(name), clip);
            output.Add(recipe.Where, "resources/Sound/Sfx/" + name + ".wav", clip);
        } else if (kind == "music" || kind == "theme") {
            // Kept as a Sound and not as a finished clip, so that callers of Music get the wave
            // itself.
            music[name] = sound;
            output.Add(recipe.Where, fmt::format("Audio/Bgm/{0}_bgm/{0}.wav", name), clip);
            if (kind == "theme") output.Add(recipe.Where, "resources/Sound/" + name + ".wav", clip);
        } else {
            output.Add(recipe.Where, target.string() + ".wav", clip);
        }
    }
}

SoundLibrary::Sound SoundLibrary::Follow(const Row& recipe) const {
    const auto& [place, words] = recipe;
    const std::string& kind = words[1];
    // The target's own name is the seed, so renaming a recipe changes the seed of its tune or
    // song.
    const std::string seed = words[0];
    std::string description = Text::Join(" ", words);
    if (kind == "speech" && words.size() > 3) {
        const int pitch = PitchOf(words[2]);
        const std::string text = Text::Join(" ", {words.begin() + 3, words.end()});
        // The pitch is not among the recipe's words, so it is added to the description: a changed
        // voice then changes the description too.
        return {description + std::to_string(pitch), [=] { return Babble(pitch, text); }};
    }
    if (words.size() < 5) place.Fail("the recipe is incomplete");
    const Instrument* instrument = FindInstrument(words[2]);
    if (!instrument) place.Fail("there is no instrument " + words[2]);
    const int pace = Positive(place, words[3]);
    if (kind == "song" && words.size() == 6) {
        const Song song{seed, instrument, pace, Pitch(place, words[4]), ParseChords(place, words[5])};
        return {description, [song] { return Compose(song); }};
    }
    Steps steps;
    if (kind == "notes") {
        // The notes start after the target, kind, instrument and pace.
        steps = ParseSteps(recipe, 4);
    } else if (kind == "tune" && words.size() == 6) {
        steps = Improvise(seed, Pitch(place, words[4]), Positive(place, words[5]));
    } else {
        place.Fail("this is no notes, tune, song or speech recipe");
    }
    // The steps are copied into the function, but of the instrument only the pointer is, so the
    // instrument must outlive the sound. A pace of 250 reaches Play as 0.25.
    return {description, [=] { return Play(*instrument, pace / 1000.0, steps); }};
}

int SoundLibrary::PitchOf(const std::string& speaker) const {
    const auto found = voices.find(speaker);
    return found == voices.end() ? kMiddleVoice : found->second;
}

Asset SoundLibrary::Speech(const std::string& speaker, const std::string& text) const {
    const int pitch = PitchOf(speaker);
    // Names the pitch and not the speaker, so two speakers of equal pitch get the same recipe for
    // the same text.
    return {fmt::format("{} {}", pitch, text), [=] { return Babble(pitch, text).Wav(); }};
}

Asset SoundLibrary::Monologue(const std::vector<std::pair<std::string, std::string>>& lines) const {
    std::string recipe;
    std::vector<std::pair<int, std::string>> pitched;
    for (const auto& [speaker, text] : lines) {
        // Pitches are looked up now, so the function below holds its own data and needs no library
        // when it runs.
        pitched.emplace_back(PitchOf(speaker), text);
        recipe += fmt::format("{} {}\n", PitchOf(speaker), text);
    }
    return {recipe, [pitched] {
                constexpr double kBreathSeconds = 0.4;
                Wave whole{1};
                double start = 0;
                for (const auto& [pitch, text] : pitched) {
                    const Wave line = Babble(pitch, text);
                    whole.Rate = line.Rate;
                    whole.Mix(line, start, 1);
                    // The next line starts after this one and a pause: 44100 samples at a rate of
                    // 22050 last 2 seconds, so it starts 2.4 seconds later.
                    start += static_cast<double>(line.Samples.size()) / line.Rate + kBreathSeconds;
                }
                return whole.Wav();
            }};
}

// The reference is to the library's own entry, so it must not outlive the library.
const SoundLibrary::Sound& SoundLibrary::Music(const Place& place, const std::string& name) const {
    const auto found = music.find(name);
    if (found == music.end()) place.Fail("there is no music " + name);
    return found->second;
}

}  // namespace Nimbra::Pack
