/*
 * Spends hourglasses and hearts through the Manager and checks the stored user, the player's copy
 * of it and the game on disk. One group cuts purchases off or has them refused, and looks at what
 * a restart grants or takes back. Another lets a second device, played by writes straight into the
 * store, change the user between this device's read and its write. The last holds the service's
 * replies back until the copy has been read again. Stores, stored settings and the player's copy
 * are shared, so seeding comes before the action and the checks come last.
 */
#include <chrono>
#include <mutex>
#include <thread>

#include "app/services.h"
#include "backends/http/curl_client.h"
#include "backends/local/stores.h"
#include "foundation/chatroom_list/chatroom.h"
#include "foundation/threading/main_thread.h"
#include "platform/inbox.h"
#include "platform/json.h"
#include "platform/stored_settings.h"
#include "played_game.h"
#include "progress/cloud/reopening_purchase.h"
#include "web_service/client/web_manager.h"
#include "web_service/native/push/control.h"

namespace Nimbra::Cloud {
namespace {

using Platform::StoredSettings;
using Platform::Cloud::Value;

// The setting that marks a bought day as unfinished. It has to outlast a restart, since the
// recovery starts from it, and it goes when the day is either granted or taken back.
constexpr char kMarker[] = "prefs.buy_next_day";

class Spending : public Testing::PlayedGame {
protected:
    void SetUp() override {
        SignIn();
        PlayNextRoom(1);
    }

    // Opens the day in memory, ahead of the payment. PayForDay then either settles it or has it
    // taken back, so tests call the two in this order.
    void OpenNextDay() {
        Await([](const auto& done) { Manager::UnlockNextDay(done); });
    }

    static void PayForDay(int price, const Platform::Action& paid, const Platform::Action& refused = {}) {
        Manager::ConsumeHourglasses(price, "hourglass.skip_day", paid, refused, {.buyDays = true});
    }

    /// Another device on the account writes these attributes between this one's read and its write: a change reads
    /// the user and its meta data, and then writes the user. Counts the calls of the store.
    std::shared_ptr<int> WriteMeanwhile(const Platform::Cloud::Document& meanwhile) {
        // The count is shared with the watcher, which goes on using it after this function has
        // returned.
        auto calls = std::make_shared<int>(0);
        Stores().faults.Watch([=, this](const std::string& target) -> std::optional<Backends::Local::Faults::Fault> {
            // The third call is the write of the change. The other device's values go in just
            // before it, so the write meets a newer revision than the one that was read. The
            // comparison with 3 makes this happen once, and the repeated attempt finds the store
            // at rest.
            if (target == Backends::Local::Faults::Documents && ++*calls == 3) {
                auto user = Stores().documents.Get("User", userId).value();
                for (const auto& [name, value] : meanwhile) user[name] = value;
                Stores().documents.PutRevised("User", userId, user);
            }
            // No fault is injected: the watcher counts and writes, and lets the call itself go
            // through.
            return std::nullopt;
        });
        return calls;
    }

