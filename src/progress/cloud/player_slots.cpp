/*
 * Stores, overwrites, deletes and loads the saved slots of a game. Storing zips the save files,
 * uploads the archive, saves the slot's record and checks the uploaded size; only then does the
 * slot join SaveStates. Loading downloads the archive, unpacks it once as a test, then installs it
 * as the live game with its clock moved to the slot's day. The steps are chained through
 * callbacks, and a retry usually repeats a whole method, so these methods have to stand being run
 * again.
 */
#include "progress/cloud/player.h"

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "foundation/formatter.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "interface/control/user_interface.h"
#include "platform/action.h"
#include "platform/text.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/meta_data.h"
#include "progress/cloud/prompts.h"
#include "progress/storage/persistent/arbiter.h"
#include "progress/time_zone/real_time.h"
#include "web_service/native/push_notification_manager.h"

namespace Nimbra::Cloud::Client {

namespace {

namespace Text = Platform::Text;
using ChatroomList::Chatroom;
using Control::Loggly;
using Control::UserInterface;
using Localization::Translation;
using Platform::Action;
using Threading::MainThread;
using TimeZone::RealTime;
using Notifications = Native::PushNotificationManager;
using RoomResolver = ChatroomList::ListResolver;
using SaveFiles = Storage::Persistent::Arbiter;
namespace NOTICE = Constants::LOGGLY::NOTICE;

using Slot = std::shared_ptr<Save::SaveState>;

// Tries the selected room, then the last seen one, then the mint one. Only the last seen room
// falls back to StoryTitle when its localized title is empty. Without a room the name is empty,
// and the slot is stored all the same.
std::string BuildSlotName() {
    const auto name = [](const Chatroom& room, const std::string& title) {
        return Formatter::MakeOrdinalNumber(room.Day) + " DAY : " + title;
    };
    if (const auto room = RoomResolver::SelectedRoom) return name(*room, room->GetLocalizedTitle());
    if (const auto room = RoomResolver::GetLastSeenChatroom()) {
        const std::string title = room->GetLocalizedTitle();
        return name(*room, title.empty() ? room->StoryTitle : title);
    }
    const auto room = RoomResolver::GetMintChatroom();
    return room ? name(*room, room->GetLocalizedTitle()) : "";
}

void LogSlot(const char* notice, int index, int day, const std::string& route) {
    Loggly::LogNotice(notice, Text::Format("Slot = {0}, Day = {1}, Route = {2}", index, day, route));
}

/// True when there was a failure.
bool OfferRetryOf(const SaveFiles::Message& failure, const Action& again) {
    // The popup takes the work over, so a caller that gets true must return and leave the rest to
    // `again`.
    if (failure) UserInterface::ShowRetryPopup(*failure, again);
    return failure.has_value();
}

// An empty `cancelled` is replaced by a lambda that does nothing, so the popup has a cancel event
// to call either way.
void OfferAnotherDownload(const Action& again, const Action& cancelled) {
    UserInterface::SoftLoadingViewOblirerate();
    UserInterface::ShowPopup(Translation::Get("general.error_network"),
                             {.okEvent = again, .cancelEvent = cancelled ? cancelled : [] {}});
}

// Rehearses the install and throws the result away, so that a bad archive is found while the live
// game is untouched. A failed write says nothing about the archive, so it offers a retry and does
// not count as damage.
void ProveArchive(const Player& player, const std::string& archive, const Action& sound, const Action& damaged) {
    const Action again =
        player.Guard([&player, archive, sound, damaged] { ProveArchive(player, archive, sound, damaged); });
    if (OfferRetryOf(SaveFiles::WriteNewPersistentData(archive), again)) return;
    // DecompressAllData returns a failure or nothing, so an empty result means that the archive
    // unpacks.
    const bool unpacks = !SaveFiles::DecompressAllData();
    SaveFiles::RemoveStagedData();
    (unpacks ? sound : damaged)();
}

// Needs User, whose id is part of the photo's path.
void ReloadProfilePhoto(Player& player) {
    player.MetaData = std::make_shared<MetaData>();
    player.MetaData->InitProfilePhoto(player.BuildLocalProfilePhotoPath());
}

}  // namespace

// Without a CurrentSaveState nothing is stored and `success` does not run.
void Player::StoreNewSaveStateData(int index, int elapsedDays, const Action& success) {
    if (!CurrentSaveState) return;
    const std::string slotName = BuildSlotName();
    Prompts::ShowOverlay("general.processing");
    const Slot slot = Save::SaveState::MakeFor(*User, index, elapsedDays, slotName, *CurrentSaveState);
    // The key is set once, before the upload, so that retries go to the same object and the record
    // names it.
    slot->S3KeyName = slot->BuildS3Path();
    ZipSaveDataOnDisk([=, this](const std::string& archivePath) {
        PostS3StoredNewSaveStateData(index, elapsedDays, archivePath, slot->S3KeyName, slot, success);
    });
}

// The files are written before they are zipped, so that the archive does not miss recent changes.
// A retry starts with that write.
void Player::ZipSaveDataOnDisk(const Platform::Callback<const std::string&>& success) {
    const Action again = Guard([this, success] { ZipSaveDataOnDisk(success); });
    if (OfferRetryOf(SaveFiles::StoreInFolder(Storage::Persistent::FileSet::All(), true), again)) return;

    // A zip left by an earlier attempt must not pass for the new one.
    SaveFiles::DeleteCompressedData();
    const auto archivePath = SaveFiles::CompressAllData();
    if (archivePath && SaveFiles::IsZipIntegrityMaintained()) return success(*archivePath);
    // ZC marks an archive that was made but failed the integrity check, SC one that was not made
    // at all.
    OfferRetryOf(Translation::Get("popup.last_not_save") + (archivePath ? "-Error (ZC)" : "-Error (SC)"), again);
}

// The steps are declared last to first, since each names the one after it. Read them from the
// bottom: upload, save the record, check the size, then `verified`. A failure in any of the three
// repeats the upload with the same file, key and slot.
void Player::PostS3StoredNewSaveStateData(int index, int elapsedDays, const std::string& archivePath,
                                          const std::string& key, const Slot& slot, const Action& success) {
    const Action again =
        Guard([=, this] { PostS3StoredNewSaveStateData(index, elapsedDays, archivePath, key, slot, success); });
    const Action failed = [again] { Prompts::OfferRetry("general.error_network", again); };
    const Action verified = [=, this] {
        // Listed only now, so a broken-off attempt leaves SaveStates as it was and a retry adds no
        // second entry.
        SaveStates.push_back(slot);
        LogSlot(NOTICE::SAVE_SCENE, index, elapsedDays, slot->Route);
        SaveFiles::RemoveCopyData();
        RemoveUnnamedSlotArchives();
        MainThread::EnqueueAction(Guard(success));
        UserInterface::SoftLoadingViewCloseDown();
    };
    const Action registered = [=, this] { EnsureS3SizeIntegrity(archivePath, key, verified, failed); };
    const Action uploaded = [=, this] { SaveAsync(slot, registered, failed); };
    PostS3Async(archivePath, key, uploaded, failed);
}

// Stores first and deletes after, so the old slot stays until the new one has been uploaded and
// checked.
void Player::OverwriteExistingSaveStateData(const Slot& existing, int elapsedDays, const Action& success) {
    const std::string previousKey = existing->PreviousS3KeyName;
    const std::string key = existing->S3KeyName;
    StoreNewSaveStateData(existing->Index, elapsedDays, [=, this] {
        // std::erase compares pointers, so `existing` must be the listed object and not an equal
        // copy. The lambda's own pointer keeps it alive for the lines below.
        std::erase(SaveStates, existing);
        LogSlot(NOTICE::OVERWRITE_SCENE, existing->Index, elapsedDays, existing->Route);
        SafelyDeleteS3Object(previousKey);
        SafelyDeleteS3Object(key);
        success();
    });
}

// The archive goes first, then the record, then the list entry. If the archive cannot be deleted,
// the record still names it and the player can try again.
void Player::DeleteExistingSaveState(const Slot& slot, const Action& callback) {
    const Action closeOverlay = Prompts::ShowOverlay("loading.update_user");
    const Action failed = [=, this] {
        closeOverlay();
        Prompts::OfferRetry("savestatelist.save_delete", Guard([=, this] { DeleteExistingSaveState(slot, callback); }));
    };
    const Action recordDeleted = [=, this] {
        std::erase(SaveStates, slot);
        if (BackupSaveState == slot) {
            // Its archive was kept above, for as long as the backup named it.
            BackupSaveState = nullptr;
            SafelyDeleteS3Object(slot->S3KeyName);
        }
        closeOverlay();
        callback();
    };
    const Action archiveDeleted = [=, this] { DeleteAsync<Save::SaveState>(slot->S_ID, recordDeleted, failed); };
    SafelyDeleteS3Object(slot->GetSafeS3Key(User->ID), archiveDeleted, failed, slot);
    // The callbacks are empty: the slot's deletion does not wait for this older archive.
    SafelyDeleteS3Object(slot->PreviousS3KeyName, {}, {}, slot);
}

void Player::StoreBackupSaveState(const Action& success, const Action& fail) {
    // Uses the Manager's player and not this one; when there is none, neither callback runs.
    if (Manager::Player) Manager::Player->SaveAsync(Manager::Player->BackupSaveState, success, fail);
}

void Player::LoadSaveStateData(const Slot& slot, const Action& callback, const Action& cancelled) {
    FetchSaveStateData(
        slot, [=, this](const std::string& archive) { OrganizeSaveDataAfterLoading(archive, slot, callback); },
        cancelled);
}

// `success` gets the archive only after ProveArchive has unpacked it. A missing archive and a
// damaged one both lead to the offer of another download.
void Player::FetchSaveStateData(const Slot& slot, const Platform::Callback<const std::string&>& success,
                                const Action& cancelled) {
    Prompts::ShowOverlay("loading.load_save_data");
    const Action again = Guard([=, this] { FetchSaveStateData(slot, success, cancelled); });
    GetS3ObjectAsync(slot->GetSafeS3Key(User->ID), [=, this](const std::optional<std::string>& archive) {
        // Logged before the result is looked at, so failed downloads are in the log too.
        LogSlot(NOTICE::LOAD_SCENE, slot->Index, slot->Day, slot->Route);
        if (!archive) return OfferAnotherDownload(again, cancelled);
        ProveArchive(
            *this, *archive, [=] { success(*archive); }, [=] { OfferAnotherDownload(again, cancelled); });
    });
}

// A retry begins again from the archive and rebuilds CurrentSaveState from `slot`, so days moved
// in a broken-off attempt are not moved a second time.
void Player::OrganizeSaveDataAfterLoading(const std::string& archive, const Slot& slot, const Action& callback) {
    const Action again = Guard([=, this] { OrganizeSaveDataAfterLoading(archive, slot, callback); });
    if (OfferRetryOf(SaveFiles::WriteNewPersistentData(archive), again)) return;
    if (OfferRetryOf(SaveFiles::DecompressAllData(), again)) return;

    SaveFiles::LoadStagedRecords();
    ReloadProfilePhoto(*this);
    // Must come before the realignment, which works on the new CurrentSaveState and its start
    // time.
    EnsureZeroSaveStateOnLoad(*slot);
    const int daysMoved = CurrentSaveState->RealignGameStartTimeToDay(slot->GetNormalizedLoadDay());
    // Cancelled before the rescheduling, since a later cancel would take the new notifications as
    // well.
    Notifications::CancelAllNotifications();
    ModifyResponseTimesAndRescheduleEmails(daysMoved);

    // The loaded game reaches the save folder with its clock already moved.
    if (OfferRetryOf(SaveFiles::SaveAllDataToStaging(), again)) return;
    if (OfferRetryOf(SaveFiles::ReplaceAllDataWithStaged(), again)) return;
    if (OfferRetryOf(SaveFiles::StoreInFolder(Storage::Persistent::FileSet::All(), true), again)) return;
    callback();
}

void Player::EnsureZeroSaveStateOnLoad(const Save::SaveState& slot) {
    CurrentSaveState = Save::SaveState::ConvertLoadedStateToZero(*User, slot);
    // A timestamp of 1 or more is kept. Zero or less counts as unset and is worked out from the
    // GameStartTime text, read as local time.
    if (CurrentSaveState->GameStartTimestamp >= 1) return;
    CurrentSaveState->GameStartTimestamp =
        RealTime::ConvertLocalDateTimeToLocalTimestamp(RealTime::ParseStringToDate(CurrentSaveState->GameStartTime));
}

void Player::LoadDiskData(bool withSaveState) {
    SaveFiles::Load(withSaveState);
    // The load can leave Heart unset; a fresh one spares later code the null check.
    if (!Heart) Heart = std::make_shared<Save::Heart>();
    ReloadProfilePhoto(*this);
}

}  // namespace Nimbra::Cloud::Client
