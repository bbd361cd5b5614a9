/*
 * Builds the list of bundles to download for a given purpose. Load reads a description that names
 * lists of bundle keys by group and by route, then reads the lists themselves. Each Set...List
 * method chooses lists or a test on keys and passes it to BuildList, which walks the remote
 * records, replaces the shared download list and reduces it to what the device lacks. The remote
 * records must therefore be fetched first, and for anything beyond the default list Load must have
 * run.
 */
#include "asset_bundles/load_asset/split_download_asset_bundle_manager.h"

#include <algorithm>

#include "asset_bundles/cache/asset_version_arbiter.h"
#include "asset_bundles/load_asset/arbiter.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "extras/after_ending/after_ending_helper.h"
#include "foundation/config/constants.h"
#include "platform/text.h"
#include "web_service/client/reply.h"

namespace Nimbra::LoadAsset {

using namespace DownloadAssetBundleGroup;
using Platform::Json;
using Platform::JsonMember;
namespace ASSET_BUNDLE = Constants::ASSET_BUNDLE;
namespace Text = Platform::Text;

namespace {

// Sound_Route is not among them, because its entries are keyed by route and are read separately.
constexpr const char* kGroupNames[] = {Sound_Common, Sound_Casual, Sound_Deep, Sound_Another, Sound_DLC};
constexpr std::pair<std::string_view, const char*> kStoryGroups[] = {
    {"c1", Sound_Casual}, {"c2", Sound_Deep}, {"c3", Sound_Another}};

std::string ReadDescriptionText(const std::string& name) {
    using AssetBundleSystem::AssetBundleManager;
    // Without the description bundle the text is empty, so callers need no check of their own.
    if (!AssetBundleManager::BundleContainCheck(ASSET_BUNDLE::SPLIT_DOWNLOAD_ASSET_BUNDLE)) return {};
    return AssetBundleManager::LoadText(ASSET_BUNDLE::SPLIT_DOWNLOAD_ASSET_BUNDLE, name).value_or("");
}

std::vector<std::string> TextsOf(const Json& array) {
    std::vector<std::string> texts;
    if (!array.is_array()) return texts;
    for (const auto& element : array) texts.push_back(WebService::Reply::TextOf(element));
    return texts;
}

}  // namespace

// The default names are declared before the dictionary and so are ready to be copied into it. They
// include the description bundle itself, so the default list can be built before Load has anything
// to read.
SplitDownloadAssetBundleManager::SplitDownloadAssetBundleManager()
    : DefaultAssetBundleFileNames{ASSET_BUNDLE::GAME_TITLE, ASSET_BUNDLE::DATATABLE, ASSET_BUNDLE::LANGTABLE,
                                  ASSET_BUNDLE::SPLIT_DOWNLOAD_ASSET_BUNDLE},
      allDownloadAssetBundleNamesDictionary{{Default, DefaultAssetBundleFileNames}} {}

void SplitDownloadAssetBundleManager::Load() {
    // The groups come first, since the second step asks them which lists to read.
    DoLoadSplitDownloadAssetBundleInfo(ReadDescriptionText("SplitDownloadAssetBundleInfo"));
    DoLoadSoundAssetBundleNames();
}

void SplitDownloadAssetBundleManager::DoLoadSplitDownloadAssetBundleInfo(const std::string& json) {
    const Json description = WebService::Reply::Parse(json);
    const Json& root = JsonMember(description, SOUND_ASSET_BUNDLE_ROOT);
    for (const char* name : kGroupNames) {
        AssetBundleGroupInfo group{.Name = name};
        for (const char* item : {ITEM_ALL, ITEM_COMMON, ITEM_MENU}) {
            // All three items are set for each group, with an empty list where the description has
            // none. ListsOfGroup relies on this when it uses at().
            group.GroupItemDictionary[item] = TextsOf(JsonMember(JsonMember(root, name), item));
        }
        SplitDownloadAssetBundleGroupInfoDictionary.insert_or_assign(name, std::move(group));
    }

    // Cleared before the early return, so a description without routes leaves none from an earlier
    // load.
    routeDownloadAssetBundleGroupNamesDictionary.clear();
    const Json& routes = JsonMember(root, Sound_Route);
    if (!routes.is_object()) return;
    for (const auto& [route, lists] : routes.items())
        routeDownloadAssetBundleGroupNamesDictionary[route] = TextsOf(lists);
}

void SplitDownloadAssetBundleManager::DoLoadSoundAssetBundleNames() {
    // Starts again from the default entry, so lists from an earlier description do not linger.
    allDownloadAssetBundleNamesDictionary = {{Default, DefaultAssetBundleFileNames}};
    for (const char* group : kGroupNames) {
        // Only lists named under "All" are read. A list that is named solely under another item or
        // a route has no entry here, and AnyListContains treats it as empty.
        for (const auto& listName : ListsOfGroup(group, ITEM_ALL)) {
            Names keys = Text::Split(ReadDescriptionText(listName), '\n');
            // Keys are compared exactly later, so whitespace left around a line would keep it from
            // matching.
            for (auto& key : keys) key = Text::Trim(key);
            allDownloadAssetBundleNamesDictionary.emplace(listName, std::move(keys));
        }
    }
}

void SplitDownloadAssetBundleManager::SetDefaultDownloadAssetBundleList() { BuildListOf({Default}); }

void SplitDownloadAssetBundleManager::SetFirstDownloadAssetBundleList() {
    BuildList([this](const std::string& key) { return DoCheckFirstDownloadAssetBundle(key); });
}

void SplitDownloadAssetBundleManager::SetDownloadStoryCommonAssetBundleList(const std::string& route) {
    Names lists;
    for (const auto& [story, group] : kStoryGroups) {
        // "c1" takes the common lists of Sound_Casual. Another route matches nothing and ends in
        // an empty download list.
        if (story == route) lists = ListsOfGroup(group, ITEM_COMMON);
    }
    BuildListOf(lists);
}

void SplitDownloadAssetBundleManager::SetDownloadStoryCharaterAssetBundleList(const std::string& characterRoute) {
    SetRouteDownloadAssetBundleList(characterRoute);
}

void SplitDownloadAssetBundleManager::SetRouteDownloadAssetBundleList(const std::string& route) {
    BuildListOf(ListsOfRoute(route));
}

void SplitDownloadAssetBundleManager::SetHistoryDownloadAssetBundleList(const std::string& historyRoute) {
    SetRouteDownloadAssetBundleList(historyRoute);
}

void SplitDownloadAssetBundleManager::SetDownloadDLCAssetBundleList(int dlcIndex) {
    const Names episodes = ListsOfGroup(Sound_DLC, ITEM_ALL);
    // The index counts from 0 in the group's "All" lists: with three episodes 0 to 2 are valid,
    // and any other value gives an empty download list.
    BuildListOf(dlcIndex >= 0 && dlcIndex < std::ssize(episodes) ? Names{episodes[dlcIndex]} : Names());
}

void SplitDownloadAssetBundleManager::SetAfterEndingDownloadAssetBundleList() {
    using AfterEnding::AfterEndingHelper;
    std::vector<Names> open;
    // Gathers the lists of each open type first, so the state is asked once for each type and not
    // for each remote bundle.
    for (const auto& type : AfterEndingHelper::AfterEndingTypes) {
        if (AfterEndingHelper::GetAfterEndingState(type)) open.push_back(ListsOfRoute(type));
    }
    BuildList([&](const std::string& key) {
        // The result is a count, so a bundle in the lists of two open types is entered twice.
        return static_cast<int>(
            std::ranges::count_if(open, [&](const Names& lists) { return AnyListContains(lists, key); }));
    });
}

void SplitDownloadAssetBundleManager::DoArrangeDownloadAssetBundleList() {
    const auto held = Storage::Cache::AssetVersionArbiter::Load();
    RemoteAssets stale, cutShort;
    for (const auto& asset : downloadAssetBundleList) {
        const std::string* info = held.Find(asset->Key);
        // With "100;5000" held and a remote Timestamp of 120, 100 < 120 makes the bundle stale. An
        // equal or newer held version moves on to the size check.
        if (!info || DoParseAssetBundleTimeStamp(*info) < asset->Timestamp) {
            stale.push_back(asset);
        } else if (Arbiter::GetLocalFileSize(asset->Key) <= asset->ShortFileThreshold()) {
            cutShort.push_back(asset);
        }
    }
    // Both parts keep the order they had in the list.
    stale.insert(stale.end(), cutShort.begin(), cutShort.end());
    downloadAssetBundleList = std::move(stale);
}

int SplitDownloadAssetBundleManager::DoParseAssetBundleTimeStamp(const std::string& assetInfo) {
    // Takes the part before the separator, so "100;5000" gives 100. Text that is no number gives
    // 0, which is older than any positive Timestamp.
    return Text::ParseInt(Text::Split(assetInfo, Constants::AWS::CACHE_INFO_SORTATION).front()).value_or(0);
}

void SplitDownloadAssetBundleManager::BuildList(const std::function<int(const std::string&)>& timesWanted) {
    downloadAssetBundleList.clear();
    for (const auto& asset : Arbiter::AllAssetBundleInformation.DownloadAssetBundleInfos()) {
        // A count of 0 inserts nothing, and a yes or no from the other callers converts to 1 or 0.
        // The entries share the remote records and do not copy them.
        downloadAssetBundleList.insert(downloadAssetBundleList.end(), timesWanted(asset->Key), asset);
    }
    DoArrangeDownloadAssetBundleList();
}

void SplitDownloadAssetBundleManager::BuildListOf(const Names& listNames) {
    BuildList([&](const std::string& key) { return AnyListContains(listNames, key); });
}

bool SplitDownloadAssetBundleManager::AnyListContains(const Names& listNames, const std::string& key) const {
    return std::ranges::any_of(listNames, [&](const std::string& name) {
        // An unknown list name holds no keys and is not an error.
        const Names* keys = allDownloadAssetBundleNamesDictionary.Find(name);
        return keys && std::ranges::count(*keys, key) > 0;
    });
}

bool SplitDownloadAssetBundleManager::DoCheckFirstDownloadAssetBundle(const std::string& key) const {
    for (const auto& [name, keys] : allDownloadAssetBundleNamesDictionary) {
        // The first entry that holds the key decides, even if a later one holds it too. A key that
        // no entry holds falls through and is wanted.
        if (std::ranges::count(keys, key) > 0) return name == Sound_Common;
    }
    return true;
}

SplitDownloadAssetBundleManager::Names SplitDownloadAssetBundleManager::ListsOfGroup(const std::string& group,
                                                                                     const std::string& item) const {
    const AssetBundleGroupInfo* info = SplitDownloadAssetBundleGroupInfoDictionary.Find(group);
    // A group is unknown until Load has run, and then has no lists.
    return info ? info->GroupItemDictionary.at(item) : Names();
}

SplitDownloadAssetBundleManager::Names SplitDownloadAssetBundleManager::ListsOfRoute(const std::string& route) const {
    const auto lists = routeDownloadAssetBundleGroupNamesDictionary.find(route);
    // An unknown route gives no lists, which leads to an empty download list.
    return lists == routeDownloadAssetBundleGroupNamesDictionary.end() ? Names() : lists->second;
}

}  // namespace Nimbra::LoadAsset
