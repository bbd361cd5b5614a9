#include "progress/cloud/slot_purchase.h"

#include "foundation/config/constants.h"
#include "foundation/localization/translation.h"
#include "interface/control/user_interface.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/random.h"
#include "platform/stored_settings.h"
#include "platform/zip.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/prompts.h"
#include "progress/cloud/sub_manager/skip_route_system.h"
#include "progress/storage/control.h"
#include "progress/storage/persistent/arbiter.h"

namespace Nimbra::Cloud {

namespace {

namespace ACTION = Constants::LOGGLY::ACTION::HOURGLASS;
using Control::UserInterface;
using Platform::Action;
using Platform::StoredSettings;
using SaveFiles = Storage::Persistent::Arbiter;
using Slot = std::shared_ptr<Save::SaveState>;

/// The marker's value for a load. For a skip it is the route.
constexpr char kPaidLoad[] = "load";

struct Bill {
    std::string action;
    std::string marker;
};

/// Sent to the server, and not answered yet.
std::optional<Bill> openBill;

/// The marker names the purchase from before its payment is sent. Until the server has confirmed it, the id of the
/// payment's request is kept beside it: a purchase cut off then pays again under that id, which the server answers as
/// it did the first time, so the price is taken once and the purchase is seen through.
std::string MarkerKey() { return "prefs.paid_slot_" + Manager::GetUserId(); }
std::string RequestKey() { return MarkerKey() + "_request"; }
// What a load pays for waits on the device: by the next sign-in another device may have overwritten the slot.
std::string KeptArchivePath() { return SaveFiles::BuildSavePath() + "-paid.zip"; }
std::string KeptSlotPath() { return SaveFiles::BuildSavePath() + "-paid.bin"; }

void RemoveKeptSlot() {
    Platform::Files::Delete(KeptArchivePath());
    Platform::Files::Delete(KeptSlotPath());
}

void RemoveMarker() {
    StoredSettings::DeleteKey(MarkerKey());
    StoredSettings::DeleteKey(RequestKey());
    StoredSettings::Save();
    RemoveKeptSlot();
}

void KeepSlot(const Slot& slot, const std::string& archive, const Action& kept) {
    auto failure = SaveFiles::BuildErrorCodeMessage(Storage::Control::Write(archive, KeptArchivePath()));
    if (!failure) failure = SaveFiles::BuildErrorCodeMessage(Storage::Control::Save(slot, KeptSlotPath()));
    if (!failure) return kept();
    UserInterface::ShowRetryPopup(*failure, Manager::Player->Guard([=] { KeepSlot(slot, archive, kept); }));
}

/// The payment in flight, kept beside the marker from before it is sent until the server confirms it.
struct OpenPayment {
    std::string requestId;
    int price = 0;
};

std::optional<OpenPayment> KeptPayment() {
    const std::optional<Platform::Json> kept = Platform::ParseJson(StoredSettings::GetString(RequestKey()));
    const std::string id = kept ? Platform::JsonString(*kept, "id") : "";
    if (id.empty()) return std::nullopt;
    const Platform::Json& price = Platform::JsonMember(*kept, "price");
    return OpenPayment{id, price.is_number_integer() ? price.get<int>() : 0};
}

/// Pays under a new id, stored with the marker first, or else again for the payment that was cut off. A refusal runs
/// `unpaid`.
void Pay(int price, const Bill& bill, const Action& paid, const Action& unpaid = {},
         std::optional<OpenPayment> payment = std::nullopt) {
    const Action confirmed = [=] {
        SlotPurchase::OnPaymentConfirmed(bill.action);
        paid();
    };
    const Action refused = [unpaid] {
        openBill.reset();
        RemoveMarker();
        UserInterface::SoftLoadingViewOblirerate();
        if (unpaid) unpaid();
    };
    if (!payment) {
        payment = OpenPayment{Platform::Random::NewGuid(), price};
        StoredSettings::SetString(MarkerKey(), bill.marker);
        StoredSettings::SetString(RequestKey(), Platform::JsonText({{"id", payment->requestId}, {"price", price}}));
        if (!StoredSettings::SaveAsFarAsCan()) {
            RemoveMarker();
            UserInterface::SoftLoadingViewOblirerate();
            UserInterface::ShowPopupOK(Storage::Persistent::Arbiter::BuildSettingsFailureMessage());
            return;
        }
    }
    openBill = bill;
    Manager::ConsumeHourglasses(payment->price, bill.action, confirmed, refused, {.requestId = payment->requestId});
}

void GrantLoad(const Slot& slot, const std::string& archive, const Action& granted) {
    ChatroomList::ListResolver::SelectedRoom = nullptr;
    Manager::Player->OrganizeSaveDataAfterLoading(archive, slot, [granted] {
        // A day that is still owed belonged to the game that has just gone.
        Manager::FinishDayPurchase();
        RemoveMarker();
        granted();
    });
}

void GrantSkip(const std::string& route, const Action& granted) {
    const Action stored = [granted] {
        RemoveMarker();
        granted();
    };
    // A skip that was cut off may have stored some of its files.
    Manager::Player->ClearSlotRecords();
    SubManager::SkipRouteSystem::DoCommonRouteSkip(
        route, Manager::Player->Guard([stored] { Manager::Player->StoreCurrentSaveState(stored); }));
}

void RecoverLoad(const Action& callback) {
    const Slot slot = Storage::Control::Load<Slot>(KeptSlotPath()).value_or(nullptr);
    const auto archive = Platform::Files::Read(KeptArchivePath());
    if (!slot || !archive || !Platform::Zip::Archive::FromBytes(*archive)) {
        RemoveMarker();
        return callback();
    }
    slot->PrepareLoadTime();
    GrantLoad(slot, *archive, callback);
}

}  // namespace

void SlotPurchase::Load(const Slot& slot, int price, const Action& loaded) {
    if (!Manager::Player) return;
    Manager::Player->FetchSaveStateData(slot, [=](const std::string& archive) {
        Prompts::ShowOverlay("loading.load_data");
        const Action grant = [=] { GrantLoad(slot, archive, loaded); };
        KeepSlot(slot, archive, [=] { Pay(price, {ACTION::LOAD_SAVE_STATE, kPaidLoad}, grant); });
    });
}

void SlotPurchase::SkipCommonRoute(const std::string& route, int price, const Action& skipped) {
    if (!Manager::Player || !Manager::Player->CurrentSaveState) return;
    const Action backUp = [skipped] { Manager::BackupSaveStateZero(skipped); };
    Prompts::ShowOverlay("loading.save_data");
    Pay(price, {ACTION::SKIP_ROUTE, route}, [=] { GrantSkip(route, backUp); });
}

void SlotPurchase::OnPaymentConfirmed(const std::string& action) {
    if (!openBill || openBill->action != action) return;
    StoredSettings::DeleteKey(RequestKey());
    StoredSettings::Save();
    openBill.reset();
}

void SlotPurchase::Recover(const Action& callback) {
    const std::string marker = Manager::Player ? StoredSettings::GetString(MarkerKey()) : "";
    if (marker.empty()) return callback();
    const bool isLoad = marker == kPaidLoad;
    const Action grant = [=] {
        if (isLoad) return RecoverLoad(callback);
        if (!Manager::Player->CurrentSaveState)
            Manager::Player->CurrentSaveState = Save::SaveState::MakeNewGame(*Manager::Player->User);
        GrantSkip(marker, callback);
    };
    const std::optional<OpenPayment> payment = KeptPayment();
    if (!payment) return grant();
    // Cut off before the server's answer came: paying again under the same id learns whether it was paid.
    Pay(payment->price, {isLoad ? ACTION::LOAD_SAVE_STATE : ACTION::SKIP_ROUTE, marker}, grant, callback, payment);
}

}  // namespace Nimbra::Cloud
