/*
 * Packs small made-up content folders and compares what comes out, whole or by telling fragments,
 * with the text the game is to read. The fixture lays down a minimal content folder; a test adds
 * or overwrites sources, packs, and reads entries back out of the zipped bundles by bundle key and
 * entry name. Sources with a mistake must instead throw a ContentError that names the file and the
 * line. The last test leaves the made-up content aside and packs the sample story, to add up the
 * hearts that a player can win in it.
 */
#include "pack/packer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "drive/scratch_folder.h"
#include "platform/zip.h"

namespace Nimbra::Pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

constexpr char kPortraits[] = "ui/resources/Portraits";
constexpr char kStory[] = "story/a.story";
const std::string kScript = "script c10 key=ONE absent=ca present=cp group=DAY download=c1\n\n";

// Each test gets a fixture of its own, so no test sees the sources or the packed files of another.
// Within one test both folders stay: a second Pack() meets the output of the first.
class Packer : public testing::Test {
protected:
    Packer() { WriteBasics(); }

    // Empties the content folder before it writes, so that tests that loop over many sources can
    // call it again and no file of the case before, such as a faulty table, spoils the next one.
    // It leaves the packed folder alone, and it writes no story: a test adds that itself.
    void WriteBasics() {
        Files::DeleteFolder(content);
        Write("downloads.json", R"({"SoundAssetBundle": {"Sound_Casual": {"All": ["c1"]}}})");
        // These rows make y and g the known speakers, which the message for an unknown one lists
        // back as "the speakers are g y".
        Write("texts/names.tsv", "name.y\tP\t펠\tP\t佩\nname.g\tD\t드\tD\t德\n");
        Write("pictures/sky.svg", R"(<svg width="40" height="80"><rect fill="#FF0000"/></svg>)");
        // The one sticker there is: mood happy of speaker y. The messages about stickers list
        // exactly these back, so another sticker here changes what they are expected to say.
        Write("pictures/stickers.list", "resources/Animation/AnimatorControllers/Emoticon/y/happy pictures/sky\n");
        // The braces stand for two targets, sfx/ping and sfx/pong. The test of repeated packing
        // later drops pong and expects the sfx bundle, but not the music, to be written again.
        Write("sounds/all.list", "music/calm song bell 240 C5 1\nsfx/{ping,pong} notes blip 50 C5\n");
    }

    // ASSERT_TRUE returns from the function it stands in, which must give void, so it could not
    // stand in the constructor itself. A failed write marks the test as failed but ends this call
    // alone; the caller goes on.
    void Write(const std::string& file, const std::string& text) { ASSERT_TRUE(Files::Write(content / file, text)); }
    // Gives the names of the files that this run wrote, relative to the packed folder; a run that
    // finds nothing changed gives an empty list.
    Strings Pack() { return PackContent(content, kPortraits, packed); }
    Path BundleFile(const std::string& key) { return packed / "server/asset-bundles/Android" / (key + ".m"); }

    // A missing bundle or entry comes back as a text of its own instead of an empty one, so a
    // failed comparison shows which of the two was absent.
    std::string Entry(const std::string& bundle, const std::string& name) {
        const auto archive = Platform::Zip::Archive::Open(BundleFile(bundle));
        return archive ? archive->Read(name).value_or("no entry") : "no bundle";
    }

    // Must stay above the two paths, as members are initialised in the order of their declaration
    // and both paths are built from it.
    Drive::ScratchFolder scratch;
    Path content = scratch.Path() / "content";
    Path packed = scratch.Path() / "packed";
};

TEST_F(Packer, ARoomGivesBothVariantsTheirBridgesAndItsRows) {
    // A line's id is the room in three digits and its position in three: Hello is 003001. Hearts
    // take no position but count down from 499, so ++y gives 499 and 498 and the nested -y gives
    // 497. The line with ~ takes position 8 though it shows in ca.txt alone. @500 pins its line to
    // 500 without moving the count, so the story block goes on at 9. A lone = repeats the English
    // text in the other languages.
    Write(kStory, kScript + R"(room 3 at=09:30 with=y,y static
title Tea, "hot" | 차 | Té | 茶
y: Hello | 안녕 | Hola | 你好
? Yes | = ++y
  ? Really | = -y
  end
? No | =
  y: [IMG;sky]
end
~ y: Nobody here | =
@500 [Bgm;calm]
story
[Bg;sky]
y: Later | =
)");
    Pack();

    // The story block is the same in both variants here, as its texts are English throughout. Its
    // start and end markers have a numbering of their own, with c1ov_ in front, and use up no
    // positions of the room.
    const std::string story =
        "//V\nc1ov_003000:\t[VN_START]\nc1o_003009:\t[Bg;sky]\nc1o_003010:\ty;Later\n"
        "c1ov_003001:\t[VN_END]\n";
    // The present variant in Spanish. It jumps from 003007 to 003500, since 003008 belongs to the
    // line for absent players. Tabs carry the nesting: an answer's own lines stand one tab deeper
    // than the answer, and those of a choice inside it deeper still.
    EXPECT_EQ(Entry("Text/scenario_sp", "cp.txt"),
              "//3\nc1o_003001:\ty;Hola\n"
              "c1o_003002:\tSelect01;Yes\nc1o_003499:\t\t[PLUS;y]\nc1o_003498:\t\t[PLUS;y]\n"
              "c1o_003003:\t\tSelect01;Really\nc1o_003497:\t\t\t[MINUS;y]\nc1o_003004:\t\tSelectEnd\n"
              "c1o_003005:\tSelect02;No\nc1o_003006:\t\ty;[IMG;sky]\nc1o_003007:\tSelectEnd\n"
              "c1o_003500:\t[Bgm;calm]\n" +
                  story);
    // The absent variant leaves out the choice with all that hangs on it, hearts included, and
    // keeps the ids of the lines that stay, so Hello is 003001 in both files.
    EXPECT_EQ(Entry("Text/scenario_ko", "ca.txt"),
              "//3\nc1o_003001:\ty;안녕\nc1o_003008:\ty;Nobody here\nc1o_003500:\t[Bgm;calm]\n" + story);
    // The bridge repeats the ids of the absent variant in the same order, without texts and
    // without the two story markers.
    EXPECT_EQ(Entry("Text/bridgefile", "ca.txt"),
              "//3\nc1o_003001:\nc1o_003008:\nc1o_003500:\n//V\nc1o_003009:\nc1o_003010:\n");

    // The row joins what the script heading gives, DAY and ONE, with the room's own number, time
    // and guests. The comma in with=y,y turns into a bar, because a comma would start a new cell.
    EXPECT_THAT(Entry("Data/datatable", "ChatroomTable.txt"),
                HasSubstr("\nDAY,ONE,3,09:30,y|y,null,room_title.c10_3,null,null,null,1,null,0,null,0,0,0,0,0\n"));
    // A title that holds a comma or a quote is written as a quoted cell with each inner quote
    // doubled, so Tea, "hot" stays one cell.
    EXPECT_THAT(Entry("Data/lang", "English.txt"), HasSubstr("room_title.c10_3,\"Tea, \"\"hot\"\"\"\n"));
    // The picture comes from [IMG;sky] inside an answer, so pictures are gathered from nested
    // lines too. The background in the next check comes from the story block, hence the _v after
    // the room.
    EXPECT_THAT(Entry("Data/datatable", "ChatRoomCGTable.txt"), HasSubstr("\nc10_3,sky\n"));
    EXPECT_THAT(Entry("Data/datatable", "ChatRoomBGTable.txt"), HasSubstr("\nc10_3_v,sky\n"));
    // The file is named after the line's number without leading zeros: id 003010 gives 3010. RIFF
    // is how a WAV file begins, so this checks that there is sound without fixing its samples.
    EXPECT_TRUE(Entry("Audio/Scenario/cp_3_v", "3010.wav").starts_with("RIFF"));
    EXPECT_EQ(Entry("Data/splitdownloadassetbundle", "c1.txt"), "Audio/Scenario/cp_3_v\n");
}

TEST_F(Packer, CallsAndTextMessagesTakeTheirOwnForms) {
    // The order of sections matters to the ids: call lines are named after their calls file, here
    // c11r_020001, while a text's lines carry the name of the text itself, f4_y_000001.
    Write(kStory, kScript +
                      "room 4\ny: Hello | =\n\ncalls c11r\n\ncall 5_6_y\ny: Hi | =\n\ntexts text_message\n\ntext f4_y\n"
                      "[Heart;y;5]\ny: Hi | =\n[Heart;end]\n");
    // Without this row the pack would be refused, since a text in text_message is sent only if a
    // row of this table releases it. The row names section 4 of ca, so the room above has to be
    // room 4. The line with # is a remark and does not reach the packed table.
    Write("tables/MissedTextTable.tsv", "# story, room, section, text\nmain\tca\t4\tf4_y\n");
    // A return window needs its call in the file with r at the end, so c11 with 5_6_y is met by
    // call 5_6_y under calls c11r. A late one would look in c11c.
    Write("tables/CallWindowTable.tsv", "return\tc11\t5_6_y\n");
    Pack();

    EXPECT_EQ(Entry("Text/phone_zh", "c11r.txt"), "//5_6_y\nc11r_020001:\ty;Hi\n");
    EXPECT_TRUE(Entry("Audio/Phone/c11r_5_6_y", "20001.wav").starts_with("RIFF"));
    EXPECT_EQ(Entry("Text/text_en", "text_message.txt"),
              "[f4_y]\nf4_y_000001:[Heart;y;5]\nf4_y_000002:\ty;Hi\nf4_y_000003:[Heart;end]\n[/f4_y]\n");
    EXPECT_EQ(Entry("Data/datatable", "MissedTextTable.txt"), "MissedTextTable\nmain,ca,4,f4_y\n");
    EXPECT_EQ(Entry("Data/datatable", "CallWindowTable.txt"), "CallWindowTable\nreturn,c11,5_6_y\n");
    EXPECT_EQ(Entry("Data/datatable", "PhoneVoiceTable.txt"), "PhoneVoiceTable\ncommon_route,c11r_5_6_y\n");
}

TEST_F(Packer, AnswersThatOnlyEndLikeHeartsKeepTheirWords) {
    Write(kStory, kScript + "room 1\n? C++ | =\n? Plan - OK | 계획 - OK | Plan - OK | 計畫 - OK +y\nend\n");
    Pack();

    EXPECT_EQ(Entry("Text/scenario_zh", "cp.txt"),
              "//1\nc1o_001001:\tSelect01;C++\nc1o_001002:\tSelect02;計畫 - OK\nc1o_001499:\t\t[PLUS;y]\n"
              "c1o_001003:\tSelectEnd\n");
}

/// Saved games keep the answers given by their line ids, so a change of an answer's hearts moves no other line's id.
TEST_F(Packer, ChangingAnAnswersHeartsKeepsTheIdsOfTheLinesAfterIt) {
    // From no hearts at all to twenty at once, plus two signs for different members and a verdict.
    // The positions must come out the same each time: a 1, b 2, c 3, end 4, then d pinned to 500,
    // its end 5 and e 6.
    for (const std::string hearts : {"", " ++y", " +y", " +20y", " +y -g", " +++judge"}) {
        WriteBasics();
        Write(kStory, kScript + "room 1\n? a | =" + hearts + "\n  y: b | =\n? c | = -y\nend\n@500 ? d | = ++g\nend\n" +
                          "y: e | =\n");
        Pack();

        const std::string script = Entry("Text/scenario_en", "cp.txt");
        // Fragments are compared, not the whole file, because the heart lines between them differ
        // from case to case.
        EXPECT_THAT(script, HasSubstr("\nc1o_001002:\t\ty;b\nc1o_001003:\tSelect02;c\n")) << hearts;
        EXPECT_THAT(script, HasSubstr("\nc1o_001004:\tSelectEnd\nc1o_001500:\tSelect01;d\n")) << hearts;
        EXPECT_THAT(script, HasSubstr("\nc1o_001006:\ty;e\n")) << hearts;
        // Each heart still has an id of its own, as the game counts a verdict once for each.
        Strings ids;
        // The heading //1 has no colon, so find gives npos and the whole line is kept; it occurs
        // once and does not upset the count.
        for (const auto& line : Text::Split(script, '\n', Text::Empties::Remove))
            ids.push_back(line.substr(0, line.find(':')));
        // A set drops repeats, so equal sizes mean that no id occurs twice. This covers the hearts
        // of different answers too, which share one count down from 499.
        EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size()) << hearts;
    }
}

