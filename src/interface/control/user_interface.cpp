/*
 * Keeps the registry of interface objects by kind and uses it to make, find and reuse the loading
 * overlay, loading views and download views. The registry belongs to the one Instance that Awake
 * sets, so registering needs Awake to have run, while a lookup before that finds an empty list.
 * Several view types share a kind, and the component type tells them apart. The banner and
 * background calls keep no reference: they search the scene each time and change nothing where it
 * has no such object.
 */
#include "interface/control/user_interface.h"

#include <algorithm>

#include "foundation/config/constants.h"
#include "foundation/threading/main_thread.h"
#include "interface/component/loading_view.h"
#include "interface/component/reload_asset_view.h"
#include "interface/component/update_view.h"
#include "interface/control/custom_loading_view.h"
#include "interface/control/placement.h"
#include "interface/layout/background_view.h"
#include "interface/layout/title_banner.h"
#include "interface/sprite_control/chatroom_list.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/save/save_state.h"
#include "progress/cloud/save/script.h"

namespace Nimbra::Control {
namespace {

using Nimbra::Component::LoadingView;
using Nimbra::Component::ReloadAssetView;
using Nimbra::Component::SoftLoadingView;
using Nimbra::Component::UpdateView;
using Platform::Canvas;
using Platform::Object;

bool IsPlayingSecretEpisode() {
    const auto script = Cloud::Manager::GetCurrentScript();
    return Cloud::Manager::IsLoggedIn() && script && script->Name.find("se") != std::string::npos;
}

// Gives the index of the first entry that lists the route. An unlisted route gives 0, the same
// index that ShowLoadingView uses for a player without a save state.
int RoutePictureIndex(const std::string& route) {
    for (const auto& [index, routes] : Constants::ROUTES::BG_MAP) {
        if (routes.Contains(route)) return index;
    }
    return 0;
}

}  // namespace

void UserInterface::Awake() {
    // A second component destroys itself, so the static calls stay with the first one and the
    // objects registered on it.
    if (Instance) {
        Destroy();
    } else {
        Instance = this;
    }
}

void UserInterface::AddActiveInterface(InterfaceKind kind, const Object& object) {
    auto& objects = Instance->ActiveInterface[kind];
    // Empty entries and an earlier entry of the same object go first, so registering twice leaves
    // one entry, now at the end: A, B and then A again gives B, A. An empty object only causes
    // this sweep.
    std::erase_if(objects, [&](const Object& entry) { return !entry || entry == object; });
    if (object) objects.push_back(object);
}

const std::vector<Object>& UserInterface::Registered(InterfaceKind kind) {
    static const std::vector<Object> none;
    // This is the live list, and a kind asked for the first time gets an empty one. Do not
    // register under the same kind while walking it, as that erases and appends entries.
    return Instance ? Instance->ActiveInterface[kind] : none;
}

Canvas UserInterface::DoGetTopCanvas() { return Object::FindWithTag(TopCanvas::kTag).As<Canvas>(); }

Canvas UserInterface::GetHighestOrderCanvas(bool avoidWorldSpace) {
    Canvas highest;
    for (const auto& canvas : Canvas::All()) {
        if (canvas.Tag() == TopCanvas::kTag) continue;
        // The first canvas is the start whatever it is; the version's own layer only never outranks it.
        const bool eligible =
            (!avoidWorldSpace || canvas.IsScreenSpace()) && canvas.SortingLayer() != Constants::CANVAS::VERSION_LAYER;
        // Strictly greater, so the first of equals stays: orders 0, 5, 5 give the second canvas.
        // The result is empty when the top canvas is the only one.
        if (!highest || (eligible && canvas.SortingOrder() > highest.SortingOrder())) highest = canvas;
    }
    return highest;
}

UserInterface::OverlayRef UserInterface::ShowAndGetSoftLoadingView(const std::string& statusText, bool hideX) {
    auto overlay =
        Reuse<SoftLoadingView>("UI/SoftLoadingView", InterfaceKind::SoftLoadingView, TopCanvas::Depth::Overlay);
    // Reset only while no overlay is being viewed, so that a show on top of a running one does not
    // wipe out a cancel already made.
    if (!softLoadingViewing) overlay->IsCancelled = false;
    // Decided anew on each show, so the latest call settles whether the shared overlay has its X
    // button.
    if (hideX || IsPlayingSecretEpisode()) {
        overlay->HideXbutton();
    } else {
        overlay->OfferXbutton();
    }
    overlay->SetStatusText(statusText).Open();
    // Counted even when the overlay was already open: two shows add 2, and so want two closes.
    ++_RefCount;
    return overlay;
}

UserInterface::OverlayRef UserInterface::GetShownSoftLoadingView() {
    return GetActiveInterface<SoftLoadingView>(InterfaceKind::SoftLoadingView);
}

void UserInterface::SoftLoadingViewCloseDown() {
    if (const auto overlay = GetShownSoftLoadingView()) overlay->CloseDown();
}

void UserInterface::SoftLoadingViewOblirerate() {
    if (const auto overlay = GetShownSoftLoadingView()) overlay->Oblirerate();
}

void UserInterface::ShowLoadingView(const Cloud::Client::Player& player) {
    // One such view at a time: a second call leaves the first with its picture.
    if (Object::FindComponent<LoadingView>()) return;
    const int index = player.CurrentSaveState ? RoutePictureIndex(player.CurrentSaveState->Route) : 0;
    // Without a picture for the index no view is made at all, so callers cannot count on one being
    // there.
    if (const auto picture = SpriteControl::ChatroomList::GetRouteLoadingSprite(index)) {
        MakeRegistered<LoadingView>("UI/LoadingView", InterfaceKind::LoadingView)->SetRouteImage(picture);
    }
}

Platform::Ref<CustomLoadingView> UserInterface::ShowAndGetCustomLoadingView(const std::string& message,
                                                                            std::optional<float> closeTime) {
    // Made new on each call, unlike the reused views, so two messages can stand at once. It shares
    // its kind with LoadingView and ReloadAssetView.
    auto view = MakeRegistered<CustomLoadingView>("UI/CustomLoadingView", InterfaceKind::LoadingView);
    view->Initalize(message, closeTime);
    return view;
}

Platform::Ref<UpdateView> UserInterface::ShowAndGetAssetBundleUpdateView(Action successAction,
                                                                         const std::string& specialName, bool noAsk) {
    auto view = Reuse<UpdateView>("UI/UpdateView", InterfaceKind::UpdateView, TopCanvas::Depth::UpdateView);
    // The view is reused, so the action, the special name and the asking are handed over on every
    // call, and before Open, which then works with this call's settings.
    view->setSuccessAction(std::move(successAction)).SetIfSpecial(specialName).AskedPopupSetting(noAsk).Open();
    return view;
}

Platform::Ref<ReloadAssetView> UserInterface::ShowAndGetAssetBundleReloadView(std::vector<std::string> bundleNames,
                                                                              Action successAction) {
    Threading::MainThread::backToPreviousSceneAction = nullptr;
    // A view that is already there is initialised again with the new bundle names and action
    // instead of getting a second one on top.
    auto view = GetActiveInterface<ReloadAssetView>(InterfaceKind::LoadingView);
    if (!view) view = MakeRegistered<ReloadAssetView>("UI/ReloadAssetView", InterfaceKind::LoadingView);
    view->Initailize(std::move(bundleNames), std::move(successAction));
    return view;
}

void UserInterface::SetTitleBannerText(int titleIndex, bool isDayNumber) {
    const auto banner = Object::FindComponent<Layout::TitleBanner>();
    if (!banner) return;
    if (isDayNumber) {
        banner->SetTitleBannerDayImage(titleIndex);
    } else {
        banner->SetTitleBannerTextImage(titleIndex);
    }
}

void UserInterface::HideTitleBannerText() {
    if (const auto banner = Object::FindComponent<Layout::TitleBanner>()) banner->HideTitleBannerText();
}

void UserInterface::ShakeBackground() {
    // Shakes every background in the scene, whereas ChangeBackground changes just the one that the
    // search returns.
    for (const auto& background : Object::FindComponents<Layout::BackgroundView>()) background->Shake();
}

void UserInterface::ChangeBackground(const std::string& backgroundName) {
    if (const auto background = Object::FindComponent<Layout::BackgroundView>())
        background->ChangeImage(backgroundName);
}

void UserInterface::ChangeBackground(const Platform::Sprite& picture) {
    if (const auto background = Object::FindComponent<Layout::BackgroundView>()) background->ChangeImage(picture);
}

Platform::Image UserInterface::GetBackgroundImage() {
    const auto background = Object::FindComponent<Layout::BackgroundView>();
    return background ? background->Img : Platform::Image();
}

void UserInterface::ResizeScrollArea(const Object& content, float& totalOffset, float initialOffset, float height,
                                     const Action& callback, bool minus) {
    if (!content) return;
    // The total is kept even when nothing is laid out, so small additions build up: with a limit
    // of 100, a total of 90 plus 20 gives 110 and a new layout. With minus, 10 plus -20 gives -10
    // and does the same. Missing content leaves the total as it was.
    totalOffset += height;
    if (totalOffset > initialOffset || (minus && totalOffset < 0)) {
        content.RebuildLayout();
        callback();
    }
}

void UserInterface::RemoveAllChildren(const Object& parent) {
    const auto children = parent.Children();
    std::for_each(children.rbegin(), children.rend(), [](const Object& child) {
        // Detached before it is destroyed, so the parent has lost the child by the time this
        // returns, whenever the destruction itself takes effect.
        child.SetParent({});
        child.Destroy();
    });
}

void UserInterface::AutoSizeInterfaceFromParent(const Object& target, bool useWidth) {
    const Object parent = target.Parent();
    if (!parent) return;
    target.SetHeight(parent.Height());
    if (useWidth) target.SetWidth(parent.Width());
}

void UserInterface::LayoutObjectFixedRatio(const Object& target) {
    // The shorter side gives a square: 300 by 200 asks for 200 by 200. Only the preferred size is
    // set, so the layout has the last word.
    const float side = std::min(target.Width(), target.Height());
    target.SetPreferredWidth(side);
    target.SetPreferredHeight(side);
}

}  // namespace Nimbra::Control

NIMBRA_COMPONENT(Nimbra::Control::UserInterface)
