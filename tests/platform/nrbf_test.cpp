/*
 * Checks the binary graph format through round trips, against Mono's own reader and writer, under
 * damage, and through fingerprints. Box and Letter name their members once in Describe, and Sample
 * fills a Box so that nulls, empty values and repeated texts all occur. The tests serialize that
 * sample, alter either its bytes or the object, and look at the Value and the Error that come
 * back. The Mono test needs mcs and mono, and has to run from the folder that holds tests/, since
 * it names the peer's source by a relative path.
 */
#include "platform/nrbf/nrbf.h"

#include <gtest/gtest.h>

#include <functional>

#include "drive/scratch_folder.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "platform/ordered_map.h"
#include "platform/text.h"

namespace Nimbra::Platform {
namespace {

using Texts = std::vector<std::string>;

enum class Mood { Calm, Stormy };
// The argument only picks the overload by its type. Its value is unused, so one name serves the
// whole enum.
const char* StoredName(Mood) { return "Nimbra.Sample.Mood"; }

struct Letter {
    static constexpr char StoredName[] = "Nimbra.Sample.Letter";
    void Describe(Nrbf::Fields& fields) {
        fields("Text", text)("Mood", mood)("Score", score)("LastMood", lastMood)("Replies", replies);
    }
    // Compares each member, named in Describe or not. A member that Describe leaves out cannot
    // come back from a stream, so the round trips fail once Sample gives it a value other than its
    // default.
    bool operator==(const Letter&) const = default;

    // Unset and empty are different values: in Sample the third letter has an empty text and the
    // first has none.
    std::optional<std::string> text;
    Mood mood = Mood::Calm;
    std::optional<int> score;
    std::optional<Mood> lastMood;
    std::optional<Texts> replies;
};

struct Box {
    static constexpr char StoredName[] = "Nimbra.Sample.Box";
    void Describe(Nrbf::Fields& fields) {
        fields("Flag", flag)("Large", large)("Ratio", ratio)("Precise", precise)("When", when)("Read", read);
        fields("Numbers", numbers)("Moods", moods)("Letters", letters)("Counts", counts)("Groups", groups)("Nothing",
                                                                                                           nothing);
    }
    bool operator==(const Box&) const = default;

