/*
 * Turns endpoints into full URLs, asking the web client for each server's address once and keeping
 * a copy, so the first URL built may also create the client.
 */
#include "web_service/client/web_service_constants.h"

#include "platform/settings.h"
#include "web_service/client/web_manager.h"

namespace Nimbra::Config::Constants::WEB_SERVICE {

const std::string& BASE_URL() {
    static const std::string address = WebService::WebManager::Web().BASE_URL();
    return address;
}

const std::string& INFO::BASE_URL() {
    static const std::string address = WebService::WebManager::Web().INFO_BASE_URL();
    return address;
}

// LOGIN, for example, gives the game server's address followed by "/login".
std::string Endpoint::Url() const { return (server == Server::Game ? BASE_URL() : INFO::BASE_URL()) + path; }

}  // namespace Nimbra::Config::Constants::WEB_SERVICE

// Read from the settings at each call, unlike the addresses above, which are kept.
const std::string& Nimbra::Config::Constants::ENCRYPT::KEY() { return Platform::Settings::Current().CipherKey; }
