/*
 * Keeps loaded bundles in a map by name, beside a table that tags some of them with a kind. A load
 * finds the file on the device, reads it through a small cache keyed by name and version, and
 * enters the result in the map. Unloading takes out the map entry and the tag but leaves the
 * cached file, so a bundle that returns soon needs no disk read. The lookups open no bundle
 * themselves: they go by name or by tag to what is already in the map.
 */
#include "asset_bundles/manager/asset_bundle_manager.h"

#include <algorithm>
#include <deque>
#include <map>

#include "asset_bundles/config/asset_bundle_constants.h"
#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/game_play.h"
#include "interface/control/user_interface.h"
#include "platform/bundle.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"

namespace Nimbra::AssetBundleSystem {

using namespace Platform;
namespace ASSET_BUNDLE = Constants::ASSET_BUNDLE;
using Nimbra::Control::GamePlay;
using Nimbra::Control::Loggly;
using Nimbra::Control::UserInterface;

namespace {

/// The kinds of the loaded bundles. Lookups go by slot, and a new tag takes the slot that was freed last.
class TagTable {
public:
    // Removing the name first keeps it to one slot. With A, B and C in slots 0 to 2, removing A
    // and setting D puts D in slot 0, so D is now listed before B. Setting B again frees slot 1
    // and takes it straight back.
    void Set(const std::string& name, BundleType type) {
        Remove(name);
        if (freed.empty()) {
            slots.push_back({name, type});
            return;
        }
        slots[freed.back()] = {name, type};
        freed.pop_back();
    }

    void Remove(const std::string& name) {
        const auto slot = std::ranges::find(slots, name, &Slot::name);
        if (slot == slots.end()) return;
        *slot = {};
        freed.push_back(slot - slots.begin());
    }

    // The names come in slot order, as copies, so a caller may change the tags while it walks
    // through them.
    std::vector<std::string> NamesOf(BundleType type) const {
        std::vector<std::string> names;
        for (const auto& slot : slots) {
            // An emptied slot has no type, and an empty optional equals no kind, so it drops out
            // here.
            if (slot.type == type) names.push_back(slot.name);
        }
        return names;
    }

private:
    struct Slot {
        std::string name;
        std::optional<BundleType> type;
    };

