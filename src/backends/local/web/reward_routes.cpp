#include <algorithm>

#include "backends/local/web/service.h"
#include "backends/local/web/user_document.h"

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
/// what they differ from those counted, so that the service ends with what the game now holds.
Json ReviseHearts(UserDocument& user, const Form& form, const Form& counted) {
    const int64_t change = int64_t{form.DecodedInteger(kHeartsField)} - counted.DecodedInteger(kHeartsField);
    // Hearts spent since on hourglasses are gone: the balance goes no lower than nothing.
    if (!user.Add(UserDocument::Hearts, change)) user.Add(UserDocument::Hearts, -user.Number(UserDocument::Hearts));
    user.Save();
    return Code(1);
}

Json UpdateCurrency(Service& service, const Form& form) {
    UserDocument user = SignedInUser(service, form);
    const AnsweredRequests::Revision hearts{kHeartsField,
                                            [&](const Form& counted) { return ReviseHearts(user, form, counted); }};
    return service.answered.Once(
        user.Id(), form,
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

/// Gives back a spend that bought nothing, named by its request id, as a paid call that a kill cut off before it was
/// heard. The spend's id is withdrawn: a copy of it that arrives later is refused.
Json RefundSpend(Service& service, const Form& form) {
    UserDocument user = SignedInUser(service, form);
    return service.answered.Once(user.Id(), form, [&]() -> Json {
        const std::optional<Form> spend = service.answered.Withdraw(user.Id(), form.Text("spend_request_id"));
        const int price = spend && spend->Path() == "/token/update" && spend->Has("hourglass")
                              ? -std::min(spend->DecodedInteger("hourglass"), 0)
                              : 0;
        if (price > 0 && !user.Add(UserDocument::Hourglasses, price)) return Code(0);
        user.Save();
        return {{"code", 1}, {"refunded", price}};
    });
}

Json SpaceShipReward(Service& service, const Form& form) {
    UserDocument user = SignedInUser(service, form);
    return service.answered.Once(user.Id(), form, [&] {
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
    return service.answered.Once(account.id, form, [&] { return Code(service.Grant(account, reward) > 0); });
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
