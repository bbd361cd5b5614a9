/*
 * Checks how script text is recognised, cut into sections and read back. A reader is filled by
 * ReadScriptSections and then asked by section name; a new fill replaces what it held. Short texts
 * with numbered lines show which lines the chat, phone, novel and thread readers keep. Which file
 * a chat reads also depends on the static flag UseTextAssetBundle.
 */
#include <gmock/gmock.h>

#include "game_flow/control/game_play.h"
#include "progress/cloud/save/script.h"
#include "progress/cloud/save/text_message.h"
#include "script_engine/archive/command_control.h"
#include "script_engine/archive/script.h"
#include "script_engine/archive/stem.h"
#include "script_engine/archive/text_compression.h"

namespace Nimbra::Archive {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Text before the slashes does not by itself rule a header out: "note //2" passes, while the
// numbered line "12 : //1" does not. A trailing tab is accepted, a second word is not.
TEST(Readers, TellHeadersFromLines) {
    for (const char* header : {"//1", "///12", "//c1_3", "//V", "//1\t", "note //2", "//장"}) {
        EXPECT_TRUE(CommandControl::IsComment(header)) << header;
    }
    for (const char* line : {"12 : //1", "//two words", "/1", ""})
        EXPECT_FALSE(CommandControl::IsComment(line)) << line;
}

TEST(Readers, FindTheBaseOfAVariant) {
    // The variant letter goes and the rest stays, so "hp3" and "ha3" both give "h3". "hae1" and
    // "spcs" come back unchanged, and "fdas1" loses its digit but keeps "as".
    const std::pair<const char*, const char*> cases[] = {{"hp3", "h3"},     {"ha3", "h3"},       {"hae1", "hae1"},
                                                         {"spcs", "spcs"},  {"fdas1", "fdas"},   {"fdp", "fd"},
                                                         {"cp_11", "c_11"}, {"yp_new", "y_new"}, {"spc_ha", "spc_h"}};
    for (const auto& [file, base] : cases) EXPECT_EQ(BaseManager::TranslateToBaseFile(file), base);
}

TEST(Readers, OnlyAMissedChatReadsTheAbsentVariant) {
    Control::GamePlay::UseTextAssetBundle = true;
    const auto script = std::make_shared<Script>("c11", "ca11", "cp11");
    const struct {
        bool forfeited, reopened, storyMode;
        const char* file;
    } cases[] = {{false, false, false, "cp11"},
                 {true, false, false, "ca11"},
                 {true, true, false, "cp11"},
                 {true, false, true, "cp11"}};
    for (const auto& [forfeited, reopened, storyMode, file] : cases) {
        const auto record = std::make_shared<Cloud::Save::Script>();
        record->Forfeited = forfeited;
        record->ForceAvailable = reopened;
        Dialogue::Manager reader;
        // With the flag on, the path is the same in each case, so only Name tells which variant
        // was picked.
        EXPECT_EQ(reader.DetermineCurrentFilePath(script, record, true, storyMode), "Text/bridgefile");
        EXPECT_EQ(reader.Name, file);
    }
    // The flag is static and outlives the test, so it is switched off again. Without it, a name
    // that climbs out of its folder gives an empty path.
    Control::GamePlay::UseTextAssetBundle = false;
    EXPECT_EQ(Dialogue::Manager().DetermineCurrentFilePath("../../secret", true), "");
}

TEST(Readers, ARepeatedHeaderClosesAChatSectionButNotACall) {
    // The byte order mark, the carriage returns and the blanks around "A" must not reach the
    // result. The second "//1" resumes section 1 after section 2; the third comes while section 1
    // is open, which ends it for the chat reader, so "E" is lost there.
    const Reader file = "\uFEFF//1\r\n A \r\n//2\nC\n//1\nD\n//1\nE";
    Dialogue::Manager chat;
    Phone::Archive::Manager phone;
    chat.ReadScriptSections(file);
    phone.ReadScriptSections(file);
    EXPECT_THAT(chat.ReadScriptAtSection("1"), ElementsAre("A", "D"));
    EXPECT_THAT(phone.ReadScriptAtSection("1"), ElementsAre("A", "D", "E"));

    // A fill without text reports false and still drops the old sections: "2" held "C" before. An
    // unknown section reads as one empty line, not as an empty list.
    EXPECT_FALSE(chat.ReadScriptSections(std::nullopt));
    EXPECT_THAT(chat.ReadScriptAtSection("2"), ElementsAre(""));
}

TEST(Readers, NovelBlocksAreFoundByTheirTrimmedId) {
    VisualNovel::Manager novel;
    novel.ReadScriptSections(
        "//1\n11 : chat\n12 : [VN_START]\n13 : X\n14 : [FadeIn]\n15 : [VN_END]\n16 : [VN_START]\n17 : Y\n//2\n18 : Z");
    // Only lines inside a closed block count: 11 stands before the block, and 17 follows a start
    // that has no end.
    EXPECT_THAT(novel.ReadScriptAtSection("1"), ElementsAre("13 : X", "14 : [FadeIn]"));
    EXPECT_THAT(novel.ReadScriptAtSection("2"), ElementsAre(""));
    EXPECT_TRUE(novel.HasUidSection("12"));
    EXPECT_TRUE(novel.HasFadeSection("12"));
    EXPECT_FALSE(novel.HasFadeSection("16"));

    // Filling again must also forget which blocks had a fade, or id 12 would still answer true.
    novel.ReadScriptSections("//1");
    EXPECT_FALSE(novel.HasFadeSection("12"));
}

TEST(Readers, TheMarkerSplitsABridgeSection) {
    const char* bridge = "//1\n1 : x\n//2\n7 : a : b\n7 : again\n8 :\n//V\n9 : n\n//3\n//V\n10 : other";
    // The value is the text between the first and second colon, blanks included, so "7 : a : b"
    // gives " a ". The first line of a repeated id wins.
    EXPECT_THAT(Dialogue::Manager().ReadBridgeCommands(bridge, "2"), ElementsAre(Pair("7", " a "), Pair("8", "")));
    EXPECT_THAT(VisualNovel::Manager().ReadBridgeCommands(bridge, "2"), ElementsAre(Pair("9", " n")));
}

class Threads : public testing::Test {
protected:
    Threads() {
        // The adjacent literals join, so "//" and "1" form the single line "//1", which is not
        // among the lines that Remaining lists.
        reader.ReadScriptSections(
            "[t_y]\n//"
            "1\n1:y;Hello\n2:[PLUS;y]\n3:Select01;Hi\n4:y;Good\n5:Select02;No\n6:y;Oh\n7:SelectEnd\n8:y;Bye\n[/t_y]\n"
            "[h_y]\n11:[Heart;y;2]\n12:y;Dear\n13:[Heart;end]\n[/h_y]",
            true);
    }

