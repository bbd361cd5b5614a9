#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Nimbra::WebService {

/// The stored login session, which lets the next start sign in without a password.
class SessionArbiter {
public:
    static inline std::string Email;
    /// Enciphered.
    static inline std::string SessionId;

    /// The session file of earlier versions; it is only read and deleted.
    static std::filesystem::path StoragePath();

    static void WriteData(const std::string& email, const std::string& plainSessionId);
    static void UpdateEmail(const std::string& email);
    /// Offline it tells the player so, and answers false.
    static bool HasAutoLogin();
    /// The e-mail and the session id, or nothing.
    static std::vector<std::string> ReadData();
    static std::vector<std::string> ReadDataFromStorage();
    static void DeleteData();
};

}  // namespace Nimbra::WebService
