// Novels, calls and text threads, on lines written for the case.
#include <optional>

#include <gmock/gmock.h>

#include "drive/failure.h"
#include "foundation/chatroom_list/chatroom.h"
#include "foundation/chatroom_list/story_branch.h"
#include "foundation/data_model/nx_data_table.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/valentine_special.h"
#include "interface/control/user_interface.h"
#include "platform/engine/rich_text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/save/text_message.h"
#include "progress/time_zone/real_time.h"
#include "progress/time_zone/tracker.h"
#include "script_engine/archive/stem.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/controller/phone.h"
#include "script_engine/chat/command/controller/text_message.h"
#include "script_engine/chat/command/controller/visual_novel.h"
#include "script_engine/chat/command/foundation/select.h"
#include "script_engine/chat/command/listing.h"
#include "script_engine/chat/engine.h"
#include "script_engine/phone/archive/interval.h"
#include "script_engine/phone/incoming_call.h"
#include "script_engine/phone/outgoing_call.h"
#include "script_engine/text_memo/component/preview_module.h"
#include "story_tables/config/archives/phone.h"
#include "support/player_test.h"

namespace Nimbra {
namespace {

namespace Controller = Chat::Command::Controller;
using Archive::Lines;
using Cloud::Save::CallDirection;
using Controller::Arbiter;
using Phone::OutgoingCall;
using testing::ElementsAre;

/// Gives the lines the ids "t_000100", "t_000101" and so on.
Lines Numbered(const Lines& contents) {
    Lines lines;
    // The size is read before the line is added, so the first id ends in 100. The tests name lines
    // by these ids: the third line is "t_000102".
    for (const auto& content : contents) lines.push_back(fmt::format("t_000{}:\t{}", 100 + lines.size(), content));
    return lines;
}

// Fixture for a signed-in player. The helpers put a controller, and for calls the active call as
// well, in place before the scene that uses them is loaded.
class Talk : public Testing::PlayerTest {
protected:
    // Signing in here lets a test body write to the player's records before it opens a scene.
    Talk() { SignIn(); }

    template <class Kind, class... Arguments>
    std::shared_ptr<Kind> Open(const char* scene, Arguments... arguments) {
        // Load takes only the scene's name, so the controller reaches the scene through the
        // Arbiter and has to be current before the load.
        const auto controller = Arbiter::SetAndGetCurrentController(std::make_shared<Kind>(arguments...));
        Platform::Scenes::Load(scene);
        Game().Step(5);
        return controller;
    }

    void OpenNovel(const Lines& contents) { Open<Controller::VisualNovel>("VisualNovel", Numbered(contents), true); }
    void Next() { Game().Run("tap continueButton1\nadvance 0.1s"); }
    // A figure that is not on stage gives an object that tests as false, which the tests use to
    // see that it has left.
    Platform::Object Figure(const std::string& name) { return Platform::Object::Find("standingContainer").Child(name); }

    void Ring(const Lines& contents) {
        const auto call = std::make_shared<Phone::IncomingCall>("t", "1_2_y");
        // The end of the call loads an empty scene, so a test can wait for that scene to know that
        // the call is over.
        call->Callback = [] { Platform::Scenes::Load("TestEmpty"); };
        // The active call is static and is set before the scene opens, along with the controller
        // that receives the same call.
        Phone::PhoneCall::ActivePhoneCall = call;
        Open<Controller::Phone>("PhoneCall", Numbered(contents), call, nullptr, false);
    }

    // Adds a finished call to the history. The record starts out as missed, and the flag then
    // turns it into an answered one where a test needs that.
    static void Remember(const std::string& script, const std::string& section, const std::string& npc, bool missed) {
        const auto record = Cloud::Save::PhoneCall::MakeMissedFor(script, section, npc, {});
        record->SetMissed(missed);
        Player().CallHistory.push_back(record);
    }

