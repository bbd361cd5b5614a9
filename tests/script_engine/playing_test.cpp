/*
 * Runs scripts through the command engine with a recording controller in place of a visible chat,
 * covering how lines are merged, resolved, timed, branched and ended. Play makes a recorder the
 * current controller, the engine executes its list, and the recorder keeps the texts, choices and
 * endings it is handed. A shown text lets the play go on, while a choice holds it until one of the
 * offered commands is chosen.
 */
#include <gmock/gmock.h>

#include "foundation/config/presentation_constants.h"
#include "game_flow/control/extra.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/save/text_message.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/foundation/background.h"
#include "script_engine/chat/command/foundation/bgm.h"
#include "script_engine/chat/command/foundation/emoticon.h"
#include "script_engine/chat/command/foundation/empty.h"
#include "script_engine/chat/command/foundation/message.h"
#include "script_engine/chat/command/foundation/notification.h"
#include "script_engine/chat/command/foundation/phone_bg.h"
#include "script_engine/chat/command/foundation/plus.h"
#include "script_engine/chat/command/foundation/select.h"
#include "script_engine/chat/command/foundation/select_end.h"
#include "script_engine/chat/command/foundation/time_setting.h"
#include "script_engine/chat/command/listing.h"
#include "script_engine/chat/command/resolver.h"
#include "script_engine/discussion/base_engine.h"
#include "support/game_test.h"

namespace Nimbra::Chat::Command {
namespace {

using Archive::Lines;
using Controller::Arbiter;
using testing::ElementsAre;
namespace Kind = Constants::CONTROLLER;

/// Notes what a script asks of its controller.
class Recorder : public Controller::General {
public:
    Recorder(Lines lines, std::string_view kind) : General(std::make_shared<Listing>(std::move(lines))), kind(kind) {}

    // Becomes the current controller before any command runs, so that code which looks the
    // controller up reaches this recorder. The previous one is replaced, so a test plays one
    // script at a time.
    static std::shared_ptr<Recorder> Play(Lines lines, std::string_view kind = Kind::MESSENGER) {
        auto recorder = std::make_shared<Recorder>(std::move(lines), kind);
        Arbiter::Current = recorder;
        return recorder;
    }

    // Returns when a command has withdrawn the permission to continue or the list is empty,
    // ignoring the waiting times between lines. After a choice is made, another call picks up from
    // there.
    void RunUntilHeld() {
        while (Config.CanContinue && CommandEngine.CommandList->HasCommands()) CommandEngine.RunCommands();
    }

    std::string_view TypeName() const override { return kind; }
    void ShowContent(const std::string& text, const std::string&, const std::string&, bool, float, bool) override {
        shown.push_back(text);
        // There is no bubble to wait for, so the line counts as done at once; without this
        // RunUntilHeld would stop at a spoken line.
        Config.CanContinue = true;
    }
    // Keeps the choices without releasing the play, which is what makes RunUntilHeld stop at a
    // selection.
    void DetermineSelectCourse(const Choices& commands) override { offered = commands; }
    void LoadCacheIntoEngine() override {}
    void ContentFinished() override { ++endings; }
    bool CanViewUid(const std::string&) override { return kind != Kind::TEXT_MESSAGE; }
    void ChangeBackground(const std::string&) override {}

