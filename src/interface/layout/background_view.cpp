/*
 * Changes the background picture by name or by sprite. A name is looked up in the loaded bundles;
 * in testing mode a miss goes on to LoadForTesting, which queues a load of the bundle and tries
 * the name again, then turns to a loose file. `reloadCount` carries the number of tries through
 * this circle.
 */
#include "interface/layout/background_view.h"

#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/control/photo_texture.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/game_play.h"
#include "platform/files.h"

namespace Nimbra::Layout {

using AssetBundleSystem::AssetBundleManager;
using AssetBundleSystem::BundleType;

void BackgroundView::Shake() { Anim.Play("Shake"); }

bool BackgroundView::ChangeImage(const std::string& backgroundName, int reloadCount) {
    if (backgroundName.empty()) return false;
    if (const auto texture = AssetBundleManager::SearchForTexture(BundleType::BIG_IMAGE, backgroundName)) {
        return ChangeImage(Control::PhotoTexture::CreateSpriteFromTexture2D(texture));
    }
    // The result stays false even if this finds a picture, now or later: only a bundle hit can
    // give true.
    if (Control::GamePlay::InTestingMode) LoadForTesting(backgroundName, reloadCount);
    return false;
}

bool BackgroundView::ChangeImage(const Platform::Sprite& sprite) {
    Img.SetSprite(sprite);
    // Depends on `Img`, not on whether `sprite` holds a picture.
    return static_cast<bool>(Img);
}

void BackgroundView::LoadForTesting(const std::string& backgroundName, int reloadCount) {
    const std::string bundle = Config::Constants::ASSET_BUNDLE::DIRECTORY::BIG_TEXTURE + ("/" + backgroundName);
    if (reloadCount >= 1) {
        // A picture beside the scripts on trial, under the working folder: "Texture/BigImage/<name>.jpg".
        const std::string file = bundle + ".jpg";
        // Any other kind of path is refused before the read, and the old picture stays.
        if (!Platform::Files::IsPlainRelativePath(file)) return;
        if (const auto loose = Platform::Sprite::Decode(Platform::Files::Read(file).value_or(""), backgroundName))
            ChangeImage(loose);
        // Ends the circle: a name missing from bundle and folder alike is not loaded again.
        return;
    }
    // The first miss comes here with 0 and tries again with 1, which takes the branch above if the
    // bundle did not help.
    const auto again = Guard([this, backgroundName, reloadCount] { ChangeImage(backgroundName, reloadCount + 1); });
    Threading::MainThread::EnqueueCoroutine(AssetBundleManager::LoadBundle(bundle, BundleType::BIG_IMAGE, again));
}

}  // namespace Nimbra::Layout

NIMBRA_COMPONENT(Nimbra::Layout::BackgroundView)