    // Joins script and section into one string, such as "c11c 5_7_j", so that one comparison
    // checks both.
    static std::string Answering(const std::string& npc, const std::string& day, int room) {
        const auto info = OutgoingCall::ResolveCallbackArchiveInfo(npc, day, room);
        return info.Name + " " + info.Section;
    }
};

TEST_F(Talk, FiguresSwapMoveAndLeaveOneLeftoverAtATime) {
    OpenNovel({R"(y;\std\y\0\0\l \std\nobody\0\0\r one)", R"(y;\swap\y\j\9\9 two)", R"(j;\move\j\r three)",
               R"(j;\slideout\j\l \slideout\j\r four)", R"(j;\std\j\0\0\m \slideout\j\r five)", "j;six"});
    // Read before the swap, because the figure is gone afterwards and its place is what the
    // newcomer must take over.
    const float left = Figure("y").Offset().x;
    EXPECT_LT(left, 0);
    Next();
    EXPECT_FALSE(Figure("y"));
    EXPECT_EQ(Figure("j").Offset().x, left);
    Next();
    Game().Advance(2.1);
    // The move takes time, so the sign of the offset is checked only after 2.1 seconds.
    EXPECT_GT(Figure("j").Offset().x, 0);

    Next();
    Next();
    // A figure that slides out lives on for a while under its name with "_delete" added. This
    // handle is kept to ask about that very object later, when another one may carry the same
    // name.
    const auto older = Figure("j_delete");
    Game().Advance(3);
    EXPECT_FLOAT_EQ(older.Offset().x, -740);
    Next();
    // A new leftover removes the older one at once, so two never share the name.
    EXPECT_FALSE(older);
    Game().Advance(3);
    EXPECT_TRUE(Figure("j_delete")) << "the older leftover's wait took the newer one";
    // The newer leftover has a wait of its own: it is still there after 3 seconds and gone after
    // 5.1. If the older one's wait, begun more than 3 seconds earlier, removed by name, it would
    // end the newer one too soon.
    Game().Advance(2.1);
    EXPECT_FALSE(Figure("j_delete"));
}

TEST_F(Talk, SkippingFollowsSavedAnswersAndStopsAtANewChoice) {
    Player().CurrentScript = std::make_shared<Cloud::Save::Script>();
    // This is the id of "Select02;yes", the third line, so the first choice counts as answered and
    // the skip takes its reply. The second choice has no saved answer and must stop the skip.
    Player().CurrentScript->VNSelects.push_back("t_000102");
    OpenNovel({"y;[LARGE]Hello[/LARGE], {0}", "Select01;no", "Select02;yes", "\ty;good", "SelectEnd", "y;and now?",
               "Select01;well", "SelectEnd", "y;never reached"});
    // The label reads "Skip" again once the skip has stopped at the open choice.
    Game().Run("tap novelSkipButton\nwait choicePanel\nadvance 2s\nexpect novelSkipButton/\"Skip\"");
    // The choices cover both buttons; a click that reaches one anyway must not run the lines past them unanswered.
    for (const char* button : {"continueButton1", "novelSkipButton"})
        Game().Find(button).at(0).As<Platform::Button>().Click();
    // A second passes so that a line set running by either click would have had time to show.
    Game().Run("advance 1s\nexpect choicePanel\nexpect novelSkipButton/\"Skip\"");
    Platform::Object::Find("logWindow").Set("open", true);
    std::vector<std::string> log;
    for (const auto& entry : Game().Find("LogText"))
        log.push_back(Platform::RichText::Strip(entry.Get("content").AsText()));
    // The player's name has replaced {0}, the size markup is stripped and the chosen answer has no
    // speaker. Neither "no" nor the line after the second choice appears.
    EXPECT_THAT(log, ElementsAre("Pellaro: Hello, Robin", ": yes", "Pellaro: good", "Pellaro: and now?"));
}

// An answer that matches no button would leave every choice to its first answer.
TEST_F(Talk, TheDriverRefusesAnAnswerWrittenInFourLanguages) {
    OpenNovel({"Select01;no", "Select02;yes", "\ty;good", "SelectEnd"});
    // The three ways of starting a play take the answer at different places, so each has to refuse
    // it.
    for (const char* play : {R"(play "yes | 네 | sí | 是")", R"(play out 2 "yes | 네 | sí | 是"*)",
                             R"(play day 2 "yes | 네 | sí | 是")"}) {
        EXPECT_THAT([&] { Game().Run(play); },
                    testing::ThrowsMessage<Drive::Failure>(testing::HasSubstr("is written in four languages")))
            << play;
    }
    // The choice is still open, so the refused plays did not answer it on the way.
    Game().Run("wait choicePanel");
}

TEST_F(Talk, OnlyTheValentineStoryHasBranchVoices) {
    // The setting is static; the second half checks the other state and also leaves it switched
    // off.
    Control::ValentineSpecial::SetValentine(true);
    EXPECT_EQ(Controller::VisualNovel::GetBranchAssetbundles().size(), 1u);
    Control::ValentineSpecial::SetValentine(false);
    EXPECT_TRUE(Controller::VisualNovel::GetBranchAssetbundles().empty());
}

// Numbered from 100, the opening options are t_000100 and t_000101, "new" is t_000104 and "more"
// is t_000107. The opening block offers one way in for an answered call and one for a call back.
const Lines kCall{"Select01;hello", "Select02;you rang", "SelectEnd", "y;[LARGE]well[/LARGE]?",
                  "Select01;new",   "SelectEnd",         "y;and?",    "Select01;more",
                  "SelectEnd"};

TEST_F(Talk, HangingUpForgetsOnlyTheAnswersThatWereNew) {
    Player().LTCallHistory->SID = userId + "_tr";
    // The option t_000100 is on record before the call starts, as is an id that this call does not
    // contain.
    Player().LTCallHistory->Selects = {"t_000100", "from another call"};
    Ring(kCall);
    // "new" is answered and "more" is left open when the call is ended, so exactly one answer was
    // added during the call.
    Game().Run(
        "tap answerButton\nwait subtitleText/\"well?\"\ntap choicePanel/\"new\"\nwait \"more\"\nback\ntap "
        "popup/okButton");
    Game().Run("wait scene TestEmpty");
    // t_000104 is gone. t_000100 stays although it belongs to this call, since it was known
    // before, and the foreign id is untouched.
    Game().Run("expect doc LifeTimePhone $user_tr Selects \"[from another call,t_000100]\"");
    // The size is asserted first, since indexing an empty history would be undefined. A call that
    // was picked up and then broken off counts as missed.
    ASSERT_EQ(Player().CallHistory.size(), 1u);
    EXPECT_TRUE(Player().CallHistory[0]->Missed());
}

// The opening block of a call is chosen by the kind of call; the lines follow at 1.1 times their voice or their text.
TEST_F(Talk, ACallsOpeningFollowsItsKindAndItsLinesTheirLength) {
    const Lines lines{"Select01;hello", "\ty;first way", "Select02;you rang", "\ty;other way", "SelectEnd", "y;done"};
    using Phone::CallbackStatus;
    // An empty status stands for an incoming call. That one and a call back on time get their way
    // in without being asked; the other two show the choice.
    const struct {
        std::optional<CallbackStatus> outgoing;
        const char* shown;
    } cases[] = {{std::nullopt, "subtitleText/\"first way\""},
                 {CallbackStatus::OnTime, "subtitleText/\"other way\""},
                 {CallbackStatus::Late, "choicePanel/\"you rang\""},
                 {CallbackStatus::Machine, "choicePanel/\"you rang\""}};
    for (const auto& [outgoing, shown] : cases) {
        SCOPED_TRACE(shown);
        if (!outgoing) {
            Ring(lines);
            Game().Run("tap answerButton");
        } else {
            // An outgoing call is given the npc and its status directly, and no tap on the answer
            // button is needed to start it.
            const auto call = std::make_shared<Phone::OutgoingCall>("t", "1_2_y", "y", *outgoing);
            call->Callback = [] { Platform::Scenes::Load("TestEmpty"); };
            Phone::PhoneCall::ActivePhoneCall = call;
            Open<Controller::Phone>("PhoneCall", Numbered(lines), call, nullptr, false);
        }
        // The wait ends when the line appears, and the timing runs from there. The shortest
        // showing is 1.58 * 1.1 = 1.738 s, so the line is still up after 1.7 s; the longest is
        // 1.68 * 1.1 = 1.848 s, so "done" has replaced it by 1.9 s.
        Game().Run(fmt::format("wait {} 15s", shown));
        // The first letter tells "choicePanel" from "subtitleText". Where the choice is shown, the
        // first answer leads to the first way, and the timing is not checked again.
        if (*shown == 'c') {
            Game().Run("tap choicePanel/\"hello\"\nwait subtitleText/\"first way\"");
            continue;
        }
        // Nine characters: 1.58 s and up to 0.1 s more, by 1.1.
        Game().Run("advance 1.7s\nexpect " + std::string(shown) + "\nadvance 0.2s\nexpect subtitleText/\"done\"");
        EXPECT_FALSE(Game().Shows("choicePanel"));
    }

    Chat::Config config(nullptr);
    // Two seconds times 1.1 give 2.2, counted from the current frame time.
    config.QuickPhoneFix(2);
    EXPECT_FLOAT_EQ(config.CommandTime, static_cast<float>(Platform::Frame::Time()) + 2.2f);
}

TEST_F(Talk, ACallRingsOutAfterElevenSecondsAndIsMissedOnce) {
    Ring(kCall);
    // The counter shows 00 at 10.5 seconds, and the scene has changed by 12.5. The last 15 seconds
    // give a second record time to turn up if the call were entered twice.
    Game().Run("advance 10.5s\nexpect countText/\"00\"\nadvance 2s\nexpect scene TestEmpty\nadvance 15s");
    ASSERT_EQ(Player().CallHistory.size(), 1u);
    EXPECT_TRUE(Player().CallHistory[0]->Missed());
    // Ring passes no npc, so the participant is taken from the end of the section "1_2_y".
    EXPECT_EQ(Player().CallHistory[0]->Participant, "y");
}

TEST_F(Talk, AMessageDuringACallLeavesTheCallAndWaitsToBeClosed) {
    Ring(kCall);
    Control::UserInterface::ShowTextMessagePopup("y", "Leeks!");
    // The half second gives a scene change time to happen; the call's scene must still be there.
    // The banner stays after the tap and goes only through its close button.
    Game().Run(R"(
        tap messageBanner/goToMessageButton
        advance 0.5s
        expect scene PhoneCall
        expect messageBanner/goToMessageButton/"Read"
        tap messageBanner/closeButton
        expect no messageBanner)");
}

TEST_F(Talk, AReplayedCallNamesItsTwoWaysInAndKeepsTheWordsOfAnyOtherAnswer) {
    using Chat::Command::Foundation::Select;
    Control::Extra::ExtraMode = true;
    Control::Extra::ExtraSelectScene = Constants::EXTRA::CALL_HISTORY;
    // The three ids are on record as already answered before the choices are shown.
    Player().LTCallHistory->Selects = {"t_1", "t_2", "t_3"};
    Platform::Scenes::Load("TestEmpty");
    Game().Step(2);
    // In the replay, Select01 and Select02 lose their own words for fixed labels, while Select03
    // keeps its text.
    Control::UserInterface::ShowChoices({{"t_1", std::make_shared<Select>("Select01;hello", "t_1")},
                                         {"t_2", std::make_shared<Select>("Select02;you rang", "t_2")},
                                         {"t_3", std::make_shared<Select>("Select03;who is this?", "t_3")}});
    Game().Run(R"(
        expect choicePanel/"Answer the call"
        expect choicePanel/"Call back"
        expect choicePanel/"who is this?")");
}

TEST_F(Talk, WhoAnswersDependsOnTheRoomAndTheHistory) {
    // With no history, room 5 falls into the window from 5 to 7 of the late script.
    EXPECT_EQ(Answering("j", "c11", 5), "c11c 5_7_j");
    Remember("c11r", "5_6_j", "j", true);
    // A missed call whose window covers the room goes before the late script.
    EXPECT_EQ(Answering("j", "c11", 5), "c11r 5_6_j");
    // Both ends of a window count: 7 is outside 5_6 but still inside 5_7.
    EXPECT_EQ(Answering("j", "c11", 7), "c11c 5_7_j");
    // The answered record outweighs the earlier missed one for the same section, and "J" counts as
    // "j". With the late call answered as well, only the answering machine is left.
    Remember("c11r", "5_6_j", "J", false);
    Remember("c11c", "5_7_j", "j", false);
    EXPECT_EQ(Answering("j", "c11", 6), "up mirelka_work");

    Remember("spc2r", "8s_8_u", "u", true);
    // The record was made for "u", yet a call to "x" finds it, and room 8 matches a window that
    // starts with "8s".
    EXPECT_EQ(Answering("x", "spc2", 8), "spc2r 8s_8_u");
    EXPECT_EQ(Answering("a", "sa11", 1), "up ivrel_a_work");
    // Room 0 lies before the window from 1 to 2 and still gets it; room 20 lies beyond it and gets
    // the machine.
    EXPECT_EQ(Answering("g", "fd", 0), "fdc 1_2_g");
    EXPECT_EQ(Answering("g", "fd", 20), "up drav_exercise");
    EXPECT_EQ(OutgoingCall::ResolveCallbackArchiveInfo("z")->Section, "1_2_z");
    for (const char* window : {"12", "ab_3", "1_x"})
        EXPECT_THROW(Phone::Archive::Interval{window}, std::invalid_argument);
    // A repeated id keeps its first place, and the queue ends with the closing line of the choice,
    // so "c" is cut off.
    EXPECT_THAT(Controller::Phone::CallRestrictionQueueDataFix({"a", "b", "a", "1:selectend", "c"}),
                ElementsAre("a", "b", "1:selectend"));
}

TEST_F(Talk, PreviewsAreCutByWhatShows) {
    // The name looks like markup on purpose. It has to count as four visible characters, which the
    // last check measures.
    Player().User->Name = "<b>K";
    // Up to 17 visible characters stay whole. One more and the text is cut to 16 with three dots,
    // as in "seventeen letter...". Markup and commands do not count towards the length.
    const std::pair<const char*, const char*> cases[] = {
        {"seventeen letters", "seventeen letters"},
        {"seventeen letters!", "seventeen letter..."},
        {"[B]seventeen[/B] letters", "seventeen letters"},
        {"a very long [LARGE]large word[/LARGE]", "a very long larg..."},
        {R"(\lall large)", "all large"},
    };
    for (const auto& [line, shown] : cases)
        EXPECT_EQ(Platform::RichText::Strip(TextMemo::Component::PreviewModule::Preview(line)), shown);
    EXPECT_EQ(Platform::RichText::VisibleLength(TextMemo::Component::PreviewModule::Preview("{0}")), 4);
}

TEST_F(Talk, AThreadReadsByDateAndHoldsBackWhatHasNotArrived) {
    const auto thread = Player().CurrentTextMessage = std::make_shared<Cloud::Save::TextMessage>();
    thread->Npc = "y";
    // One minute ahead of the clock, so this line counts as not yet arrived however long the few
    // seconds of the test take.
    const auto soon = TimeZone::RealTime::ParseDateToString(TimeZone::RealTime::GetUtcNow().AddMinutes(1));
    // The first id has the latest of the three past dates, so reading by id and reading by date
    // give different orders.
    thread->DatedUids = Cloud::Save::DatedUidMap{{"t_000100", "2030-02-03 10:00:00"},
                                                 {"t_000101", "2030-01-03 13:05:00"},
                                                 {"t_000102", "2030-01-03 14:00:00"},
                                                 {"t_000103", soon}};
    // The second list holds the choice that would come next. It must not be offered while a dated
    // line is still on its way, hence the disabled input button.
    Open<Controller::TextMessage>("TextMessage", Numbered({"y;third", "y;first", "Select01;second", "y;not yet"}),
                                  Lines{"t_000200:\tSelect01;too early", "t_000201:\tSelectEnd"});
    Game().Run("advance 1s\nexpect disabled inputButton");
    std::vector<std::string> items;
    for (const auto& item : Chat::Engine::instance->scrollContent.Children())
        items.push_back(Platform::Text::Trim(Game().TextOf(item)));
    // Each day is headed once, before its first line. An answer given earlier shows only its
    // words, and 13:05 is written as PM 01:05.
    EXPECT_THAT(items, ElementsAre("2030.01.03 Thu", "first\nPM 01:05", "second\nPM 02:00", "2030.02.03 Sun",
                                   "third\nAM 10:00"));
}

class SampleTalk : public Testing::GameTest {
protected:
    SampleTalk() { StartAsNewPlayer(); }
};

TEST_F(SampleTalk, ABranchFollowsTheRouteUnlessATriggerIsSet) {
    const auto room = std::make_shared<ChatroomList::Chatroom>();
    room->Section = "6";
    room->StoryBranches = {std::make_shared<ChatroomList::StoryBranch>(
        "C1", "name.y", DataModel::NXDataTable::GetDialogueScript("COMMON1_3"))};
    Controller::VisualNovel novel({"1:y;the trunk"}, true, std::nullopt, room);
    // Runs the branching under the given trigger and looks at the next line without taking it out
    // of the queue.
    const auto nextLineAfterBranch = [&](const char* trigger) {
        Cloud::Manager::Player->Heart->Trigger = trigger;
        novel.BranchOff();
        return novel.CommandEngine.CommandList->PeekCommandQueue()->Peek();
    };
    // The blocked case comes first, because a branch that is taken puts other lines at the head of
    // the same queue.
    EXPECT_EQ(nextLineAfterBranch("xyz"), "1:y;the trunk");
    EXPECT_THAT(nextLineAfterBranch(""), testing::StartsWith("c13_006"));
}

TEST_F(SampleTalk, TheMessagesListMakesOnlyTheRowsInViewAndShowsEveryThreadInItsOrderAsItScrolls) {
    // Gives the new player's first thread time to arrive; the copies below are made from it.
    Game().Run("advance 60s");
    auto& threads = Cloud::Manager::Player->TextMessages;
    ASSERT_FALSE(threads.empty());
    // Copies of the first thread, each last written a minute before the one before it, in a shuffled order.
    const auto first = threads.front();
    const auto latest = first->ResolveDateTimeFromLine();
    threads.clear();
    constexpr int kThreads = 40;
    // The values 0 to 39 occur once each, so no two threads share a time.
    for (const int minutes : {7,  0,  39, 12, 25, 3, 18, 31, 9,  22, 36, 1,  15, 28, 5,  33, 11, 20, 38, 2,
                              26, 14, 8,  35, 19, 4, 30, 24, 13, 37, 6,  17, 29, 10, 34, 21, 16, 27, 32, 23}) {
        const auto copy = std::make_shared<Cloud::Save::TextMessage>(*first);
        // Each line of a copy gets the same date, so the thread's own date is that date whichever
        // line is looked at.
        for (auto& [uid, date] : copy->DatedUids)
            date = TimeZone::RealTime::ParseDateToString(latest.AddMinutes(-minutes));
        threads.push_back(copy);
    }
    Game().Run("tap messageButton\nwait scene TextMessageList");
    // Each thread once, newest first, one pitch from the next.
    const auto shown = RowsAlongTheList("timeText");
    std::vector<std::string> times, newestFirst;
    // The rows come ordered by their position along the list, so the times are in the order the
    // player sees.
    for (const auto& [y, time] : shown) times.push_back(time);
    for (int minutes = 0; minutes < kThreads; ++minutes) {
        const auto date = TimeZone::RealTime::ParseDateToString(latest.AddMinutes(-minutes));
        newestFirst.push_back(TimeZone::Tracker::ConvertUtcToLocalTime(date).Format("yy/MM/dd tt hh:mm"));
    }
    EXPECT_EQ(times, newestFirst);
    // Forty rows have 39 gaps between the first and the last, each a row's height plus 10.
    EXPECT_FLOAT_EQ(std::prev(shown.end())->first - shown.begin()->first,
                    39 * (Platform::Object::Find("scrollContent").Children().front().Height() + 10));

    // Back at the top, the first row opens the newest thread.
    Game().Run("tap scrollContent/mainButton[0]\nwait scene TextMessage");
    // The copy with 0 minutes keeps the original date, so it is the newest.
    EXPECT_EQ(Cloud::Manager::Player->CurrentTextMessage->ResolveDateTimeFromLine(), latest);
}

TEST_F(SampleTalk, EveryCallThatCanBePaidForHasItsLines) {
    namespace Tables = Config::Archives::PHONE;
    const auto expectLines = [](const std::string& script, const std::string& section) {
        // The reader is shared, and each call parses its script again. The section is looked up
        // only if the parse succeeded.
        auto& reader = Archive::Stem::PhoneManager();
        EXPECT_TRUE(reader.ParseScriptSections(script) && reader.Sections.contains(section))
            << script << " " << section;
    };
    for (const auto& [day, windows] : Tables::LATE_SECTIONS) {
        // A late window of day "c11" is looked for in the script "c11c".
        for (const auto& window : windows) expectLines(day + "c", window);
    }
    for (const auto& [day, characters] : Tables::UP_PATTERN) {
        for (const auto& [character, ranges] : characters) {
            // The messages of the answering machine share one script, so the day, the character
            // and the range do not matter here.
            for (const auto& [range, message] : ranges) expectLines(Tables::ANSWERING_MACHINE, message);
        }
    }
    expectLines("u21r", "1_2_z");
}

}  // namespace
}  // namespace Nimbra