    bool flag = false;
    int64_t large = 0;
    float ratio = 0;
    double precise = 0;
    DateTime when;
    std::optional<DateTime> read;
    std::vector<int> numbers;
    std::vector<Mood> moods;
    std::vector<std::optional<Letter>> letters;
    OrderedMap<std::string, int> counts;
    std::map<int, Texts> groups;
    std::optional<std::map<std::string, std::string>> nothing;
};

/// The same graph as in nrbf_peer.cs.
Box Sample() {
    // The large number does not fit in 32 bits, and the hundred Hangul syllables take 300 bytes in
    // UTF-8, too many for a length of one byte. The key z stands before a, so sorting the counts
    // would show. The fingerprint test reaches into letters 1 to 3 by position: letter 1 has to
    // stay null, 2 and 3 have to stay set.
    return {
        .flag = true,
        .large = -5'000'000'000,
        .ratio = 0.1f,
        .precise = 1e-9,
        .when = DateTime(2030, 3, 1, 9),
        .read = DateTime(2030, 3, 2),
        .numbers = {1, -2, 3},
        .moods = {Mood::Stormy, Mood::Calm},
        .letters = {Letter{.score = 0, .lastMood = Mood::Stormy}, std::nullopt,
                    Letter{.text = "", .mood = Mood::Stormy, .replies = Texts{}},
                    Letter{.text = Text::FromCodePoints(std::u32string(100, U'가')), .replies = Texts{"same", "same"}}},
        .counts = {{"z", 1}, {"a", 2}},
        .groups = {{7, {"same"}}},
        .nothing = std::map<std::string, std::string>()};
}

TEST(Nrbf, MonoReadsWhatWeWriteAndWeReadWhatItWrites) {
    const Drive::ScratchFolder scratch;
    Files::Write(scratch.Path() / "ours.bin", Nrbf::Serialize(Sample()));
    // The compiler runs first, while the relative source path still holds; only then does the
    // shell enter the scratch folder, where the program finds its input and leaves its output. The
    // && chain makes a failure of any step the result of the whole command.
    const std::string command = Text::Format(
        "mcs -out:'{0}/Nimbra.exe' tests/platform/nrbf_peer.cs && cd '{0}' && mono Nimbra.exe ours.bin theirs.bin",
        scratch.Path().string());
    // Has to end the test on failure, because the next line dereferences a file that only a
    // successful run leaves behind.
    ASSERT_EQ(std::system(command.c_str()), 0);

    const auto theirs = Nrbf::Deserialize<Box>(*Files::Read(scratch.Path() / "theirs.bin"));
    EXPECT_EQ(theirs.Error, "");
    EXPECT_EQ(theirs.Value, Sample());
}

TEST(Nrbf, AGraphReadsBackOnlyAsItsOwnType) {
    EXPECT_EQ(Nrbf::Deserialize<Box>(Nrbf::Serialize(Sample())).Value, Sample());
    EXPECT_EQ(Nrbf::Deserialize<std::string>(Nrbf::Serialize(std::string("alone"))).Value, "alone");
    for (const std::string& other :
         {Nrbf::Serialize(Sample()), Nrbf::Serialize(std::vector<Box>()), Nrbf::Serialize(Texts{"a"})}) {
        // A sound stream of another type is not damage: Value is empty and so is Error. A caller
        // has to look at Value, as an empty Error alone does not mean that there is a graph.
        const auto loaded = Nrbf::Deserialize<std::vector<Letter>>(other);
        EXPECT_FALSE(loaded.Value);
        EXPECT_EQ(loaded.Error, "");
    }
}

TEST(Nrbf, EveryCutIsDamageAndNoChangedByteThrows) {
    const std::string sound = Nrbf::Serialize(Sample());
    // Cuts at each length from zero to one byte short of the whole.
    for (size_t at = 0; at < sound.size(); ++at) {
        EXPECT_NE(Nrbf::Read(sound.substr(0, at)).Error, "") << at;
        // A changed byte can still make a valid graph, such as one with another number, so the
        // test asks only that nothing is thrown and not that an error is told.
        for (const char byte : {'\x01', '\xFF'}) {
            std::string changed = sound;
            changed[at] = byte;
            EXPECT_NO_THROW(Nrbf::Deserialize<Box>(changed)) << at;
        }
    }
}

// A commit writes a file again only where its fingerprint changed, so a change that left it alone would be lost.
TEST(Nrbf, AFingerprintChangesWhereverTheStreamDoes) {
    const std::pair<const char*, std::function<void(Box&)>> changes[] = {
        {"a flag", [](Box& box) { box.flag = false; }},
        {"a large number", [](Box& box) { ++box.large; }},
        {"a single", [](Box& box) { box.ratio = 0.2f; }},
        {"a date", [](Box& box) { box.when = DateTime(2030, 3, 1, 10); }},
        {"a date taken away", [](Box& box) { box.read.reset(); }},
        {"a number taken off a list", [](Box& box) { box.numbers.pop_back(); }},
        {"a number added to a list", [](Box& box) { box.numbers.push_back(0); }},
        {"enums swapped", [](Box& box) { std::swap(box.moods[0], box.moods[1]); }},
        {"a null letter made", [](Box& box) { box.letters[1] = Letter{}; }},
        {"letters swapped", [](Box& box) { std::swap(box.letters[1], box.letters[2]); }},
        {"an empty text taken away", [](Box& box) { box.letters[2]->text.reset(); }},
        {"an empty list taken away", [](Box& box) { box.letters[2]->replies.reset(); }},
        {"an unset number set", [](Box& box) { box.letters[2]->score = 0; }},
        {"a text split elsewhere",
         [](Box& box) {
             // Both versions join to "samesame", so a fingerprint that ran the letters together
             // without marking where each text ends would miss this.
             box.letters[3]->replies = Texts{"sa", "mesame"};
         }},
        {"a text's letters moved to the next",
         [](Box& box) {
             box.groups[7] = {"sa", "me"};
         }},
        {"a map's order",
         [](Box& box) {
             // The same pairs in another order: the fingerprint must neither sort the entries nor
             // sum them up.
             box.counts = {{"a", 2}, {"z", 1}};
         }},
        {"a map's key",
         [](Box& box) {
             box.groups = {{8, {"same"}}};
         }},
        {"an empty map taken away", [](Box& box) { box.nothing.reset(); }},
    };
    const std::string stream = Nrbf::Serialize(Sample()), fingerprint = Nrbf::Fingerprint(Sample());
    for (const auto& [change, make] : changes) {
        Box changed = Sample();
        make(changed);
        // Shows first that the change reaches the stream, without which the fingerprint would have
        // nothing to notice. Comparing inside ASSERT_TRUE keeps the binary strings out of a
        // failure message.
        ASSERT_TRUE(Nrbf::Serialize(changed) != stream) << change;
        EXPECT_TRUE(Nrbf::Fingerprint(changed) != fingerprint) << change;
    }
    // A sample built anew gives the same fingerprint, so it rests on the content and not on where
    // the objects lie in memory.
    EXPECT_TRUE(Nrbf::Fingerprint(Sample()) == fingerprint);
}

TEST(Nrbf, ASmallStreamCannotStandForAHugeGraph) {
    // Puts the records, written as spaced hex, between a fixed start and a closing 0b, and returns
    // the error that reading them gives.
    const auto faultOf = [](const std::string& records) {
        return Nrbf::Read(
                   *Codec::FromHex(Text::Replace("00 01000000 ffffffff 01000000 00000000" + records + "0b", " ", "")))
            .Error;
    };
    const std::string tooMuch = "The stream stands for more than its size allows";
    // An array of two billion nulls; a text of two gigabytes; an object that holds itself.
    EXPECT_EQ(faultOf("10 01000000 ffffff7f 0e ffffff7f"), tooMuch);
    // The text claims a length and then brings no bytes, so the fault told is the early end and
    // not the size.
    EXPECT_EQ(faultOf("06 01000000 ffffffff07"), "The stream ends too early");
    EXPECT_EQ(faultOf("04 01000000 0141 01000000 0161 02 09 01000000"), "The graph is nested too deeply");

    // Forty objects, each of which holds the next one twice.
    std::string doubling = "04 01000000 0141 02000000 0161 0162 0202 0902000000 0902000000";
    // Each turn adds 19 bytes and doubles the paths: object 1 leads to 2 twice, 2 to 3 twice, and
    // so on up to 40, the text with id 28 in hex. Followed without a bound, that is 2^39 visits
    // for a stream of under a kilobyte.
    for (int id = 2; id < 40; ++id)
        doubling += Text::Format("01 {0:x2}000000 01000000 09{1:x2}000000 09{1:x2}000000", id, id + 1);
    EXPECT_EQ(faultOf(doubling + "06 28000000 00"), tooMuch);
}

}  // namespace
}  // namespace Nimbra::Platform
