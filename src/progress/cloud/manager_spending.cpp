/*
 * Spends the player's hourglasses and hearts, and unlocks what they buy. A balance changes in one
 * of three ways: `ConsumeHourglasses` goes through `Player::UpdateCurrency`, the unlocks other
 * than the Sorel story send a web request that carries the cost, and the heart trade and the Sorel
 * story edit a freshly read user document and write it back only if no one else has. The unlocks
 * with an ownership flag look at the held `User` first, so content already owned sends no request.
 * `Queued` and `BackedUp` turn the web answer into the caller's callbacks.
 */
#include "progress/cloud/manager.h"

#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "foundation/threading/main_thread.h"
#include "interface/control/user_interface.h"
#include "platform/action.h"
#include "platform/text.h"
#include "progress/cloud/kept_request_ids.h"
#include "progress/cloud/prompts.h"
#include "progress/cloud/save/flags.h"
#include "progress/storage/persistent/arbiter.h"
#include "web_service/client/web_manager.h"

namespace Nimbra::Cloud {

namespace {

namespace Flags = Save::Flags;
namespace Text = Platform::Text;
using Control::Loggly;
using Control::UserInterface;
using Platform::Action;
using Threading::MainThread;
using WebService::WebManager;
using Outcome = WebService::WebBase::Outcome;
using UserPtr = std::shared_ptr<Save::User>;

// Captures copies of both callbacks, because the answer arrives after the caller's references may
// have ended. The chosen one is queued on the main thread and not run inside the answer.
Outcome Queued(const Action& success, const Action& fail) {
    return [success, fail](bool unlocked) { MainThread::EnqueueAction(unlocked ? success : fail); };
}

// Differs from `Queued` only on success, which goes through a backup of the live slot first; a
// refusal changes nothing worth backing up.
Outcome BackedUp(const Action& success, const Action& fail) {
    return [success, fail](bool unlocked) {
        if (unlocked) return Manager::BackupSaveStateZero(success);
        MainThread::EnqueueAction(fail);
    };
}

/// The slot that such a spend leaves behind is not worth a backup.
bool ReplacesLiveSlot(const std::string& action) {
    namespace ACTION = Constants::LOGGLY::ACTION::HOURGLASS;
    return action == ACTION::LOAD_SAVE_STATE || action == ACTION::SKIP_ROUTE;
}

void Send(Platform::Routine request) { MainThread::EnqueueCoroutine(std::move(request)); }

/// Takes the price from the balance that was read, and writes only over the user document that it read.
void BuySorelStory(int cost, int balanceBefore, const Action& success) {
    // Reads the document afresh, since the held copy may lack a purchase or a spend made on
    // another device.
    Manager::Player->ReloadRemoteUserAsync([=, &player = *Manager::Player](const UserPtr& user) {
        // Bought meanwhile on another device.
        if (user->AsSorel) return UserInterface::SoftLoadingViewCloseDown();
        Manager::EditPlayerData([&] {
            user->AsSorel = true;
            user->Hourglass -= cost;
        });
        const Action bought = [=] {
            // `balanceBefore` is the caller's figure and serves this log line only. With 100
            // passed in, a cost of 30 and 90 in the document read, the log shows before = 100 and
            // after = 60.
            Loggly::LogNotice(
                Constants::LOGGLY::NOTICE::BUY_SUCCESS,
                Text::Format("buy another sorel story. before = {0}, after = {1}", balanceBefore, user->Hourglass));
            Manager::BackupSaveStateZero(success);
        };
        // On a conflict nothing was written, so the whole purchase starts over from a new read.
        // The ownership check then runs again, and the price is not taken twice.
        player.MultiAttemptSaveIfUnchanged(user, bought, [=] { BuySorelStory(cost, balanceBefore, success); });
    });
}

}  // namespace

// Checks and takes nothing, so the spend itself must still cope with a refusal. A balance equal to
// the amount is enough: 5 hourglasses cover a price of 5, while 4 lead to the popup, which
// receives `fail`.
void Manager::CanConsumeHourglasses(int amount, const Action& success, const Action& fail) {
    if (!Player) return fail();
    Player->ReloadRemoteUserAsync([=](const UserPtr& user) {
        if (user->Hourglass < amount) return UserInterface::ShowHourGlassesNeedPop(fail);
        MainThread::EnqueueAction(success);
    });
}

void Manager::ConsumeHourglasses(int amount, const std::string& action, const Action& success, const Action& fail,
                                 SpendOptions options) {
    if (!Player) return;
    const Action closeOverlay = Prompts::ShowOverlay("loading.save_data");
    Loggly::SavePretransactionHourglasses(Player->User->Hourglass);

    // Copies `options` at this point, so the request id filled in further down is not visible in
    // here. `player` is held by reference, which is why the callback is wrapped in `Guard` before
    // it is handed over.
    const auto spent = [=, &player = *Player] {
        if (options.buyDays) MarkDayAsPaid();
        Loggly::LogHourglass(player.User->Hourglass, action);
        if (!success) return;
        // An empty action, loading a slot and skipping a route run `success` directly; other
        // actions reach it through the backup.
        if (action.empty() || ReplacesLiveSlot(action)) {
            success();
        } else {
            BackupSaveStateZero(success);
        }
        if (options.closeView && !options.isPhoneCall) closeOverlay();
    };
    // A day opened for this purchase is taken back before the player is told, so that a refused
    // payment does not leave it behind.
    const auto refused = [=] {
        if (options.buyDays) TakeBackUnpaidDay();
        Prompts::Tell("general.insufficient_hourglasses");
        closeOverlay();
        fail();
    };
    // A caller's own id is kept as it is. Otherwise a day purchase or a spend with a purpose gets
    // a kept id, so that repeating it after a lost answer is still the same change to the server,
    // which makes it once. A spend with neither goes out without an id.
    if (options.requestId.empty() && (options.buyDays || !options.purpose.empty())) {
        const std::optional<std::string> requestId =
            options.buyDays ? OpenDayPayment(amount) : KeptRequestIds::For(options.purpose, std::to_string(amount));
        // Without a kept id a repeat could be charged again, so nothing is sent: the day is taken
        // back and the player sees the settings failure.
        if (!requestId) {
            if (options.buyDays) TakeBackUnpaidDay();
            UserInterface::ShowPopup(Storage::Persistent::Arbiter::BuildSettingsFailureMessage());
            closeOverlay();
            return fail();
        }
        options.requestId = *requestId;
    }
    // The change is signed: a price of 5 is sent as -5. The 0 leaves the hearts alone.
    Player->UpdateCurrency(-amount, action, Player->Guard(spent), Player->Guard(refused), 0, options.requestId);
}

void Manager::ConsumeHeartsForHourglass(int hearts, const Action& success, const Action& fail) {
    if (!Player) return;
    Player->ReloadRemoteUserAsync([=, &player = *Player](const UserPtr& user) {
        // Judged on the balance just read. Each retry passes here again, so hearts spent elsewhere
        // in between end in a refusal and not in a negative balance.
        if (user->LTH < hearts) {
            MainThread::EnqueueAction([] { Prompts::Tell("general.insufficient_hearts"); });
            return MainThread::EnqueueAction(fail);
        }
        // Another device may change the document meanwhile: the trade is written only over the revision that it was
        // worked out from, and else worked out again from the new one.
        user->LTH -= hearts;
        user->Hourglass += hearts / Constants::ENVIRONMENT::HEART_EXCHANGE_NEEDED;
        player.MultiAttemptSaveIfUnchanged(
            user, success, [hearts, success, fail] { ConsumeHeartsForHourglass(hearts, success, fail); });
    });
}

void Manager::UnlockValentineDay(int cost, int itemIndex, const std::string& type, const std::string& theme,
                                 const Action& success, const Action& fail) {
    if (!Player) return fail();
    if (Player->User->IsAlreadyOwnedAfterEnding(type, theme)) {
        UserInterface::SoftLoadingViewOblirerate();
        return MainThread::EnqueueAction(success);
    }
    // Index before cost here, but cost before index in `OpenAfterEnding`. Both are ints, so the
    // compiler would not notice a swap.
    Send(WebManager::Web().OpenValentineDay(Queued(success, fail), itemIndex, cost));
}

void Manager::UnlockAfterEnding(int cost, int itemIndex, const std::string& type, const std::string& theme,
                                const Action& success, const Action& fail) {
    if (!Player) return fail();
    // Content already owned only closes the loading view here; neither callback runs, unlike in
    // `UnlockValentineDay`, which queues `success`.
    if (Player->User->IsAlreadyOwnedAfterEnding(type, theme)) return UserInterface::SoftLoadingViewOblirerate();
    Send(WebManager::Web().OpenAfterEnding(Queued(success, fail), cost, itemIndex));
}

void Manager::UnlockSecretEpisode(int cost, const std::string& type, int index, const Action& success,
                                  const Action& fail) {
    if (!Player) return fail();
    if (Player->User->WasAlreadyOwnSecretEpisode(type, index)) return UserInterface::SoftLoadingViewCloseDown();
    Send(WebManager::Web().OpenSecretEpisode(Queued(success, fail), type, index, cost));
}

void Manager::UnlockBehindStoryEpisode(int episodeIndex, int cost, const Action& success, const Action& fail) {
    if (!Player) return fail();
    if (Player->User->IsOpenedFromBehindStory(episodeIndex)) {
        UserInterface::SoftLoadingViewCloseDown();
        return success();
    }
    // The overlay appears while this capture is built, after the early exits, so they have none to
    // remove. Either answer closes it before the caller hears of the outcome.
    const auto answered = [closeOverlay = Prompts::ShowOverlay("loading.save_data"),
                           report = Queued(success, fail)](bool unlocked) {
        closeOverlay();
        report(unlocked);
    };
    Send(WebManager::Web().OpenNerithBehindStory(answered, episodeIndex, cost));
}

void Manager::UnlockSaveSlot(int cost, const Action& success) {
    if (!Player) return;
    // The caller passes no `fail`, so a refusal is shown to the player from here.
    const auto refused = [] {
        UserInterface::SoftLoadingViewOblirerate();
        UserInterface::ShowHourGlassContentOpenFailPopup();
    };
    Send(WebManager::Web().UnLockSaveSlot(Queued(success, refused), cost));
}

void Manager::UnlockSpecialItem(int itemIndex, int cost, const Action& success, const Action& fail) {
    if (!Player) return fail();
    // Only the flag '0' lets the purchase go on; with another value no request is sent and no
    // callback runs.
    if (Flags::At(Player->User->GetSpecial(), itemIndex) != '0') return;
    Send(WebManager::Web().OpenSpecialItem(BackedUp(success, fail), itemIndex, cost));
}

void Manager::UnlockDeepStoryMode(int cost, const Action& success, const Action& fail) {
    if (!Player) return fail();
    if (Player->User->DS) return UserInterface::SoftLoadingViewCloseDown();
    Send(WebManager::Web().OpenDeepStory(BackedUp(success, fail), cost));
}

void Manager::UnlockAnotherStoryMode(int cost, const Action& success, const Action& fail) {
    if (!Player) return fail();
    if (Player->User->AS) return UserInterface::SoftLoadingViewCloseDown();
    Send(WebManager::Web().OpenAnotherStory(BackedUp(success, fail), cost));
}

void Manager::UnlockSorelStoryMode(int cost, int balanceBefore, const Action& success) {
    if (!Player) return;
    if (Player->User->AsSorel) return UserInterface::SoftLoadingViewCloseDown();
    BuySorelStory(cost, balanceBefore, success);
}

}  // namespace Nimbra::Cloud
