#pragma once

#include "web_service/client/web_global.h"

namespace Nimbra::WebService {

/// The web client of the regional edition. It shares the servers, the forms and the currency and password operations
/// with the global one; it signs in with the publisher's identity, shows no terms and never takes a price table.
class WebTellwick : public WebGlobal {
public:
    std::string DEVELOPER_PROVIDER_NAME() const override;
    void SetServerInfomation() override;

    Routine PostLogin(std::string email, std::string password, std::string lang) override;
    /// With the identity of the publisher's login kit.
    Routine PostLogin(std::string email, std::string userId, int isGuest) override;
    Routine PostAutologin(std::string email, std::string sessionId, std::string lang) override;
    Routine PostGuestLogin(std::string lang) override;
    Routine PostRegister(std::string email, std::string password, std::string lang, int isGuest,
                         Action success) override;
    Routine PostTermsRefresh(std::string email, Action success, Action fail) override;
    void LoginContinue(const std::string& email, const std::string& replyText) override;

    Routine PostGuestRegister(std::string newEmail, std::string newPassword, Action success, Action fail) override;
    /// After a guest of the login kit has bound an address.
    Routine PostEmailUpdate(std::string userId, std::string newEmail, Action success, Action fail) override;
    Routine PostEmailUpdate(std::string email, std::string newEmail, std::string password, Action success,
                            Action fail) override;
    Routine IngameActiveEventChecker(Platform::Callback<const Event::EventAnnouncement&> action) override;
    Routine IngameActiveEventChecker(Platform::Callback<const Platform::Json&, const std::string&> action) override;

protected:
    /// The edition object has put the IV in front already.
    std::string Encipher(const std::string& secret) const override;

private:
    Routine SendLogin(std::string email, Network::Form form);
};

}  // namespace Nimbra::WebService
