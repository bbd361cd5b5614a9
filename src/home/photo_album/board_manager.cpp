/*
 * Builds the album overview, with one cover for each album code listed in Start. Each cover gets
 * the album's picture statuses, from which it derives its count, its face, its new mark and
 * whether it can be opened. A click stores the statuses and the code in PhotoAlbumSystem, where
 * the screen for a single album picks them up. The back action depends on whether extra mode is
 * on.
 */
#include <algorithm>

#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/extra.h"
#include "home/photo_album/npc_name_module.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/sub_manager/photo_album_system.h"

namespace Nimbra::PhotoAlbum {

namespace LEVELS = Constants::LEVELS;
namespace SFX = Constants::AUDIO::SFX;
namespace TYPE = Constants::PHOTO_ALBUM::TYPE;
using Cloud::SubManager::PhotoAlbumSystem;
using Control::Audio;
using Control::Extra;

namespace Component {

/// The cover of one album.
class PhotoType : public Platform::Component {
public:
    void SetDataFromCloudPhotos(const std::vector<int>& statuses, const std::string& code) {
        Self().SetName("album_" + code);
        Self().GetComponent<NpcNameModule>()->SetDataFromCloudPhotos(statuses, code);
        SetViewButton(statuses, code);
        // One picture with the status UNLOCKED is enough to mark the whole album as new.
        newImage.SetActive(std::ranges::count(statuses, Constants::PHOTO_ALBUM::STATUS::UNLOCKED) > 0);
    }

private:
    void SetViewButton(const std::vector<int>& statuses, const std::string& code) {
        // An album without any statuses cannot be opened; one whose pictures are all locked still
        // can.
        viewButton.SetInteractable(!statuses.empty());
        // Captures copies, because the click comes long after the reference parameters are gone.
        // Both shared values must be set before the scene loads, since it reads them at its start.
        viewButton.SetAction([statuses, code] {
            PhotoAlbumSystem::CurrentPhotoList = statuses;
            PhotoAlbumSystem::CurrentType = code;
            Audio::StartSfx(SFX::MUSIC_GLASS_HI_CHIME);
            Control::Level::LoadScene(LEVELS::PHOTO_TYPE, false);
        });
        // Two albums keep their secret: they have no face.
        const auto face = Platform::Resources::LoadSprite("Album/Faces/" + code);
        // The face appears only once at least one picture is open; otherwise the cover keeps its
        // default image.
        if (face && NpcNameModule::CountOpen(statuses) > 0) previewFace.SetSprite(face);
    }

    Platform::Button viewButton{this, "viewButton"};
    Platform::Image previewFace{this, "previewFace"};
    Platform::Object newImage{this, "newImage"};
};

}  // namespace Component

/// The overview of the twelve albums.
class BoardManager : public Platform::Component {
public:
    void Start() override {
        Control::UserInterface::SetTitleBannerText(Constants::TITLE_BANNER::PHOTO_ALBUM);
        Extra::ExtraMode ? Audio::PlayMainBgm() : Audio::PlayChatBgm();
        // The single-album screen loads full pictures under this bundle type, so coming back here
        // releases them.
        AssetBundleSystem::AssetBundleManager::Unload(AssetBundleSystem::BundleType::BIG_IMAGE);
        Threading::MainThread::backToPreviousSceneAction = BackToPreviousScene;
        const auto photos = Cloud::Manager::GetPhoto();
        // Without photo data the grid stays empty, but the title, music and back action are
        // already set.
        if (!photos) return;
        for (const char* code :
             {TYPE::TORVANE, TYPE::DRAV, TYPE::CORVIN, TYPE::PELLARO, TYPE::MIRELKA, TYPE::TOLVEK, TYPE::COMMON,
              TYPE::SPF, TYPE::UNKNOWN, TYPE::SOREL, TYPE::EVENT, TYPE::NERITHBEHIND}) {
            // The name is qualified from PhotoAlbum because inside this class a bare Component
            // means the base class, not the namespace.
            Platform::Instantiate<PhotoAlbum::Component::PhotoType>("Home/AlbumCover", albumGrid)
                ->SetDataFromCloudPhotos(*photos->FindAlbum(code), code);
        }
    }

private:
    static void BackToPreviousScene() {
        Audio::StartSfx(SFX::DIGI_COWBELL);
        Control::Level::LoadScene(Extra::ExtraMode ? LEVELS::EXTRA : LEVELS::MAIN_MENU, true);
    }

    Platform::Object albumGrid{this, "albumGrid"};
};

}  // namespace Nimbra::PhotoAlbum

NIMBRA_COMPONENT(Nimbra::PhotoAlbum::Component::PhotoType)
NIMBRA_COMPONENT(Nimbra::PhotoAlbum::BoardManager)
