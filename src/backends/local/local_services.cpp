#include "backends/local/local_services.h"

#include <stdexcept>

#include "backends/local/local_cloud.h"
#include "backends/local/web/service.h"
#include "backends/local/web/web_server.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace Nimbra::Backends::Local {

using namespace Platform;

namespace {

struct Secret {
    const char* name;
    std::string Settings::*setting;
    std::string (*make)();
};

constexpr Secret kSecrets[] = {
    {"cipher_key", &Settings::CipherKey, [] { return Codec::ToBase64(Random::SecureBytes(24)); }},
    {"guest_password", &Settings::GuestPassword, [] { return Codec::ToBase64(Random::SecureBytes(6)); }},
    {"publisher.app_key", &Settings::PublisherAppKey, [] { return Codec::ToHex(Random::SecureBytes(5)); }},
    {"publisher.app_secret", &Settings::PublisherAppSecret, [] { return Text::ToUpper(Random::NewGuid()); }},
};

}  // namespace

LocalServices::LocalServices(const std::filesystem::path& folder) : folder(folder) {
    if (const Files::Result created = Files::CreateFolder(folder, Files::Access::OwnerOnly); !created) {
        throw std::runtime_error("Cannot create " + folder.string() + ": " + created.Message);
    }
    stores = std::make_shared<Stores>(folder);
    Cloud::Install(std::make_shared<LocalCloud>(stores));
}

LocalServices::~LocalServices() { Cloud::Install(nullptr); }

void LocalServices::StartWebServer(const std::filesystem::path& contentFolder, Settings& settings) {
    SupplySecrets(settings);
    service = std::make_unique<Service>(*stores, folder, contentFolder, settings);
    server = std::make_unique<WebServer>(*service, requests);

    const std::string address = server->Address();
    settings.ServerInfoUrl = address + WebServer::ServerInfoPath;
    settings.LogUrl = address + WebServer::LogPath;
    for (EditionSettings* edition : {&settings.Global, &settings.Regional}) {
        edition->GameServerUrl = edition->InfoServerUrl = edition->ContentUrl = address;
    }
    server->Start();
}

std::string LocalServices::WebAddress() const { return server ? server->Address() : ""; }

Http::Fields LocalServices::WebProof() const {
    return server ? Http::Fields{{WebServer::ProofHeader, server->Proof()}} : Http::Fields{};
}

void LocalServices::SupplySecrets(Settings& settings) {
    const Files::Path file = folder / "secrets.json";
    // The transaction keeps two devices that start together from making different secrets.
    stores->documents.Transaction([&] {
        const std::optional<std::string> text = Files::Read(file);
        const std::optional<Json> kept = ParseJson(text.value_or("{}"));
        // New secrets would lock every guest out, so a damaged file is left for its owner to restore.
        if (!kept || !kept->is_object() || (!text && Files::Exists(file)))
            throw std::runtime_error("Cannot read " + file.string());

        Json secrets = *kept;
        for (const Secret& secret : kSecrets) {
            std::string& setting = settings.*secret.setting;
            if (!setting.empty()) continue;
            if (JsonString(secrets, secret.name).empty()) secrets[secret.name] = secret.make();
            setting = JsonString(secrets, secret.name);
        }
        if (secrets != *kept && !Files::Write(file, JsonText(secrets), Files::Access::OwnerOnly)) {
            throw std::runtime_error("Cannot write " + file.string());
        }
    });
}

}  // namespace Nimbra::Backends::Local