/// Games saved while each heart sign took a position hold the ids of that numbering: the lines whose id has moved since
/// are listed with the id they had, counted on past the hearts or on from the answer's pinned number.
TEST_F(Packer, TheFormerIdsOfTheLinesThatHeartsMovedArePacked) {
    // In the former count a is 1, its twenty hearts 2 to 21, b 22 and the end 23; c is pinned to
    // 500 with hearts 501 and 502, and the count resumes at 24 for its end and 25 for d. Today the
    // hearts run from 499 down to 478, and b, the two ends and d are 2, 3, 4 and 5.
    Write(kStory, kScript + "room 1\n? a | = +20y\n  y: b | =\nend\n@500 ? c | = ++g\nend\ny: d | =\n");
    Pack();

    const Strings rows = Text::Split(Entry("Data/datatable", "RenumberedLineTable.txt"), '\n', Text::Empties::Remove);
    // The table's name on the first line, twenty hearts of a, and six more: b, the first end, two
    // hearts of c, the second end and d. The lines a and c never moved and are left out. An
    // ASSERT, because the checks below index into the rows.
    ASSERT_EQ(rows.size(), 1 + 20 + 6);
    // The former id stands before the present one. An id can occur in both columns: 001002 was the
    // first heart and is now the line b, so rows cannot be followed one after another.
    EXPECT_EQ(rows[1], "c10,c1o_001002,c1o_001499");
    EXPECT_EQ(rows[20], "c10,c1o_001021,c1o_001480");
    EXPECT_THAT(Strings(rows.begin() + 21, rows.end()),
                ElementsAre("c10,c1o_001022,c1o_001002", "c10,c1o_001023,c1o_001003", "c10,c1o_001501,c1o_001479",
                            "c10,c1o_001502,c1o_001478", "c10,c1o_001024,c1o_001004", "c10,c1o_001025,c1o_001005"));

    // Lines that never moved are not listed.
    Write(kStory, kScript + "room 1\n? a | =\n  y: b | =\nend\n");
    // Packs over the output of the first run, so this also shows that the old rows go and the
    // table remains with its name alone.
    Pack();
    EXPECT_EQ(Entry("Data/datatable", "RenumberedLineTable.txt"), "RenumberedLineTable\n");
}

