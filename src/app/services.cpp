#include "app/services.h"

#include "backends/aws/aws_cloud.h"
#include "backends/aws/dynamo_tables.h"
#include "backends/aws/s3_buckets.h"
#include "backends/http/curl_client.h"
#include "backends/local/local_services.h"
#include "platform/device.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "platform/stored_settings.h"
#include "platform/text.h"

namespace Nimbra::App {

using namespace Platform;

namespace {

Backends::Local::LocalServices* running = nullptr;

}  // namespace

Services::Services(const Options& options) {
    Settings& settings = Settings::Current() = Settings::Load(options.dataDir / "settings.json");
    Device::Open(options.dataDir);
    StoredSettings::Open(options.dataDir / "stored-settings.json");

    const bool isLocalWeb = settings.WebBackend == "local";
    if (settings.CloudBackend == "local" || isLocalWeb) {
        local = std::make_unique<Backends::Local::LocalServices>(
            options.servicesDir.empty() ? options.dataDir / "services" : options.servicesDir);
    }
    if (settings.CloudBackend == "aws") {
        // The settings have made sure that the endpoints are stand-ins on this machine. The local web service then
        // keeps the game's documents in their tables and finds its archives in their buckets, as a remote one does
        // in the real ones.
        const std::string region = Text::Split(settings.Global.IdentityPoolId, ':').front();
        if (isLocalWeb) {
            local->Data().documents.Share(
                std::make_unique<Backends::Aws::DynamoTables>(settings.DocumentsEndpoint, region));
            local->Data().objects.Share(std::make_unique<Backends::Aws::S3Buckets>(settings.ObjectsEndpoint, region));
        }
        Cloud::Install(std::make_shared<Backends::Aws::AwsCloud>());
    }
    if (isLocalWeb) local->StartWebServer(Paths::Share() / "server", settings);
    Backends::Http::CurlClient::PrivateHeaders ownService;
    if (local) ownService = {local->WebAddress(), local->WebProof()};
    Http::Install(std::make_shared<Backends::Http::CurlClient>(std::move(ownService), options.requestBounds));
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
