/*
 * Moves save archives between the device and the object store and works out which stored archives
 * may go. An archive counts as in use while a save state or the user's record names its key. Two
 * clean-ups list what lies under the user's own prefix: one drops backup archives other than the
 * current backup's, the other drops older numbered-slot archives once the document store confirms
 * that the slot's record no longer names them. Both need User to be set, and results come back
 * through callbacks.
 */
#include "progress/cloud/player.h"

#include <algorithm>
#include <utility>

#include "foundation/config/constants.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/game_play.h"
#include "interface/control/user_interface.h"
#include "platform/action.h"
#include "platform/engine/rich_text.h"
#include "platform/files.h"
#include "platform/text.h"
#include "progress/cloud/prompts.h"
#include "progress/time_zone/real_time.h"
#include "web_service/client/server_information.h"
#include "web_service/edition/publisher_manager.h"

namespace Nimbra::Cloud::Client {

namespace {

namespace Files = Platform::Files;
namespace Text = Platform::Text;
using Control::GamePlay;
using Control::UserInterface;
using Platform::Action;
using Platform::Cloud::ObjectEntry;
using Platform::Cloud::ObjectStore;
using Platform::Cloud::Status;
using Threading::MainThread;

// The name is read from ServerInformation at each call, so that must be set before a request is
// built.
const std::string& Bucket() { return GamePlay::ServerInformation->S3BucketName; }

/// Long enough for a slot save that is under way on another device to have written its record.
constexpr std::int64_t kUnnamedArchiveSeconds = 60 * 60;

/// The slot of a numbered slot's archive, "<slot>-<seconds>.zip", and the second that it was made at.
std::optional<std::pair<int, std::int64_t>> NumberedSlotArchive(const std::string& key) {
    // Just the last path segment counts: "saves/12/3-1700000000.zip" splits into "3" and
    // "1700000000.zip", which gives slot 3 and second 1700000000. A second dash would make three
    // parts, and the key is refused.
    const auto parts = Text::Split(Text::Split(key, '/').back(), '-');
    if (parts.size() != 2 || !parts[1].ends_with(".zip")) return std::nullopt;
    const auto slot = Text::ParseInt(parts[0]);
    const auto made = Text::ParseLong(std::string_view(parts[1]).substr(0, parts[1].size() - 4));
    if (!slot || !made || *slot < 1 || *slot > Constants::SAVE_STATE::SLOT_COUNT) return std::nullopt;
    return std::pair(*slot, *made);
}

// Compares the text before the first dash of the file name and, unlike NumberedSlotArchive, does
// not check the rest of the name.
bool IsBackupArchive(const std::string& key) {
    return Text::Split(Text::Split(key, '/').back(), '-').front() == std::to_string(Constants::SAVE_STATE::BACKUP_SLOT);
}

}  // namespace

// Reads the whole file into memory before sending. With no store or an unreadable file, fail is
// queued for the main thread instead of being run inside this call.
void Player::PostS3Async(const std::string& localPath, const std::string& key, const Action& success,
                         const Action& fail) {
    auto bytes = Files::Read(localPath);
    if (!objects || !bytes) return MainThread::EnqueueAction(fail);

    auto request = PublisherManager::Current().GetPostObjectRequest(key, std::move(*bytes));
    objects->Put(request.BucketName, key, std::move(request.Bytes),
                 Guard([success, fail](const Status& status) { (status.Ok() ? success : fail)(); }));
}

// A failed request and an empty body both arrive as nullopt, so the callback cannot tell them
// apart. Without a store the callback runs before this method returns.
void Player::GetS3ObjectAsync(const std::string& key, const BytesReceiver& callback) {
    if (!objects) return callback(std::nullopt);
    objects->Get(Bucket(), key, Guard([callback](const ObjectStore::Bytes& body) {
                     callback(body.Ok() && !body.Value.empty() ? std::optional(body.Value) : std::nullopt);
                 }));
}

// Takes no failure callback: a failed listing offers a retry that makes the same call again, so
// success waits until a listing works. Without a store it gets an empty list at once.
void Player::GetS3ObjectsAsync(const std::string& prefix,
                               const Platform::Callback<const std::vector<ObjectEntry>&>& success) {
    if (!objects) return success({});
    objects->List(Bucket(), prefix, Guard([=, this](const ObjectStore::Listing& listing) {
                      if (listing.Ok()) return success(listing.Value);
                      Prompts::OfferRetry("general.error_network",
                                          Guard([=, this] { GetS3ObjectsAsync(prefix, success); }));
                  }));
}

void Player::DeleteS3Object(const std::string& key, const Action& success, const Action& fail) {
    // An empty key means there is nothing to remove. Testing it first makes that a success even
    // without a store.
    if (key.empty()) return success();
    if (!objects) return fail();
    objects->Delete(Bucket(), {key},
                    Guard([success, fail](const Status& status) { (status.Ok() ? success : fail)(); }));
}

void Player::DeleteS3Objects(std::vector<std::string> keys, const Action& success, const Action& fail) {
    if (!objects) return fail();
    std::erase(keys, "");
    objects->Delete(Bucket(), std::move(keys), Guard([success, fail](const Status& status) {
                        if (status.Ok()) return success();
                        // The caller's follow-up starts before the popup opens.
                        // DeleteBackupS3Objects relies on fail being called here, since it passes
                        // its own success action for both outcomes.
                        fail();
                        UserInterface::ShowPopup(Platform::RichText::Escape(status.Error));
                    }));
}

// Reports success without deleting while another save still names the key, because archives can be
// shared. ignoredSlot is left out of the search and is matched by pointer, not by content;
// ignoreCurrent leaves out both the current save and the user's record. The backup is checked in
// either case.
void Player::SafelyDeleteS3Object(const std::string& key, const Action& success, const Action& fail,
                                  const std::shared_ptr<Save::SaveState>& ignoredSlot, bool ignoreCurrent) {
    const auto namesIt = [&](const std::shared_ptr<Save::SaveState>& slot) { return slot && slot->S3KeyName == key; };
    const bool inUse =
        (!ignoreCurrent && (namesIt(CurrentSaveState) || User->SaveS3KeyName == key)) || namesIt(BackupSaveState) ||
        std::ranges::any_of(SaveStates, [&](const auto& slot) { return slot != ignoredSlot && namesIt(slot); });
    if (inUse) return success();
    DeleteS3Object(key, success, fail);
}

// The closing slash keeps a listing for user "12" from also matching the keys of user "123".
std::string Player::BuildUserS3Prefix() const {
    return Text::Format("{0}/{1}/", Constants::AWS::S3::DIRECTORY::SAVE_DATA, User->ID);
}

// The user's record takes precedence over the current save. With no valid key in the record and no
// current save, the result is empty.
std::string Player::ResolveS3KeyName() const {
    if (User->HasValidS3Key()) return User->SaveS3KeyName;
    return CurrentSaveState ? CurrentSaveState->GetSafeS3Key(User->ID) : "";
}

std::string Player::ResolvePreviousS3KeyName() const {
    if (User->HasValidPreviousS3Key()) return User->PreviousSaveS3KeyName;
    return CurrentSaveState ? CurrentSaveState->PreviousS3KeyName.c_str() : "";
}

void Player::EnsureS3SizeIntegrity(const std::string& localPath, const std::string& key, const Action& success,
                                   const Action& fail) {
    const auto size = Files::Size(localPath);
    if (!size) return fail();
    EnsureS3SizeIntegrity(static_cast<std::size_t>(*size), key, success, fail);
}

void Player::EnsureS3SizeIntegrity(std::size_t size, const std::string& key, const Action& success,
                                   const Action& fail) {
    // The key serves as a listing prefix. S3 returns keys in ascending order, so an object named
    // exactly like the prefix comes before longer names and is the front entry.
    GetS3ObjectsAsync(key, [=, this](const std::vector<ObjectEntry>& entries) {
        // An empty listing is not treated as a mismatch: it leads to the retry prompt, while fail
        // is kept for a size that differs. cmp_equal compares the values correctly even if one
        // type is signed.
        if (!entries.empty()) return (std::cmp_equal(entries.front().Size, size) ? success : fail)();
        Prompts::OfferRetry("general.error_network",
                            Guard([=, this] { EnsureS3SizeIntegrity(size, key, success, fail); }));
    });
}

void Player::DeleteBackupS3Objects(const Action& success) {
    if (User->WereBackupsCleaned) return success();

    Prompts::ShowOverlay("general.processing");
    // Without a listing nothing is known to be clean: the player may ask again, or give up the sign-in here.
    const Action unlisted = [again = Guard([this, success] { DeleteBackupS3Objects(success); })] {
        UserInterface::ShowPopup(Localization::Translation::Get("general.error_network"),
                                 {.okEvent = again, .cancelEvent = UserInterface::SoftLoadingViewOblirerate});
    };
    if (!objects) return MainThread::EnqueueAction(unlisted);
    objects->List(
        Bucket(), BuildUserS3Prefix(), Guard([=, this](const ObjectStore::Listing& listing) {
            if (!listing.Ok()) return unlisted();
            // Set before the user is saved, and the save comes before the delete, so archives
            // whose delete fails are not looked for again. With nothing stale, the flag is changed
            // in memory and no save is started here.
            User->WereBackupsCleaned = true;
            std::vector<std::string> stale;
            for (const auto& entry : listing.Value) {
                // BackupSaveState has to be loaded by now: while it is null, no backup archive is
                // recognised as current and all of them are collected as stale.
                if (IsBackupArchive(entry.Key) && !(BackupSaveState && BackupSaveState->S3KeyName == entry.Key))
                    stale.push_back(entry.Key);
            }
            if (stale.empty()) return success();
            // The sign-in goes on also when the old archives have to stay: they cost the player nothing,
            // and the popup of the failed delete has said why.
            MultiAttemptSaveAsync(User, [=, this] { DeleteS3Objects(stale, success, success); });
        }));
}

// Works silently: a failed listing or query just leaves the archives for another run. Cheap local
// checks come first, so a record is queried only for archives that are old enough and not known to
// be in use.
void Player::RemoveUnnamedSlotArchives() {
    if (!objects || !documents) return;
    const std::int64_t now = TimeZone::RealTime::ConvertUtcDateToUtcTimestamp(TimeZone::RealTime::GetUtcNow(false));
    const auto removeUnlessNamed = [this](int slot, const std::string& key) {
        const Save::Table table = Save::SaveState::TABLE;
        // Asks for the slot's stored record instead of trusting SaveStates, since another device
        // may have saved to the slot in the meantime.
        documents->Query({table.name, table.hashKey, Save::SaveState::BuildId(User->ID, slot)},
                         Guard([this, key](const Platform::Cloud::DocumentStore::Found& found) {
                             if (!found.Ok()) return;
                             const auto record =
                                 found.Value ? Save::SaveState::InitFromRemoteDocument(*found.Value) : nullptr;
                             // The previous key protects an archive as well. A query that succeeds
                             // without finding a record protects nothing, so the archive is
                             // deleted.
                             if (record && (record->S3KeyName == key || record->PreviousS3KeyName == key)) return;
                             objects->Delete(Bucket(), {key}, [](const Status&) {});
                         }));
    };
    objects->List(Bucket(), BuildUserS3Prefix(), Guard([=, this](const ObjectStore::Listing& listing) {
                      if (!listing.Ok()) return;
                      for (const auto& entry : listing.Value) {
                          const auto archive = NumberedSlotArchive(entry.Key);
                          const bool inUse = entry.Key == User->SaveS3KeyName ||
                                             entry.Key == User->PreviousSaveS3KeyName ||
                                             (CurrentSaveState && CurrentSaveState->S3KeyName == entry.Key);
                          // With now at 10000, an archive made at 6400 is exactly 3600 seconds old
                          // and qualifies, while one made at 6401 stays. A time ahead of this
                          // clock gives a negative age and also stays.
                          if (archive && !inUse && now - archive->second >= kUnnamedArchiveSeconds)
                              removeUnlessNamed(archive->first, entry.Key);
                      }
                  }));
}

}  // namespace Nimbra::Cloud::Client
