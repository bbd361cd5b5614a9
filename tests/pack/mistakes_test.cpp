/*
 * Packs a small story from a scratch folder and checks that each of many mistakes is refused with
 * its file, its line and advice on what to write. The sources live in one map; WriteWith copies
 * them, applies the edits of a case and writes the result, and Pack hands that folder to the
 * packer. The first test shows that the unedited story packs, without which a refusal in the
 * second would prove little.
 */
#include "pack/packer.h"

#include <gmock/gmock.h>

#include "drive/scratch_folder.h"

namespace Nimbra::Pack {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr char kStory[] = "story/a.story";
constexpr char kWindows[] = "tables/CallWindowTable.tsv";
constexpr char kGuests[] = "guests/a.guests";

/// Two days, of two rooms and one, with a call that rings, a call that the player places, a text and a guest: a
/// small story that packs, into which each case puts one mistake.
const std::map<std::string, std::string> kSmallStory{
    {"downloads.json", R"({"SoundAssetBundle": {"Sound_Casual": {"All": ["c1"]}}})"},
    {"texts/names.tsv",
     "name.y\tP\t펠\tP\t佩\nname.g\tD\t드\tD\t德\nname.j\tM\t미\tM\t米\nname.s\tC\t코\tC\t柯\nname.o\tO\t오\tO\t奧\n"},
    {"texts/menu.tsv", "main_menu.chat\tChat\t채팅\tChat\t聊天\n"},
    {"pictures/sky.svg", R"(<svg width="40" height="80"><rect fill="#FF0000"/></svg>)"},
    {"parts/guests/figure.svg", R"(<svg width="200" height="200"><rect fill="SKIN"/></svg>)"},
    {"parts/guests/ground.svg", R"(<svg width="200" height="200"><rect fill="GROUND"/></svg>)"},
    {"parts/guests/hat.svg", R"(<svg width="200" height="200"><rect fill="HAIR"/></svg>)"},
    {"tables/DayTable.tsv", "COMMON1\t1\tDAY\t0\nCOMMON1\t2\tDAY2\t0\n"},
    {kWindows, "return\tc10\t1_1_y\nreturn\tc10\t2_2_y\nlate\tc10\t1_2_s\n"},
    {"tables/GuestListTable.tsv", "sweep\t0\t1\n"},
    {kStory, R"(script c10 key=ONE absent=ca present=cp group=DAY download=c1

room 1 at=09:00 with=y,g late=j call=1_1_y
title Tea | 차 | Té | 茶
y: Hello {0}, [B]you[/B] | 안녕 {0} | Hola {0} | 你好 {0}
in j
? Yes | 네 | Sí | 是 ++y
  y: [IMG;sky]
end
[MSG;hello_y]
[Add;sweep]

room 2 at=10:00 with=y call=2_2_y
title Cake | 케이크 | Pastel | 蛋糕
y: Bye | =
? Maybe | 글쎄 | Pues -quizá -sí | 也許
end

script c11 key=TWO absent=cb present=cq group=DAY2 download=c1

room 1 at=09:00 with=g
title Soup | 수프 | Sopa | 湯
g: hi | =

calls c10r

call 1_1_y
y: Hi | =

call 2_2_y
y: Late | =

calls c10c

call 1_2_s
s: Hi | =

texts text_message_mc_answered

text hello_y
y: Hi | =
)"},
    {kGuests, R"(roster
sweep hat: The Sweep | 굴뚝 청소부 | El deshollinador | 煙囪清潔工

guest sweep
about: Sweeps. | =

phrases greeting
Dear {0}, | =

phrases formal-address
Keeper | =

phrases opening
I might come. | =

phrases answer
Dear @$name,\n$answer | =

phrases pleased
Good. | =

phrases put-off-1
No. | =

phrases put-off-2
No. | =

phrases put-off-3
Maybe. | =

phrases accepts
Yes. | =

phrases about
$title lives here. | =

phrases secret
Keeps a sunbeam. | =

phrases host
y;$title helped. | =

phrases arrives
Here I am. | =

riddle
Rain or sun? | =
I like it wet. | =
Rain | =
I like it dry. | =
Sun | =

riddle
Tea or coffee? | =
Leaves. | =
Tea | =
Beans. | =
Coffee | =

riddle
Cat or dog? | =
Purring. | =
Cat | =
Barking. | =
Dog | =
)"},
};

/// `Now` in place of the first `Was` of the file, or added at its end when `Was` is empty.
struct Edit {
    // A `File` that the small story does not have is added to it, and an edit with an empty `File`
    // does nothing.
    std::string File, Was, Now;
};

class Mistakes : public testing::Test {
protected:
    /// The small story with those edits.
    void WriteWith(const std::vector<Edit>& edits) {
        // One fixture serves all the cases of a loop, so a file added by one case, such as
        // story/b.story.txt, would otherwise still be there to spoil the next.
        Files::DeleteFolder(content);
        auto sources = kSmallStory;
        // The edits are applied in turn, each to the text that the ones before it left.
        for (const auto& [file, was, now] : edits) {
            // This is the default `Also` of a case that needs no second edit.
            if (file.empty()) continue;
            // The index operator makes an empty text for a file that is new, and an edit with an
            // empty `Was` then fills it from position 0.
            std::string& text = sources[file];
            const size_t at = was.empty() ? text.size() : text.find(was);
            // A `Was` that the story no longer contains fails here by name, before it could pass
            // for a mistake that the packer overlooked. The assertion leaves only this method, not
            // the test that called it.
            ASSERT_NE(at, std::string::npos) << was;
            text.replace(at, was.size(), now);
        }
        for (const auto& [name, source] : sources) ASSERT_TRUE(Files::Write(content / name, source));
    }

    Strings Pack() { return PackContent(content, "ui/resources/Portraits", packed); }

    // Members are initialised in the order of their declaration, and both paths below are built
    // from this folder, so it has to stay first.
    Drive::ScratchFolder scratch;
    Path content = scratch.Path() / "content";
    Path packed = scratch.Path() / "packed";
};

// The base of the other test: were the small story itself refused, a case there could meet that
// refusal instead of its own.
TEST_F(Mistakes, TheSmallStoryPacks) {
    WriteWith({});
    EXPECT_THAT(Pack(), testing::Not(testing::IsEmpty()));
}

TEST_F(Mistakes, EachIsRefusedAtItsLineWithWhatToWrite) {
    // The letters that only look like others are written as bytes, since y and U+0443 could not be
    // told apart here. Such an escape takes in every hexadecimal digit after it, so the letter
    // that follows must not be one; the h of `hat` is not.
    const struct {
        Edit Mistake;
        // One that starts with a colon is about the file of the mistake. Otherwise it names its
        // file itself, as when an edit of the story makes a window in tables/CallWindowTable.tsv
        // impossible.
        std::string Message;
        /// What the mistake needs besides, to pack without it.
        Edit Also = {};
    } cases[] = {
        // Codes that no table knows.
        {{kStory, "with=y,g", "with=j,s,q"},
         ":3: there is no member q: the members are g j o s y (a new one needs a text name.q)"},
        {{kStory, "late=j", "late=gg"}, ":3: there is no member gg"},
        {{kStory, "in j", "in pellaro"}, ":6: there is no member pellaro: write in and out with a code, such as in y"},
        {{kWindows, "", "late\tc10\t1_2_o\n"},
         ":4: o is no phone contact, and the call can never be placed: the player phones h g s y j v x a",
         {kStory, "\ntexts", "\ncall 1_2_o\no: Hi | =\n\ntexts"}},
        // Letters that only look like others.
        {{kStory, "++y", "++\xd1\x83"},
         ":7: the hearts \"++\xd1\x83\" hold \"\xd1\x83\" (U+0443), which only looks like y: write \"++y\""},
        {{"texts/menu.tsv", "main_menu.chat", "main_menu.\xd1\x81hat"},
         ":1: the key main_menu.\xd1\x81hat holds \"\xd1\x81\" (U+0441), which only looks like c: write "
         "\"main_menu.chat\""},
        // What the game would show as typed, or drop.
        {{kStory, "Hello {0}", "Hello {O}"}, ":5: \"{O}\" would be shown as it stands: the player's name is {0}"},
        {{kStory, "Hola {0}", "Hola {1}"}, ":5: \"{1}\" would be shown as it stands"},
        {{kStory, "title Cake | 케이크 | Pastel | 蛋糕\n", ""},
         ":13: the room has no title, and the list of rooms would show none: write \"title"},
        {{kStory, "you[/B]", "you"},
         ":5: the English text opens [B] and does not close it: end the bold part with [/B]"},
        {{kStory, "[/B] | 안녕", "[/B] | [/B]안녕"},
         ":5: the Korean text closes a bold part with [/B] that it never opened with [B]"},
        {{"texts/menu.tsv", "\tChat\t", "\t\"Chat\t"},
         ":1: the English text of main_menu.chat opens a quote that it does not close, and the game would show "
         "\"Chat"},
        {{kStory, "[IMG;sky]", "[img;sky]"}, ":8: the game knows no command img: write [IMG;sky]"},
        // A command is not translated.
        {{kStory, "[MSG;hello_y]", "[MSG;hello_y] | [MSG;hello_y] | [MSG;hello_y] | [MSG;hello_y]"},
         ":10: a command is written once, for every language: write \"[MSG;hello_y]\" alone"},
        {{kStory, "y: [IMG;sky]", "y: [IMG;sky] | [IMG;sky] | [IMG;sea] | [IMG;sky]"},
         ":8: a command is written once, for every language: write \"[IMG;sky]\" alone"},
        // The times of a day.
        {{kStory, "at=10:00", "at=09:00"}, ":13: this room opens at 09:00, as room 1 above it does"},
        {{kStory, "at=10:00", "at=08:30"}, ":13: this room opens at 08:30, before room 1 above it"},
        {{"tables/DayTable.tsv", "COMMON1\t2", "COMMON1\t12"},
         ":2: there is no day 12: the days of a story are numbered 1 to 11"},
        {{"tables/DayTable.tsv", "COMMON1\t1", "COMMON1\t0"}, ":1: there is no day 0"},
        // Guests.
        {{kGuests, "", "\nguest sweep\nabout: Sings. | =\n"}, ":68: about: of the guest sweep is written already"},
        {{kGuests, "", "\nroster\nsweep hat: The Sweep | =\n"}, ":68: sweep is in the roster already"},
        {{"tables/GuestListTable.tsv", "sweep\t0", "sweep\t110"},
         ":1: the game has letters for 110 guests, numbered 0 to 109"},
        // Files that are never read.
        {{"story/b.story.txt", "", "room 3\n"},
         "story/b.story.txt:1: the packer reads only the .story files of story/: name this one b.story"},
        {{"texts/b.story", "", "room 3\n"},
         "texts/b.story:1: the packer reads only the .tsv files of texts/: a story file belongs in story/"},
        // Calls that can never be had.
        {{kStory, "with=y call=2_2_y", "with=y missed-call=2_2_y"},
         "tables/CallWindowTable.tsv:2: the return window 2_2_y never holds: when room 2 is missed its call "
         "rings only as the next room opens, and no room of c10 follows it"},
        {{kStory, "late=j call=1_1_y", "late=j missed-call=1_1_y"},
         "tables/CallWindowTable.tsv:1: the return window 1_1_y never holds: when room 1 is missed its call rings "
         "only as the next room opens, room 2: write a window that holds room 2, such as 1_2_y"},
        {{kWindows, "", "late\tc10\t2_1_s\n"},
         ":4: the window 2_1_s ends before it starts",
         {kStory, "\ntexts", "\ncall 2_1_s\ns: Hi | =\n\ntexts"}},
    };
    for (const auto& [mistake, message, also] : cases) {
        WriteWith({mistake, also});
        // For an edit of the story, ":3: there is no member gg" becomes "story/a.story:3: there is
        // no member gg".
        const std::string where = message.starts_with(':') ? mistake.File + message : message;
        // The message has to contain the expected text, not equal it, so a case may give just the
        // part that matters. An exception of another type fails the case.
        EXPECT_THAT([&] { Pack(); }, ThrowsMessage<ContentError>(HasSubstr(where))) << mistake.Now;
    }
    // A refused pack leaves no output behind. One look after the loop covers all the cases, as
    // nothing in it deletes this folder.
    EXPECT_FALSE(Files::FolderExists(packed));
}

}  // namespace
}  // namespace Nimbra::Pack