    // Gives the ids of the lines still to come, each followed by a space. The dates stay empty
    // because only the ids are compared here.
    std::string Remaining(const std::string& section, const std::vector<std::string>& datedIds) {
        TextMemo::Archive::Manager::DatedUids dated;
        for (const auto& id : datedIds) dated.emplace(id, "");
        std::string ids;
        for (const auto& line : reader.FilterContentWithCloudData(reader.ReadScriptAtSection(section, true), dated)) {
            ids += line.substr(0, line.find(':')) + " ";
        }
        return ids;
    }

    TextMemo::Archive::Manager reader;
};

TEST_F(Threads, DropWhatIsDatedAnsweredOrDecided) {
    EXPECT_EQ(Remaining("t_y", {"1", "2"}), "3 4 5 6 7 8 ");
    EXPECT_EQ(Remaining("t_y", {"1", "2", "3"}), "4 6 8 ");
    EXPECT_EQ(Remaining("h_y", {"11"}), "12 ");
}

TEST_F(Threads, ReleaseTheOpeningAndThenTheRepliesToAnAnswer) {
    const Platform::DateTime time(2020, 1, 2, 3, 4, 5);
    EXPECT_THAT(reader.BuildNextDatedUids("t_y", "y", true, time),
                ElementsAre(Pair("1", "2020-01-02 03:04:05"), Pair("2", "2020-01-02 03:04:05")));
    // This thread opens with a heart decision, so nothing is released before it is made.
    EXPECT_TRUE(reader.BuildNextDatedUids("h_y", "y", true, time).empty());
    EXPECT_THAT(reader.CollectCommandsAfterSelect("t_y", "3", true), ElementsAre("4:y;Good"));

    const auto thread = std::make_shared<Cloud::Save::TextMessage>();
    thread->IsPresent = true;
    thread->DatedUids = reader.BuildNextDatedUids("t_y", "y", true, time);
    EXPECT_EQ(reader.DetermineFirstPreviewText("t_y", true), "Hello");
    EXPECT_THAT(reader.BuildAllPreviousContent(thread), ElementsAre("1:y;Hello", "2:[PLUS;y]"));
    EXPECT_THAT(reader.DeterminePreviewSpeakerAndText(thread, "t_y"), Pair("y", "Hello"));
}

TEST(TextCompression, GivesTheTextBack) {
    // The byte order mark is dropped on the way, and text that was not packed gives an empty
    // string, not an exception.
    EXPECT_EQ(TextCompression::Decompress(TextCompression::Compress("\uFEFF안녕, Mizzle")), "안녕, Mizzle");
    EXPECT_EQ(TextCompression::Decompress("not packed"), "");
}

}  // namespace
}  // namespace Nimbra::Archive
