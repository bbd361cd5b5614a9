/*
 * Drives the chat scene end to end inside the game harness: scripted lines go in through a
 * messenger, and the resulting bubbles, title, buttons and stored state are read back. The fixture
 * supplies a fresh player, and Open loads the scene that the engine and its items are then read
 * from. Controller, player, settings and temporary storage are static and shared with the code
 * under test, so each test sets what it depends on before the lines play.
 */
#include <gmock/gmock.h>

#include "foundation/config/setting_constants.h"
#include "foundation/localization/locality.h"
#include "interface/control/user_interface.h"
#include "interface/video/youtube_mng.h"
#include "platform/stored_settings.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/storage/temporary/arbiter.h"
#include "script_engine/archive/stem.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/controller/messenger.h"
#include "script_engine/chat/component/speech/bubble_projection.h"
#include "script_engine/chat/component/speech_bubble.h"
#include "script_engine/chat/engine.h"
#include "script_engine/config/chat_constants.h"
#include "support/game_test.h"
#include "web_service/edition/publisher_manager.h"

namespace Nimbra::Chat {
namespace {

using Archive::Lines;
using Command::Controller::Arbiter;
using Command::Controller::Messenger;
using Platform::Object;

// Tests change the player, the settings and the current controller through static state, so the
// constructor puts a new player, script and save state in place for each test instead of relying
// on what the one before left.
class ChatScene : public Testing::GameTest {
protected:
    ChatScene() {
        Game();
        PublisherManager::InitPublisher();
        const auto player = Cloud::Manager::Player = std::make_shared<Cloud::Client::Player>();
        // The name carries both a rich text tag and an inline style tag, so text that runs the
        // player's name through either kind of markup shows it in the result.
        player->User->Name = R"(<b>Kit\l)";
        player->CurrentScript = std::make_shared<Cloud::Save::Script>();
        player->CurrentSaveState = std::make_shared<Cloud::Save::SaveState>();
    }

    /// Opens a chat that plays a line every frame.
    std::shared_ptr<Messenger> Open(const Lines& contents) {
        Lines lines;
        // The index is taken before the push, so uids count up from 100 in script order: the
        // second line is 101 and the fifth is 104, which lets a test predict the uid of a choice.
        for (const auto& content : contents) lines.push_back(fmt::format("{}:{}", 100 + lines.size(), content));
        const auto chat = Arbiter::SetAndGetCurrentController(std::make_shared<Messenger>(lines));
        // The pause has to come before the scene loads, or lines could play during the two frames
        // that build it. The delay is cleared before the pause is lifted, so that the first line
        // already runs without waiting.
        chat->Config.IsPaused = true;
        Platform::Scenes::Load("Dialogue");
        Game().Step(2);
        chat->Config.DelayTime = 0;
        chat->Config.IsPaused = false;
        return chat;
    }

