/*
 * Builds the guest list as a scrolling grid. Awake starts a routine that loads the bundles one
 * after another and then runs DoInit, which hands the archive's texts to the detail card and adds
 * one tile for each entry of the guest table. A press on an unlocked tile fills the card and shows
 * it. BackToPreviousScene unloads the same list of bundles and loads the scene to return to.
 */
#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/loading_steps.h"
#include "guests/guest_list/archive_manager.h"
#include "guests/guest_list/component/guest_detail.h"
#include "guests/guest_thumbnails.h"
#include "interface/board/base_grid_scroll.h"
#include "interface/component/unlockable_module.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "interface/sprite_control/email_box.h"
#include "platform/log.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/save/life_time_guest.h"

namespace Nimbra::GuestList {
namespace {

namespace ASSET_BUNDLE = Constants::ASSET_BUNDLE;
using AssetBundleSystem::AssetBundleManager;
using Cloud::Save::LifeTimeGuest;
using Control::UserInterface;

std::string BackdropBundle() { return std::string(ASSET_BUNDLE::DIRECTORY::BIG_TEXTURE) + "/party"; }

// Loading and leaving both walk this list, so a bundle added here is also unloaded. The archive's
// text bundle must stay in it, because ReadArchive reads from that bundle.
std::vector<std::string> Bundles() {
    return {ASSET_BUNDLE::PARTY_VOICES, ASSET_BUNDLE::GUEST, ArchiveManager::BundleName(), BackdropBundle()};
}

}  // namespace

/// Every guest of the party as a tile; those that the player has met open a card.
class BoardManager : public Board::BaseGridScroll {
public:
    void Awake() override;
    static void BackToPreviousScene();

private:
    static Platform::Routine LoadBundles(Platform::Action next);
    void DoInit();
    bool ReadArchive();
    void AddChild(const std::string& guestName, bool unlocked, int state, const Guests::Thumbnails& thumbnails);

    Platform::Link<GuestList::Component::GuestDetail> guestDetail{this, "guestDetail"};
    Platform::Label metCount{this, "metCount"};
};

void BoardManager::Awake() {
    StartRoutine(LoadBundles(Guard([this] { DoInit(); })));
    Threading::MainThread::backToPreviousSceneAction = BackToPreviousScene;
    UserInterface::SetTitleBannerText(Constants::TITLE_BANNER::GUEST_LIST);
}

Platform::Routine BoardManager::LoadBundles(Platform::Action next) {
    Control::LoadingSteps::ShowLoading();
    for (const auto& bundle : Bundles()) {
        // The backdrop alone is loaded as a big image; the other bundles pass no kind.
        const auto kind =
            bundle == BackdropBundle() ? std::optional(AssetBundleSystem::BundleType::BIG_IMAGE) : std::nullopt;
        co_await AssetBundleManager::LoadBundle(bundle, kind);
    }
    // Must wait for the last bundle, since DoInit reads the text bundle. The loading view closes
    // after the tiles have been added.
    next();
    UserInterface::SoftLoadingViewCloseDown();
}

bool BoardManager::ReadArchive() {
    try {
        guestDetail->Comments = ArchiveManager().Comments;
        return true;
    } catch (const std::runtime_error& fault) {
        Platform::Log::Warning("{}", fault.what());
        UserInterface::ShowPopup(Localization::Translation::Get("guest_list.unreadable"));
        return false;
    }
}

void BoardManager::DoInit() {
    // Without the texts no tile is built: the player gets the popup from ReadArchive and an empty
    // list.
    if (!ReadArchive()) return;
    initialOffset = scrollContent.Height();
    // Loaded once and shared by all tiles, so that the folder is not read again for each guest.
    const auto thumbnails = Guests::LoadThumbnails();
    const auto document = Cloud::Manager::GetGuest();
    const auto& guests = DataModel::NXDataTable::_GuestInfoDicNameKey;
    int met = 0;
    for (const auto& [name, index] : guests) {
        // Without a guest document every guest counts as locked. The test also protects the next
        // line, which reads the document for unlocked guests only.
        const bool unlocked = document && document->IsGuestUnlocked(index);
        AddChild(name, unlocked, unlocked ? document->Guests[index] : LifeTimeGuest::LOCKED, thumbnails);
        // Adds 1 for an unlocked guest and 0 for a locked one, so 3 unlocked among 40 entries read
        // "3 / 40".
        met += unlocked;
    }
    metCount.SetText(Platform::Text::Format("{0} / {1}", met, guests.size()));
    ResizeScrollRect();
}

void BoardManager::AddChild(const std::string& guestName, bool unlocked, int state,
                            const Guests::Thumbnails& thumbnails) {
    using Pictures = SpriteControl::EmailBox;
    const auto tile =
        Platform::Instantiate<Nimbra::Component::UnlockableModule>("General/UnlockableModule", scrollContent);
    tile->Self().SetName("guest_" + guestName);
    // A locked guest still takes up a tile, but gets neither a picture nor an action from here.
    if (!unlocked) return;
    // The name and the state are captured by value, because the press comes long after the
    // references passed by DoInit have ended.
    tile->SetImage(Pictures::ResolveEmailNpcThumbnail(guestName, thumbnails)).SetButtonAction(Guard([=, this] {
        guestDetail->Init()
            .SetNpcImage(Pictures::ResolveEmailNpcMainImage(guestName))
            .SetDescriptionText(guestName, state)
            .ShowObject();
    }));
}

void BoardManager::BackToPreviousScene() {
    for (const auto& bundle : Bundles()) AssetBundleManager::Unload(bundle);
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_COWBELL);
    Control::Level::LoadScene(Control::Extra::ExtraMode ? "Extra" : "MainMenu", true);
}

}  // namespace Nimbra::GuestList

NIMBRA_COMPONENT(Nimbra::GuestList::BoardManager)