    std::vector<Slot> slots;
    // Indexes of the emptied slots. They stay valid because `slots` never shrinks.
    std::vector<size_t> freed;
};

struct CachedFile {
    std::string name;
    int version;
    std::shared_ptr<Bundle> bundle;
};

/// Screens unload and load the same few bundles in turn; this many stay read.
constexpr size_t kCachedFiles = 8;
constexpr char kTitleFallback[] = "main_title";

std::map<std::string, std::shared_ptr<Bundle>> assetBundles;
TagTable assetTags;
std::deque<CachedFile> cachedFiles;
std::map<BundleType, std::vector<Sprite>> LocalResources;

std::shared_ptr<Bundle> FindLoaded(const std::string& name) {
    const auto found = assetBundles.find(name);
    return found == assetBundles.end() ? nullptr : found->second;
}

// A changed version misses the old entry, which then waits to be pushed out. A hit does not move
// its entry forward, so the file read longest ago goes first: the ninth read drops the first. A
// file that does not open is not cached, and the next call tries the disk again.
std::shared_ptr<Bundle> ReadThroughCache(const std::string& name) {
    const int version = AssetBundleManager::ResolveVersionNumber(name);
    for (const auto& file : cachedFiles) {
        if (file.name == name && file.version == version) return file.bundle;
    }
    auto bundle = Bundle::Open(AssetBundleManager::GetRelativePath(name));
    if (!bundle) return nullptr;
    cachedFiles.push_front({name, version, bundle});
    if (cachedFiles.size() > kCachedFiles) cachedFiles.pop_back();
    return bundle;
}

// A failed read leaves the map and the tags as they were. Without a type, a tag that the name
// already has stays.
bool Register(const std::string& name, std::optional<BundleType> type) {
    auto bundle = ReadThroughCache(name);
    if (!bundle) return false;
    assetBundles[name] = std::move(bundle);
    if (type) assetTags.Set(name, *type);
    return true;
}

void LoadLocalResources(const std::string& name, BundleType type) {
    if (!Files::IsPlainRelativePath(name) || !Files::FolderExists(name)) return;
    // The list is emptied for each kind, so a second folder replaces the first one's pictures, but
    // only BIG_IMAGE is filled again.
    auto& pictures = LocalResources[type];
    pictures.clear();
    if (type != BundleType::BIG_IMAGE) return;
    for (const auto& file : Files::List(name)) {
        if (file.extension() != ".jpg") continue;
        if (auto picture = Sprite::Decode(Files::Read(file).value_or(""), file.stem())) pictures.push_back(picture);
    }
}

}  // namespace

// The arguments are taken by value because the coroutine outlives the call that started it. A
// first failure queues another try, a second one deletes the file and has it downloaded, and a
// third one is accepted. A bundle that is already loaded goes straight to the callback and keeps
// its tag.
Routine AssetBundleManager::LoadBundle(std::string bundleName, std::optional<BundleType> type, Action callback,
                                       int errorCount) {
    const std::string path = GetRelativePath(bundleName);
    if (!Files::Exists(path)) {
        if (GamePlay::InTestingMode && type) LoadLocalResources(bundleName, *type);
    } else if (!BundleContainCheck(bundleName)) {
        // The bundle is there before the wait, so a second load that overtakes this one finds it.
        const bool loaded = Register(bundleName, type);
        co_await NextFrame();
        if (!loaded) {
            if (Nimbra::Cloud::Manager::Player) {
                Loggly::LogNotice(Constants::LOGGLY::ERROR::ASSET_BUNDLE_LOAD_EXCEPTION,
                                  Text::Format("path = {0} msg = {1}", path, "The file is not a bundle."));
            }
            ClearCache();
            if (errorCount == 0) {
                // The callback travels with the new try, so this run ends without calling it;
                // otherwise it could run twice.
                Threading::MainThread::EnqueueCoroutine(LoadBundle(bundleName, type, callback, errorCount + 1));
                co_return;
            }
            if (errorCount == 1) {
                // The file's size may be right and its bytes wrong: it is fetched again now, in the download view.
                Files::Delete(path);
                // The flag is shared with the view's callback, which may run after this coroutine
                // has ended.
                const auto fetched = std::make_shared<bool>(false);
                const auto view =
                    UserInterface::ShowAndGetAssetBundleReloadView({bundleName}, [fetched] { *fetched = true; });
                // A view closed before its download has ended leaves the bundle unread, as a second failure does.
                while (!*fetched && view) co_await NextFrame();
                // The inner load gets an empty callback, since the caller's runs below. Its count
                // of 2 matches neither branch above, so the chain of retries ends there.
                if (*fetched) co_await LoadBundle(bundleName, type, {}, errorCount + 1);
            }
        }
    }
    callback();
}

// Unloading first drops the tag too, so the type has to be passed again for the bundle to be found
// by kind. Without a file on the device, the loaded bundle stays as it is.
Routine AssetBundleManager::ReLoadBundle(std::string bundleName, std::optional<BundleType> type, Action callback) {
    if (Files::Exists(GetRelativePath(bundleName))) {
        Unload(bundleName);
        Register(bundleName, type);
        co_await NextFrame();
    }
    callback();
}

Routine AssetBundleManager::ReloadTextAssetBundle(Action success) {
    UserInterface::ShowAndGetSoftLoadingView(Localization::Translation::Get("loading.load_data"));
    const std::vector<std::string> names = {ASSET_BUNDLE::TEXT_BRIDGE,
                                            ASSET_BUNDLE::TEXT_SCENARIO + GetLanguageSuffix()};
    // `LoadBundle` skips a name that is still loaded, so the names have to be unloaded before the
    // loads can have an effect.
    for (const auto& name : names) Unload(name);
    for (const auto& name : names) co_await LoadBundle(name);
    success();
}

void AssetBundleManager::Unload(const std::string& bundleName) {
    // This gives up the map's share of the bundle. The object lives on while the cache or a
    // running lookup still holds it.
    if (assetBundles.erase(bundleName)) assetTags.Remove(bundleName);
}

void AssetBundleManager::Unload(BundleType type) {
    for (const auto& name : GetBundlesByType(type)) Unload(name);
}

// Loaded bundles are untouched, as the map holds its own share of each.
void AssetBundleManager::ClearCache() { cachedFiles.clear(); }

std::vector<std::string> AssetBundleManager::GetBundlesByType(BundleType type) { return assetTags.NamesOf(type); }

bool AssetBundleManager::BundleContainCheck(const std::string& bundleName) { return assetBundles.contains(bundleName); }

Sprite AssetBundleManager::LoadTexture(const std::string& bundleName, const std::string& textureName) {
    const auto bundle = FindLoaded(bundleName);
    if (!bundle) return {};
    if (bundle->Contains(textureName)) return bundle->LoadSprite(textureName);
    // Just the title bundle, and just while the title scene is active, answers a missing picture
    // with the fallback. Elsewhere the caller gets an empty sprite.
    if (bundleName != ASSET_BUNDLE::GAME_TITLE || Scenes::ActiveName() != Constants::LEVELS::TITLE) return {};

    const Sprite fallback = bundle->LoadSprite(kTitleFallback);
    if (!fallback) {
        Loggly::LogNotice(Constants::LOGGLY::ERROR::TITLE_RESOURCE_LOAD_EXCEPTION,
                          Text::Format("bundleName = {0} textureName = {1} message = {2}", bundleName, kTitleFallback,
                                       "The bundle holds no such picture."));
    }
    return fallback;
}

Sprite AssetBundleManager::SearchForTexture(BundleType type, const std::string& textureName) {
    const std::string localized = UserInterface::LocalizeTextureCheck(textureName);
    // The first bundle in slot order that yields a picture wins.
    for (const auto& name : GetBundlesByType(type)) {
        if (auto texture = LoadTexture(name, localized)) return texture;
    }
    return {};
}

AudioClip AssetBundleManager::LoadAudio(const std::string& bundleName, const std::string& audioName) {
    const auto bundle = FindLoaded(bundleName);
    const AudioClip clip = bundle ? bundle->LoadClip(audioName) : AudioClip();
    // In testing mode a clip that is missing, or whose bundle is not loaded, is looked for under
    // the joined name: bundle "Audio/a" and clip "b" give "Audio/a/b".
    return !clip && GamePlay::InTestingMode ? Resources::LoadClip(bundleName + "/" + audioName) : clip;
}

AudioClip AssetBundleManager::SearchForVoice(const std::string& audioName, bool usePhone) {
    const auto names = GetBundlesByType(usePhone ? BundleType::PhoneVoice : BundleType::Voice);
    // The front is the lowest slot with this kind, which need not be the bundle tagged first.
    return names.empty() ? AudioClip() : LoadAudio(names.front(), audioName);
}

std::optional<std::string> AssetBundleManager::LoadText(const std::string& bundleName, const std::string& textName) {
    // A loaded bundle's answer is final: a text that it lacks is not noted as a missing bundle.
    if (const auto bundle = FindLoaded(bundleName)) return bundle->LoadText(textName);

    auto& missing = Config::AssetBundleConstants::NEED_DOWNLOAD_ASSET_BUNDLES::MissingAssets;
    // "a/b/c" is noted as "c", and once only, however often it is asked for.
    const std::string shortName = Text::Split(bundleName, '/').back();
    if (std::ranges::count(missing, shortName) == 0) missing.push_back(shortName);
    return std::nullopt;
}

Sprite AssetBundleManager::SearchForLocalResource(BundleType type, const std::string& fileName) {
    // Indexing adds an empty list for a kind that has none, so the search then finds nothing.
    const auto& pictures = LocalResources[type];
    const auto found = std::ranges::find(pictures, fileName, &Sprite::Name);
    return found == pictures.end() ? Sprite() : *found;
}

std::string AssetBundleManager::GetLanguageSuffix() {
    const auto suffix = ASSET_BUNDLE::LOCALE_MAP.find(Localization::Locality::GetLanguage());
    return suffix == ASSET_BUNDLE::LOCALE_MAP.end() ? ASSET_BUNDLE::LANGUAGE_KO : suffix->second;
}

}  // namespace Nimbra::AssetBundleSystem
