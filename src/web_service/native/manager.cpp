/*
 * Resolves the game's two folders, tests whether they can be written, and lets the player pick an
 * image. The save path depends on the signed-in user, so it can change within one run and should
 * be asked for again after a change of account.
 */
#include "web_service/native/manager.h"

#include <unistd.h>

#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "platform/desktop.h"
#include "platform/device.h"
#include "platform/permissions.h"
#include "platform/stored_settings.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/storage/control.h"

namespace Nimbra::Native {

using Platform::Permissions;
namespace Text = Platform::Text;

std::string Manager::GetExternalPersistentPath() { return Platform::Device::PersistentDataPath(); }

std::string Manager::GetInternalPersistentPath() { return Platform::Device::InternalDataPath(); }

std::string Manager::GetSaveDataPath() {
    using Constants::SETTING::DEFAULT::STORAGE_LOCATION::INTERNAL;
    // The user ID is part of the key, so each account on a device keeps its own choice. With
    // nothing stored the internal folder is used.
    const std::string key = Text::Format(Constants::SETTING::PREFS::STORAGE_LOCATION, Cloud::Manager::GetUserId());
    return Platform::StoredSettings::GetInt(key, INTERNAL) == INTERNAL ? GetInternalPersistentPath()
                                                                       : GetExternalPersistentPath();
}

bool Manager::CanAccessInternalStorage() {
    // A good answer is kept for the run. A failed write is tried again at the next call, so that a disk that was
    // full for a moment does not keep the player from signing in until the game is started again.
    static bool writable = false;
    if (!writable) writable = HasInternalWriteCapability();
    return writable;
}

bool Manager::CanAccessExternalStorage() {
    // Either answer is kept until the process ends, even a negative one. Only the permission is
    // checked and nothing is written; a missing folder gives false.
    static const bool writable = access(GetExternalPersistentPath().c_str(), W_OK) == 0;
    return writable;
}

bool Manager::HasInternalWriteCapability() {
    const std::string folder = GetInternalPersistentPath();
    const std::string path = folder + "/" + Constants::STORAGE::PERSISTENT::BASE_PATH + "/test.txt";
    // Any file from an earlier test is removed first. The new one stays on disk until the next
    // test.
    Storage::Control::Remove(path);
    const bool written = Storage::Control::Save(std::string("Storage Test"), path) == Storage::ErrorCode::OK;
    Control::Loggly::LogNotice(
        Constants::LOGGLY::NOTICE::INTERNAL_WRITE,
        Text::Format("Nimbra.Native.Manager.HasInternalWriteCapability : hasCapability = {0}, internalPath = {1}",
                     written, folder));
    return written;
}

// Both branches end in pickIfGranted, at once or after the permission request.
void Manager::PickFromAlbum(Platform::Callback<const std::string&> picked) {
    const auto pickIfGranted = [picked](bool granted) {
        // After a refusal the settings open and the callback is not run, so the player has to
        // start the pick again.
        if (!granted) return Permissions::OpenSettings();
        // The path is converted to a temporary string for the callback, which must copy it to keep
        // it.
        Platform::Desktop::PickImage(
            {}, [picked](const std::optional<std::filesystem::path>& file) { picked(file.value_or("")); });
    };
    if (Permissions::IsGranted(Permissions::Kind::Gallery)) {
        pickIfGranted(true);
    } else {
        Permissions::Request(Permissions::Kind::Gallery, pickIfGranted);
    }
}

}  // namespace Nimbra::Native
