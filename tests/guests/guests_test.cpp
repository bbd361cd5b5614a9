/*
 * Follows party guests from their texts through the letters and reply times to the inbox and the
 * party itself. The first fixture signs a player in and works on records directly, moving the
 * clock when replies have to fall due. The second plays the game's screens through commands and
 * reads back what they show. Between them stand plain tests of thresholds and of the comment
 * archive. A guest's text carries a tag such as [P:20], which becomes the rating of the letter
 * once the last reply is due, and the rating then decides the result mark in the inbox.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"
#include "foundation/localization/locality.h"
#include "guests/email_box/component/email_module.h"
#include "guests/email_box/data_arbitrator.h"
#include "guests/email_box/scheduler.h"
#include "guests/guest_email/control.h"
#include "guests/localization/arbiter.h"
#include "guests/zkv_party/archive_manager.h"
#include "guests/zkv_party/component/guest_display.h"
#include "guests/zkv_party/component/guest_status_popup.h"
#include "platform/clock.h"
#include "platform/engine/resources.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/save/email.h"
#include "progress/cloud/sub_manager/email_system.h"
#include "progress/time_zone/tracker.h"
#include "support/player_test.h"

namespace Nimbra {
namespace {

namespace Text = Platform::Text;
using Cloud::Save::Email;
using Cloud::SubManager::EmailSystem;
using EmailBox::DataArbitrator;
using Localization::Locality;
using Localization::Email::Arbiter;
using Platform::DateTime;
using testing::HasSubstr;
using testing::Not;

class PartyGuests : public Testing::PlayerTest {
protected:
    void SetUp() override { SignIn(); }

    static DateTime Now() { return TimeZone::Tracker::GetUtcGameTime(); }

    /// With replies at `first`, and one and two hours later.
    static EmailPtr Invite(int guest, DateTime first, const std::vector<bool>& answers = {}) {
        // The letter joins the player's list and is also returned, so a test can change it while
        // the repair finds it in the list. Replies are counted from 1.
        const auto email = Player().Emails.emplace_back(Email::MakeFor(guest));
        for (int reply = 0; reply < 3; ++reply) email->UpdateResponseByCount(first.AddHours(reply), reply + 1);
        email->ValidAnswers = answers;
        return email;
    }
};

/// The text's tag in capitals, or nothing. It has to be the whole last line.
std::string TagOf(const std::string& text) {
    // The search ignores case, so both spellings of the tag are found. Everything after the tag is
    // returned with it, and trailing text therefore fails the comparison: "\n[p:20]" gives
    // "[P:20]", but "\n[p:20] x" does not.
    const size_t start = Text::ToLower(text).find("[p:");
    if (start == std::string::npos) return "";
    EXPECT_EQ(text[start - 1], '\n');
    return "[P" + text.substr(start + 2);
}

TEST_F(PartyGuests, EveryGuestHasAllTextsAndTagsInEveryLanguage) {
    using namespace Constants::LKEY;
    // Reading before a guest is loaded is an error, so this has to come before the first
    // SetGuestContent.
    EXPECT_THROW(Arbiter::Get("0.npc.reply.default.content.0"), std::logic_error);
    for (const std::string language : {"en-US", "ko-KR", "es-ES", "zh-TW"}) {
        Locality::SetLanguage(language);
        // Built after the change of language, so that the comments are those of the language under
        // test.
        const auto comments = ZkvParty::ArchiveManager().Comments;
        for (int guest = 0; guest < 110; ++guest) {
            SCOPED_TRACE(language + " " + std::to_string(guest));
            const auto key = [&](const char* format, int round) { return Text::Format(format, guest, round); };
            // Maps every expected key to its tag, or to nothing. Comparing whole maps below also
            // catches keys that are missing or too many: one default letter and six texts in each
            // of three rounds.
            std::map<std::string, std::string> tags{{key(NPC_DEFAULT_CONTENT, 0), ""}};
            for (int round = 1; round <= 3; ++round) {
                for (const char* format :
                     {USER_GOOD_TITLE, USER_GOOD_CONTENT, NPC_GOOD_CONTENT, USER_BAD_TITLE, USER_BAD_CONTENT})
                    tags[key(format, round)] = "";
                // A bad answer ends the conversation, and the later it comes the better the
                // rating: 0, 20, then 70.
                tags[key(NPC_BAD_CONTENT, round)] = std::array{"[P:0]", "[P:20]", "[P:70]"}[round - 1];
            }
            // Replaces the empty tag that the loop has just entered, so it must follow the loop.
            // Only the third good answer brings the full 100.
            tags[key(NPC_GOOD_CONTENT, 3)] = "[P:100]";

            Arbiter::SetGuestContent(guest);
            std::map<std::string, std::string> found;
            for (const auto& [name, text] : Arbiter::ContentLocale->Items) {
                // A "$" would be a placeholder that was never filled in.
                EXPECT_FALSE(Text::IsBlank(text) || Text::Contains(text, "$")) << name;
                found[name] = TagOf(text);
            }
            EXPECT_EQ(found, tags);
            for (int round = 1; round <= 3; ++round)
                EXPECT_NE(Arbiter::Get(key(USER_GOOD_TITLE, round)), Arbiter::Get(key(USER_BAD_TITLE, round)));
            // The comments are numbered from 1 and the guests from 0.
            EXPECT_THAT(comments.at(guest + 1), HasSubstr(":"));
        }
    }
    Locality::SetLanguage("en-US");
    // Guest 109 is still loaded from the loop, whose last language was Chinese, so this read
    // already has to follow the change to English.
    EXPECT_THAT(Arbiter::Get("109.npc.reply.default.content.0"), HasSubstr("The Ghost"));
    // With another guest loaded, a key of guest 5 gives an empty text and no error.
    EXPECT_EQ(Arbiter::Get("5.npc.reply.default.content.0"), "");
    for (const int index : {-1, 110}) EXPECT_THROW(Arbiter::SetGuestContent(index), std::out_of_range);

    // A change of language reaches the loaded guest at the next read.
    Arbiter::SetGuestContent(5);
    Locality::SetLanguage("zh-TW");
    EXPECT_EQ(Arbiter::Get("5.npc.reply.default.content.0"),
              Localization::Email::GenLocale("zh-TW").ReadGuest(5).at("5.npc.reply.default.content.0"));
    Locality::SetLanguage("en-US");
}

// The replies lie one, two and three hours ahead, and four hours later all are due. A wrong answer
// or three right ones close a letter with a rating. Two right answers leave it open, since the
// third is still to be given.
TEST_F(PartyGuests, AConversationIsRatedOnceItsLastReplyIsDue) {
    using Conversation = GuestEmail::Control;
    Locality::SetLanguage("ko-KR");
    const struct {
        int guest;
        std::vector<bool> answers;
        std::optional<int> rating;
    } cases[] = {
        {0, {false}, 0},       {1, {true, false}, 20}, {54, {true, true, false}, 70}, {80, {true, true, true}, 100},
        {2, {true, true}, {}}, {7, {false}, 0}};
    for (const auto& [guest, answers, rating] : cases) {
        SCOPED_TRACE(guest);
        const auto email = Invite(guest, Now().AddHours(1), answers);
        const auto letters = [&] {
            // Building the history is also what rates the letter and sets FoundNewRating, so each
            // call of letters() changes the state that is checked after it.
            const std::string history = Conversation::BuildContentHistory(*email);
            EXPECT_THAT(Text::ToLower(history), testing::AllOf(Not(HasSubstr("[p:")), Not(HasSubstr("{0}"))));
            return Text::Split(history, Conversation::GetLine()).size();
        };
        // The guest's reply to the last answer is still held back. Two answers make four parts:
        // first letter, answer, reply, answer. The fifth appears when the reply falls due.
        EXPECT_EQ(letters(), 2 * answers.size());
        EXPECT_FALSE(email->Finished);

        Platform::Clock::Advance(Platform::TimeSpan::FromHours(4));
        EXPECT_EQ(letters(), 2 * answers.size() + 1);
        EXPECT_EQ(Conversation::FoundNewRating, rating.has_value());
        EXPECT_EQ(email->Finished, rating.has_value());
        // An open letter has the rating 0 as well, so only Finished tells it from one that was
        // rated 0.
        EXPECT_EQ(email->Rating, rating.value_or(0));
        EXPECT_EQ(Conversation::GetPossibleUserAnswers(*email).Good.has_value(), answers.size() < 3);
        // The second reading finds the rating already saved and must not report it as new again.
        letters();
        EXPECT_FALSE(Conversation::FoundNewRating);
    }
    // Each line gets a size tag of its own with its line break inside, and the last line gets one
    // break more.
    EXPECT_EQ(Conversation::FormatContent("A\nB\n"), "<size=110%>A\n</size><size=110%>B\n\n</size>");
}

TEST_F(PartyGuests, ReplyTimesKeepTheirDistanceAndComeWithinADay) {
    using EmailBox::Scheduler;
    // Three replies have two gaps of more than 1800 seconds each, which do not fit into windows of
    // about 3600. The answer is an empty list, not replies that crowd together.
    for (const int window : {3600, 3602}) EXPECT_TRUE(Scheduler::GenerateSequentialDates(0, window).empty());
    // The times are drawn at random, so the limits are checked over many draws.
    for (int draw = 0; draw < 200; ++draw) {
        const auto times = Scheduler::CreateResponseList();
        ASSERT_EQ(times.size(), 3u);
        EXPECT_GT(std::min(times[1] - times[0], times[2] - times[1]).TotalSeconds(), 1800);
        EXPECT_LE(times[2], Now().AddDays(1));
        EXPECT_THAT((Scheduler::GenerateNewResponseDate() - Now()).TotalMinutes(),
                    testing::AllOf(testing::Ge(4.9), testing::Le(29)));
    }
}

// Gives the repair a rated but unfinished letter, one without times, one from before the game's
// start and a sound one. The early letter is moved as a whole: its replies at -3, -2 and -1 hours
// come to 0, 1 and 2 hours after the start.
TEST_F(PartyGuests, TheRepairMendsEachKindOfRecord) {
    const DateTime start = Cloud::Manager::GetGameLocalStartTime();
    const auto rated = Invite(0, start.AddDays(-1));
    rated->Rating = 50;
    const auto undated = Player().Emails.emplace_back(Email::MakeFor(1));
    const auto early = Invite(2, start.AddHours(-3));
    const auto sound = Invite(3, start.AddHours(1));
    DataArbitrator::FixEmails();
    EXPECT_TRUE(rated->Finished);
    EXPECT_EQ(rated->FirstResponse, start.AddDays(-1));
    EXPECT_TRUE(undated->HasScheduledResponses());
    EXPECT_EQ(early->ThirdResponse, start.AddHours(2));
    EXPECT_FALSE(DataArbitrator::FixBrokenEmail(*sound));

    // Leaves enough time since the start for replies that are five days late.
    Platform::Clock::Advance(Platform::TimeSpan::FromDays(6));
    // Both letters lose their timeout, but only the longer delay moves the replies. The last reply
    // was due exactly daysLate days ago, so moving by five days brings it to the present.
    for (const auto& [daysLate, daysMoved] : {std::pair(2, 0), std::pair(5, 5)}) {
        const DateTime first = Now().AddDays(-daysLate).AddHours(-2);
        const auto email = Invite(4 + daysLate, first, {true});
        EmailSystem::TimeoutEmailResponse(email);
        EXPECT_TRUE(DataArbitrator::FixBrokenEmail(*email));
        EXPECT_FALSE(email->HasTimeout || email->Finished || email->TimeoutAt.IsSet());
        EXPECT_EQ(email->FirstResponse, first.AddDays(daysMoved));
    }

    // The last reply comes two hours after the first, so it falls exactly two days after the
    // game's end, which is still accepted.
    const DateTime lastTolerated = EmailSystem::UtcGameEndDate().AddDays(2).AddHours(-2);
    EXPECT_FALSE(DataArbitrator::FixBrokenEmail(*Invite(20, lastTolerated)));
    EXPECT_TRUE(DataArbitrator::FixBrokenEmail(*Invite(21, lastTolerated.AddHours(47))));
    // This letter was not passed to the repair again, yet it moved: mending a letter that is too
    // late shifts the others with it. That letter's last reply lay two days and 47 hours past the
    // end, which makes three whole days.
    EXPECT_EQ(sound->FirstResponse, start.AddHours(1).AddDays(-3));
}

TEST(GuestRules, ResultsAndGradesChangeAtTheirThresholds) {
    // The ratings lie at the edges of the results: 20 still gives 1 and 21 already gives 2, just
    // as 70 gives 3 and 71 gives 4.
    for (const auto& [rating, result] : {std::pair(0, 0), {20, 1}, {21, 2}, {70, 3}, {71, 4}}) {
        Email email;
        email.SaveRating(rating);
        EXPECT_EQ(EmailBox::Component::EmailModule::ResultOf(email), result) << rating;
    }
    // Here a lower number is the better grade: 15 guests reach 0, and 3 guests get 4.
    for (const auto& [guests, grade] : {std::pair(15, 0), {14, 1}, {12, 1}, {11, 2}, {8, 2}, {7, 3}, {4, 3}, {3, 4}}) {
        EXPECT_EQ(ZkvParty::Component::GuestStatusPopup::GradeOf(guests), grade) << guests;
    }
}

TEST(GuestRules, AnArchiveKeepsTheFirstLineAfterEachHeader) {
    // "stray" comes after the comment for 1 is taken, and "dropped" follows a header without a
    // number. The last "//x" does not cancel the waiting 2, so "two" still belongs to it. Carriage
    // returns are removed.
    const Guests::CommentArchive archive("//1\r\none\r\nstray\n//x\ndropped\n//2\n//x\ntwo\n", "");
    EXPECT_EQ(archive.Comments, (Guests::CommentMap{{1, "one"}, {2, "two"}}));
}

class GuestScreens : public Testing::GameTest {
protected:
    void SetUp() override { StartAsNewPlayer(); }
};

TEST_F(GuestScreens, GuestsWithoutACommentComeAndTheCountStopsAt99) {
    Game().Run("seed guests 3 100\nseed party y");
    const auto display = Platform::Object::FindComponent<ZkvParty::Component::GuestDisplay>();
    // Changes the running display directly, as a party of 99 would take long to play. The three
    // seeded guests then arrive with no comment to say and a full counter.
    display->Comments.clear();
    display->GuestCount = 99;
    Game().Run("welcome guests");
    EXPECT_TRUE(display->Emails.empty());
    EXPECT_EQ(Platform::Object::Find("speakerName").As<Platform::Label>().Text(), "");
    for (const char* digit : {"resultDigit1", "resultDigit2"}) {
        // The digits are pictures, so the shown number is compared by the bytes of its sprites.
        EXPECT_EQ(Platform::Object::Find(digit).As<Platform::Image>().GetSprite().Bytes(),
                  Platform::Resources::LoadSprite("Digits/9").Bytes());
    }
}

// A guest leaves at one press however quickly the player presses again, and the next one stays until pressed too.
TEST_F(GuestScreens, EachGuestLeavesAtItsOwnPress) {
    Game().Run("seed guests 3 100\nseed party y");
    const auto display = Platform::Object::FindComponent<ZkvParty::Component::GuestDisplay>();
    ASSERT_TRUE(Game().RunUntil([&] { return Game().CanTap("continueButton"); }));
    const int first = display->GuestCount;
    Game().Tap("continueButton");
    // The second press comes at once, while the first guest may still be leaving, and must not
    // count for the next guest.
    if (Game().CanTap("continueButton")) Game().Tap("continueButton");
    ASSERT_TRUE(Game().RunUntil([&] { return display->GuestCount == first + 1; }));
    // Ten more seconds show that neither a late effect of the second press nor a timer sends the
    // next guest away.
    Game().Advance(10);
    EXPECT_EQ(display->GuestCount, first + 1);
    EXPECT_TRUE(Game().CanTap("continueButton"));
}

TEST_F(GuestScreens, AGuestListWithoutItsTextsCanStillBeLeft) {
    Game().Run("tap guestButton");
    EXPECT_TRUE(Game().RunUntil([this] {
        // Unloading inside the condition repeats the removal while the screen loads, so the texts
        // are gone whenever it comes to read them.
        AssetBundleSystem::AssetBundleManager::Unload("Text/party_en");
        return Game().Shows("\"cannot be read\"");
    }));
    Game().Run("tap popup/okButton\ntap backButton\nwait scene MainMenu");
}

/// What each shown row of the inbox shows: its name, text and pictures, and its result.
std::vector<std::string> InboxRows() {
    std::vector<std::string> rows;
    for (const auto& row : Platform::Object::Find("listContent").Children()) {
        // Rows that are switched off may still hold old contents and do not belong to the page.
        if (!row.IsActiveSelf()) continue;
        const auto picture = [&](const char* name) { return row.Child(name).As<Platform::Image>().GetSprite().Name(); };
        rows.push_back(fmt::format(
            "{} {} {} {} {} {} {} result {} {}{}", row.Name(), row.Child("nameText").As<Platform::Label>().Text(),
            picture("npcImage"), picture("statusImage"), picture("firstResponseImage"), picture("secondResponseImage"),
            picture("thirdResponseImage"), row.Get("result").AsInt(),
            row.Child("resultImage").IsActiveSelf() ? picture("resultImage") : "none",
            row.Child("mintOverlay").IsActiveSelf() ? " new" : ""));
    }
    return rows;
}

TEST_F(GuestScreens, ATurnedPageShowsItsOwnLettersAndTurnsBackAsItWas) {
    // Seven ended letters fill the first page; the two open ones, answered well and then badly, come after them.
    Game().Run("seed guests 2\nseed guests 7 20");
    for (const auto& email : Cloud::Manager::GetGuestEmailsAt(0)) {
        // One good answer and one bad one give the open letters marks that no ended letter here
        // has, so that a row keeping its old pictures after a turn is noticed.
        if (!email->Finished) email->ValidAnswers = std::vector{true, false};
    }
    Game().Run("tap emailButton\nwait scene EmailBox");
    const auto first = InboxRows();
    ASSERT_EQ(first.size(), 7u);
    for (const auto& row : first)
        EXPECT_THAT(row, HasSubstr("answer_none answer_none answer_none result 1 result_poor"));

    Game().Run("tap rightButton\nexpect email_sweep");
    // An open letter shows result -1 and no result picture; the ended ones above have the rating
    // 20, which is result 1.
    const std::vector<std::string> second{
        "email_sweep @sweep 001 status_read answer_good answer_bad answer_none result -1 none",
        "email_librarian @librarian 002 status_read answer_good answer_bad answer_none result -1 none"};
    EXPECT_EQ(InboxRows(), second);
    // The last page's "next" shows it again.
    Game().Run("tap rightButton");
    EXPECT_EQ(InboxRows(), second);
    Game().Run("tap leftButton\nexpect no email_sweep");
    EXPECT_EQ(InboxRows(), first);
}

/// The paths of the pictures that the shown rows of the inbox draw, as they are read.
std::set<std::string> PicturesOfInboxRows() {
    std::set<std::string> paths;
    for (const auto& row : Platform::Object::Find("listContent").Children()) {
        if (!row.IsActiveSelf()) continue;
        const auto name = [&](const char* image) { return row.Child(image).As<Platform::Image>().GetSprite().Name(); };
        // These paths must be spelled as the resources record them when reading, because the two
        // sets are compared directly.
        paths.insert("Guest/guest_thumb/" + name("npcImage"));
        for (const char* mark : {"statusImage", "firstResponseImage", "secondResponseImage", "thirdResponseImage"})
            paths.insert("Mail/" + name(mark));
        // A hidden result image may hold a sprite, but the row does not show it, so it must not be
        // expected.
        if (row.Child("resultImage").IsActiveSelf()) paths.insert("Mail/" + name("resultImage"));
    }
    return paths;
}

/// The rows' pictures that the commands read from the disk, and those that the rows then show and that had not been
/// read before: a picture is read once, and kept.
std::pair<std::set<std::string>, std::set<std::string>> InboxPicturesRead(Drive::Driver& game,
                                                                          std::string_view commands) {
    const auto& read = Platform::Resources::PicturesRead();
    // A copy, because the list behind the reference grows while the commands run.
    const std::set<std::string> before(read.begin(), read.end());
    const size_t earlier = read.size();
    game.Run(commands);
    std::set<std::string> now;
    // The start is found from the old count after the commands have run, since growth could
    // invalidate an iterator taken earlier.
    for (auto path = read.begin() + static_cast<std::ptrdiff_t>(earlier); path != read.end(); ++path) {
        if (path->starts_with("Mail/") || path->starts_with("Guest/guest_thumb/")) now.insert(*path);
    }
    std::set<std::string> shownAnew;
    // Pictures that were read before are kept and not read again, so they are taken out of the
    // expectation. Both inputs are sets and thus sorted, as set_difference needs.
    std::ranges::set_difference(PicturesOfInboxRows(), before, std::inserter(shownAnew, shownAnew.end()));
    return {now, shownAnew};
}

// A late player's inbox, of many pages, reads for its first page what a new player's of that one page would: the
// pictures of the guests, answers, states and results that its rows show, and not every result mark or state for
// each row, nor the guests of the other pages.
TEST_F(GuestScreens, AnInboxReadsThePicturesThatItsRowsShowAndNoOthers) {
    // Ended poorly and then at best, past the first page; and two still open, answered well and then badly.
    Game().Run("seed guests 2\nseed guests 9 20\nseed guests 9 95");
    for (const auto& email : Cloud::Manager::GetGuestEmailsAt(0)) {
        if (!email->Finished) email->ValidAnswers = std::vector{true, false};
    }
    const auto [opened, shownOnOpening] = InboxPicturesRead(Game(), "tap emailButton\nwait scene EmailBox");
    // Equality works both ways: a picture read without being shown fails, and so does one shown
    // for the first time without being read.
    EXPECT_EQ(opened, shownOnOpening);
    ASSERT_EQ(InboxRows().size(), 7u);
    // Twenty letters at seven to a page make three pages, so this turns to the second and then to
    // the last, which has six rows.
    for (const std::string_view turn : {"tap rightButton", "tap PageNumberButton[-1]"}) {
        const auto [turned, shown] = InboxPicturesRead(Game(), turn);
        EXPECT_EQ(turned, shown) << turn;
    }
}

TEST_F(GuestScreens, TheInboxEndsAtTwelvePagesAndAnEmptyPartyAtOnce) {
    // A hundred letters would fill more than fourteen pages of seven, but the list stops at
    // twelve. The extra press on the last page must leave it shown.
    Game().Run("seed guests 100 0\ntap emailButton\ntap PageNumberButton[-1]\ntap rightButton\nexpect email_violinist");
    EXPECT_EQ(Game().Find("PageNumberButton").size(), 12u);
    Game().Run("back\nwait scene MainMenu\nseed party y\nexpect startPartyButton");
}

}  // namespace
}  // namespace Nimbra
