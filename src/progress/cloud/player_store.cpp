/*
 * Writes a player's changes to the device and to the service, and keeps notes of work that a kill
 * could cut off. Store is the base: it writes a set of save files, then checks that both folders
 * hold it. StoreCall keeps a note of the call's record until the service has it;
 * SendKeptCallRecords and SettlePaidCalls take up what an earlier run left open. Both judge by
 * CallHistory, which has to be loaded before they run. DeleteAccountAndData clears the device
 * first and the cloud after.
 */
#include "progress/cloud/player.h"

#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "foundation/utility/player_prefs.h"
#include "interface/control/user_interface.h"
#include "platform/action.h"
#include "platform/json.h"
#include "platform/stored_settings.h"
#include "platform/text.h"
#include "progress/cloud/kept_request_ids.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/prompts.h"
#include "progress/real_time/data_arbiter.h"
#include "progress/storage/persistent/arbiter.h"
#include "web_service/client/session_arbiter.h"
#include "web_service/client/web_manager.h"
#include "web_service/native/manager.h"
#include "web_service/native/photo/control.h"
#include "web_service/native/push_notification_manager.h"

namespace Nimbra::Cloud::Client {

namespace {

namespace Text = Platform::Text;
using Control::Level;
using Control::UserInterface;
using Localization::Translation;
using Platform::Action;
using Platform::StoredSettings;
using Threading::MainThread;
using Notifications = Native::PushNotificationManager;
using SaveFiles = Storage::Persistent::Arbiter;

using Storage::Persistent::FileSet;
using Storage::Persistent::SaveFile;

/// The calls whose record the service may not have yet: for each, the call and the record.
constexpr char kKeptCallRecords[] = "prefs.unsent_call_records";

/// The hourglasses given back that the signed-in player has not been told of yet, by the id of the spend: kept on the
/// device before the spend is forgotten, so that no kill leaves a payback untold, and a payback made again under the
/// same id is told once.
std::string UntoldPaybacksKey() { return "prefs.untold_paybacks_" + Manager::GetUserId(); }

// Missing or unreadable text, or text that is no object, gives an empty object, so callers can add
// to it and loop over it without checks.
Platform::Json UntoldPaybacks() {
    auto kept = Platform::ParseJson(StoredSettings::GetString(UntoldPaybacksKey()));
    return kept && kept->is_object() ? *kept : Platform::Json::object();
}

void KeepUntoldPayback(const std::string& spend, int hourglasses) {
    Platform::Json untold = UntoldPaybacks();
    // The id is the key, so a second payback under it replaces the first: 30 kept twice for one id
    // stays 30 and does not become 60.
    untold[spend] = hourglasses;
    StoredSettings::SetString(UntoldPaybacksKey(), Platform::JsonText(untold));
    StoredSettings::SaveAsFarAsCan();
}

/// The number that the failure text gives a set: 0 for the whole set, else that of its first file, 1 to 6.
int NumberOf(FileSet files) {
    if (files.IsAll()) return 0;
    int number = 1;
    // The order of this list makes the numbers: {PhoneCalls, Scripts} gives 2, as PhoneCalls is
    // the second entry. Moving an entry would change what a reported number means.
    for (const SaveFile file : {SaveFile::TextMessages, SaveFile::PhoneCalls, SaveFile::Scripts, SaveFile::Emails,
                                SaveFile::Heart, SaveFile::SaveState}) {
        if (files.Has(file)) return number;
        ++number;
    }
    return 0;
}

Platform::Json KeptCallRecords() {
    auto kept = Platform::ParseJson(StoredSettings::GetString(kKeptCallRecords));
    return kept && kept->is_array() ? *kept : Platform::Json::array();
}

void KeepCallRecords(const Platform::Json& kept) {
    if (kept.empty()) {
        StoredSettings::DeleteKey(kKeptCallRecords);
    } else {
        StoredSettings::SetString(kKeptCallRecords, Platform::JsonText(kept));
    }
    StoredSettings::Save();
}

// These fields are a call's identity: kept entries are matched with CallHistory by comparing the
// whole object. With a field changed or renamed, entries already on a device would find no match,
// and SendKeptCallRecords would drop them unsent.
Platform::Json DescribeCall(const Save::PhoneCall& call) {
    return {{"script", call.Script},
            {"section", call.Section},
            {"date", call.DateTime},
            {"incoming", call.Direction == Save::CallDirection::Incoming}};
}

// Reads the stored list anew, so entries added since the caller last read it are not lost. Entries
// with the same description go together.
void ForgetCallRecord(const Platform::Json& call) {
    Platform::Json kept = Platform::Json::array();
    for (const auto& entry : KeptCallRecords()) {
        if (Platform::JsonMember(entry, "call") != call) kept.push_back(entry);
    }
    KeepCallRecords(kept);
}

std::vector<std::string> TextsIn(const Platform::Json& entry, std::string_view name) {
    std::vector<std::string> texts;
    for (const auto& text : Platform::JsonMember(entry, name)) {
        if (text.is_string()) texts.push_back(text.get<std::string>());
    }
    return texts;
}

// The user record is deleted last, and only that call has callbacks: its success leads to the
// login, its failure to a network message. The other deletes are not waited for.
void DeleteCloudData(Player& player, const std::vector<Platform::Cloud::ObjectEntry>& archives) {
    std::vector<std::string> keys;
    for (const auto& archive : archives) keys.push_back(archive.Key);
    if (!keys.empty()) player.DeleteS3Objects(keys);

    const std::string userId = player.User->ID;
    player.DeleteAsync<Save::LifeTimeGuest>(userId);
    player.DeleteAsync<Save::LifeTimePhoto>(userId);
    if (player.LTChat && !player.LTChat->SID.empty()) player.DeleteAsync<Save::LifeTimeChat>(player.LTChat->SID);
    // Slot 0 is the live game and the end is inclusive, so a SLOT_COUNT of 5 would give six
    // deletes.
    for (int slot = 0; slot <= Constants::SAVE_STATE::SLOT_COUNT; ++slot) {
        player.DeleteAsync<Save::SaveState>(Save::SaveState::BuildId(userId, slot));
    }
    player.ClearSlotRecords();
    WebService::SessionArbiter::DeleteData();

    const auto deleted = [] { Level::LoadLogin(false); };
    player.DeleteAsync<Save::User>(userId, deleted, [] {
        UserInterface::SoftLoadingViewOblirerate();
        Prompts::Tell("general.error_network");
    });
}

}  // namespace

// When SaveFiles::Store reports a failure, `fail` runs in place of the popup if it was given. When
// the write passes but a folder does not hold the newest set, the popup comes up with or without
// `fail`.
void Player::Store(FileSet changed, const Action& success, const Action& fail) {
    const Action again = Guard([this, changed, success, fail] { Store(changed, success, fail); });
    if (const auto failure = SaveFiles::Store(changed)) {
        if (fail) return fail();
        UserInterface::ShowRetryPopup(*failure, again);
        return;
    }
    // Both folders are checked, so that each that does not hold the set is written in full at the retry.
    const bool copyHolds = SaveFiles::HoldsNewestSet(true), saveHolds = SaveFiles::HoldsNewestSet(false);
    if (copyHolds && saveHolds) return success();
    // The number in brackets tells which set was being stored: "(2)" for the files of a call,
    // "(0)" for the whole set.
    UserInterface::ShowRetryPopup(Translation::Get("general.save_failed") + Text::Format("({0})", NumberOf(changed)),
                                  again);
}

void Player::StoreCurrentSaveState(const Action& success) { Store(FileSet::All(), success); }

// The order guards against a kill: the record is kept on the device, the save files are written,
// the record is sent, and only then is the kept entry removed. A kill before the files are written
// leaves an entry without a call, which SendKeptCallRecords drops; a later one leaves an entry
// that it sends. `success` waits for the service, not for the files alone.
void Player::StoreCall(const Save::PhoneCall& call, const std::shared_ptr<Save::LifeTimePhone>& record,
                       const Action& success) {
    const Platform::Json described = DescribeCall(call);
    Platform::Json kept = KeptCallRecords();
    kept.push_back({{"call", described},
                    {"id", record->SID},
                    {"by", record->CreatedBy},
                    {"sections", record->Sections},
                    {"selects", record->Selects}});
    KeepCallRecords(kept);
    const Action sent = [described, success] {
        ForgetCallRecord(described);
        success();
    };
    Store({SaveFile::PhoneCalls, SaveFile::Scripts},
          Guard([this, record, sent] { MultiAttemptSaveAsync(record, sent); }));
}

// With an empty CallHistory no entry would find its call, and each would be forgotten unsent. An
// entry whose load or save fails stays kept for a later run.
void Player::SendKeptCallRecords() {
    for (const auto& entry : KeptCallRecords()) {
        const Platform::Json& call = Platform::JsonMember(entry, "call");
        const bool committed =
            std::ranges::any_of(CallHistory, [&](const auto& held) { return held && DescribeCall(*held) == call; });
        // A record kept by a commit that a kill cut off tells of a call that the player no longer has.
        if (!committed) {
            // This rewrites the stored list, while the loop goes on over its own copy.
            ForgetCallRecord(call);
            continue;
        }
        // The service's record may have grown on another device since: the kept one is added to it.
        const std::string id = Platform::JsonString(entry, "id");
        LoadAsync<Save::LifeTimePhone>(
            id, Guard([this, entry, call, id](const std::shared_ptr<Save::LifeTimePhone>& stored) {
                const auto record = stored ? stored : std::make_shared<Save::LifeTimePhone>();
                record->SID = id;
                // A CreatedBy that the service already has is left alone; the entry only fills a
                // gap.
                if (!record->CreatedBy.IsSet()) record->CreatedBy = Platform::JsonString(entry, "by");
                for (const auto& section : TextsIn(entry, "sections")) record->Sections.insert(section);
                for (const auto& select : TextsIn(entry, "selects")) record->Selects.insert(select);
                SaveAsync(record, [call] { ForgetCallRecord(call); });
            }),
            {}, false);
    }
}

// Missed calls do not count. SettlePaidCalls compares the result with a count kept at payment, so
// a change of the rule here would misjudge payments already waiting.
int Player::TimesHeard(const std::string& script, const std::string& section, const std::string& participant) const {
    return static_cast<int>(std::ranges::count_if(CallHistory, [&](const auto& record) {
        return record && !record->Missed() && record->Script == script && record->Section == section &&
               Text::EqualsIgnoreCase(record->Participant, participant);
    }));
}

// Takes the front payment and calls itself for the next one. Each round either forgets its entry
// or ends in `callback`, so the chain comes to an end.
void Player::SettlePaidCalls(const Action& callback) {
    const std::vector<KeptRequestIds::Waiting> waiting = KeptRequestIds::WaitingFor(KeptRequestIds::kPaidCall);
    if (waiting.empty()) return callback();
    const KeptRequestIds::Waiting paid = waiting.front();
    const Action next = Guard([this, callback] { SettlePaidCalls(callback); });
    // A request that cannot be read becomes an empty object; with no `heard` count in it, the
    // payment goes on to the refund.
    const Platform::Json call = Platform::ParseJson(paid.request).value_or(Platform::Json::object());
    const Platform::Json& heard = Platform::JsonMember(call, "heard");
    const auto text = [&](const char* key) { return Platform::JsonString(call, key); };
    // Heard since it was paid for: the kill came after the call was stored, before its id was forgotten.
    if (heard.is_number_integer() &&
        TimesHeard(text("script"), text("section"), text("participant")) > heard.get<int>()) {
        KeptRequestIds::Forget(paid.purpose);
        return next();
    }
    // Without a value the run ends here, because `next` would take up the same entry again at
    // once. An amount above 0 is noted for the menu; 0 or less only clears the entry.
    const auto settled = Guard([this, paid, next, callback](std::optional<int> refunded) {
        // Not given back: the spend stays, and the next start asks again.
        if (!refunded) return callback();
        // Told on the main menu, where the start ends, so that no screen of the start's opens over it; kept before the
        // spend is forgotten.
        if (*refunded > 0) KeepUntoldPayback(paid.id, *refunded);
        KeptRequestIds::Forget(paid.purpose);
        if (*refunded <= 0) return next();
        // The refund changed the balance on the service, so the user is loaded again before the
        // next payment is looked at.
        ReloadRemoteUserAsync([next](const std::shared_ptr<Save::User>&) { next(); });
    });
    MainThread::EnqueueCoroutine(WebService::WebManager::Web().RefundSpend(paid.id, settled));
}

bool Player::HasNoticeAtMenu() const { return !UntoldPaybacks().empty(); }

// Adds the paybacks up into one notice and clears them: 30 and 20 are told as 50, and a second
// call gives an empty text.
std::string Player::TakeNoticeAtMenu() {
    int hourglasses = 0;
    const Platform::Json untold = UntoldPaybacks();
    for (const auto& [spend, given] : untold.items()) {
        if (given.is_number_integer()) hourglasses += given.get<int>();
    }
    // Checks the key and not the sum, so that an unreadable value is cleared as well.
    if (!StoredSettings::HasKey(UntoldPaybacksKey())) return "";
    StoredSettings::DeleteKey(UntoldPaybacksKey());
    StoredSettings::SaveAsFarAsCan();
    return hourglasses > 0 ? Translation::GetFormat("phone.call_refunded", hourglasses) : "";
}

void Player::StoreEmailsIfNeedSave(const Action& success) {
    if (!EmailIsDirty) return success();
    Store({Storage::Persistent::SaveFile::Emails}, [this, success] {
        // Cleared only once the file is stored and checked; until then another call writes the
        // e-mails again.
        EmailIsDirty = false;
        success();
    });
}

// Code that changes User has to set UserIsDirty first, or the change is not sent. The flag falls
// only after a save that went through.
void Player::SaveIfDirty(const Action& success) {
    if (!UserIsDirty) return MainThread::EnqueueAction(Guard(success));
    MultiAttemptSaveAsync(User, [this, success] {
        UserIsDirty = false;
        success();
    });
}

// User must stay set until the cloud part has run, since the photo path and the ids of the records
// come from it.
void Player::DeleteAccountAndData() {
    // Read before DeleteAll and put back after it, so that the language choice outlives the
    // account.
    const std::string locale = StoredSettings::GetString(Constants::SETTING::PREFS::LOCALE);
    Notifications::CancelAllNotifications();
    Native::Photo::Control::DeleteFromDisk(BuildLocalProfilePhotoPath());
    // Takes the kept call records and the untold paybacks along with the settings.
    StoredSettings::DeleteAll();
    Utility::PlayerPrefs::SetString(Constants::SETTING::PREFS::LOCALE, locale);
    Nimbra::RealTime::DataArbiter::ResetShownItems();
    SaveFiles::DeleteAllData();
    GetS3ObjectsAsync(BuildUserS3Prefix(), [this](const auto& archives) { DeleteCloudData(*this, archives); });
}

// The folder is named by the user id, so accounts on one device do not overwrite each other's
// photo.
std::string Player::BuildLocalProfilePhotoPath() const { return DoGetLocalProfileUserPhotoPath() + "/img.png"; }

std::string Player::DoGetLocalProfileUserPhotoPath() const {
    return Native::Manager::GetExternalPersistentPath() + "/" + Constants::STORAGE::PERSISTENT::PHOTO::PATH + "/" +
           User->ID;
}

}  // namespace Nimbra::Cloud::Client
