/*
 * Sends the account, asset and donation requests as coroutines and turns their replies into
 * callbacks. Bans and unbans go through SendUntilAccepted, which repeats a request until it is
 * accepted or gives up; the unbans then offer a retry. An accepted unban leads to the download
 * scene, either by way of the compensation popup or after the save slots are deleted.
 */
#include "web_service/client/info_manager.h"

#include <charconv>

#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "interface/control/user_interface.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/sub_manager/time_check_system.h"
#include "progress/time_zone/real_time.h"
#include "web_service/client/reply.h"
#include "web_service/client/session_arbiter.h"
#include "web_service/client/web_request_manager.h"
#include "web_service/client/web_service_constants.h"

namespace Nimbra::WebService {

using namespace Constants::WEB_SERVICE;
using Control::UserInterface;
using Localization::Translation;
using Network::WebRequest;
using Network::WebRequestManager;
using Platform::Action;
using Platform::Callback;
using Platform::Json;
using Platform::Routine;
using Threading::MainThread;
namespace Text = Platform::Text;

namespace {

constexpr int kBanRetries = 3;

template <class Count>
Routine ReadCount(WebRequest request, Callback<Count> success, Action fail) {
    co_await request.Send();
    // The text alone decides the outcome, and it must parse to its last character: "12" succeeds,
    // while "12a" or an empty text ends in `fail`.
    const std::string digits = Text::Trim(Reply::Text(request.Json(), "count"));
    Count count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    if (error == std::errc() && end == digits.data() + digits.size()) {
        success(count);
    } else {
        fail();
    }
}

/// Sends the request until its code is 1: four times at most, two seconds apart.
Routine SendUntilAccepted(WebRequest request, bool firstAttempt, Callback<const Json&> accepted, Action gaveUp) {
    // The count is shared by bans and unbans. With firstAttempt false, a call goes on from where
    // the last one left it.
    int& attempts = InfoManager::BackgroundBanAttempts;
    if (firstAttempt) attempts = 0;
    // Attempts 0 to 3 are sent. The wait follows the fourth refusal too, so giving up comes two
    // seconds after it.
    while (attempts <= kBanRetries) {
        co_await request.Send();
        if (const Json reply = request.Json(); Reply::Integer(reply, "code") == 1) {
            accepted(reply);
            co_return;
        }
        ++attempts;
        co_await Platform::Seconds(2);
    }
    attempts = 0;
    gaveUp();
}

// Without a save state the last timestamp is sent as 0.
WebRequest UnbanRequest(const std::string& userId, const InfoManager::SaveStatePtr& saveState, bool compensation) {
    return WebRequestManager::GetWebPost(
        INFO::ACCOUNT_UNBAN.Url(),
        {{PARAMS::USER_ID, userId},
         {PARAMS::LAST_TIMESTAMP, std::to_string(saveState ? saveState->GetLastChatroomTimestamp() : 0)},
         {PARAMS::ENABLED_COMPENSATION, compensation ? "1" : "0"}});
}

void ShowFailure(const Action& retry) {
    UserInterface::SoftLoadingViewClose();
    UserInterface::ShowRetryPopup(Translation::Get("general.error_network"), retry, true);
}

void LoadDownloadScene() { Control::Level::LoadScene(Constants::LEVELS::LOAD_ASSET, true); }

void AnnounceCompensation(int compensation) {
    // Handed to the time-zone step as its continuation, so the logged time is read when this runs,
    // not when the popup opens.
    const auto finish = [compensation] {
        Control::Loggly::LogNotice(
            Constants::LOGGLY::NOTICE::UNBAN_ACCOUNT,
            Text::Format("compensation = {0}, time = {1} TZ = {2}", compensation, TimeZone::RealTime::GetUtcNowString(),
                         Cloud::Manager::Player->User->TZ));
        LoadDownloadScene();
    };
    UserInterface::ShowPopup(
        Translation::Get("popup.account_unstop"),
        {.okEvent = [finish] { Cloud::SubManager::TimeCheckSystem::ProcessToChangeTimeZone(finish); },
         .buyAmount = compensation,
         .isGift = true,
         .cancelHide = true});
}

}  // namespace

Routine InfoManager::GetAssetUpdates(std::string platform, Callback<const std::optional<Json>&> success,
                                     std::vector<std::string> names, Action fail) {
    auto request = WebRequestManager::GetWebPost(
        INFO::ASSET_UPDATES.Url(),
        WebRequestManager::SetWWWForm({PARAMS::CATEGORY, platform, PARAMS::FILTER_LIST, Text::Join(",", names)}));
    co_await request.Send();
    if (request.Failed()) {
        // A caller with its own `fail` gets no popup. The popup's retry can leave `fail` out,
        // since it is empty on that path.
        if (fail) co_return fail();
        UserInterface::ShowRetryPopup(Platform::RichText::Escape(request.Response.Error),
                                      [=] { MainThread::EnqueueCoroutine(GetAssetUpdates(platform, success, names)); });
        co_return;
    }
    const Json reply = request.Json();
    // A reply whose code is not 1 still reaches `success`, but as nullopt, so callers must test
    // the optional.
    success(Reply::Integer(reply, "code") == 1 ? std::make_optional(reply) : std::nullopt);
}

Routine InfoManager::GetDonationCurrentCount(std::string donationName, Callback<uint64_t> success, Action fail) {
    // The callback's type chooses how the text is parsed: a minus sign fails here, while
    // UpdateDonationSelect accepts it.
    return ReadCount(
        WebRequestManager::GetWebPost(INFO::GET_DONATION_CURRENT_COUNT.Url(), {{"donation_name", donationName}}),
        success, fail);
}

Routine InfoManager::UpdateDonationSelect(std::string value, Callback<int64_t> success, Action fail) {
    return ReadCount(WebRequestManager::GetWebPost(INFO::UPDATE_DONATION_COUNT.Url(), {{"value", value}}), success,
                     fail);
}

Routine InfoManager::BanAccount(Action success, bool firstAttempt) {
    auto request =
        WebRequestManager::GetWebPost(INFO::ACCOUNT_BAN.Url(), {{PARAMS::EMAIL, SessionArbiter::Email},
                                                                {PARAMS::SESSION_ID, SessionArbiter::SessionId},
                                                                {PARAMS::LANG, Localization::Locality::GetLanguage()},
                                                                {PARAMS::DEVICE_OS, Constants::DEVICE::OS},
                                                                {PARAMS::VERSION, Constants::DEVICE::VERSION()}});
    // `success` is queued on the main thread instead of being run inside the retry loop.
    return SendUntilAccepted(request, firstAttempt, [success](const Json&) { MainThread::EnqueueAction(success); }, {});
}

Routine InfoManager::UnbanAccount(std::string userId, SaveStatePtr saveState, bool firstAttempt) {
    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("loading.banned_accounts"));
    const auto accepted = [saveState](const Json& reply) {
        const int compensation = Reply::Integer(reply, "compensation");
        // Without a state there is nothing to save and the popup comes at once. Otherwise the
        // announcement waits for the save that follows TryClearChatTimestamps.
        if (!saveState) return AnnounceCompensation(compensation);
        saveState->TryClearChatTimestamps();
        Cloud::Manager::Player->MultiAttemptSaveAsync(saveState,
                                                      [compensation] { AnnounceCompensation(compensation); });
    };
    const Action retry = [=] { MainThread::EnqueueCoroutine(UnbanAccount(userId, saveState)); };
    co_await SendUntilAccepted(UnbanRequest(userId, saveState, true), firstAttempt, accepted,
                               [retry] { ShowFailure(retry); });
}

