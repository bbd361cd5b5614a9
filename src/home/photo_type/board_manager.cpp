/*
 * Shows the pictures of the album last chosen in the overview, taking its code and statuses from
 * PhotoAlbumSystem. Start walks the whole photo table, keeps the rows of this album and makes a
 * tile for each. Locked tiles get a hinting placeholder and no click action. A click on another
 * tile first fetches the picture's bundle if an update is available, then loads it behind an
 * overlay and opens it in a modal view.
 */
#include <algorithm>
#include <cmath>

#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "extras/special/bundle/arbiter.h"
#include "foundation/config/constants.h"
#include "foundation/control/photo_texture.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/loading_steps.h"
#include "home/photo_album/npc_name_module.h"
#include "home/setting/with_sound.h"
#include "interface/board/base_grid_scroll.h"
#include "interface/component/unlockable_module.h"
#include "interface/control/user_interface.h"
#include "interface/sprite_control/general.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/prompts.h"
#include "progress/cloud/sub_manager/photo_album_system.h"

namespace Nimbra::PhotoType {
namespace {

namespace ALBUM = Constants::PHOTO_ALBUM;
namespace DIRECTORY = Constants::ASSET_BUNDLE::DIRECTORY;
using AssetBundleSystem::AssetBundleManager;
using Cloud::SubManager::PhotoAlbumSystem;
using Control::UserInterface;
using DataModel::NXDataTable;
using Platform::Text::Contains;
using Tile = Component::UnlockableModule;

// Copied into the callbacks, so a click still has all it needs after Start has returned.
struct Photo {
    std::string album;
    int index;
    int status;
    /// Also the name of its bundle.
    std::string name;
};

/// A locked picture hints at the story that holds it. The last match counts.
void SetPlaceholder(Tile& tile, const Photo& photo) {
    namespace SPECIAL = ALBUM::SPECIAL_ALBUM;
    // The tests are not exclusive, so their order is the priority: a picture listed in CHRISTMAS
    // that belongs to the EVENT album ends up with the seasonal image.
    if (SPECIAL::VALENTINE.Contains(photo.name)) tile.SetSpecialEmptyImage(SPECIAL::TYPE::VALENTINE);
    if (SPECIAL::CHRISTMAS.Contains(photo.name)) tile.SetSpecialEmptyImage(SPECIAL::TYPE::CHRISTMAS);
    if (photo.album == ALBUM::TYPE::SPF) tile.SetSpecialEmptyImage(SPECIAL::TYPE::APRILFOOLS);
    if (photo.album == ALBUM::TYPE::TOLVEK) tile.SetTolvekRouteEmptyImage();
    if (Contains(photo.name, "sorel")) tile.SetSorelRouteEmptyImage();
    if (Contains(photo.name, "nerith_after")) tile.SetNerithbehindEmptyImage();
    if (Contains(photo.name, "vae")) tile.SetTolvekAfterEndingEmptyImage();
    if (Contains(photo.name, "aae") || Contains(photo.name, "ane")) tile.SetIvrelAfterEmptyImage();
    if (photo.album == ALBUM::TYPE::EVENT) tile.SetSeasonalEmptyImage();
    if (Contains(photo.name, "h_dlc")) tile.SetDaltorvaneDlcEmptyImage();
}

/// A few pictures are too tall for a 9:16 screen. The canvas has the window's shape, not its size.
bool IsNeedResizingImage(const std::string& photoName) {
    const auto canvas = Platform::Canvas::ScreenSize();
    const auto hasShape = [canvas](const auto& size) {
        // Scales the listed size to the canvas width and compares heights, allowing less than 1
        // for rounding. A 1080 by 1920 canvas matches 720 by 1280, since 1080 * 1280 / 720 is
        // 1920; a 1080 by 2160 canvas misses by 240.
        return std::abs(canvas.x * size.second / size.first - canvas.y) < 1;
    };
    constexpr const char* kTall[]{"c06", "c32", "c34", "c48"};
    return std::ranges::any_of(Constants::SCREEN_SIZE::SIZE_9_16, hasShape) &&
           std::ranges::any_of(kTall, [&](const char* part) { return Contains(photoName, part); });
}

void DownloadCGIfMissing(const std::string& bundleName, const Platform::Action& callback) {
    // An invalid package means there is nothing to fetch, so the callback runs at once.
    const auto package = Special::Bundle::Arbiter::GetCgUpdate(bundleName);
    package.IsValid() ? Control::LoadingSteps::UpdateBundles(package.Assets, callback, package.SpecialName)
                      : callback();
}

void LoadPhotoBundle(const Photo& photo, Platform::Ref<Tile> tile) {
    // The overlay opens here, as the capture is initialised, and so before the load is queued. Its
    // closing function travels with the callback.
    const auto show = [photo, tile, closeOverlay = Cloud::Prompts::ShowOverlay("loading.load_data")] {
        // Comes before the tile check, so the overlay also goes away when the tile no longer
        // exists.
        closeOverlay();
        if (!tile) return;
        const auto picture = SpriteControl::General::ResolveImgCommandImage(photo.name);
        if (picture) {
            Cloud::Manager::Player->UpdatePhotoStatus(photo.status, photo.index, photo.album);
        } else {
            tile->SetNewImage(photo.status);
        }
        UserInterface::ShowViewImageModal(picture, {}, IsNeedResizingImage(photo.name));
    };
    Threading::MainThread::EnqueueCoroutine(AssetBundleManager::LoadBundle(
        DIRECTORY::BIG_TEXTURE + ("/" + photo.name), AssetBundleSystem::BundleType::BIG_IMAGE, show));
}

}  // namespace

/// The pictures of one album.
class BoardManager : public Board::BaseGridScroll {
public:
    void Start() override;

private:
    void AddChild(const Photo& photo, const Platform::Sprite& thumbnail);

