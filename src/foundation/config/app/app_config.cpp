/*
 * Reads version records from a JSON text file into a static map and answers queries from it. The
 * first query loads the file through CheckAppConfigAndTryLoad, and later ones use the map.
 */
#include "foundation/config/app/app_config.h"

#include "foundation/resource_text_file_read_write.h"
#include "platform/json.h"
#include "platform/log.h"

namespace Nimbra::Config::App {

using Constants::eStoreType;

std::string AppConfig::GetAppVersion() { return GetBuildVersionByPlatform().value_or(BuildVersionInfo{})._versionName; }

int AppConfig::GetAppCode() { return GetBuildVersionByPlatform().value_or(BuildVersionInfo{})._versionCode; }

bool AppConfig::LoadAppVersion() {
    static const Constants::TextList storeNames{"PlayStore", "AppStore", "Max"};
    // A file that cannot be read is parsed as empty text, which ends in the false below.
    const auto records =
        Platform::ParseJson(ResourceTextFileReadWrite::ReadTextFile(AppVersionTextFilePath).value_or(""));
    if (!records || !records->is_object()) return false;

    // Cleared only once the file has parsed, so an unreadable file leaves earlier records in
    // place.
    _buildInfos.clear();
    for (auto record = records->begin(); record != records->end(); ++record) {
        // The position in storeNames becomes the enum value, so the list must keep the order of
        // eStoreType.
        const int store = storeNames.IndexOf(record.key());
        const auto& code = Platform::JsonMember(*record, "_versionCode");
        const auto& name = Platform::JsonMember(*record, "_versionName");
        if (store < 0 || !code.is_number_integer() || !name.is_string()) {
            Platform::Log::Error("The version record \"{}\" cannot be read.", record.key());
            return false;
        }
        const auto type = static_cast<eStoreType>(store);
        _buildInfos[type] = {type, code.get<int>(), name.get<std::string>()};
    }
    return true;
}

std::optional<AppConfig::BuildVersionInfo> AppConfig::GetBulidVersions(eStoreType storeType) {
    CheckAppConfigAndTryLoad();
    const auto found = _buildInfos.find(storeType);
    if (found == _buildInfos.end()) return std::nullopt;
    return found->second;
}

std::optional<AppConfig::BuildVersionInfo> AppConfig::GetBuildVersionByPlatform() {
    // The platform is fixed to PlayStore here.
    return GetBulidVersions(eStoreType::PlayStore);
}

void AppConfig::CheckAppConfigAndTryLoad() {
    // A load that stored nothing is tried again at the next query; one that stopped partway is
    // not.
    if (_buildInfos.empty()) LoadAppVersion();
}

}  // namespace Nimbra::Config::App