// Asks for no compensation. The state serves only for its last timestamp, and the slots are
// deleted once the server accepts.
Routine InfoManager::UnbanAndResetSaveState(std::string userId, SaveStatePtr saveState, bool firstAttempt) {
    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("general.processing"));
    const auto accepted = [](const Json&) { MainThread::EnqueueCoroutine(SaveSaveStates(LoadDownloadScene)); };
    const Action retry = [=] { MainThread::EnqueueCoroutine(UnbanAndResetSaveState(userId, saveState)); };
    co_await SendUntilAccepted(UnbanRequest(userId, saveState, false), firstAttempt, accepted,
                               [retry] { ShowFailure(retry); });
}

Routine InfoManager::SaveSaveStates(Action success) {
    using Cloud::Save::SaveState;
    using Constants::SAVE_STATE::SLOT_COUNT;
    struct Tally {
        int deleted = 0, failed = 0;
    };
    // Shared, because the wait can end at SLOT_COUNT deletions while one request is still out, and
    // its callback writes here later.
    const auto tally = std::make_shared<Tally>();
    // Slot 0 makes one request more than SLOT_COUNT. If that were 10, eleven would go out: ten
    // deleted and one failed is enough, while nine and two ends the wait and offers a retry.
    for (int slot = 0; slot <= SLOT_COUNT; ++slot) {
        Cloud::Manager::Player->DeleteAsync<SaveState>(
            SaveState::BuildId(Cloud::Manager::GetUserId(), slot), [tally] { ++tally->deleted; },
            [tally] { ++tally->failed; });
    }
    while (tally->deleted < SLOT_COUNT && tally->deleted + tally->failed <= SLOT_COUNT) co_await Platform::Seconds(1);

    if (tally->deleted >= SLOT_COUNT) {
        success();
    } else {
        // The retry starts with a new tally and requests every slot again.
        ShowFailure([success] { MainThread::EnqueueCoroutine(SaveSaveStates(success)); });
    }
}

}  // namespace Nimbra::WebService
