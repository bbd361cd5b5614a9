#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "asset_bundles/load_asset/remote_asset.h"
#include "platform/ordered_map.h"

namespace Nimbra::LoadAsset {

namespace DownloadAssetBundleGroup {
inline constexpr char Default[] = "Default";
inline constexpr char Sound_Common[] = "Sound_Common";
inline constexpr char Sound_Casual[] = "Sound_Casual";
inline constexpr char Sound_Deep[] = "Sound_Deep";
inline constexpr char Sound_Another[] = "Sound_Another";
inline constexpr char Sound_DLC[] = "Sound_DLC";
inline constexpr char Sound_Route[] = "Sound_Route";
}  // namespace DownloadAssetBundleGroup

/// A download group: under "All", "Common" and "Menu", the names of its lists of bundle keys.
struct AssetBundleGroupInfo {
    std::string Name;
    std::map<std::string, std::vector<std::string>> GroupItemDictionary;
};

/// Most sounds are fetched when the player first needs them. Each `Set...List` fills `downloadAssetBundleList` with
/// the bundles of one group that the device lacks; a download board then works it off.
class SplitDownloadAssetBundleManager {
public:
    using Names = std::vector<std::string>;

    static constexpr char SOUND_ASSET_BUNDLE_ROOT[] = "SoundAssetBundle";
    static constexpr char ITEM_ALL[] = "All";
    static constexpr char ITEM_COMMON[] = "Common";
    static constexpr char ITEM_MENU[] = "Menu";

    SplitDownloadAssetBundleManager();

    /// Reads the description of the groups from its bundle, replacing an earlier one.
    void Load();
    void DoLoadSplitDownloadAssetBundleInfo(const std::string& json);
    void DoLoadSoundAssetBundleNames();

    /// What the title screen needs.
    void SetDefaultDownloadAssetBundleList();
    /// Every bundle that no group claims, and the common sounds.
    void SetFirstDownloadAssetBundleList();
    /// For "c1", "c2" or "c3".
    void SetDownloadStoryCommonAssetBundleList(const std::string& route);
    void SetDownloadStoryCharaterAssetBundleList(const std::string& characterRoute);
    void SetRouteDownloadAssetBundleList(const std::string& route);
    void SetHistoryDownloadAssetBundleList(const std::string& historyRoute);
    void SetDownloadDLCAssetBundleList(int dlcIndex);
    void SetAfterEndingDownloadAssetBundleList();

    /// Keeps what is missing or stale, followed by what is current but whose file is too small.
    void DoArrangeDownloadAssetBundleList();
    static int DoParseAssetBundleTimeStamp(const std::string& assetInfo);

    const Names DefaultAssetBundleFileNames;
    RemoteAssets downloadAssetBundleList;

private:
    /// Lists each remote bundle as often as `timesWanted` says for its key, then arranges the list.
    void BuildList(const std::function<int(const std::string& key)>& timesWanted);
    void BuildListOf(const Names& listNames);
    bool AnyListContains(const Names& listNames, const std::string& key) const;
    bool DoCheckFirstDownloadAssetBundle(const std::string& key) const;
    Names ListsOfGroup(const std::string& group, const std::string& item) const;
    Names ListsOfRoute(const std::string& route) const;

    Platform::OrderedMap<std::string, AssetBundleGroupInfo> SplitDownloadAssetBundleGroupInfoDictionary;
    Platform::OrderedMap<std::string, Names> allDownloadAssetBundleNamesDictionary;
    std::map<std::string, Names> routeDownloadAssetBundleGroupNamesDictionary;
};

}  // namespace Nimbra::LoadAsset
