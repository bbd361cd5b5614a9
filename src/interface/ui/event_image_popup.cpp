/*
 * Shows the picture of an advertising event and reports back when it is done. SetPopup hides the
 * popup, stores the callback and starts the bundle load; ShowPicture then reveals it or gives up.
 * The close buttons and the toggle meet in ClosePopup, which saves the toggle's state and runs the
 * callback.
 */
#include "interface/ui/event_image_popup.h"

#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"
#include "foundation/localization/locality.h"
#include "foundation/threading/main_thread.h"
#include "foundation/utility/player_prefs.h"
#include "interface/control/user_interface.h"
#include "platform/desktop.h"
#include "platform/log.h"
#include "web_service/event/event_manager.h"

namespace Nimbra {

using AssetBundleSystem::AssetBundleManager;
using Constants::ASSET_BUNDLE::IMAGE_POPUP_TEXTURE;
using Event::EventManager;

void EventImagePopup::Awake() {
    imgButton.OnClick([] {
        // The event is looked up at the tap, so the link is that of the event current at that
        // moment, and without an event the tap does nothing.
        if (EventManager::AdsEvent) Platform::Desktop::OpenUrl(EventManager::AdsEvent->Message("AOS"));
    });
    // A change of the toggle closes the popup by itself, with no further tap needed.
    onShowToggle.OnChanged(Guard([this](bool isOn) { ClosePopup(isOn); }));
}

void EventImagePopup::SetPopup(Platform::Action action) {
    // Hidden until ShowPicture has a texture, so no empty frame is seen during the load.
    Self().Hide();
    // Stored before the load starts, because ShowPicture runs it when the texture is missing.
    closeCallback = std::move(action);
    for (const auto& button : {closeButton, bgButton})
        button.SetAction(Guard([this] { ClosePopup(onShowToggle.IsOn()); }));
    LoadImageURL();
}

void EventImagePopup::LoadImageURL() {
    // The load is wrapped up and handed to the update view, and it queues its coroutine on the
    // main thread. ShowPicture is passed along as the bundle's callback.
    const auto loadBundle = [show = Guard([this] { ShowPicture(); })] {
        Threading::MainThread::EnqueueCoroutine(
            AssetBundleManager::LoadBundle(IMAGE_POPUP_TEXTURE, AssetBundleSystem::BundleType::BIG_IMAGE, show));
    };
    Control::UserInterface::ShowAndGetAssetBundleUpdateView(loadBundle, {}, true);
}

void EventImagePopup::ShowPicture() {
    const std::string locale = Localization::Locality::GetLanguage();
    // Only English and Spanish have a picture of their own; other languages get the Korean one.
    const bool hasOwnPicture = locale == Constants::LOCALE::ENGLISH || locale == Constants::LOCALE::SPANISH;
    const auto texture =
        AssetBundleManager::LoadTexture(IMAGE_POPUP_TEXTURE, hasOwnPicture ? locale : Constants::LOCALE::KOREAN);
    if (!texture) {
        Platform::Log::Info("texture == null)");
        Destroy();
        // A missing picture ends the popup like a close, so whatever waits for the callback goes
        // on, but no choice is saved.
        return closeCallback();
    }
    picture.SetSprite(texture);
    Self().Show();
}

void EventImagePopup::ClosePopup(bool isOn) {
    // Saved under the event's own "npc" value, so the choice for one event does not carry over to
    // an event with another value.
    if (EventManager::AdsEvent) Utility::PlayerPrefs::SetInt(EventManager::AdsEvent->Parameter("npc"), isOn ? 1 : 0);
    Destroy();
    closeCallback();
}

}  // namespace Nimbra

NIMBRA_COMPONENT(Nimbra::EventImagePopup)
