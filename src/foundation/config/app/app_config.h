#pragma once

#include <map>
#include <optional>
#include <string>

#include "foundation/config/setting_constants.h"

namespace Nimbra::Config::App {

/// The app's version, from its version file. Without that file the name is empty and the code 0.
class AppConfig {
public:
    struct BuildVersionInfo {
        Constants::eStoreType _storeType{};
        int _versionCode = 0;
        std::string _versionName;
    };

    static constexpr char AppVersionTextFilePath[] = "Resources/AppConfig/AppVersion.txt";

    static std::string GetAppVersion();
    static int GetAppCode();
    /// False when the file is missing or broken; the records before a broken one stay.
    static bool LoadAppVersion();
    static std::optional<BuildVersionInfo> GetBulidVersions(Constants::eStoreType storeType);
    static std::optional<BuildVersionInfo> GetBuildVersionByPlatform();

private:
    static void CheckAppConfigAndTryLoad();

    static inline std::map<Constants::eStoreType, BuildVersionInfo> _buildInfos;
};

}  // namespace Nimbra::Config::App