TEST_F(Packer, PicturesAreComposedDerivedAndGivenThumbnails) {
    // The picture draws another by its name in the content folder, without the ending. In the
    // packed file the drawn shapes stand in a group that takes over the opacity, so nothing refers
    // to the source picture any more.
    Write("pictures/photo.svg", R"(<svg width="40" height="80"><use href="pictures/sky" opacity=".5"/></svg>)");
    Write("pictures/more.list", "Texture/cards/{a,b}_Gray pictures/photo grey\n");
    Write("tables/PhotoAlbumList.tsv", "y\tphoto\tc1\t1\tfalse\t0\n");
    Pack();

    EXPECT_THAT(Entry("Texture/BigImage/photo", "photo.svg"),
                HasSubstr(R"(<g opacity=".5"><rect fill="#FF0000"/></g>)"));
    // Grey keeps the brightness of the colour: pure red counts 0.299 of 255, about 76, which is 4C
    // in hexadecimal. The opacity of the group does not enter into it.
    EXPECT_THAT(Entry("Texture/cards", "b_Gray.svg"), HasSubstr("#4C4C4C"));
    // Album y gives the folder album_y, and the last cell of the row, 0, gives the file name. An
    // album's photos must be numbered from 0.
    EXPECT_THAT(Entry("Texture/PhotoThumbnail/album_y", "0.svg"), HasSubstr("#FF0000"));
    EXPECT_THAT(Entry("Data/datatable", "PhotoThumbnail.txt"), HasSubstr("\ny,album_y\n"));
    EXPECT_THAT(Entry("Data/datatable", "ImageSize.txt"), HasSubstr("\nphoto,40,80\n"));
}

TEST_F(Packer, FaultsAreReportedWithFileAndLineAndNothingIsWritten) {
    const std::string room = kScript + "room 1\n";
    const struct {
        // Message starts with the colon and the line number, as it is matched directly behind
        // File. Where a message points to a second place as well, a further case looks for that
        // part: the repeated room is found at :6, and with the same source the first one at :3.
        std::string File, Source, Message;
    } cases[] = {
        {kStory, room + "@500 y: a | =\n@500 y: b | =\n", ":5: repeated line id"},
        {kStory, room + "y: a | =\n\nroom 1\ny: b | =\n", ":6: repeated line ids: c10 already has a room 1, at "},
        {kStory, room + "y: a | =\n\nroom 1\ny: b | =\n", ":3: give this one a name of its own"},
        {kStory, room + "@5x y: a | =\n", ":4: malformed line id"},
        {kStory, room + "y: a | =\n\ny: b | =\n", ":6: this is no heading: is there a blank line"},
        {kStory, room + "? a | =\n  y: b | =\n",
         ":4: this choice is not closed: write end below its last answer's lines"},
        {kStory, room + "? a | =\ny: b | =\n? c | =\nend\n",
         ":5: this line stands as far left as the answers of the choice at line 4, which ends at line 7: indent it "
         "below its answer, or close the choice with end above it"},
        {kStory, room + "? a | =\n  ? b | =\n  end\ny: c | =\n", ":4: this choice is not closed"},
        {"story/late.story", "calls c11c\r\rcall 5_6_y\ry: a | =\r",
         ":1: the lines of this file end in a CR alone, as old Mac files do, so it reads as one line: "
         "save it with LF line ends"},
        {kStory, room + "y: [IMG;sky\n", ":4: a command is written [Keyword;field]: close this one, [IMG;sky]"},
        {kStory, room + "[IMG;sky\n", ":4: a command is written [Keyword;field]: close this one, [IMG;sky]"},
        {kStory, room + "\u200Bg: a | =\n",
         ":4: the speaker \"<U+200B>g\" holds a zero-width space (U+200B), which does not show: write g"},
        {kStory, room + "\u0443: a | =\n",
         ":4: the speaker \"<U+0443>\" holds the Cyrillic letter \u0443 (U+0443), which looks like a Latin one: "
         "write y"},
        {kStory, room + "\uFF59\u00A0: a | =\n", ":4: the speaker \"<U+FF59><U+00A0>\" holds the full-width"},
        {kStory, room + "? a | = \u200B+y\nend\n",
         ":4: the hearts \"+y\" come after a zero-width space (U+200B), which does not show: write a plain space"},
        {kStory, room + "? a | =\u00A0++y\nend\n",
         ":4: the hearts \"++y\" come after a no-break space (U+00A0), which looks like a plain space but is not: "
         "write a plain space before them"},
        {kStory, room + "y: a | =\nroom 2\ny: b | =\n",
         ":5: \"room\" is read as a line of the section above, as a heading needs a blank line before it: leave one "
         "above this line"},
        {"pictures/more.list", "resources/Animation/AnimatorControllers/Emoticon/{y,u}/happy pictures/sky\n",
         ":1: resources/Animation/AnimatorControllers/Emoticon/u/happy is never shown: the game shows the stickers of "
         "u "
         "with those of x, so leave u out of this recipe"},
        {"pictures/more.list", "Texture/MemberProfile/profile_c1/c11_o_2 pictures/sky\n",
         ":1: Texture/MemberProfile/profile_c1/c11_o_2 is never shown: the game shows the member pictures of o with "
         "those of s"},
        {kStory, room + "y: a | =\nnovel\ny: b | =\n", ":5: this novel block is not closed"},
        {kStory, room + "y: a | b\n", ":4: a text is written in all four languages"},
        {kStory, room + "y: a\n", ":4: this text is in English alone"},
        {kStory, room + "? a ++y\nend\n", ":4: this text is in English alone"},
        {kStory, room + "? a | = ++q\nend\n", ":4: there is no heart code q: an answer's hearts go to h hb g gb"},
        {kStory, room + "? a | = -judge\nend\n", ":4: there is no heart code judge"},
        {kStory, room + "? a | = + + y\nend\n",
         ":4: the hearts \"+ + y\" would be shown as words of the answer: write \"++y\" at its end, after its last "
         "translation, each sign next to its code in small letters"},
        {kStory, room + "? a | = ++ y -g\nend\n", ":4: the hearts \"++ y\" would be shown as words of the answer"},
        {kStory, room + "? a | = ++Y\nend\n",
         ":4: the hearts \"++Y\" would be shown as words of the answer: write \"++y\""},
        {kStory, room + "? a | = +y+g\nend\n",
         ":4: the hearts \"+y+g\" would be shown as words of the answer: write \"+y +g\""},
        {kStory, room + "? a | = +20 y\nend\n",
         ":4: the hearts \"+20 y\" would be shown as words of the answer: write \"+20y\""},
        {kStory, room + "? a ++y | 가 | b | 甲\nend\n",
         ":4: the hearts \"++y\" would be shown as words of the answer: write \"++y\" at its end"},
        {kStory, room + "? a | 가 | b | 甲++y\nend\n",
         ":4: the hearts \"++y\" would be shown as words of the answer: write \"++y\""},
        {kStory, room + "? a | = ++ p\nend\n", ":4: there is no heart code p"},
        {kStory, "script c10\n\nroom 1\ntitle Tea | 차 | Té | \n", ":4: the Chinese text is blank"},
        {kStory, room + "y: a |  | b | c\n", ":4: the Korean text is blank"},
        {kStory, room + "y:   | =\n", ":4: the English text is blank"},
        {kStory, room + "y: a | =\n\ntexts text_message_mc_answered\n\ntext text_message\n\ntext f1_y\ny: b | =\n",
         ":8: this opens an empty text block text_message: to open the file text_message write \"texts text_message\""},
        {kStory, room + "y: a | =\n\ncalls c11r\n\ncall c11c\n\ncall 1_2_y\ny: b | =\n",
         ":8: this opens an empty call c11c: to open the file c11c write \"calls c11c\""},
        {kStory, "script c10\n\nroom 1\ntitle Tea\n", ":4: this text is in English alone"},
        {"guests/a.guests", "phrases greeting\nDear {0},\n", ":2: this text is in English alone"},
        {kStory, room + "q: a | =\n",
         ":4: there is no speaker q: the speakers are g y (a new one needs a text name.q)"},
        {kStory, room + "g: [EMOTICON;happy]\n", ":4: g has no stickers: the speakers with stickers are y"},
        {kStory, room + "y: [EMOTICON;sadd]\n", ":4: y has no sticker sadd: the moods are happy"},
        {kStory, room + "[EMOTICON;happy]\n", ":4: a sticker is sent by someone: write it as y: [EMOTICON;happy]"},
        {kStory, room + "y: Mensaj\xe9s | =\n",
         ":4: the byte 0xE9 after \"y: Mensaj\" is not UTF-8: save the file as UTF-8"},
        {"texts/other.tsv", "a.b\tone\t하나\tdos\xa1\t一\n",
         ":1: the byte 0xA1 after \"a.b\tone\t하나\tdos\" is not UTF-8"},
        {kStory, room + "y: \xed\xa0\x80 | =\n", ":4: the byte 0xED after \"y: \" is not UTF-8"},
        {kStory, room + "y: a | =\n\ncalls c11r\n\ncall 1_2_y\n? a | = ++y\n  y: b | =\nend\n",
         ":9: a call moves no hearts: the game counts those of rooms and text messages only"},
        {kStory, room + "y: a | =\n\ncalls c11r\n\ncall 1_2_y\n[PLUS;y]\n", ":9: a call moves no hearts"},
        {kStory, room + "[MSG;hello]\n\ntexts text_message_mc_answered\n\ntext hello\ny: b | =\n",
         ":8: the game would send hello from nobody: a text's name ends in _ and its sender's code, such as hello_y"},
        {kStory, kScript + "room 1 at=09:00 call=5_6_y\n",
         ":3: the room's call=5_6_y is not written: write \"call 5_6_y\" under \"calls c10r\""},
        {kStory, kScript + "room 1 at=09:00 missed-call=5_6_y\n\ncalls c10r\n\ncall 5_6_g\ny: a | =\n",
         ":3: the room's missed-call=5_6_y is not written"},
        {kStory, room + "y: [IMG;sea]\n", ":4: there is no picture sea"},
        {kStory, room + "[Bgm;loud]\n", ":4: there is no music loud"},
        {kStory, room + "[MSG;f1_y]\n", ":4: there is no text block f1_y"},
        {kStory, room + "y: a | =\n\ntexts text_message_mc_answered\n\ntext f1_y\ny: b | =\n",
         ":8: this text is never sent: no room has [MSG;f1_y]"},
        {kStory, room + "y: a | =\n\ntexts text_message\n\ntext f1_y\ny: b | =\n",
         ":8: this text is never sent: the missed-texts table has no row that releases f1_y"},
        {kStory, room + "y: a | =\n\ntexts spc_text_message\n\ntext f4_y\ny: b | =\n",
         ":8: this text is never sent: the missed-texts table has no row that releases f4_y"},
        {kStory, room + "y: a | =\n\ntexts tm\n\ntext f4_y\ny: b | =\n",
         ":8: this text is never sent: the game reads no text file tm"},
        {kStory, room + "[MSG;f4_y]\n\ntexts text_message\n\ntext f4_y\ny: b | =\n",
         ":4: a room sends only the texts of a played-room file, and f4_y is in text_message"},
        {kStory, room + "[Add;nobody]\n", ":4: there is no guest nobody"},
        {kStory, "script a\n\nroom 1\n\nscript b absent=a\n\nroom 1\n", ":7: another script has put a section 1"},
        {kStory, "route y Y forks=7,8,10\n\nending b1\nTitle\n", ":1: day 7 needs a room with checkpoint=yb"},
        {kStory, kScript + "room 1 at=25:00\n", ":3: \"25:00\" is not a time"},
        {kStory, kScript + "room 1 wiht=y\n", ":3: \"room\" does not take wiht="},
        {"tables/ChatroomTable.tsv",
         "DAY\tTWO\t1\t00:00\tnull\tnull\tnull\tnull\tnull\tnull\t0\tnull\t0\tnull\t0\t0\t0\t0\t0",
         ":1: TWO is not in DialogueScriptTable"},
        {"tables/ChatroomTable.tsv",
         "DAY\tONE\t9\t00:00\tnull\tnull\tnull\tnull\tnull\tnull\t0\tnull\t0\tnull\t0\t0\t0\t0\t0",
         ":1: ONE has no section 9"},
        {"tables/DayTable.tsv", "# days\nCOMMON1\t\tDAY\t0\n", ":2: \"\" is not a whole number"},
        {"tables/MissedTextTable.tsv", "main\tca\t1\n",
         ":1: this row of MissedTextTable has 3 cells where the table has 4; its cells are apart by a TAB"},
        {"tables/DayTable.tsv", "COMMON1\t1 DAY\t0\n",
         ":1: this row of DayTable has 3 cells where the table has 4: spaces stand where a TAB belongs"},
        {"texts/other.tsv", "a.b\tone\t하나\t \t一\n", ":1: a.b has no Spanish text"},
        {"texts/other.tsv", "a.b\tone\t하나\t一\n",
         ":1: a.b has 3 of the four texts, read as English \"one\", Korean \"하나\", Spanish \"一\": write English, "
         "Korean, Spanish and Chinese, each after a TAB"},
        {"tables/MissedTextTable.tsv", "# rows\neaster\tca\t1\tf1_y\n", ":2: there is no story \"easter\""},
        {"tables/MissedTextTable.tsv", "christmas-q\tca\t1\tf1_y\n", ":1: there is no character \"q\""},
        {"tables/MissedTextTable.tsv", "main\tca\t1\tf1_q\n", ":1: the text f1_q does not end in _ and its sender"},
        {"tables/MissedTextTable.tsv", "main\tca\t1\tf1y\n", ":1: the text f1y does not end in _ and its sender"},
        {"tables/MissedTextTable.tsv", "main\tcb\t1\tf1_y\n", ":1: cb is the missed-room file of no script"},
        {"tables/MissedTextTable.tsv", "main\tca\t2\tf1_y\n", ":1: ca has no section 2"},
        {"tables/CallWindowTable.tsv", "early\tc11\t5_6_y\n", ":1: a window is return or late, not early"},
        {"tables/CallWindowTable.tsv", "late\tc11\t5_6\n", ":1: the window 5_6 is not START_END_CHARACTER"},
        {"tables/CallWindowTable.tsv", "late\tc11\t5_6_q\n", ":1: there is no character \"q\""},
        {"tables/CallWindowTable.tsv", "late\tc11\t5_6_y\n",
         ":1: c11c has no call 5_6_y: write it as \"call 5_6_y\" under \"calls c11c\""},
        {"tables/CallWindowTable.tsv", "return\tc11\t5_6_y\n", ":1: c11r has no call 5_6_y"},
        {"tables/CallWindowTable.tsv", "late\tc11\t7_5_y\n",
         ":1: the window 7_5_y ends before it starts: write the first room and then the last, such as 5_7"},
        {"tables/CallWindowTable.tsv", "return\tc11\t5_7_y\nlate\tc11\t5_7_y\nreturn\tc11\t7_8_y\n",
         ":3: the return window 5_7_y of c11, at "},
        {"tables/CallWindowTable.tsv", "return\tc11\t5_7_y\nreturn\tc11\t6_6_y\n",
         ":1, holds room 6 already, and the game takes the first window that holds the room, so "
         "6_6_y would never play there"},
        {"tables/CallWindowTable.tsv", "late\tc11\t3_3_g\nlate\tc11\t3_3_g_a\n", ":2: the late window 3_3_g of c11"},
        {"tables/CallWindowTable.tsv", "late\tc11\t1_3_u\nlate\tc11\t2_4_x\n", ":2: the late window 1_3_u of c11"},
        {"tables/CallWindowTable.tsv", "late\tc11\t1_3_x\nlate\tc11\t2_4_u\nlate\tc11\t4_4_g\n",
         ":1: c11c has no call 1_3_x"},
        {"tables/AnsweringMachineTable.tsv", "c11\ty\t9_1\tcall_absent\n", ":1: the rooms 9_1 end before they start"},
        {"tables/CallWindowTable.tsv", "return\tc11\t5_6_y\nreturn\tc11\t5_6_y\n",
         ":2: c11 already has the return window 5_6_y"},
        {"tables/AnsweringMachineTable.tsv", "c11\ty\t1-11\tcall_absent\n", ":1: the rooms 1-11 are not START_END"},
        {"tables/AnsweringMachineTable.tsv", "c11\ty\t1_11\tcall_absent\n", ":1: up has no call call_absent"},
        {"tables/PhotoAlbumList.tsv", "y\tsea\tc1\t1\tfalse\t0\n", ":1: there is no picture sea"},
        {"tables/PhotoAlbumList.tsv", "y\tsky\tc1\t1\tfalse\t1\n", ":1: an album's photos are numbered from 0"},
        {"texts/other.tsv", "a.b\tone\t하나\t\t一\n", ":1: a.b has no Spanish text"},
        {"texts/other.tsv", "name.y\ta\tb\tc\td\n", ":1: name.y is already at"},
        {"pictures/loop.svg", "<svg width='1' height='1'>\n<use href='pictures/loop'/></svg>", ":2: the picture"},
        {"sounds/bad.list", "resources/../x notes blip 50 C5\n", ":1: \"resources/../x.wav\" is not a valid target"},
    };
    // Some sources break more than one rule, and then the case also fixes that the named fault is
    // told. The windows 5_7_y and 7_8_y of c11 have no calls written for them, yet it is their
    // sharing of room 7 that must be reported. A late window between them with the same rooms does
    // not count, as windows clash within their own kind.
    for (const auto& [file, source, message] : cases) {
        WriteBasics();
        // Gives the cases whose fault is in a table, a picture or a list a story to refer to, with
        // room 1 in ca. Where the case is about the story itself, the next line overwrites this
        // one.
        Write(kStory, room);
        Write(file, source);
        // ThrowsMessage runs the callable itself, hence the lambda; an exception of another type
        // fails the check as well.
        EXPECT_THAT([&] { Pack(); }, ThrowsMessage<ContentError>(HasSubstr(file + message))) << source;
    }
    // One look after the loop is enough: nothing removes the folder between cases, so a single
    // case that had begun to write would have left it there.
    EXPECT_FALSE(Files::FolderExists(packed));
}

/// The game rates a guest's conversation by the tags of its letters.
TEST_F(Packer, EveryGuestCarriesItsFourRatingTagsInEveryLanguage) {
    const auto writeGuest = [&](const std::string& lines) {
        WriteBasics();
        Write("tables/GuestListTable.tsv", "sweep\t0\t1\n");
        for (const char* piece : {"figure", "ground", "cap"})
            Write(fmt::format("parts/guests/{}.svg", piece), R"(<svg width="1" height="1"><g/></svg>)");
        Write("guests/a.guests",
              "roster\nsweep cap: The Sweep | =\n\nphrases greeting\nDear {0}, | =\n\nphrases answer\n$answer | =\n\n"
              "guest sweep\nabout: a | =\nsecret: b | =\nhost: y;c | =\narrives: d | =\nfirst: Where? | =\n"
              "1+: Sofa => Good | =\n2+: Basin => Good | =\n3+: Nothing => Yes | =\n1-: Paper => No | =\n"
              "2-: Gloves => No | =\n" +
                  lines);
    };
    // Four separate texts for this reply, where the other replies use = and stay English in the
    // Korean file. So 아니요 with its tag shows that the tag is added to a translated reply and not
    // just to the English one.
    writeGuest("3-: Rods => No | 막대 => 아니요 | Varillas => No | 桿子 => 不\n");
    Pack();
    const std::string letters = Files::Read(packed / "resources/Email/texts_ko.txt").value_or("");
    for (const auto& [letter, reply, tag] : {std::tuple{"bad.content.1", "No", "[P:0]"},
                                             {"bad.content.2", "No", "[P:20]"},
                                             {"bad.content.3", "아니요", "[P:70]"},
                                             {"good.content.3", "Yes", "[P:100]"}}) {
        // A letter fills one line of the file, so its line breaks are written as a backslash and
        // an n, and the doubled braces leave {0} standing for the game. The tag comes last, after
        // the guest's name.
        EXPECT_THAT(letters, HasSubstr(fmt::format("\n0.npc.reply.{}\tDear {{0}},\\n\\n{}\\n\\nThe Sweep\\n{}\n",
                                                   letter, reply, tag)));
    }
    // Splitting at four tags gives five pieces. The count shows that no further letter carries a
    // tag, such as the first two good replies.
    EXPECT_EQ(Text::Split(letters, "[P:").size(), 5u);

    const struct {
        std::string Lines, Message;
    } cases[] = {
        {"3-: Rods => No [P:70] | =\n",
         ":21: sweep's English reply to the third bad answer carries [P:70] [P:70], where only [P:70] belongs: write "
         "no "
         "tag by hand"},
        {"3-: Rods [P:70] => No | =\n", ":21: sweep's English title of the player's third bad answer carries [P:70]"},
        {"3-: Rods => No | 막대 => 아니요 [p:20] | Varillas => No | 桿子 => 不\n",
         ":21: sweep's Korean reply to the third bad answer carries [p:20] [P:70], where only [P:70] belongs"},
    };
    // A tag written by hand is refused even if it is the right one, in small letters, in a single
    // language, or in the title of an answer in place of the reply.
    for (const auto& [lines, message] : cases) {
        writeGuest(lines);
        EXPECT_THAT([&] { Pack(); }, ThrowsMessage<ContentError>(HasSubstr("guests/a.guests" + message))) << lines;
    }
}

TEST_F(Packer, OnlyWhatChangedIsWrittenAndTheBytesAreReproducible) {
    Write("videos/films.list", "film.mp4 landscape calm pictures/sky\n");
    const Strings everything = Pack();
    EXPECT_THAT(Pack(), IsEmpty());

    const Path again = scratch.Path() / "again";
    // A fresh folder forces every file to be made anew, so equal bytes mean that nothing in them
    // depends on the time, the target folder or the order of the run.
    PackContent(content, kPortraits, again);
    // Compared inside EXPECT_TRUE so that a difference prints the file's name and not the contents
    // of two binary files.
    for (const auto& file : everything) EXPECT_TRUE(Files::Read(packed / file) == Files::Read(again / file)) << file;

    Write("sounds/all.list", "music/calm song bell 240 C5 1\nsfx/ping notes blip 50 C5\n");
    // The sources of the film have not changed, so this shows that a run also notices an output
    // that is gone and makes it again.
    Files::Delete(packed / "server/videos/film.mp4");
    EXPECT_THAT(Pack(), ElementsAre("server/asset-bundles/Android/Audio/sfx.m", "server/videos/film.mp4"));
    // What no source asks for any longer is removed from the output, though the list above, which
    // names written files, does not mention it.
    EXPECT_FALSE(Files::Exists(packed / "resources/Sound/Sfx/pong.wav"));
}

/// The hearts of a player who always gives the answer that `member` likes best.
int BestHearts(const std::string& script, const std::string& member) {
    // Walks the packed script once. Each PLUS line for the member raises the count of the present
    // answer, a Select line starts the next answer at 0, and best keeps the highest count of the
    // choice so far. With ++y in the first answer and +y in the second, the counts are 2 and 1,
    // best stays 2, and the closing line adds 2 to the total.
    int total = 0;
    int best = 0;
    int answer = 0;
    for (const auto& line : Text::Split(script, '\n')) {
        if (line.ends_with("\t\t[PLUS;" + member + "]")) best = std::max(best, ++answer);
        if (Text::Contains(line, ":\tSelect")) answer = 0;
        // Exchange hands over the best count and sets it back to 0 in one step, so one choice's
        // hearts do not carry over into the next.
        if (line.ends_with(":\tSelectEnd")) total += std::exchange(best, 0);
    }
    return total;
}

TEST_F(Packer, TheSampleStoryCanReachEachFirstRouteEvenAfterMissingADay) {
    constexpr int kHeartsForARoute = 55;
    // Both paths are relative, so the test has to be started from the folder that holds content
    // and ui.
    PackContent("content", kPortraits, packed);
    for (const char* member : {"y", "j", "g"}) {
        int hearts = 0;
        for (const char* day : {"fdp.txt", "cp11.txt", "cp13.txt"}) {
            // A day whose entry is missing gives the text "no bundle" or "no entry", which holds
            // no hearts and adds 0. The sum is worked out for each member apart, as for a player
            // who favours that one throughout.
            hearts += BestHearts(Entry("Text/scenario_en", day), member);
        }
        EXPECT_GE(hearts, kHeartsForARoute) << member;
    }
}

}  // namespace
}  // namespace Nimbra::Pack
