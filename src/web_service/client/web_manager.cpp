/*
 * Creates the edition's client once, even if first calls coincide, and keeps it until exit.
 */
#include "web_service/client/web_manager.h"

#include "web_service/edition/publisher_manager.h"

namespace Nimbra::WebService {

WebBase& WebManager::Web() {
    static const std::unique_ptr<WebBase> client = PublisherManager::Current().CreateWebClient();
    return *client;
}

}  // namespace Nimbra::WebService
