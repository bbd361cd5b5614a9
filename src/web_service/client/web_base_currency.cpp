/*
 * Spends and refunds hourglasses, claims rewards and asks about events on the server, then carries
 * the results into the user document in memory. The unlock methods only describe their request as
 * an Unlock; Buy sends it and ApplyResult copies the balance and the listed fields. Spends and
 * refunds run under request ids kept on the device, so a repeat after a lost reply is the same
 * request. A reply older than the copy in memory still counts as a success but changes nothing in
 * it.
 */
#include <variant>

#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "interface/layout/tray.h"
#include "platform/codec.h"
#include "platform/random.h"
#include "platform/text.h"
#include "progress/cloud/kept_request_ids.h"
#include "progress/cloud/manager.h"
#include "web_service/client/reply.h"
#include "web_service/client/web_base.h"
#include "web_service/client/web_request_manager.h"
#include "web_service/client/web_service_constants.h"

namespace Nimbra::WebService {

using namespace Constants::WEB_SERVICE;
using Cloud::Save::NullableText;
using Cloud::Save::User;
using Control::Loggly;
using Network::WebRequestManager;
using Platform::Json;
using Platform::Routine;
using Platform::Codec::ToBase64;
using std::to_string;

namespace {

constexpr char kCost[] = "hourglass_cost";
constexpr char kBalance[] = "Hourglass";
constexpr char kRevision[] = "revision";
constexpr const char* kRewardError = Constants::LOGGLY::ERROR::SPACE_CHIP_REWARD_UPDATE;

/// A member of a result, and the field of the user document that it replaces.
struct Field {
    const char* key;
    // The type of the member pointer selects the Assign overload, and so how the JSON value is
    // read. A field of another type needs a new alternative here and an Assign to match.
    std::variant<NullableText User::*, bool User::*, int User::*> member;
};

// Describes one purchase to Buy. It owns its strings and lists, since the routine runs on after
// the method that built it has returned.
struct Unlock {
    std::string name;
    Endpoint endpoint;
    /// What follows the user id.
    Network::Form form;
    // Only members listed here reach the user document; the balance is handled apart and needs no
    // entry.
    std::vector<Field> applied;
    /// The remote log's events, where they are not "error." plus the name, and the name.
    const char* transportEvent = nullptr;
    // Without one, a negative cost is logged under the bare name, without the "error." prefix.
    const char* negativeCostEvent = nullptr;
};

void Assign(NullableText& field, const Json& result, const char* key) { field = Reply::Text(result, key); }
void Assign(bool& field, const Json& result, const char* key) { field = Reply::Truth(result, key); }
void Assign(int& field, const Json& result, const char* key) { field = Reply::Integer(result, key); }

// Null without a player or a user document. Results then have nowhere to go, but ApplyResult still
// reports success, because the server has done its part.
std::shared_ptr<User> SignedInUser() { return Cloud::Manager::Player ? Cloud::Manager::Player->User : nullptr; }

/// Whether the service wrote what the reply reports before a write of the user document that this device has read
/// since: the copy holds what it reports already, and what others wrote after it.
bool IsOlderThanTheCopy(const Json& reply) {
    // The revision stands in the outer reply, beside "result", so callers pass the whole reply and
    // not the parsed result. Without an integer revision the reply counts as new and is applied.
    const Json& revision = Platform::JsonMember(reply, kRevision);
    return revision.is_number_integer() && Cloud::Manager::Player &&
           Cloud::Manager::Player->UserReflectsLaterThan(revision.get<int64_t>());
}

/// Copies the new balance, and those of `fields` that the result holds, unless the copy is newer. A result without a
/// balance is a failure.
bool ApplyResult(const Json& result, const std::vector<Field>& fields, bool isOlderThanTheCopy) {
    // Checked before anything is written, so a result without a balance leaves the document as it
    // was. An error reply or an empty body ends here.
    if (!Reply::Number(result, kBalance)) return false;
    if (const auto user = SignedInUser(); user && !isOlderThanTheCopy) {
        user->Hourglass = Reply::Integer(result, kBalance);
        std::vector<std::string> took{kBalance};
        for (const auto& field : fields) {
            // A missing or null member keeps the old value; assigning it would overwrite the field
            // with an empty text, false or 0.
            if (!Platform::JsonMember(result, field.key).is_null()) {
                std::visit([&](auto member) { Assign((*user).*member, result, field.key); }, field.member);
                took.emplace_back(field.key);
            }
        }
        // Names just the members copied above, the balance included, so that the player object
        // knows which values came from the service and which did not.
        Cloud::Manager::Player->UserTookFromService(took);
    }
    Layout::Tray::RefreshHeartHourglassDisplayValues();
    return true;
}

// Runs one purchase from the cost check to the answer, and calls `action` once on each path. The
// parameters are taken by value because the coroutine keeps them across its wait, when the
// caller's temporaries are gone.
Routine Buy(WebBase::Outcome action, int cost, Unlock unlock) {
    // Refused before an id is drawn or a request is sent. A cost of 0 passes.
    if (cost < 0) {
        Loggly::LogNotice(unlock.negativeCostEvent ? unlock.negativeCostEvent : unlock.name,
                          unlock.name + " cost is error " + to_string(cost));
        action(false);
        co_return;
    }
    // Added before the purpose is built, so two accounts on one device never share a kept id. The
    // cost is part of it as well: the same item at 30 and later at 20 hourglasses makes two
    // purposes, and so two requests.
    unlock.form.emplace(unlock.form.begin(), PARAMS::USER_ID, ToBase64(Cloud::Manager::GetUserId()));
    // The id of an unlock whose reply was lost, or whose game was killed, waits on the device: the player's next try
    // of the same unlock is the same request, which the server answers as it did the first. The purpose names the
    // route and not the address, whose port may change at each start.
    const std::string purpose = std::string(unlock.endpoint.path) + "?" + Platform::Http::EncodeForm(unlock.form);
    const std::optional<std::string> requestId = Cloud::KeptRequestIds::For(purpose);
    // Without an id, a purchase whose reply is lost could not be repeated as the same request, so
    // nothing is sent.
    if (!requestId) {
        action(false);
        co_return;
    }
    // Joins the form only now. Inside the purpose, the id would make each try look like a new one,
    // and a kept id would never be found again.
    unlock.form.emplace_back(PARAMS::REQUEST_ID, *requestId);
    auto request = WebRequestManager::GetWebPost(unlock.endpoint.Url(), unlock.form);
    co_await request.Send();
    if (request.Failed()) {
        Loggly::LogNotice(unlock.transportEvent ? unlock.transportEvent : "error." + unlock.name,
                          request.Response.Error);
    } else {
        // Any answer settles the request, a refusal included. A player who was short of
        // hourglasses and tries again later then sends a new request instead of getting the old
        // refusal back.
        Cloud::KeptRequestIds::Forget(purpose);
    }

    const std::string result = Reply::Text(request.Json(), "result");
    // The order matters: a refusal stops here, and its balance is not copied. An empty result
    // passes the cost check, as it lacks the refusal key, and then fails in ApplyResult for want
    // of a balance, so the action gets false.
    action(WebBase::CheckHourglassCost(result) &&
           ApplyResult(Reply::Parse(result), unlock.applied, IsOlderThanTheCopy(request.Json())));
}

// Derived from the spend's id, so repeated refunds of one spend share a request id, and those of
// different spends do not.
std::string RefundPurpose(const std::string& spendRequestId) { return "the refund of " + spendRequestId; }

/// Asks about one event for the signed-in user, and reports one truth value of the reply: false when none came.
Routine AskAboutEvent(Endpoint endpoint, int eventCode, const char* answerKey, WebBase::Outcome action) {
    // The user id goes out as it is here, whereas Buy and RefundSpend send it in Base64.
    auto request = WebRequestManager::GetWebPost(endpoint.Url(), {{PARAMS::USER_ID, Cloud::Manager::GetUserId()},
                                                                  {PARAMS::CLOUD_EVENT_CODE, to_string(eventCode)}});
    co_await request.Send();
    action(Reply::Truth(request.Json(), answerKey));
}

}  // namespace

Routine WebBase::RefundSpend(std::string spendRequestId, Platform::Callback<std::optional<int>> done) {
    const std::string purpose = RefundPurpose(spendRequestId);
    const std::optional<std::string> requestId = Cloud::KeptRequestIds::For(purpose);
    if (!requestId) {
        done(std::nullopt);
        co_return;
    }
    auto request = WebRequestManager::GetWebPost(INFO::REFUND_SPEND.Url(),
                                                 {{PARAMS::USER_ID, ToBase64(Cloud::Manager::GetUserId())},
                                                  {"spend_request_id", spendRequestId},
                                                  {PARAMS::REQUEST_ID, *requestId}});
    co_await request.Send();
    // An answer with another code is treated like none: the caller gets nothing and the id stays
    // kept, so the next try repeats the same refund. With code 1 but no "refunded", the caller
    // gets 0.
    if (request.Failed() || Reply::Integer(request.Json(), "code") != 1) {
        Loggly::LogNotice("error.refund", request.Response.Error);
        done(std::nullopt);
        co_return;
    }
    // The caller forgets the spend first: a kill in between leaves this id alone, which nothing sends again.
    done(Reply::Integer(request.Json(), "refunded"));
    Cloud::KeptRequestIds::Forget(purpose);
}

bool WebBase::CheckHourglassCost(const std::string& resultText) {
    // The presence of the key decides, not its value: {"hourglass_enought": false} and
    // {"hourglass_enought": true} both give false. A text that does not parse gives true, so true
    // alone does not prove a purchase.
    return Platform::JsonMember(Reply::Parse(resultText), "hourglass_enought").is_null();
}

Routine WebBase::OpenAfterEnding(Outcome action, int cost, int itemIndex) {
    return Buy(action, cost,
               {"OpenAfterEnding",
                OPEN_AFTER_ENDING,
                {{kCost, to_string(cost)}, {"item_index", to_string(itemIndex)}},
                {{"AE", &User::AE}}});
}

Routine WebBase::OpenAnotherStory(Outcome action, int cost) {
    return Buy(action, cost,
               {"OpenAnotherStory",
                OPEN_ANTHOR_STORY,
                {{kCost, to_string(cost)}},
                {{"AS", &User::AS}, {"AsSorel", &User::AsSorel}}});
}

Routine WebBase::OpenDeepStory(Outcome action, int cost) {
    return Buy(action, cost, {"OpenDeepStory", OPEN_DEEP_STORY, {{kCost, to_string(cost)}}, {{"DS", &User::DS}}});
}

Routine WebBase::OpenNerithBehindStory(Outcome action, int episodeIndex, int cost) {
    // The two texts at the end are positional: first the event for a failed request, then the one
    // for a negative cost.
    return Buy(action, cost,
               {"OpenNerithBehindStory",
                OPEN_NERITH_BEHIND,
                {{"ep_index", to_string(episodeIndex)}, {kCost, to_string(cost)}},
                {{"BEHINDSTORY", &User::BEHINDSTORY}},
                "error.NerithBehind_Open",
                kRewardError});
}

Routine WebBase::OpenSeasonal(Outcome action, int cost, int itemIndex, int photoIndex) {
    return Buy(
        action, cost,
        {"OpenSeasonal",
         OPEN_SEASONAL,
         {{kCost, to_string(cost)}, {"item_index", to_string(itemIndex)}, {"photo_index", to_string(photoIndex)}},
         {{"SEASONAL_BUY", &User::SEASONAL_BUY}}});
}

Routine WebBase::OpenSecretEpisode(Outcome action, std::string episodeType, int episodeIndex, int cost) {
    std::vector<Field> applied;
    // For any other type the list stays empty: the request is still sent, and only the balance is
    // copied from its result.
    if (episodeType == "se1") applied.push_back({"S1E", &User::S1E});
    if (episodeType == "se2") applied.push_back({"S2E", &User::S2E});
    return Buy(action, cost,
               {"OpenSecretEpisode",
                OPEN_SECRET_EPISODE,
                {{"ep_type", episodeType}, {"ep_index", to_string(episodeIndex)}, {kCost, to_string(cost)}},
                applied});
}

Routine WebBase::OpenSpecialItem(Outcome action, int itemIndex, int cost) {
    return Buy(action, cost,
               {"OpenSpecialItem",
                OPEN_SPECIAL_ITEM,
                {{"special_index", to_string(itemIndex)}, {kCost, to_string(cost)}},
                {{"SPECIAL", &User::SPECIAL}}});
}

Routine WebBase::OpenTolvekAfter(Outcome action, int cost, int chatroomIndex, std::string AE_V_S_G) {
    // AE_V_S_G goes out with the request and is also read back, so the document takes the server's
    // value and not the argument.
    return Buy(action, cost,
               {"OpenTolvekAfter",
                OPEN_TOLVEKAFTER,
                {{kCost, to_string(cost)}, {"chatroom_index", to_string(chatroomIndex)}, {"AE_V_S_G", AE_V_S_G}},
                {{"AE_V_E_B", &User::AE_V_E_B}, {"AE_V_S_G", &User::AE_V_S_G}},
                "error.v_after_open",
                kRewardError});
}

Routine WebBase::OpenValentineDay(Outcome action, int itemIndex, int cost) {
    return Buy(action, cost,
               {"OpenValentineDay",
                OPEN_VALENTINE_DAY,
                {{"item_index", to_string(itemIndex)}, {kCost, to_string(cost)}},
                {{"AE_VD", &User::AE_VD}}});
}

Routine WebBase::ResetTolvekAfter(Outcome action, int cost) {
    return Buy(action, cost,
               {"ResetTolvekAfter",
                RESET_TOLVEKAFTER,
                {{kCost, to_string(cost)}},
                {{"AE_V_C_J", &User::AE_V_C_J}, {"AE_V_C_F", &User::AE_V_C_F}},
                kRewardError,
                kRewardError});
}

Routine WebBase::UnLockSaveSlot(Outcome action, int cost) {
    return Buy(action, cost,
               {"UnLockSaveSlot", UNLOCK_SAVE_SLOT, {{kCost, to_string(cost)}}, {{"SSPurchased", &User::SSPurchased}}});
}

// Claims a reward with its own retry loop instead of Buy's kept id. The id lives only as long as
// this routine, so calling the method again makes a new claim.
Routine WebBase::SpaceChipRewardUpdate(Outcome action, int hourglasses, int hearts, std::string SST, bool ASS, bool ABS,
                                       int maxRetries) {
    // The retries are one claim, under one id.
    auto request = WebRequestManager::GetWebPost(SPACE_CHIP_REWARD_UPDATE.Url(),
                                                 {{PARAMS::USER_ID, ToBase64(Cloud::Manager::GetUserId())},
                                                  {PARAMS::HOURGLASS, ToBase64(to_string(hourglasses))},
                                                  {PARAMS::LIFE_TIME_HEART, ToBase64(to_string(hearts))},
                                                  {"SST", SST},
                                                  {"ABS", ABS ? "1" : "0"},
                                                  {"ASS", ASS ? "1" : "0"},
                                                  {PARAMS::REQUEST_ID, Platform::Random::NewGuid()}});
    co_await request.Send();
    // With `maxRetries` 2 the request goes out at most three times, a second apart; with 0 it goes
    // out once.
    for (int retries = 0; request.Failed() && (maxRetries < 0 || retries < maxRetries); ++retries) {
        co_await Platform::Seconds(1);
        co_await request.Send();
    }
    if (request.Failed()) Loggly::LogNotice(kRewardError, request.Response.Error);

    // Worked out once, because the fields from the reply and the two flags below must be taken or
    // left together.
    const bool isOlder = IsOlderThanTheCopy(request.Json());
    const bool applied =
        ApplyResult(Reply::Nested(request.Json(), "result"), {{"LTH", &User::LTH}, {"SST", &User::SST}}, isOlder);
    // The flags are the caller's own arguments, not members of the reply. They enter the document
    // only after the server has confirmed the claim with a balance, and not over a newer copy.
    if (const auto user = SignedInUser(); user && applied && !isOlder) {
        user->ASS = ASS;
        user->ABS = ABS;
        Cloud::Manager::Player->UserTookFromService({"ASS", "ABS"});
    }
    action(applied);
}

Routine WebBase::UpdateRewardProvide(Outcome action) {
    auto request =
        WebRequestManager::GetWebPost(REQUEST_REWARD_UPDATE.Url(), {{PARAMS::USER_ID, Cloud::Manager::GetUserId()},
                                                                    {PARAMS::DEVICE_OS, Constants::DEVICE::OS},
                                                                    {PARAMS::VERSION, Constants::DEVICE::VERSION()}});
    co_await request.Send();
    if (request.Failed()) Loggly::LogNotice(Constants::LOGGLY::ERROR::UPDATE_REWARD_EXCEPTION, request.Response.Error);
    action(Reply::Truth(request.Json(), "code"));
}

Routine WebBase::ProvideEventItem(int eventCode, Outcome action) {
    return AskAboutEvent(INFO::REQUEST_PROVIDE_EVENT_ITEM, eventCode, "code", action);
}

Routine WebBase::GetServerEventStatusByCode(Constants::EVENT::CODE code, Outcome action) {
    // An unreachable server counts as no event: a sale's price then shows as the full one, before anything is paid.
    return AskAboutEvent(INFO::GET_SERVER_EVENT_STATUS_BY_CODE, static_cast<int>(code), "status", action);
}

Routine WebBase::GetTitleImageEventInfo(Platform::Callback<std::shared_ptr<Event::CloudEvent>> action) {
    auto request = WebRequestManager::GetWebGet(INFO::GET_TITLE_IMAGE_EVENT.Url());
    co_await request.Send();
    // A failed request is not told apart here: whatever JSON it has goes to From, which decides
    // whether there is an event.
    action(Event::CloudEvent::From(request.Json()));
}

}  // namespace Nimbra::WebService
