#include "backends/local/web/service.h"
#include "backends/local/web/user_document.h"
#include "platform/discount.h"
#include "platform/regex.h"

namespace Nimbra::Backends::Local {

using namespace Platform;
using Cloud::Value;

namespace {

constexpr int kDeepStorySale = 9;
constexpr int kSlotsForSale = 8;
constexpr int kLargestAlbum = 1000;

/// One paid unlock in the making. Each kind of unlock is a function that says what changes.
struct Purchase {
    /// Sets the flag that a field points at. What the user owns already costs nothing, so a repeated request is safe.
    void UnlockFlag(const std::string& attribute, const std::string& indexField) {
        std::string flags = user.Flags(attribute);
        char& flag = flags[form.Integer(indexField, 0, static_cast<int>(flags.size()) - 1)];
        if (flag == '1') price = 0;
        flag = '1';
        Set(attribute, flags);
    }

    void UnlockMode(const std::string& attribute) {
        if (user.Truth(attribute)) price = 0;
        Set(attribute, true);
    }

    void Set(const std::string& attribute, Value value) {
        user.Set(attribute, std::move(value));
        reported.push_back(attribute);
    }

    Service& service;
    const Form& form;
    UserDocument user;
    int price;
    std::vector<std::string> reported{UserDocument::Hourglasses};
    /// Further writes, made once the price is known to be there.
    std::function<void()> deliver;
};

Handler Sell(void (*describe)(Purchase&)) {
    return [describe](Service& service, const Form& form) {
        const Account account = service.accounts.RequireSignedIn(form.DecodedText("user_id"));
        Purchase purchase{service, form, {service.stores.documents, account.id}, 0};
        return service.answered.Once(purchase.user, form, [&] {
            purchase.price = form.Integer("hourglass_cost", 0);
            describe(purchase);
            if (!purchase.user.Add(UserDocument::Hourglasses, -purchase.price))
                return ResultReply({{"hourglass_enought", false}});
            // Where the game's documents are shared with the cloud, a write there stays though the transaction fails,
            // and a request whose write finds a newer revision runs again: what it delivers can be delivered twice,
            // the price cannot.
            if (purchase.deliver) purchase.deliver();
            purchase.user.Save();
            return purchase.user.ResultReply(purchase.reported);
        });
    };
}

void UnlockEventPicture(DocumentDatabase& documents, const std::string& userId, size_t index) {
    constexpr char kAlbums[] = "LifeTimePhoto";
    constexpr int kLocked = 0;
    constexpr int kUnlocked = 1;
    Cloud::Document albums = documents.Get(kAlbums, userId).value_or(Cloud::Document{{"ID", userId}});
    std::vector<int> statuses = albums["Event"].AsInts();
    statuses.resize(std::max(statuses.size(), index + 1), kLocked);
    if (statuses[index] == kLocked) statuses[index] = kUnlocked;
    albums["Event"] = Value::ListOf(statuses);
    documents.PutRevised(kAlbums, userId, albums);
}

void DeepStory(Purchase& purchase) {
    purchase.price =
        Discount::PriceLessWholeSaving(purchase.price, purchase.service.Announced().EventRate(kDeepStorySale));
    purchase.UnlockMode("DS");
}

void AnotherStory(Purchase& purchase) {
    // The second route comes with the mode. An earlier buyer of the mode alone pays for it separately.
    purchase.Set("AsSorel", purchase.user.Truth("AsSorel") || !purchase.user.Truth("AS"));
    purchase.UnlockMode("AS");
}

void Seasonal(Purchase& purchase) {
    purchase.price = Discount::RoundedPrice(purchase.price, purchase.service.Announced().SeasonalRate());
    purchase.UnlockFlag("SEASONAL_BUY", "item_index");
    if (const int picture = purchase.form.Integer("photo_index", -1, kLargestAlbum); picture >= 0) {
        purchase.deliver = [&purchase, picture] {
            UnlockEventPicture(purchase.service.stores.documents, purchase.user.Id(), picture);
        };
    }
}

void SecretEpisode(Purchase& purchase) {
    const std::string type = purchase.form.Text("ep_type");
    if (type != "se1" && type != "se2") throw Refusal(Refusal::Malformed, "There is no such kind of episode");
    purchase.UnlockFlag(type == "se1" ? "S1E" : "S2E", "ep_index");
}

void TolvekRoom(Purchase& purchase) {
    static const Regex voices(R"(\A[0-9/]{0,64}\z)");
    const std::string sent = purchase.form.Text("AE_V_S_G");
    if (!voices.IsMatch(sent)) throw Refusal(Refusal::Malformed, "The record of voices is not valid");
    purchase.UnlockFlag("AE_V_E_B", "chatroom_index");
    purchase.Set("AE_V_S_G", sent.empty() ? purchase.user.Flags("AE_V_S_G") : sent);
}

void TolvekReset(Purchase& purchase) {
    for (const char* marks : {"AE_V_C_J", "AE_V_C_F"}) {
        purchase.user.Reset(marks);
        purchase.reported.emplace_back(marks);
    }
}

void SaveSlot(Purchase& purchase) {
    const int bought = purchase.user.Number("SSPurchased");
    if (bought >= kSlotsForSale) throw Refusal(Refusal::Malformed, "Every slot is open already");
    purchase.Set("SSPurchased", bought + 1);
}

}  // namespace

Routes PurchaseRoutes() {
    return {
        {"/user/open_after_ending", Sell([](Purchase& purchase) { purchase.UnlockFlag("AE", "item_index"); })},
        {"/user/open_valentine_day", Sell([](Purchase& purchase) { purchase.UnlockFlag("AE_VD", "item_index"); })},
        {"/user/open_special_item", Sell([](Purchase& purchase) { purchase.UnlockFlag("SPECIAL", "special_index"); })},
        {"/user/open_nerithbehind_story",
         Sell([](Purchase& purchase) { purchase.UnlockFlag("BEHINDSTORY", "ep_index"); })},
        {"/user/open_deep_story", Sell(DeepStory)},
        {"/user/open_another_story", Sell(AnotherStory)},
        {"/user/open_seasonal", Sell(Seasonal)},
        {"/user/open_secret_episode", Sell(SecretEpisode)},
        {"/user/open_v_after", Sell(TolvekRoom)},
        {"/user/reset_v_after", Sell(TolvekReset)},
        {"/user/unlock_save_slot", Sell(SaveSlot)},
    };
}

}  // namespace Nimbra::Backends::Local
