#include "app/services.h"

#include "backends/aws/aws_cloud.h"
#include "backends/http/curl_client.h"
#include "backends/local/local_services.h"
#include "platform/device.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "platform/stored_settings.h"

namespace Nimbra::App {

using namespace Platform;

namespace {

Backends::Local::LocalServices* running = nullptr;

}  // namespace

Services::Services(const Options& options) {
    Settings& settings = Settings::Current() = Settings::Load(options.dataDir / "settings.json");
    Device::Open(options.dataDir);
    StoredSettings::Open(options.dataDir / "stored-settings.json");

    if (settings.CloudBackend == "local") {
        local = std::make_unique<Backends::Local::LocalServices>(
            options.servicesDir.empty() ? options.dataDir / "services" : options.servicesDir);
        if (settings.WebBackend == "local") local->StartWebServer(Paths::Share() / "server", settings);
    } else {
        Cloud::Install(std::make_shared<Backends::Aws::AwsCloud>());
    }
    Http::Install(std::make_shared<Backends::Http::CurlClient>());
    running = local.get();
}

Services::~Services() {
    running = nullptr;
    StoredSettings::Save();
    Http::Install(nullptr);
    Cloud::Install(nullptr);
}

Backends::Local::LocalServices* Services::Local() { return running; }

}  // namespace Nimbra::App
