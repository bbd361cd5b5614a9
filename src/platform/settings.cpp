/*
 * Fills a Settings object from a JSON file that holds one flat object of texts. Load starts from
 * the defaults, finds each member's target in a table of pointers into that same object,
 * overwrites it, and checks the combination once at the end. A fault at any step throws, so a
 * caller gets either complete settings or none. Load does not touch the shared object behind
 * Current; its result counts there only once a caller assigns it.
 */
#include "platform/settings.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/codec.h"
#include "platform/files.h"
#include "platform/json.h"

namespace Nimbra::Platform {
namespace {

constexpr size_t kCipherKeySize = 24;

/// The text that each name of the file sets.
std::map<std::string, std::string*> FieldsOf(Settings& settings) {
    // The pointers lead into the caller's object, so the map may be used only while that object
    // stays in place. A dot is part of the name: "aws.objects_endpoint" is one flat key, not a
    // member of a nested object.
    std::map<std::string, std::string*> fields{
        {"web_backend", &settings.WebBackend},
        {"cloud_backend", &settings.CloudBackend},
        {"server_info_url", &settings.ServerInfoUrl},
        {"log_url", &settings.LogUrl},
        {"cipher_key", &settings.CipherKey},
        {"guest_password", &settings.GuestPassword},
        {"guest_domain", &settings.GuestDomain},
        {"publisher.app_key", &settings.PublisherAppKey},
        {"publisher.app_secret", &settings.PublisherAppSecret},
        {"publisher.account_domain", &settings.PublisherAccountDomain},
        {"aws.documents_endpoint", &settings.DocumentsEndpoint},
        {"aws.objects_endpoint", &settings.ObjectsEndpoint},
        {"aws.identity_endpoint", &settings.IdentityEndpoint},
    };
    // Both editions take the same names behind their prefix, so "global.bucket" and
    // "regional.bucket" reach different objects.
    for (const auto& [name, edition] : {std::pair{"global.", &settings.Global}, {"regional.", &settings.Regional}}) {
        const std::string prefix = name;
        fields[prefix + "game_server_url"] = &edition->GameServerUrl;
        fields[prefix + "info_server_url"] = &edition->InfoServerUrl;
        fields[prefix + "content_url"] = &edition->ContentUrl;
        fields[prefix + "identity_pool_id"] = &edition->IdentityPoolId;
        fields[prefix + "bucket"] = &edition->Bucket;
        fields[prefix + "developer_provider_name"] = &edition->DeveloperProviderName;
        fields[prefix + "crash_report_project_id"] = &edition->CrashReportProjectId;
    }
    return fields;
}

/// What is wrong with the settings as a whole; empty when nothing is.
std::string FaultOf(const Settings& settings) {
    if (settings.WebBackend != "local" && settings.WebBackend != "remote")
        return R"(web_backend must be "local" or "remote")";
    if (settings.CloudBackend != "local" && settings.CloudBackend != "aws")
        return R"(cloud_backend must be "local" or "aws")";
    const auto isLoopback = [](const std::string& address) { return address.starts_with("http://127.0.0.1:"); };
    if (settings.WebBackend == "local" && settings.CloudBackend != "local" &&
        !(isLoopback(settings.DocumentsEndpoint) && isLoopback(settings.ObjectsEndpoint) &&
          isLoopback(settings.IdentityEndpoint))) {
        return R"(only stand-ins on this machine trust the local web service, so cloud_backend "aws" with web_backend "local" needs the three aws endpoints at http://127.0.0.1)";
    }
    // An empty key passes here, since only a remote web service needs one. Text that does not
    // decode counts as zero bytes and fails on its size.
    if (!settings.CipherKey.empty() && Codec::FromBase64(settings.CipherKey).value_or("").size() != kCipherKeySize) {
        return "cipher_key must be the Base64 text of 24 bytes";
    }
    if (settings.WebBackend == "remote" &&
        (settings.ServerInfoUrl.empty() || settings.CipherKey.empty() || settings.GuestPassword.empty())) {
        return "a remote web service needs server_info_url, cipher_key and guest_password";
    }
    return {};
}

}  // namespace

// A link that the file sets to an empty text is still found, so it gives that empty text and not
// `builtIn`.
std::string Settings::Link(const std::string& name, const std::string& builtIn) const {
    const auto found = Links.find(name);
    return found == Links.end() ? builtIn : found->second;
}

Settings Settings::Load(const std::filesystem::path& file) {
    constexpr std::string_view kLinkPrefix = "links.";
    const auto malformed = [&](const std::string& reason) {
        return std::runtime_error(fmt::format("{}: {}", file.string(), reason));
    };

    Settings settings;
    // A missing file is no fault and gives the plain defaults, but one that exists and cannot be
    // read ends in the throw below.
    if (!Files::Exists(file)) return settings;
    const std::optional<Json> values = ParseJson(Files::Read(file).value_or(""));
    if (!values || !values->is_object()) throw malformed("cannot be read as a JSON object");

    const auto fields = FieldsOf(settings);
    for (const auto& member : values->items()) {
        const std::string& name = member.key();
        if (!member.value().is_string()) throw malformed(name + " must be a text");
        // Any name is accepted after the prefix: "links.help" is kept as "help".
        if (name.starts_with(kLinkPrefix)) {
            settings.Links[name.substr(kLinkPrefix.size())] = member.value();
        } else if (fields.contains(name)) {
            *fields.at(name) = member.value();
        } else {
            // Refusing unknown names keeps a misspelt one from silently leaving its default in
            // force.
            throw malformed(name + " is no setting");
        }
    }
    // The rules compare several settings, whose members may come in any order, so they can be
    // checked only after the loop.
    if (const std::string fault = FaultOf(settings); !fault.empty()) throw malformed(fault);
    return settings;
}

Settings& Settings::Current() {
    static Settings settings;
    return settings;
}

}  // namespace Nimbra::Platform
