/*
 * Cuts purchases of a slot load and of a route skip off at different moments, and checks that the
 * next sign-in grants what was paid for once, and nothing that was not. StartLoad and StartSkip
 * begin a purchase, a fault or a write hook interrupts it, and SignIn stands for the restart. The
 * game on disk, the game in memory and the stored balance are then compared.
 */
#include "progress/cloud/slot_purchase.h"

#include <thread>

#include "platform/files.h"
#include "played_game.h"

namespace Nimbra::Cloud {
namespace {

namespace Files = Platform::Files;
using testing::EndsWith;

/// Slot 1 holds a game of one room and 3 hearts; the live game has two rooms and 7.
class SlotPurchases : public Testing::PlayedGame {
protected:
    // The slot is stored before the second room is played. That makes the two games differ in
    // hearts, rooms and days, so a test can tell which one it sees.
    void SetUp() override {
        SignIn();
        PlayNextRoom(3);
        Await([](const auto& done) { Player().StoreNewSaveStateData(1, 1, done); });
        slot = Manager::GetSaveStateMap().at(1);
        Jump(49);
        PlayNextRoom(4);
        SeedUser({{"Hourglass", 200}});
    }

    void StartLoad() {
        slot->PrepareLoadTime();
        SlotPurchase::Load(slot, 5, [this] { granted = true; });
    }

    void StartSkip() {
        SlotPurchase::SkipCommonRoute("y", 100, [this] { granted = true; });
    }

    /// Lets every write of a file whose path holds `part` fail, until the game has asked for a retry.
    void CutOffAt(const std::string& part, const Platform::Action& start) {
        // The hook is asked about writes of other threads too; those go through, and only the
        // game's own thread meets a full disk.
        Files::SetWriteHook([part, mainThread = std::this_thread::get_id()](const Files::Path& file) {
            const bool fails =
                std::this_thread::get_id() == mainThread && Platform::Text::Contains(file.string(), part);
            return fails ? Files::Error::DiskFull : Files::Error::None;
        });
        start();
        Game().Run("wait retryPopup");
        Files::SetWriteHook({});
    }

    // A missing balance reads as -1, which matches no expected amount.
    int Balance() { return Stored("User", userId, "Hourglass").AsInt().value_or(-1); }

    std::shared_ptr<Save::SaveState> slot;
    bool granted = false;
};

TEST_F(SlotPurchases, RefusedPaymentChangesNothing) {
    const std::string live = GameInMemory();
    Game().Run("fail /token/update 500");
    for (const bool loads : {true, false}) {
        loads ? StartLoad() : StartSkip();
        Answer("general.insufficient_hourglasses");
        EXPECT_FALSE(granted || OverlayShows());
        EXPECT_EQ(GameInMemory(), live);
        EXPECT_EQ(Manager::GetCurrentRoute(), "c1");
        // A second sign-in shows that the refusal left nothing behind to be granted later.
        SignIn();
        EXPECT_EQ(GameInMemory(), live);
    }
    EXPECT_EQ(Balance(), 200);
}

TEST_F(SlotPurchases, LoadCutOffAfterTheReplyIsGrantedOnceEvenWhenTheSlotIsGone) {
    Game().Run("fail documents drop");
    StartLoad();
    Game().Run("wait retryPopup\nheal");
    EXPECT_THAT(GameOnDisk(), EndsWith("7 hearts, 2 rooms"));
    // With the archive spoilt, the slot's game can no longer be fetched again, so the grant has to
    // work without it.
    Stores().objects.Put(Bucket(), slot->S3KeyName, "overwritten");

    SignIn();
    EXPECT_THAT(GameOnDisk(), EndsWith("3 hearts, 1 rooms"));
    EXPECT_EQ(Manager::CalculateElapsedDays(), 1);

    // One more heart makes 4. A second grant would bring the game back to 3. The balance falls by
    // the price once, from 200 to 195.
    PlayNextRoom(1);
    SignIn();
    EXPECT_THAT(GameInMemory(), testing::HasSubstr("4 hearts"));
    EXPECT_EQ(Balance(), 195);
}

TEST_F(SlotPurchases, LoadCutOffBeforeThePaymentIsNotGranted) {
    // The write that fails comes before the payment, so the balance stays at 200.
    CutOffAt("-paid.bin", [this] { StartLoad(); });
    SignIn();
    EXPECT_THAT(GameInMemory(), EndsWith("7 hearts, 2 rooms"));
    EXPECT_EQ(Balance(), 200);
}

TEST_F(SlotPurchases, SkipCutOffHalfWrittenIsGrantedOnce) {
    CutOffAt("heart.bin", [this] { StartSkip(); });
    SignIn();
    const std::string skipped = GameOnDisk();
    EXPECT_THAT(skipped, testing::HasSubstr("69 hearts"));
    EXPECT_EQ(Manager::GetCurrentRoute(), "y");
    EXPECT_EQ(Manager::CalculateElapsedDays(), 5);
    EXPECT_EQ(Balance(), 100);

    // A day later the next sign-in must leave the skipped game as the first grant made it.
    Jump(24);
    SignIn();
    EXPECT_EQ(GameInMemory(), skipped);
}

}  // namespace
}  // namespace Nimbra::Cloud