    // Signs in as after a kill and finishes the purchase. The marker must still be there after the
    // sign-in and be gone after the recovery, and memory and disk must then agree.
    void RestartAndRecover() {
        SignIn();
        ASSERT_TRUE(StoredSettings::HasKey(kMarker));
        Await([](const auto& done) { Manager::RecoverDayPurchase(done); });
        EXPECT_FALSE(StoredSettings::HasKey(kMarker));
        EXPECT_EQ(GameOnDisk(), GameInMemory());
    }
};

TEST_F(Spending, RefusedDayIsTakenBackWhole) {
    const auto email = Save::Email::MakeFor(1);
    // The mail's response times are part of the state compared below, so whatever the opened day
    // does to them has to be undone too.
    email->FirstResponse = email->SecondResponse = email->ThirdResponse = Platform::Clock::UtcNow().AddDays(3);
    email->New = false;
    Player().Emails.push_back(email);
    const auto state = [&] {
        return GameInMemory() + Player().CurrentSaveState->ToString() + Player().CurrentScript->ToString() +
               email->ToString();
    };
    const std::string before = state(), onDisk = GameOnDisk();
    const auto announced = Native::Push::Control::GetAllChatroomNotificationsID().size();
    // Without an announced room the later comparison of the counts would prove nothing.
    ASSERT_GT(announced, 0u);

    OpenNextDay();
    EXPECT_EQ(Manager::CalculateElapsedDays(), 2);
    // The opened day exists in memory only. The disk keeps the old game until the day is paid for.
    EXPECT_EQ(GameOnDisk(), onDisk);
    // The price is one more than the balance of 30, so the refusal is the callback that ends the
    // wait.
    Await([](const auto& done) { PayForDay(31, {}, done); });

    EXPECT_EQ(state(), before);
    EXPECT_EQ(GameOnDisk(), onDisk);
    EXPECT_EQ(Native::Push::Control::GetAllChatroomNotificationsID().size(), announced);
    EXPECT_FALSE(StoredSettings::HasKey(kMarker));
    EXPECT_FALSE(OverlayShows());
}

TEST_F(Spending, PaidDayIsGrantedOnceWhereverThePurchaseIsCutOff) {
    // Right after the server's reply, before the balance is read again.
    OpenNextDay();
    // The payment goes to the web service and is not touched by this fault. The document read that
    // follows it fails, and the popup shows that the purchase has stopped there.
    Game().Run("fail documents drop");
    PayForDay(10, {});
    Game().Run("wait okButton\nheal");
    RestartAndRecover();
    Game().Tap("okButton");
    // The day opened before the cut counts once: day 2, and not day 3.
    EXPECT_EQ(Manager::CalculateElapsedDays(), 2);
    EXPECT_TRUE(Player().Scripts.back()->ForceAvailable);

    // After the slot is stored, before the marker is removed.
    OpenNextDay();
    Await([](const auto& done) { PayForDay(10, done); });
    // The slot already holds the bought day while the marker is still set. The recovery must see
    // that nothing is left to grant.
    Player().StoreCurrentSaveState();
    RestartAndRecover();
    EXPECT_EQ(Manager::CalculateElapsedDays(), 3);
    // Two days at 10 each leave 10 of 30, so neither recovery took the price again.
    EXPECT_EQ(Stored("User", userId, "Hourglass"), Value(10));
}

TEST_F(Spending, BoughtDayStopsAtTheCheckpointAndGoesOnAfterIt) {
    // Three days on, the game stands at day 4, and the day bought next runs into a checkpoint.
    Jump(3 * 24);
    OpenNextDay();
    const auto checkpoint = Rooms::GetAvailableChatrooms().back();
    ASSERT_TRUE(checkpoint->HasRouteCheckpoint());
    // The slot remembers that rooms of the bought day are still owed, because they cannot open
    // before the route is known.
    EXPECT_TRUE(Player().CurrentSaveState->HasUnopenedChatrooms);

    Await([&](const auto& done) {
        Manager::UnlockRoomsAfterDetermingRoute(checkpoint, Player().GetCloudScriptByChatroom(checkpoint), done);
    });
    const auto last = Rooms::GetAvailableChatrooms().back();
    // Passing the checkpoint opens the rest of what was bought, up to day 5, and the slot on disk
    // no longer owes rooms.
    EXPECT_EQ(last->Day, 5);
    EXPECT_TRUE(Player().GetCloudScriptByChatroom(last));
    EXPECT_FALSE(OnDisk(Storage::Persistent::SetFiles::kSaveState)->HasUnopenedChatrooms);
}

TEST_F(Spending, EachSpendReplacesTheBackup) {
    for (const int price : {10, 20}) {
        Jump(1);
        Await([&](const auto& done) { Manager::CanConsumeHourglasses(price, done); });
        Await([&](const auto& done) { Manager::ConsumeHourglasses(price, "hourglass.open_chatroom", done); });
    }
    Game().Advance(1);
    const auto archives = Stores().objects.List(Bucket(), Player().BuildUserS3Prefix());
    // Two spends leave one archive. The size is asserted first, since the next line reads the
    // first entry.
    ASSERT_EQ(archives.size(), 1u);
    EXPECT_EQ(Stored("SaveState", userId + "_21", "S3KeyName"), Value(archives[0].Key));
    // The backup has a record of its own, number 21, and does not appear among the player's slots.
    EXPECT_TRUE(Player().SaveStates.empty());
    EXPECT_FALSE(OverlayShows());
    // The spends of 10 and 20 used up the 30, so a price of 1 is refused. The wait ends through
    // the refusal, as no other callback is given.
    Await([](const auto& done) { Manager::CanConsumeHourglasses(1, {}, done); });
}

TEST_F(Spending, HeartsExchangeByTheHundred) {
    SeedUser({{"LTH", 260}});
    // 250 hearts hold two whole hundreds and bring 2 hourglasses, but the 250 are taken in full:
    // 260 becomes 10 and 30 becomes 32.
    Await([](const auto& done) { Manager::ConsumeHeartsForHourglass(250, done); });
    // With 10 hearts left a trade of 100 is refused, and it changes neither balance.
    Await([](const auto& done) { Manager::ConsumeHeartsForHourglass(100, {}, done); });
    EXPECT_EQ(Stored("User", userId, "LTH"), Value(10));
    EXPECT_EQ(Stored("User", userId, "Hourglass"), Value(32));
}

TEST_F(Spending, WhatIsWorkedOutFromAReadKeepsWhatAnotherDeviceChangedMeanwhile) {
    using Document = Platform::Cloud::Document;
    // The result rests on what the other device wrote and not on the first read: 540 hearts less
    // 500 leave 40, and 130 hourglasses and 5 make 135. A value that the other device did not
    // touch goes on from the seed, as 30 and 5 make 35.
    const struct {
        const char* name;
        Document before, meanwhile, after;
        std::function<void(const Platform::Action&)> act;
    } cases[] = {
        {"heart exchange",
         {{"LTH", 500}, {"Hourglass", 30}},
         {{"LTH", 540}, {"Hourglass", 130}},
         {{"LTH", 40}, {"Hourglass", 135}},
         [](const Platform::Action& done) { Manager::ConsumeHeartsForHourglass(500, done); }},
        {"heart exchange, where the other device changed the hearts alone",
         {{"LTH", 500}, {"Hourglass", 30}},
         {{"LTH", 540}},
         {{"LTH", 40}, {"Hourglass", 35}},
         [](const Platform::Action& done) { Manager::ConsumeHeartsForHourglass(500, done); }},
        {"Sorel story",
         {{"Hourglass", 600}, {"AsSorel", false}},
         {{"Hourglass", 700}},
         {{"Hourglass", 150}, {"AsSorel", true}},
         [](const Platform::Action& done) { Manager::UnlockSorelStoryMode(550, 600, done); }},
        {"Sorel story, where the other device changed the hearts alone",
         {{"Hourglass", 600}, {"AsSorel", false}, {"LTH", 10}},
         {{"LTH", 70}},
         {{"Hourglass", 50}, {"AsSorel", true}, {"LTH", 70}},
         [](const Platform::Action& done) {
             // The copy owns the story since the case before; the store, as seeded, does not.
             Player().User->AsSorel = false;
             Manager::UnlockSorelStoryMode(550, 600, done);
         }},
    };
    for (const auto& change : cases) {
        SCOPED_TRACE(change.name);
        SeedUser(change.before);
        // The watcher is set after the seeding and is taken out after the action, so the count
        // covers the action alone.
        const auto documentCalls = WriteMeanwhile(change.meanwhile);
        Await(change.act);
        Stores().faults.Watch({});
        // Three calls are a read of two documents and one write. More than three mean that the
        // write was refused and the change began again from a new read.
        EXPECT_GT(*documentCalls, 3) << "the change was worked out again";
        for (const auto& [name, value] : change.after) EXPECT_EQ(Stored("User", userId, name), value) << name;
        // The player's copy has to show the same balance as the store, since the screen reads the
        // copy.
        EXPECT_EQ(Player().User->Hourglass, change.after.at("Hourglass").AsInt());
    }
}

TEST_F(Spending, WhatAnotherDeviceLeftNoRoomForMeanwhileIsNotMade) {
    // The first read allows the change and the second does not: 500 hearts are wanted and 200 are
    // left, or the story is owned already.
    const struct {
        const char* name;
        Platform::Cloud::Document before, meanwhile;
        std::function<void(const Platform::Action&)> act;
    } cases[] = {
        {"heart exchange, where the other device traded 300 of the hearts",
         {{"LTH", 500}, {"Hourglass", 30}},
         {{"LTH", 200}, {"Hourglass", 33}},
         [](const Platform::Action& done) { Manager::ConsumeHeartsForHourglass(500, done); }},
        {"Sorel story, which the other device bought",
         {{"Hourglass", 600}, {"AsSorel", false}},
         {{"Hourglass", 50}, {"AsSorel", true}},
         [](const Platform::Action& done) { Manager::UnlockSorelStoryMode(550, 600, done); }},
    };
    for (const auto& change : cases) {
        SCOPED_TRACE(change.name);
        SeedUser(change.before);
        const auto documentCalls = WriteMeanwhile(change.meanwhile);
        bool made = false;
        // The callback must not come, so the test cannot wait for it and runs the game for five
        // seconds instead.
        change.act([&made] { made = true; });
        Game().Advance(5);
        Stores().faults.Watch({});
        EXPECT_GT(*documentCalls, 3) << "the change was worked out again";
        EXPECT_FALSE(made);
        // The store holds the other device's values unchanged: no price was taken on top of them.
        for (const auto& [name, value] : change.meanwhile) EXPECT_EQ(Stored("User", userId, name), value) << name;
    }
}

TEST_F(Spending, AStaleCopysWritesKeepWhatAnotherDeviceTradedAndBought) {
    // Stored as long as the game's flags, and shorter, as an older game left them.
    for (const char* special : {"0000000", "00000"}) {
        SCOPED_TRACE(special);
        SeedUser({{"LTH", 500}, {"Hourglass", 30}, {"SPECIAL", special}, {"Name", "Robin"}, {"TZ", "00:00"}});
        // The copy takes the seeded values here. What the other device writes next is unknown to
        // it until one of its own writes meets the newer revision.
        Await([](const auto& done) { Player().ReloadRemoteUserAsync([done](const auto&) { done(); }); });
        // Another device trades the hearts and buys the third item, over the revision that it read.
        auto user = Stores().documents.Get("User", userId).value();
        user["LTH"] = 0;
        user["Hourglass"] = 32;
        user["SPECIAL"] = "0010000";
        Stores().documents.PutRevised("User", userId, user);

        // This device, whose copy is older, renames the player, saves the user as a start does, and changes its zone.
        Await([](const auto& done) { Manager::SavePlayerName("Nara", done); });
        EXPECT_EQ(Player().User->Hourglass, 32) << "the copy shows what the other device did";
        // Assigns the value that is already there, 32. An assignment that changes nothing must not
        // pass for a change of this device.
        Player().User->Hourglass = std::max(Player().User->Hourglass, 0);
        // The whole user is given to the save, yet only what this device changed may reach the
        // store.
        Await([](const auto& done) { Player().SaveAsync(Player().User, done, done); });
        Await([](const auto& done) { Manager::SavePlayerTimeZone("09:00", done); });
        const struct {
            const char* attribute;
            Value value;
        } kept[] = {{"Name", "Nara"}, {"TZ", "09:00"}, {"LTH", 0}, {"Hourglass", 32}, {"SPECIAL", "0010000"}};
        for (const auto& [attribute, value] : kept) EXPECT_EQ(Stored("User", userId, attribute), value) << attribute;
        EXPECT_EQ(Player().User->GetSpecial(), "0010000");
        EXPECT_EQ(Player().User->LTH, 0);
    }
}

// Texts of digits are no flags: a name that two devices change is the one that this device gave.
TEST_F(Spending, ANameOfDigitsIsTheDevicesOwn) {
    // A merge place by place, as for flags, would mix the two names: "1234" made into "9234" there
    // and "1235" here would give "9235".
    SeedUser({{"Name", "1234"}});
    Await([](const auto& done) { Player().ReloadRemoteUserAsync([done](const auto&) { done(); }); });
    auto user = Stores().documents.Get("User", userId).value();
    user["Name"] = "9234";
    Stores().documents.PutRevised("User", userId, user);
    Await([](const auto& done) { Manager::SavePlayerName("1235", done); });
    EXPECT_EQ(Stored("User", userId, "Name"), Value("1235"));
    EXPECT_EQ(Player().User->Name, "1235");
}

// The game's own tallies move by as much as the device moved them, over what another device wrote meanwhile.
TEST_F(Spending, TheGamesCountsMoveByTheirAmountOverAnotherDevicesWrite) {
    SeedUser({{"UBANC", 0}, {"Hourglass", 30}});
    Await([](const auto& done) { Player().ReloadRemoteUserAsync([done](const auto&) { done(); }); });
    auto user = Stores().documents.Get("User", userId).value();
    user["UBANC"] = 1;
    user["Hourglass"] = 37;
    Stores().documents.PutRevised("User", userId, user);
    // The tally goes from 0 to 1 in the copy, while the store already stands at 1. Writing the
    // copy's value would lose one of the two checks; adding its step of 1 gives 2. The call takes
    // no callback, so the game is run for two seconds.
    Manager::MarkUserAsUnbanChecked();
    Game().Advance(2);
    EXPECT_EQ(Stored("User", userId, "UBANC"), Value(2));
    // This device did not move the hourglasses, so the store keeps 37 and not the 30 that the copy
    // had read.
    EXPECT_EQ(Stored("User", userId, "Hourglass"), Value(37));
    EXPECT_EQ(Player().User->UBANC, 2);
}

TEST_F(Spending, AnUnlockThatTheServiceMadeIsNotMadeAgainByTheNextWrite) {
    SeedUser({{"Hourglass", 100}, {"DS", false}});
    Await([](const auto& done) { Player().ReloadRemoteUserAsync([done](const auto&) { done(); }); });
    // The service takes the price, and its answer tells the copy the balance and the mode.
    Await([](const auto& done) { Manager::UnlockDeepStoryMode(80, done, done); });
    // The service has already taken the 80 from the store, and the copy only learns of it.
    ASSERT_EQ(Player().User->Hourglass, 20);
    // Another device writes meanwhile, so that this device's next write lays its changes over the store's.
    auto user = Stores().documents.Get("User", userId).value();
    user["LTH"] = 7;
    Stores().documents.PutRevised("User", userId, user);
    // If the copy's fall from 100 to 20 passed for this device's own change, this write would take
    // the 80 a second time from the 20 in the store.
    Await([](const auto& done) { Manager::SavePlayerName("Nara", done); });
    EXPECT_EQ(Stored("User", userId, "Hourglass"), Value(20));
    EXPECT_EQ(Stored("User", userId, "DS"), Value(true));
    EXPECT_EQ(Stored("User", userId, "LTH"), Value(7));
    EXPECT_EQ(Player().User->LTH, 7);
}

/// Carries the game's requests to the local web service, and holds back the replies to those of one path until it is
/// told to let them go.
class HeldReplies : public Platform::Http::Backend {
public:
    explicit HeldReplies(std::string path) : path(std::move(path)) {}