    // Only a view, so the text passed in has to outlive the recorder; the tests pass constants.
    std::string_view kind;
    Lines shown;
    Choices offered;
    int endings = 0;
};

class Playing : public Testing::GameTest {
protected:
    Playing() { Game(); }
};

// The bridge decides which lines survive. Plain text is extended, as in "1 : A  x", an unknown uid
// such as 5 becomes a new line in its place, and a bracketed command ignores the addition. Script
// lines that the bridge does not name are dropped, so an empty bridge gives an empty result.
TEST(Listing, TheBridgeExtendsInsertsAndDrops) {
    const Lines script{"1 : A", "2 : [IMG;x]", "3 : C"};
    EXPECT_THAT(Listing::MergeInBridgeCommands(
                    script, {{"1", " x"}, {"5", " [Bgm;y]"}, {"2", " \\ld"}, {"3", ""}, {"6", "end"}}),
                ElementsAre("1 : A  x", "5 :  [Bgm;y]", "2 : [IMG;x]", "3 : C ", "6 : end"));
    EXPECT_THAT(Listing::MergeInBridgeCommands(script, {{"1", ""}}), ElementsAre("1 : A "));
    EXPECT_THAT(Listing::MergeInBridgeCommands(script, {}), ElementsAre());
}

TEST(Listing, NovelBlocksLeaveTheChat) {
    Listing listing({"3 : [VN_START]", "4 : a", "5 : [VN_END]", "6 : b"}, false, std::nullopt, true);
    // Of the four lines, the two inside the block move under the uid of its start marker, 3, with
    // the end marker included.
    EXPECT_EQ(listing.PeekCommandQueue()->Size(), 2u);
    EXPECT_THAT(listing.GetVnCommandsByUid("3"), ElementsAre("4 : a", "5 : [VN_END]"));
}

TEST_F(Playing, TheFirstKeywordInOrderDecides) {
    using namespace Foundation;
    // Where a line holds several keywords the earlier check wins: Select01;[PLUS;y] is a choice.
    // Some keywords match even within speech and in any case, as "selectend" does, whereas PLUS
    // without its bracket stays a message. The invisible character inside [Bg must not prevent a
    // match.
    const struct {
        const char* content;
        const std::type_info& command;
        const char* kind = Kind::MESSENGER;
        bool replay = false;
    } cases[] = {
        {"y;I said selectend", typeid(SelectEnd)},
        {"Select01;[PLUS;y]", typeid(Select)},
        {"[TimeOff]", typeid(TimeSetting)},
        {"[bgm;Rain]", typeid(Bgm)},
        {"[PhoneBg;hacker]", typeid(PhoneBg)},
        {"[B\uFEFFg;x]", typeid(Background)},
        {"y;[EMOTICON;happy]", typeid(Emoticon)},
        {"[PLUS;y]", typeid(Plus)},
        {"[PLUS;y]", typeid(Empty), Kind::MESSENGER, true},
        {"Notification;In;y", typeid(Notification)},
        {"Notification;In;y", typeid(Message), Kind::TEXT_MESSAGE},
        {"//V", typeid(Empty)},
        {"y;Time for a PLUS", typeid(Message)},
    };
    for (const auto& [content, command, kind, replay] : cases) {
        Recorder::Play({}, kind);
        // The flag is static, so it is set for each row; otherwise the replay row would affect the
        // ones after it.
        Control::Extra::ExtraMode = replay;
        const auto resolved = Resolver::Resolve(content, "1");
        // typeid gives the derived command only for the object itself, not for the pointer that
        // holds it.
        const auto& made = *resolved;
        EXPECT_STREQ(typeid(made).name(), command.name()) << content;
    }
}

TEST_F(Playing, ChoicesNestAndThePlayGoesOnAfterThem) {
    const auto chat =
        Recorder::Play({"12:\tSelect01;A", "13:\t\ty;after A", "14:\t\tSelect01;A1", "15:\t\t\ty;after A1",
                        "16:\t\tSelect02;A2", "17:\t\tSelectEnd", "18:\t\ty;still A", "102:\tSelect02;B",
                        "103:\t\ty;after B", "104:\tSelectEnd", "105:y;last"});
    chat->RunUntilHeld();
    // Keys are sorted as text, so "102" comes before "12".
    EXPECT_THAT(chat->offered, ElementsAre(testing::Key("102"), testing::Key("12")));

    int answered = 0;
    // 99 is not on offer and 12 is ruled out by the last argument, so nothing is picked. The next
    // call has no such exclusion and takes 12.
    EXPECT_FALSE(Discussion::BaseEngine::AutoRespondToSelect(chat->offered, answered, {"99", "12"}, {"12"}));
    EXPECT_TRUE(Discussion::BaseEngine::AutoRespondToSelect(chat->offered, answered, {"12", "14"}));
    Game().Step(5);
    chat->RunUntilHeld();
    EXPECT_THAT(chat->offered, ElementsAre(testing::Key("14"), testing::Key("16")));

    chat->offered.at("14")->Choose();
    chat->RunUntilHeld();
    // Choosing 12 and then 14 skips the branches at 102 and 16. The inner SelectEnd closes only
    // the inner choice, so "still A" plays before "last".
    EXPECT_THAT(chat->shown, ElementsAre("A", "after A", "A1", "after A1", "still A", "last"));
}

TEST_F(Playing, ALineWaitsForTheNextToBeTyped) {
    const struct {
        Lines lines;
        float speed, seconds, jitter;
    } cases[] = {
        {{"1:h;Hi", "2:y;0123456789"}, 1, 2.125f, 0.125f},
        {{"1:s;Hi\\ld", "2:y;012345678901"}, 1, 1.94f * 1.3f * 0.75f, 0.1f},
        {{"1:g;Hi", "2:y;네글자다"}, 1, 1.3f, 0.05f},
        {{"1:g;Hi", "2:y;12345"}, 0.5f, 0.55f, 0.05f},
        {{"1:g;Hi", "2:no speaker at all"}, 1, 1.7f, 0.1f},
        {{"1:[DELAY;32]"}, 0.5f, 1.5f, 0},
        {{"1:h;Hi", "2:y;0123456789"}, 0, 0, 0},
    };
    for (const auto& [lines, speed, seconds, jitter] : cases) {
        const auto chat = Recorder::Play(lines);
        chat->Config.DelayTime = speed;
        // Brings the command time up to date before it is noted, so the difference holds only the
        // wait that the line adds.
        chat->Config.CalculateCommandTime();
        const float now = chat->Config.CommandTime;
        chat->CommandEngine.ExecuteCommandsWhenReady();
        // The wait may lie anywhere from seconds to seconds plus jitter, so the test centres on
        // the middle: 2.125 with 0.125 accepts 2.125 to 2.25. The extra 0.001 absorbs rounding.
        EXPECT_NEAR(chat->Config.CommandTime - now, seconds + jitter / 2, jitter / 2 + 0.001) << lines[0];
        EXPECT_EQ(chat->CommandEngine.CanRunCommands(), seconds == 0);
    }
}

TEST_F(Playing, TheEndIsReportedOnceWhileSkipping) {
    for (const char* last : {"2:y;Bye", "2:[GameOver;bad]"}) {
        const auto novel = Recorder::Play({"1:y;Hi", last});
        // Ten frames are more than two lines need, so an ending reported again on a later frame
        // would raise the count above 1.
        for (int frame = 0; frame < 10; ++frame) {
            novel->Config.IsSkipping = true;
            novel->CommandEngine.ExecuteCommandsWhenReady();
            Game().Step();
        }
        EXPECT_EQ(novel->endings, 1) << last;
    }
}

TEST_F(Playing, AHeartBlockReleasesOneBranchOfAThread) {
    const auto player = Cloud::Manager::Player = std::make_shared<Cloud::Client::Player>();
    player->CurrentSaveState = std::make_shared<Cloud::Save::SaveState>();
    // The threshold of 2 has to be exceeded: 3 hearts give "fond", 2 give "polite". On route yb
    // the first branch opens even with none. The else line is dated either way, but the lines of
    // the branch not taken are not.
    const struct {
        int hearts;
        const char *route, *shown, *dated;
    } cases[] = {{3, "c1", "fond", "1 2 3"}, {2, "c1", "polite", "1 3 4"}, {0, "yb", "fond", "1 2 3"}};
    for (const auto& [hearts, route, shown, dated] : cases) {
        player->Heart->Pellaro = hearts;
        player->CurrentSaveState->Route = route;
        // A new message for each case, so that the dated uids start out empty.
        player->CurrentTextMessage = std::make_shared<Cloud::Save::TextMessage>();
        const auto thread = Recorder::Play(
            {"1:[Heart;y;2]", "2:y;fond", "3:[Heart;else]", "4:y;polite", "5:[Heart;end]"}, Kind::TEXT_MESSAGE);
        thread->CommandEngine.RunCommands();
        EXPECT_THAT(thread->shown, ElementsAre(shown));
        EXPECT_EQ(Platform::Text::Join(" ", player->CurrentTextMessage->DatedUids.Keys()), dated);
    }
}

}  // namespace
}  // namespace Nimbra::Chat::Command
