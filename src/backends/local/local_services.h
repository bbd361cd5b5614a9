#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "backends/local/request_log.h"
#include "backends/local/stores.h"
#include "platform/http.h"

namespace Nimbra::Platform {
struct Settings;
}

namespace Nimbra::Backends::Local {

class WebServer;
struct Service;

/// Everything that stands in for the network: the cloud stores and, when asked, the web server.
class LocalServices {
public:
    /// Installs the embedded stores as the cloud backend. Throws std::runtime_error when they cannot be opened.
    explicit LocalServices(const std::filesystem::path& folder);
    ~LocalServices();

    /// Starts the web server over the packed content in `contentFolder`, and points `settings` at it. Secrets that
    /// the settings lack are made at the first start and kept in the services' folder.
    void StartWebServer(const std::filesystem::path& contentFolder, Platform::Settings& settings);

    const std::filesystem::path& Folder() const { return folder; }
    Stores& Data() { return *stores; }
    RequestLog& Requests() { return requests; }
    /// Null until the web server has started.
    Service* WebService() { return service.get(); }
    /// Empty until the web server has started.
    std::string WebAddress() const;
    /// What a request to the web server carries to show that it comes from this game. Only this process knows it.
    Platform::Http::Fields WebProof() const;

private:
    void SupplySecrets(Platform::Settings& settings);

    std::filesystem::path folder;
    std::shared_ptr<Stores> stores;
    RequestLog requests;
    std::unique_ptr<Service> service;
    std::unique_ptr<WebServer> server;
};

}  // namespace Nimbra::Backends::Local
