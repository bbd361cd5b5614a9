/*
 * Turns a script descriptor or a file name into the script's text. The `DetermineCurrentFilePath`
 * overloads pick the variant and end in the one that takes a file name; `ReadAtPath` then reads
 * from an asset bundle or from local files, depending on `UseTextAssetBundle`. In bundle mode the
 * path is just the bundle, and the asset's name travels in `Name`, so a path has to be read before
 * the same object resolves another. `Required` is the last step for callers that must tell the
 * player about a missing file.
 */
#include "script_engine/archive/base_manager.h"

#include <filesystem>

#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/config/asset_bundle_constants.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/log_constants.h"
#include "foundation/config/story_constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/game_play.h"
#include "interface/control/user_interface.h"
#include "platform/engine/resources.h"
#include "platform/files.h"
#include "platform/text.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/save/script.h"
#include "script_engine/archive/script.h"
#include "script_engine/config/chat_constants.h"

namespace Nimbra::Archive {
namespace {

namespace Text = Platform::Text;
using AssetBundleSystem::AssetBundleManager;
using Control::UserInterface;

constexpr char kBridgeFolder[] = "bridge";
/// Marks a script that was split into parts.
constexpr char kDividedMark[] = "_new";

// Matched against the whole of `BasePath`, so a reader's base path has to equal the folder
// constant exactly.
constexpr std::pair<std::string_view, std::string_view> kBundleOfFolder[] = {
    {Constants::PHONE::PATH, Constants::ASSET_BUNDLE::TEXT_PHONE},
    {Constants::CHAT::DIALOGUE_PATH, Constants::ASSET_BUNDLE::TEXT_SCENARIO},
    {Constants::TEXT_MESSAGE::PATH, Constants::ASSET_BUNDLE::TEXT_MESSAGES},
};

// One rewriting rule: a name that contains `mark` gets `base` in its place, unless it also
// contains `unless`. With the row for "sa", "sa1" becomes "s1", while "sae1" is passed over.
struct Variant {
    std::string_view mark;
    std::string_view unless;
    std::string_view base;
};

constexpr std::string_view kAnotherStoryFirstDay = "fdas";
// The first row that fits wins, so the order counts. "fdas" has to stand before "fda": the name
// "fdas1" contains both, and the later row would turn it into "fds1".
constexpr Variant kVariants[] = {
    {"ca", "", "c"},    {"cp", "", "c"},    {kAnotherStoryFirstDay, "", ""},
    {"fda", "", "fd"},  {"fdp", "", "fd"},  {"ga", "gae", "g"},
    {"gp", "", "g"},    {"ha", "hae", "h"}, {"hp", "", "h"},
    {"ja", "jae", "j"}, {"jp", "", "j"},    {"sa", "sae", "s"},
    {"sp", "spc", "s"}, {"ya", "yae", "y"}, {"yp", "", "y"},
    {"va", "vae", "v"}, {"vp", "vpe", "v"}, {"ua", "uae", "u"},
    {"up", "upe", "u"},
};

// A null descriptor gives an empty name, so the callers need no null check of their own.
std::string FileOf(const std::shared_ptr<Script>& script, bool present) {
    if (!script) return {};
    return present ? script->PresentFile : script->AbsentFile;
}

// A text file under the working directory takes precedence over the built-in resource of the same
// path. The dialogue folder is put in front only when the path does not name it already. The disk
// path gets the ending ".txt", while the resource is asked for by the bare path.
Reader ReadLocal(const std::string& path) {
    std::error_code ignored;
    // The error code keeps `current_path` from throwing. On failure it returns an empty path, and
    // the file is then looked up by a relative one.
    auto file = std::filesystem::current_path(ignored);
    if (!Text::Contains(path, Constants::CHAT::DIALOGUE_PATH)) file /= Constants::CHAT::DIALOGUE_PATH;
    if (auto text = Platform::Files::Read((file / path).replace_extension(".txt"))) return text;
    return Platform::Resources::LoadText(path);
}

}  // namespace

Lines BaseManager::ReadScriptAtSection(const std::string& section) const {
    const Lines* lines = Sections.Find(section);
    return lines ? *lines : Lines{""};
}

Reader BaseManager::ResolveReader(const std::shared_ptr<Script>& archiveScript,
                                  const std::shared_ptr<Cloud::Save::Script>& cloudScript, bool useBridge,
                                  bool storyMode) {
    return ReadAtPath(DetermineCurrentFilePath(archiveScript, cloudScript, useBridge, storyMode));
}

Reader BaseManager::ResolveReader(const std::shared_ptr<Script>& archiveScript, bool usePresentScript) {
    return ReadAtPath(DetermineCurrentFilePath(archiveScript, usePresentScript));
}

Reader BaseManager::ResolveReader(const std::string& archiveFileName, bool useBridge) {
    return ReadAtPath(DetermineCurrentFilePath(archiveFileName, useBridge));
}

std::string BaseManager::DetermineCurrentFilePath(const std::shared_ptr<Script>& archiveScript,
                                                  const std::shared_ptr<Cloud::Save::Script>& cloudScript,
                                                  bool useBridge, bool storyMode) {
    // A chat counts as missed when its record is forfeited and not forced available. Without a
    // record it counts as attended, and story mode plays the present variant in either case.
    const bool missed = cloudScript && cloudScript->Forfeited && !cloudScript->ForceAvailable;
    IsPresent = storyMode || !missed;
    return DetermineCurrentFilePath(FileOf(archiveScript, IsPresent), useBridge);
}

std::string BaseManager::DetermineCurrentFilePath(const std::shared_ptr<Script>& archiveScript, bool usePresentScript) {
    return DetermineCurrentFilePath(FileOf(archiveScript, usePresentScript), false);
}

std::string BaseManager::DetermineCurrentFilePath(const std::string& archiveFileName, bool useBridge) {
    if (Control::GamePlay::UseTextAssetBundle) {
        // `ReadFromBundle` looks the asset up by this name, because the returned path identifies
        // just the bundle. The bridge bundle is shared by all languages and gets no suffix.
        Name = archiveFileName;
        if (useBridge) return Constants::ASSET_BUNDLE::TEXT_BRIDGE;
        for (const auto& [folder, bundle] : kBundleOfFolder) {
            if (BasePath == folder) return std::string(bundle) + AssetBundleManager::GetLanguageSuffix();
        }
    }
    // An unsuitable name ends as an empty path, which `ReadAtPath` answers with no text.
    if (!Platform::Files::IsPlainPathPart(archiveFileName)) return {};
    // No separator is added after `BasePath`, so it must bring its own. Bridge files share one
    // folder; other scripts sit in a folder per language.
    return BasePath + (useBridge ? kBridgeFolder : Localization::Locality::GetLanguage()) + "/" + archiveFileName;
}

Reader BaseManager::ReadAtPath(const std::string& path) {
    // Cleared for each read. Otherwise an offer made for an earlier file would silence the message
    // for this one in `Required`.
    reloadOffered = false;
    if (path.empty()) return std::nullopt;
    return Control::GamePlay::UseTextAssetBundle ? ReadFromBundle(path) : ReadLocal(path);
}

Reader BaseManager::ReadFromBundle(const std::string& bundle) {
    if (auto text = AssetBundleManager::LoadText(bundle, Name)) return text;

    // A missing part falls back to the undivided script, whose name ends before the first
    // underscore: "h3_new1" is looked up again as "h3". An empty whole script counts as missing
    // too. This branch offers no download, so `Required` shows its own message.
    if (Text::Contains(Name, kDividedMark)) {
        auto whole = AssetBundleManager::LoadText(bundle, Name.substr(0, Name.find('_')));
        if (whole && !whole->empty()) return whole;
        Control::Loggly::LogNotice(
            Constants::LOGGLY::ERROR::DEVIDE_SCRIPT_NOT_FOUND,
            Text::Format("Devide script assetbundle not found error. name = {0} path = {1}", Name, bundle));
    } else if (ChatroomList::ListResolver::SelectedRoom) {
        // Tells `Required` that the player already has a view to answer, so no second popup covers
        // it. The callback reads `SelectedRoom` when it runs, not when the view opens.
        reloadOffered = true;
        UserInterface::ShowAndGetAssetBundleReloadView(
            Config::AssetBundleConstants::NEED_DOWNLOAD_ASSET_BUNDLES::MissingAssets,
            [] { Control::Level::LoadDialogueScene(ChatroomList::ListResolver::SelectedRoom); });
    }
    return std::nullopt;
}

Reader BaseManager::Required(Reader reader) const {
    if (reader) return reader;
    // The loading overlay comes down in both cases, before any message, since the caller builds
    // nothing after a failed read.
    UserInterface::SoftLoadingViewOblirerate();
    if (!reloadOffered) {
        UserInterface::ShowPopupOK(Localization::Translation::Get("chat.script_missing"));
    }
    return std::nullopt;
}

// The special first-day mark keeps nothing but itself: "fdas2" gives "fdas". A name that fits no
// row comes back unchanged.
std::string BaseManager::TranslateToBaseFile(const std::string& archiveFileName) {
    for (const auto& [mark, unless, base] : kVariants) {
        if (!Text::Contains(archiveFileName, mark)) continue;
        if (!unless.empty() && Text::Contains(archiveFileName, unless)) continue;
        return mark == kAnotherStoryFirstDay ? std::string(mark) : Text::Replace(archiveFileName, mark, base);
    }
    return archiveFileName;
}

}  // namespace Nimbra::Archive
