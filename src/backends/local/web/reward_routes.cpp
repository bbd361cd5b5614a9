#include <algorithm>

#include "backends/local/web/service.h"
#include "backends/local/web/user_document.h"
#include "platform/codec.h"

namespace Nimbra::Backends::Local {

using Platform::Json;

namespace {

UserDocument SignedInUser(Service& service, const Form& form) {
    return {service.stores.documents, service.accounts.RequireSignedIn(form.DecodedText("user_id")).id};
}

constexpr char kHeartsField[] = "lift_time_heart";

bool ChangeBalances(UserDocument& user, const Form& form, int leastChange) {
    return user.Add(UserDocument::Hourglasses, form.DecodedInteger("hourglass", leastChange)) &&
           user.Add(UserDocument::Hearts, form.DecodedInteger(kHeartsField, leastChange));
}

/// The spends that buy a story, by their action, and the attribute that records it: the story is owned in the same
/// transaction that takes its price, so that a game killed in between has either both or neither.
constexpr std::pair<std::string_view, const char*> kStoriesBought[] = {
    {"hourglass.open_sorel_after_dlc", "IsIvrelAfterBuy"},
    {"hourglass.open_daltorvane_dlc", "IsDaltorvaneDlcBuy"},
};

/// A room played again after a kill asks under the same id for the hearts of its new answers: the balance moves by
/// what they differ from those counted, so that the service ends with what the game now holds. Hearts traded away
/// since are gone, so the balance goes no lower than nothing; what counts from then on is what the play has moved the
/// balance by, so that asking for the hearts that were taken back again gives back no more than was taken.
Json ReviseHearts(UserDocument& user, const Form& form, const Form& counted, std::string& counts) {
    const int64_t before = counted.DecodedInteger(kHeartsField, INT32_MIN);
    const int64_t change =
        std::max<int64_t>(form.DecodedInteger(kHeartsField) - before, -user.Number(UserDocument::Hearts));
    if (!user.Add(UserDocument::Hearts, change)) throw Refusal(Refusal::Malformed, "The hearts are out of range");
    counts = Platform::Codec::ToBase64(std::to_string(before + change));
    user.Save();
    return Code(1);
}

Json UpdateCurrency(Service& service, const Form& form) {
    UserDocument user = SignedInUser(service, form);
    const AnsweredRequests::Revision hearts{kHeartsField, [&](const Form& counted, std::string& counts) {
                                                return ReviseHearts(user, form, counted, counts);
                                            }};
    return service.answered.Once(
        user, form,
        [&] {
            const std::string action = form.Has("action_name") ? form.DecodedText("action_name") : "";
            const auto bought =
                std::ranges::find(kStoriesBought, action, &std::pair<std::string_view, const char*>::first);
            const bool isBought = bought != std::end(kStoriesBought);
            // What the user owns already costs nothing, as another device may have bought it meanwhile.
            if (isBought && user.Truth(bought->second)) return Code(1);
            if (!ChangeBalances(user, form, INT32_MIN)) return Code(0);
            if (isBought) user.Set(bought->second, true);
            user.Save();
            return Code(1);
        },
        hearts);
}

/// What a paid call's spend names itself, the one spend that can be given back: the call that a kill cut off before
/// it was heard bought nothing, whereas what other spends bought, such as a story, stays the player's.
constexpr char kPaidCall[] = "hourglass.make_phonecall";

/// Gives back a paid call's spend, named by its request id. The spend's id is withdrawn: a copy of it that arrives
/// later is refused.
Json RefundSpend(Service& service, const Form& form) {
    UserDocument user = SignedInUser(service, form);
    return service.answered.Once(user, form, [&]() -> Json {
        const std::optional<Form> spend = service.answered.Withdraw(user, form.Text("spend_request_id"));
        const bool isPaidCall = spend && spend->Path() == "/token/update" && spend->Has("hourglass") &&
                                spend->Has("action_name") && spend->DecodedText("action_name") == kPaidCall;
        const int price = isPaidCall ? -std::min(spend->DecodedInteger("hourglass"), 0) : 0;
        if (price > 0 && !user.Add(UserDocument::Hourglasses, price)) return Code(0);
        user.Save();
        return {{"code", 1}, {"refunded", price}};
    });
}

Json SpaceShipReward(Service& service, const Form& form) {
    UserDocument user = SignedInUser(service, form);
    return service.answered.Once(user, form, [&] {
        if (!ChangeBalances(user, form, 0)) throw Refusal(Refusal::Malformed, "The reward is too large");
        user.Set("SST", form.Text("SST"));
        user.Set("ABS", form.Flag("ABS"));
        user.Set("ASS", form.Flag("ASS"));
        user.Save();
        return user.ResultReply({UserDocument::Hourglasses, UserDocument::Hearts, "SST", "ABS", "ASS"});
    });
}

/// A reward is had once whatever the request id; a repeat of the request that credited it says so again.
Json GrantOnce(Service& service, const Form& form, const std::optional<Announcements::Reward>& reward) {
    Account account = service.accounts.RequireSignedIn(form.Text("user_id"));
    UserDocument user(service.stores.documents, account.id);
    return service.answered.Once(user, form, [&] { return Code(service.Grant(account, reward, user) > 0); });
}

Json UpdateReward(Service& service, const Form& form) {
    return GrantOnce(service, form, service.Announced().NamedReward("update_reward"));
}

Json ProvideEventItem(Service& service, const Form& form) {
    return GrantOnce(service, form, service.Announced().EventReward(form.Integer("event_code")));
}

/// An event that gives something is over for a user who has had it.
Json EventStatus(Service& service, const Form& form) {
    const Account account = service.accounts.RequireSignedIn(form.Text("user_id"));
    const Announcements announced = service.Announced();
    const int code = form.Integer("event_code");
    const auto reward = announced.EventReward(code);
    return {{"code", 1},
            {"status", announced.IsEventOn(code) && !(reward && account.claimedRewards.contains(reward->id))}};
}

}  // namespace

Routes RewardRoutes() {
    return {
        {"/token/update", UpdateCurrency},
        {"/token/refund", RefundSpend},
        {"/user/space_chip_update_reward", SpaceShipReward},
        {"/update_reward", UpdateReward},
        {"/info/event/provide-item", ProvideEventItem},
        {"/info/event/status", EventStatus},
    };
}

}  // namespace Nimbra::Backends::Local
