/*
 * Supplies the pictures of the mailbox: small fixed sets for status, response and result, and
 * guest pictures loaded from the guest bundle. A guest's name becomes an index by way of the guest
 * table. A thumbnail is then chosen from a list the caller hands in, while the main image is
 * loaded by itself.
 */
#include "interface/sprite_control/email_box.h"

#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/control/photo_texture.h"
#include "foundation/data_model/nx_data_table.h"
#include "interface/sprite_control/sprite_set.h"

namespace Nimbra::SpriteControl {
namespace {

constexpr int kGuestPictures = 110;
/// The thumbnails have one picture more than there are guests, after this one.
constexpr int kLastGuestBeforeGap = 16;

int GuestIndex(const std::string& name) { return IndexIn(DataModel::NXDataTable::_GuestInfoDicNameKey, name); }

// The pictures are named from 1: index 0 loads "1" and index 109 loads "110".
Platform::Sprite GuestPicture(int index) {
    return Control::PhotoTexture::CreateSpriteFromTexture2D(AssetBundleSystem::AssetBundleManager::LoadTexture(
        Config::Constants::ASSET_BUNDLE::GUEST, std::to_string(index + 1)));
}

// These three build a new set at each call. The order is the index: here 2 is "new".
SpriteSet StatusSet() { return {"Mail/status_", {"read", "answered", "new"}}; }
SpriteSet ResponseSet() { return {"Mail/answer_", {"none", "good", "bad"}}; }
SpriteSet ResultSet() { return {"Mail/result_", {"failed", "poor", "fair", "good", "best", "timeout"}}; }

}  // namespace

EmailBox::Sprites EmailBox::EmailStatusSprites() { return StatusSet().All(); }
EmailBox::Sprites EmailBox::EmailResponseSprites() { return ResponseSet().All(); }
EmailBox::Sprites EmailBox::EmailResultSprites() { return ResultSet().All(); }
Platform::Sprite EmailBox::EmailStatusSprite(int index) { return StatusSet().At(index); }
Platform::Sprite EmailBox::EmailResponseSprite(int index) { return ResponseSet().At(index); }
Platform::Sprite EmailBox::EmailResultSprite(int index) { return ResultSet().At(index); }

EmailBox::Sprites EmailBox::GetEmailNpcSprites() {
    Sprites pictures;
    // Asks for all 110 pictures at each call, so a caller with many guests should keep the list
    // and pass it to ResolveEmailNpcThumbnail.
    for (int index = 0; index < kGuestPictures; ++index) pictures.push_back(GuestPicture(index));
    return pictures;
}

Platform::Sprite EmailBox::ResolveEmailNpcThumbnail(const std::string& guestName, const Sprites& thumbnails) {
    // The index falls back to 0, which an empty list does not have.
    if (thumbnails.empty()) return {};
    return thumbnails[ResolveEmailNpcThumbnailIndex(guestName, static_cast<int>(thumbnails.size()))];
}

int EmailBox::ResolveEmailNpcThumbnailIndex(const std::string& guestName, int thumbnails) {
    int index = GuestIndex(guestName);
    // Steps over the extra picture: guest 16 stays at 16, guest 17 moves to 18.
    if (index > kLastGuestBeforeGap) ++index;
    // An index outside the list gives the first thumbnail, so the result fits any list that is not
    // empty.
    return index >= 0 && index < thumbnails ? index : 0;
}

Platform::Sprite EmailBox::ResolveEmailNpcMainImage(const std::string& guestName) {
    const int index = GuestIndex(guestName);
    // A guest out of range gets the last picture, "110", where the thumbnails fall back to the
    // first.
    return GuestPicture(index >= 0 && index < kGuestPictures ? index : kGuestPictures - 1);
}

}  // namespace Nimbra::SpriteControl