    void Start(Platform::Http::Request request, std::shared_ptr<Platform::Http::Transfer> transfer,
               std::function<void(Platform::Http::Response)> finish) override {
        // The path may stand anywhere in the address. Requests to other paths go straight to the
        // carrier with their own finish.
        if (request.Url.find(path) == std::string::npos)
            return carrier->Start(std::move(request), std::move(transfer), std::move(finish));
        // The request itself goes out at once, so the service does its work; just the reply is
        // kept. There is room for one, and a second reply of the same path would replace the
        // first.
        carrier->Start(std::move(request), std::move(transfer), [this, finish](Platform::Http::Response response) {
            // The reply may arrive on another thread than the one that asks Holds and calls LetGo,
            // so the three share a lock.
            const std::lock_guard lock(mutex);
            held = [finish, response = std::move(response)] { finish(response); };
        });
    }

    bool Holds() {
        const std::lock_guard lock(mutex);
        return static_cast<bool>(held);
    }
    // Holds must have returned true before this is called, since calling an empty function throws.
    void LetGo() {
        std::function<void()> reply;
        {
            const std::lock_guard lock(mutex);
            reply = std::exchange(held, {});
        }
        // Called after the lock is released, so that whatever the reply sets off may come back to
        // this object without a deadlock.
        reply();
    }

private:
    const std::string path;
    const std::shared_ptr<Platform::Http::Backend> carrier =
        std::make_shared<Backends::Http::CurlClient>(Backends::Http::CurlClient::PrivateHeaders{
            App::Services::Local()->WebAddress(), App::Services::Local()->WebProof()});
    std::mutex mutex;
    // Empty as long as no reply waits.
    std::function<void()> held;
};

// The service's reply to a purchase, or to the space ship's reward, arrives after the device has read the document
// again, as another device changed it: the copy keeps what it read, which holds the service's write, and takes back
// none of the older balances or flags.
TEST_F(Spending, AServicesReplyOlderThanTheDevicesReadPutsNothingBack) {
    // In the first case the service takes 10 of 100, and its reply is older than the 95 that the
    // other device stores afterwards. The copy must show 95, and still show the episode as opened,
    // because that write is part of the document that it reads.
    const struct {
        const char* path;
        std::function<void(const Platform::Action&)> start;
        Platform::Cloud::Document meanwhile;
        std::function<std::string()> shown;
        std::string after;
    } cases[] = {
        {"/user/open_nerithbehind_story",
         [](const Platform::Action& made) { Manager::UnlockBehindStoryEpisode(2, 10, made); },
         {{"LTH", 0}, {"Hourglass", 95}},
         [] {
             return fmt::format("{} {} {}", Player().User->Hourglass, Player().User->LTH,
                                Player().User->IsOpenedFromBehindStory(2));
         },
         "95 0 true"},
        {"/user/space_chip_update_reward",
         [](const Platform::Action& made) {
             Threading::MainThread::EnqueueCoroutine(WebService::WebManager::Web().SpaceChipRewardUpdate(
                 [made](bool) { made(); }, 3, 10, "", true, false, 3));
         },
         {{"Hourglass", 120}, {"ASS", false}, {"ABS", true}},
         [] { return fmt::format("{} {} {}", Player().User->Hourglass, Player().User->ASS, Player().User->ABS); },
         "120 false true"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.path);
        SeedUser({{"Hourglass", 100}, {"LTH", 500}, {"ASS", false}, {"ABS", false}});
        Await([](const auto& done) { Player().ReloadRemoteUserAsync([done](const auto&) { done(); }); });
        const auto replies = std::make_shared<HeldReplies>(one.path);
        Platform::Http::Install(replies);
        bool made = false;
        one.start([&made] { made = true; });
        // A frame sends the request; no other runs while it is in flight: what comes meanwhile is taken as it comes.
        const auto takeUntil = [](const std::function<bool()>& condition) {
            for (int tries = 0; !condition() && tries < 10'000; ++tries) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                Platform::Inbox::Drain();
            }
            return condition();
        };
        Game().Step();
        // A held reply proves that the service has answered the purchase. Only then does the other
        // device change the document.
        ASSERT_TRUE(takeUntil([&] { return replies->Holds(); }));
        auto user = Stores().documents.Get("User", userId).value();
        for (const auto& [name, value] : one.meanwhile) user[name] = value;
        Stores().documents.PutRevised("User", userId, user);
        bool read = false;
        Player().ReloadRemoteUserAsync([&read](const auto&) { read = true; });
        // The copy must have read the newer document before the older reply is let go; that order
        // is what is tested.
        ASSERT_TRUE(takeUntil([&] { return read; }));
        replies->LetGo();
        // The reply still has to complete the purchase: it may put no old values back, but its
        // callback must run.
        ASSERT_TRUE(Game().RunUntil([&] { return made; }));
        EXPECT_EQ(one.shown(), one.after);
    }
}

TEST_F(Spending, AReopeningPaidForBeforeAKillIsGivenAtTheNextStart) {
    const auto room = ChatroomList::Chatroom::ActiveChatroom;
    ASSERT_TRUE(room);
    ASSERT_TRUE(Player().GetCloudScriptByChatroom(room));
    ASSERT_FALSE(Player().GetCloudScriptByChatroom(room)->ForceAvailable) << "a room played, and not yet reopened";
    // What the payment left on the device before the game was killed.
    StoredSettings::SetString(
        "prefs.paid_reopening_" + userId,
        Platform::JsonText(
            {{"script", room->ScriptName()}, {"section", room->Section}, {"next", false}, {"price", 5}}));
    // Read before the recovery, so that the price is compared with the balance as it stood then.
    const int before = Stored("User", userId, "Hourglass").AsInt().value();
    ASSERT_TRUE(ReopeningPurchase::IsPending());
    Await([](const auto& done) { ReopeningPurchase::Recover(done); });
    EXPECT_TRUE(Player().GetCloudScriptByChatroom(room)->ForceAvailable);
    // The balance is lower by the price of 5 after the recovery, and the room is open again. With
    // the pending entry gone, a later start has nothing left to give.
    EXPECT_EQ(Stored("User", userId, "Hourglass"), Value(before - 5));
    EXPECT_FALSE(ReopeningPurchase::IsPending());
}

}  // namespace
}  // namespace Nimbra::Cloud