    static void LimitBubbles(int limit) {
        Platform::StoredSettings::SetInt(Constants::SETTING::PREFS::CHAT::MAX_BUBBLES, limit);
    }
    // Reads the children anew on each call, oldest first, so a result kept across later lines may
    // be out of date. The engine instance has to exist, hence a call to Open comes first.
    static std::vector<Object> Items() { return Engine::instance->scrollContent.Children(); }
    std::string TextOf(const Object& item) { return Game().TextOf(item.Child("bubbleText")); }
};

TEST_F(ChatScene, RecycledBubblesKeepTheOrderAndLookNew) {
    LimitBubbles(2);
    // The first three lines use an underlined style, a special bubble and a notification, the last
    // three are plain. With a limit of 2, three items remain from the six lines, and none of the
    // early styling may show on them.
    Open({R"(A styled line of the player's own \bd\l\u\fp)", R"(y;Boo \bs)", "Notification;In;g", "plain", "y;plain",
          "plain"});
    Game().Run("wait finishButton\nadvance 1s");
    const auto items = Items();
    ASSERT_EQ(items.size(), 3u);
    // A reused bubble has to move to the end of the scroll content as well as of the engine's own
    // list, or the two orders drift apart.
    EXPECT_EQ(items, Engine::instance->chatBubbles);
    const auto fresh = items[2];
    for (const auto& recycled : {items[0], items[1]}) {
        EXPECT_EQ(recycled.Child("bubbleImage").Size(), fresh.Child("bubbleImage").Size());
        EXPECT_EQ(recycled.Height(), fresh.Height());
        EXPECT_FALSE(recycled.Child("bubbleText").Get("font.underline").AsBool());
        EXPECT_TRUE(recycled.Child("cornerImage").IsActiveInHierarchy());
    }
}

TEST_F(ChatScene, ThePlayersNameIsNeverMarkup) {
    Open({"y;Hello {0}!", "Notification;In;you"});
    Game().Run("wait finishButton");
    // The name replaces {0} after the markup has been handled. Were it inserted earlier, \l would
    // turn into a size tag and <b> would make the rest bold.
    EXPECT_EQ(TextOf(Items().at(0)), R"(Hello <b>Kit\l!)");
    EXPECT_EQ(Game().TextOf(Items().at(1)), R"(<b>Kit\l has joined the chat.)");
}

TEST_F(ChatScene, FollowsTheNewestLineUnlessThePlayerScrolledAway) {
    LimitBubbles(20);
    // Twenty fillers reach the limit of 20, so the four lines after the background change make old
    // bubbles give way while the player is looking elsewhere.
    Lines lines(20, "y;filler");
    lines.push_back("[PhoneBg;normal]");
    lines.insert(lines.end(), 4, "g;later");
    const auto chat = Open(lines);
    Game().Advance(1);
    EXPECT_TRUE(Items().back().IsOnScreen());

    Game().Wheel("chatScrollRect", 3);
    // Item 12 lies deep enough in the list to outlast the oldest bubbles that are dropped for the
    // later lines. Its bounds must not move, although content disappears above it and is added
    // below.
    const auto watched = Items().at(12);
    const auto place = watched.Bounds();
    Game().Run("wait finishButton\nadvance 1s");
    EXPECT_EQ(watched.Bounds(), place);
    EXPECT_FALSE(Items().back().IsOnScreen());

    // Scrolling back by more than the 3 used above reaches the end again, and from there on new
    // lines are followed as before.
    Game().Wheel("chatScrollRect", -20);
    for (int count = 0; count < 2; ++count) chat->ShowContent("one more", "y", "", false, 0, true);
    Game().Advance(1);
    EXPECT_TRUE(Items().back().IsOnScreen());
}

// A title shrinks to fit two lines; one that still does not fit ends in an ellipsis rather than losing names unseen.
TEST_F(ChatScene, ATitleOfTooManyNamesEndsVisiblyShortened) {
    Lines joins;
    for (const char* code : {"s", "j", "y", "g", "h", "v", "r", "x", "a", "d", "o", "m"}) {
        joins.push_back(fmt::format("Notification;In;{}", code));
    }
    Open(joins);
    Game().Run("wait finishButton");
    const auto title = Object::Find("chatroomTitle").As<Platform::Label>();
    EXPECT_FALSE(title.Get("truncated").AsBool());
    EXPECT_LE(title.Get("lineCount").AsInt(), 2);
    EXPECT_LT(title.Get("font.pixelSize").AsInt(), 19);

    // Twelve names still fit by shrinking the font below 19. Twenty-four do not, so the size stops
    // at 12, the title stays at two lines and the rest is cut off.
    title.SetText(title.Text() + ", " + title.Text());
    Game().Step();
    EXPECT_TRUE(title.Get("truncated").AsBool());
    EXPECT_EQ(title.Get("lineCount").AsInt(), 2);
    EXPECT_EQ(title.Get("font.pixelSize").AsInt(), 12);
}

TEST_F(ChatScene, AFontThatCannotBeFoundIsReportedAndTheBubbleKeepsItsOwn) {
    Open({"y;first"});
    Game().Run("wait finishButton");
    const Object text = Items().at(0).Child("bubbleText");
    const std::string font = text.Get("fontName").AsText();
    Items().at(0).GetComponent<Component::SpeechBubble>()->SetText("y", "second", "Nowhere SDF");
    EXPECT_EQ(text.Get("fontName").AsText(), font);
    Game().Run("expect request /inputs notice=error.messenger.null_error");
}

TEST_F(ChatScene, AnActionIsOfferedByItsIconOrElseByTheAnswerButton) {
    Open({"y;[ICON;address]", "Select01;(Wave)", "SelectEnd", "y;between", "Select01;(Nod)", "SelectEnd"});
    // The icon in the first bubble stands in for the answer button, so "Answer" must be absent
    // until the second choice, which has no icon before it. Each tap depends on the one before
    // having moved the play on.
    Game().Run(
        "advance 1s\nexpect no \"Answer\"\ntap imgButton\ntap popup/okButton\ntap \"(Wave)\"\ntap \"Answer\"\ntap "
        "\"(Nod)\"\nwait "
        "finishButton");
    // Only the two spoken lines make bubbles; the chosen actions in parentheses add none. Their
    // uids follow from their places in the script, second and fifth, hence 101 and 104.
    EXPECT_EQ(Items().size(), 2u);
    EXPECT_THAT(Storage::Temporary::Arbiter::PopSelects(), testing::ElementsAre("101", "104"));
}

TEST_F(ChatScene, GoesOnWithoutANovelBlockOrAVideoPlayer) {
    Open({"[VN_START]", "[VN_END]", "[PlayGoodEndingMovie;good]", "y;still here"});
    // Open returns before any line has played, so the video player is already hidden when the
    // movie line asks for it.
    Object::FindComponent<YoutubeMng>()->Self().Hide();
    Game().Run("wait \"still here\"");
}

TEST_F(ChatScene, AnEffectReleasesOnlyTheChatThatAskedForIt) {
    Open({"[PhoneBg;hacker]"});
    Game().Advance(0.5);
    // The second chat replaces the first while its effect is still running, and then waits at a
    // choice that nobody answers. If the end of the old effect released whichever chat is current,
    // the line after the choice would appear.
    const auto second = Open({"Select01;Yes", "SelectEnd", "y;too early"});
    Game().Advance(3);
    EXPECT_FALSE(second->Config.CanContinue);
    EXPECT_FALSE(Game().Shows("\"too early\""));
}

TEST_F(ChatScene, LinesOfAHackEndWithIt) {
    Open({"y;before", "[PhoneBg;hacker2]", "u;during", "[PhoneBg;secure]", "[PhoneBg;common]", "y;after"});
    Game().Run("wait \"during\"\nexpect hackerImage\nwait finishButton\nexpect no hackerImage");
    // Three lines were spoken, but the one from within the hack leaves with it, so "after"
    // directly follows "before".
    ASSERT_EQ(Items().size(), 2u);
    EXPECT_EQ(TextOf(Items()[1]), "after");
}

TEST_F(ChatScene, HourglassesAreFoundAtMostTwiceAndNotTooOften) {
    // A reference to the shared counter, so the loop can reset it for each case and then read what
    // the chat has added.
    int& found = Storage::Temporary::Arbiter::HourGlassCount;
    // The gap is on the game clock, which the minutes that the player skipped move on.
    const struct {
        const char *style, *lastFound;
        bool seen;
        int skipped, expected;
    } cases[] = {{"\\bl", "", false, 0, 2},
                 {"\\bd", "", false, 0, 0},
                 {"\\bl", "", true, 0, 0},
                 {"\\bl", "2030-03-01 08:57:00", false, 0, 0},
                 {"\\bl", "2030-03-01 07:00:00", false, 0, 2},
                 {"\\bl", "2030-03-01 10:57:00", false, 120, 0},
                 {"\\bl", "2030-03-01 10:55:00", false, 120, 2}};
    const auto chat = Open({});
    for (const auto& [style, lastFound, seen, skipped, expected] : cases) {
        found = 0;
        Cloud::Manager::Player->CurrentScript->Seen = seen;
        Cloud::Manager::Player->CurrentSaveState->MinutesSkipped = skipped;
        Platform::StoredSettings::SetString("HOURGLASSTIMEZONE", lastFound);
        // A hundred tries leave ample room to go beyond two. The 120 skipped minutes move the
        // clock by two hours, so 10:57 is as recent there as 08:57 is without them and blocks a
        // find, while 10:55 is just long enough ago.
        for (int count = 0; count < 100; ++count) {
            std::string text = style;
            chat->ExtractInlineBubbleType(text);
        }
        EXPECT_EQ(found, expected) << style << lastFound << seen << skipped;
    }
}

// The steps run from "2" to "10"; the maximum lies beyond them, where the table would read "1", the slowest.
TEST_F(ChatScene, TheFasterButtonAtTheMaximumShowsNoStep) {
    // One line plays per frame, so 600 lines keep the chat running while the speed buttons are
    // pressed.
    Open(Lines(600, "plain"));
    const auto chat = Engine::instance;
    chat->maxSpeedButton.Click();
    chat->fastButton.Click();
    Game().Step();
    EXPECT_FALSE(Game().Shows("speedValueText"));
    chat->slowButton.Click();
    Game().Step();
    EXPECT_TRUE(Game().Shows(R"(speedValueText/"9")"));
}

TEST_F(ChatScene, AMissingScriptClosesTheOverlayAndSaysSo) {
    // The overlay is raised first so that the failed parse has something to close.
    Control::UserInterface::ShowAndGetSoftLoadingView("Loading");
    EXPECT_FALSE(Archive::Stem::DialogueManager().ParseScriptSections("no_such_script"));
    Game().Run("expect \"could not be opened\"");
    EXPECT_FALSE(Control::UserInterface::softLoadingViewing);
}

TEST_F(ChatScene, StyledBubblesGrowWithTheirText) {
    using namespace Constants::CHAT::BUBBLE;
    // The Korean rows show that spaces do not count: four syllables with three spaces stay small,
    // five without any are medium. Nor do tags: 18 letters plus the 7 characters of </size> make
    // 25, yet stay medium where 25 letters are large. At 110 letters a bubble is still large and
    // at 111 it is not, though the width remains 304.7.
    const struct {
        const char* language;
        std::string text;
        bool fullLarge;
        int size;
        float loveWidth;
    } cases[] = {
        {"ko-KR", "네 글 자 다", false, SMALL, 169},
        {"ko-KR", "다섯글자다", false, MEDIUM, 267.6f},
        {"en-US", std::string(110, 'a'), false, LARGE, 304.7f},
        {"en-US", std::string(111, 'a'), false, SUPERLARGE, 304.7f},
        {"en-US", std::string(25, 'a'), true, LARGE, 304.7f},
        {"en-US", std::string(18, 'a') + "</size>", true, MEDIUM, 267.6f},
    };
    for (const auto& [language, text, fullLarge, size, loveWidth] : cases) {
        Localization::Locality::SetLanguage(language);
        const Component::Speech::BubbleProjection projection(text, "\\bl2", "h", fullLarge);
        EXPECT_EQ(projection.DetermineBubbleSize(), size) << text;
        EXPECT_EQ(projection.ExtractDimensionSettings().PreferredWidth, loveWidth) << text;
    }
}

}  // namespace
}  // namespace Nimbra::Chat
