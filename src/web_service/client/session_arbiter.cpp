/*
 * Keeps the e-mail and the enciphered session id in memory and in the stored settings, and finds
 * them again at the next start. HasAutoLogin tries memory first and then ReadData, which prefers
 * the session file to the settings. Deleting clears the file, the settings and the memory
 * together.
 */
#include "web_service/client/session_arbiter.h"

#include "foundation/config/constants.h"
#include "foundation/utility/player_prefs.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/stored_settings.h"
#include "platform/text.h"
#include "web_service/client/web_manager.h"
#include "web_service/native/manager.h"

namespace Nimbra::WebService {

using namespace Platform;
using Constants::SETTING::PREFS::SESSION_EMAIL;
using Constants::SETTING::PREFS::SESSION_ID;

std::filesystem::path SessionArbiter::StoragePath() {
    return Native::Manager::GetExternalPersistentPath() + "/" + Constants::AWS::CACHE;
}

void SessionArbiter::WriteData(const std::string& email, const std::string& plainSessionId) {
    UpdateEmail(email);
    // From here on only the enciphered form is held; the plain id is neither kept nor stored.
    SessionId = WebManager::Web().GetEncryptSession(plainSessionId);
    Utility::PlayerPrefs::SetString(SESSION_ID, SessionId);
}

void SessionArbiter::UpdateEmail(const std::string& email) {
    Email = email;
    Utility::PlayerPrefs::SetString(SESSION_EMAIL, Email);
}

bool SessionArbiter::HasAutoLogin() {
    bool hasSession = !Email.empty() && !SessionId.empty();
    if (!hasSession) {
        const auto stored = ReadData();
        hasSession = stored.size() >= 2;
        if (hasSession) {
            // Assigned after ReadData has returned, because its DeleteData clears both fields when
            // the session came from the file.
            Email = stored[0];
            SessionId = stored[1];
        }
    }
    // The network check stands first, so an offline player sees the popup even without a stored
    // session.
    return WebManager::Web().IsNetWorkConnectedAndPopup() && hasSession;
}

std::vector<std::string> SessionArbiter::ReadData() {
    // A file with fewer than two lines is ignored and stays where it is.
    if (auto lines = ReadDataFromStorage(); lines.size() > 1) {
        DeleteData();
        return lines;
    }
    if (!StoredSettings::HasKey(SESSION_EMAIL) || !StoredSettings::HasKey(SESSION_ID)) return {};
    return {StoredSettings::GetString(SESSION_EMAIL), StoredSettings::GetString(SESSION_ID)};
}

std::vector<std::string> SessionArbiter::ReadDataFromStorage() {
    // Either character ends a line, and dropping the empty pieces keeps "\r\n" from yielding a
    // blank line between e-mail and id.
    return Text::SplitAny(Text::WithoutBom(Files::Read(StoragePath()).value_or("")), "\r\n", Text::Empties::Remove);
}

void SessionArbiter::DeleteData() {
    if (const auto deleted = Files::Delete(StoragePath()); !deleted)
        Log::Error("The session file stays: {}", deleted.Message);
    StoredSettings::DeleteKey(SESSION_EMAIL);
    StoredSettings::DeleteKey(SESSION_ID);
    if (!StoredSettings::Save()) Log::Error("The stored session could not be deleted");
    Email.clear();
    SessionId.clear();
}

}  // namespace Nimbra::WebService