    Platform::Link<PhotoAlbum::Component::NpcNameModule> npcNameModule{this, "npcNameModule"};
};

void BoardManager::Start() {
    Threading::MainThread::backToPreviousSceneAction = WithSound(
        Constants::AUDIO::SFX::DIGI_COWBELL, Control::LoadingSteps::GoTo(Constants::LEVELS::PHOTO_ALBUM, false));
    UserInterface::SetTitleBannerText(Constants::TITLE_BANNER::PHOTO_ALBUM);
    const std::string code = PhotoAlbumSystem::CurrentType;
    const auto& statuses = PhotoAlbumSystem::CurrentPhotoList;
    npcNameModule->SetDataFromCloudPhotos(statuses, code);
    const std::string thumbnailFile = NXDataTable::GetPhotoThumbnailFileName(code);
    // Without a thumbnail file only the header is filled, and no tiles are made.
    if (thumbnailFile.empty()) return;
    const std::string thumbnails = DIRECTORY::PHOTO_THUMBNAIL_TEXTURE + ("/" + thumbnailFile);
    for (const auto& [name, row] : NXDataTable::GetAllDic()) {
        if (row._characterName != code) continue;
        // The row's index links three things: the picture's status, its thumbnail's name and the
        // later status update. The name goes through the localization check first, so the bundle
        // loaded on a click is the one for that result.
        AddChild({code, row._index, PhotoAlbumSystem::GetPhotoStatusByIndex(statuses, row._index),
                  UserInterface::LocalizeTextureCheck(name)},
                 AssetBundleManager::LoadTexture(thumbnails, std::to_string(row._index)));
    }
    // Runs after the loop, when all tiles are in the scroll content.
    ResizeScrollRect();
}

void BoardManager::AddChild(const Photo& photo, const Platform::Sprite& thumbnail) {
    const auto tile = Platform::Instantiate<Tile>("General/UnlockableModule", scrollContent);
    tile->Self().SetName("photo_" + photo.name);
    // Returns before a button action is set, so a locked picture cannot be opened from its tile.
    if (photo.status == ALBUM::STATUS::LOCKED) return SetPlaceholder(*tile, photo);
    tile->SetImage(thumbnail).SetNewImage(photo.status).SetButtonAction([photo, tile] {
        // Loading waits for the download step, because the bundle may not be on the device yet.
        DownloadCGIfMissing(photo.name, [photo, tile] { LoadPhotoBundle(photo, tile); });
    });
}

}  // namespace Nimbra::PhotoType

NIMBRA_COMPONENT(Nimbra::PhotoType::BoardManager)
