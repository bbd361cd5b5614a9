/*
 * Runs the main menu: it wires the buttons to scenes and popups, settles account, reward and event
 * matters on entry, and keeps the badges current. Awake claims the static instance and binds the
 * buttons; Start then repairs the save if needed, checks for rewards or events and dresses the
 * menu for a special story. The badge updates are static and go through that instance, so other
 * code can call them at any time. The current route decides which pictures they may replace, so
 * that they agree with the special dress.
 */
#include "home/main_menu/board_manager.h"

#include "asset_bundles/cache/cache_manager.h"
#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/control/special.h"
#include "game_flow/control/valentine_special.h"
#include "guests/email_box/data_arbitrator.h"
#include "home/main_menu/component/display_notice.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "interface/layout/tray.h"
#include "interface/sprite_control/general.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/data_fix_moderator.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/prompts.h"
#include "progress/day_list/list_resolver.h"
#include "progress/real_time/data_arbiter.h"
#include "story_tables/config/ivrel_after.h"
#include "web_service/edition/publisher_manager.h"
#include "web_service/event/event_manager.h"
#include "web_service/native/push/control.h"

namespace Nimbra::MainMenu {
namespace {

namespace IvrelAfter = Config::IvrelAfter;
namespace LEVELS = Constants::LEVELS;
namespace SFX = Constants::AUDIO::SFX;
using Cloud::Manager;
using Control::Audio;
using Control::Level;
using Control::Special;
using Platform::Sprite;
using RealTime::DataArbiter;
using SpriteControl::General;

/// The picture of a part of an entry, with or without something new behind it.
Sprite Look(const std::string& part, bool hasNews) {
    // The name is put together from its parts: "main" with news loads Menu/main_new, without news
    // Menu/main.
    return Platform::Resources::LoadSprite("Menu/" + part + (hasNews ? "_new" : ""));
}

// One special route has its own pair of ring pictures for news and no news; the others share the
// ordinary ones, so callers that must keep another dress have to return before asking for a ring.
Sprite RingFor(bool hasNews) {
    if (!Special::IsIvrelAfterRoute()) return Look("ring", hasNews);
    return General::GetIvrelAfterSprite(hasNews ? IvrelAfter::SpriteId_Cicle_Small_Active
                                                : IvrelAfter::spriteId_Cicle_Small_inActive);
}

/// The pictures of a special story. An absent icon stays as it is.
struct Skin {
    Sprite email, smallRing, bigRing, outerRing;
    Sprite guest{}, call{}, message{}, chatroom{};
    // False unless a skin sets it, so the guest button disappears on a special route that does not
    // ask for it.
    bool showsGuestButton = false;
};

// Gives nothing for an ordinary route, which tells SetSpecialsSprite to leave the menu alone.
// Pictures that a skin does not name stay empty and are passed over there.
std::optional<Skin> SkinFor(const std::string& route) {
    if (Special::IsChristmasRoute(route)) {
        using namespace Constants::SPECIAL_SPRITES::CHRISTMAS;
        const auto picture = General::GetChristmasSprite;
        return Skin{.email = picture(ICON_SNOW),
                    .smallRing = picture(CIRCLE_RED_DOT_SMALL),
                    .bigRing = picture(CIRCLE_RED_DOT_BIG),
                    .outerRing = picture(CIRCLE_MINT),
                    .guest = picture(ICON_GAUST),
                    .showsGuestButton = true};
    }
    if (Special::IsAprilFoolsRoute(route)) {
        using namespace Constants::SPECIAL_SPRITES::APRILFOOLS;
        const auto picture = General::GetAprilFoolsSprite;
        return Skin{.email = picture(ICON_STATUE),
                    .smallRing = picture(CIRCLE_YELLOW_DOT_SMALL),
                    .bigRing = picture(CIRCLE_YELLOW_DOT_BIG),
                    .outerRing = picture(CIRCLE_MINT),
                    .guest = picture(ICON_GAUST),
                    .call = picture(ICON_CALL),
                    .message = picture(ICON_MSG),
                    .chatroom = picture(ICON_CHAT)};
    }
    if (!Special::IsIvrelAfterRoute(route)) return std::nullopt;
    using namespace IvrelAfter;
    const auto picture = General::GetIvrelAfterSprite;
    return Skin{.email = picture(SpriteId_Icon_Email),
                .smallRing = picture(spriteId_Cicle_Small_inActive),
                .bigRing = picture(SpriteId_Cicle_Big_inActive),
                .outerRing = picture(SpriteId_Cicle_Big_Active)};
}

/// A slot that passed the fourth day's checkpoint must have left the common route.
void RepairFourthDay(const ChatroomList::ChatroomPtr& lastSeen) {
    // Compares with exactly the last common day; earlier and later days are left alone, as is a
    // slot where no chatroom has been seen.
    if (!lastSeen || lastSeen->Day != Constants::DAYS_LIMIT::COMMON_MAX_DAY) return;
    const auto record = Manager::Player->GetCloudScriptByChatroom(lastSeen);
    // Both halves are needed. A passed checkpoint is normal once a route is set, and a common
    // route is normal before the checkpoint; just the two together mark a save to repair.
    if (record && record->HasPassedCheckpoint &&
        Constants::ROUTES::ONLY_COMMON_GROUP.Contains(Manager::GetCurrentRoute())) {
        Cloud::Client::DataFixModerator::FixFourthDayCorruptSaveState();
    }
}

void SyncAccount() {
    const auto closeOverlay = Cloud::Prompts::ShowOverlay("loading.load_user_data");
    // The reply's content is ignored, and the overlay closes whatever it says. The currency
    // display is refreshed first, so the new values are in place when the overlay goes.
    Manager::Player->ReloadRemoteUserAsync([closeOverlay](const auto&) {
        Layout::Tray::RefreshHeartHourglassDisplayValues();
        closeOverlay();
    });
}

void Enter(const char* sound, const char* scene) {
    Audio::StartSfx(sound);
    Level::LoadScene(scene, true);
}

}  // namespace

void BoardManager::Awake() {
    BindDeveloperControls();
    // The back action is set before the check for a second menu, so it is in place whichever
    // instance stays.
    Threading::MainThread::backToPreviousSceneAction = Control::LoadingSteps::GoTo(LEVELS::MODE_SELECT, true);
    // A second menu gives way here, before it can touch the music, the selected day or the
    // buttons. The static updates keep pointing at the first one.
    if (instance) return Destroy();
    instance = this;
    Audio::PlayChatBgm();
    Control::ValentineSpecial::SetValentine(false);
    // Gives a player without a picture the first built-in one, and leaves a chosen picture as it
    // is.
    if (!Manager::IsProfilePhotoSet()) Manager::SetProfilePhoto(Platform::Resources::LoadSprite("PlayerProfile/01"));
    DayList::ListResolver::SetLastDayAsSelected();
    // On a special route the mail and guest entries cannot be pressed, even where
    // SetSpecialsSprite keeps the guest button visible.
    emailButton.SetInteractable(!Special::CheckSpecialRoute());
    guestButton.SetInteractable(!Special::CheckSpecialRoute());
    Tellwick_SyncButton.SetActive(PublisherManager::IsTellwickTaiwan());
    BindEntries();
}

void BoardManager::Start() {
    const auto lastSeen = ChatroomList::ListResolver::GetLastSeenChatroom();
    FirstLoad = true;
    Control::CacheManager::Run();
    Control::Extra::SetOffExtraMode();
    RepairFourthDay(lastSeen);
    // A waiting reward is announced at once, without the event check. Otherwise the check runs
    // first, and the link is looked at when it reports back. Both ways end in CheckLinkState, so
    // the link button is settled either way.
    if (Manager::ShowRewardRecevied) {
        CheckLinkState();
        ShowLoginReward();
    } else {
        Event::EventManager::RuntimeEventCheck([](const Platform::Action& closeOverlay) {
            DataArbiter::ExecuteRealTimeDataCheck();
            closeOverlay();
            // The check can report back after the player has left the menu, so the static instance
            // is asked again instead of capturing this.
            if (instance) instance->CheckLinkState();
        });
    }
    // Comes after the buttons are bound in Awake, and replaces pictures and visibility without
    // changing what a button does.
    if (Special::CheckSpecialRoute()) SetSpecialsSprite();
    EmailBox::DataArbitrator::PatchEmails();
    Tellwick_SyncButton.SetAction(SyncAccount);
    // Where the start's popup of what was found meanwhile is still to come, the notice leads it.
    const bool toldWithTheFound = !DataArbiter::hasLoginItemsBeenShown && !Control::GamePlay::InTestingMode;
    // In testing mode, or once the login items have been shown, the notice appears here. Otherwise
    // it is left untaken, so that the later popup can still find it.
    if (Manager::Player && Manager::Player->HasNoticeAtMenu() && !toldWithTheFound)
        Control::UserInterface::ShowPopupOK(Manager::Player->TakeNoticeAtMenu());
}

void BoardManager::OnApplicationFocus(bool focused) {
    // The event comes for losing focus too. Unread counts may have changed while the player was
    // away, so the text and mail badges are read afresh on return.
    if (!focused) return;
    UpdateTextMessageCount(DataArbiter::GetUnreadTextCount());
    UpdateEmailCount(DataArbiter::GetUnreadEmailCount());
}

void BoardManager::BindEntries() {
    // Pairs the name of a child object with a static function, so these handlers need no live
    // menu. A name must match the scene's object exactly.
    const std::pair<const char*, void (*)()> entries[]{{"chatroomButton", LoadDayList},
                                                       {"messageButton", LoadTextMessageList},
                                                       {"callButton", LoadCallHistory},
                                                       {"emailButton", LoadEmailBox},
                                                       {"guestButton", LoadGuestList},
                                                       {"albumButton", LoadPhotoAlbum},
                                                       {"extraButton", LoadAfterEnding},
                                                       {"linksButton", LoadLinks},
                                                       {"noticeButton", LoadTwitterNotice},
                                                       {"helpButton", LoadHelpPopup},
                                                       {"tipButton", tipButton}};
    for (const auto& [name, operation] : entries) Self().Child(name).As<Platform::Button>().SetAction(operation);
    Self().Child("extraButton").SetActive(Manager::CanShowExtra());
    // Unlike the entries above, this one works on the menu itself and is therefore guarded.
    eventLinkButton.SetAction(Guard([this] { LoadLinkEvent(); }));
}

void BoardManager::BindDeveloperControls() {
    const auto minutes = Self().Child("PushTimeInput").As<Platform::InputField>();
    Self().Child("PushButton").As<Platform::Button>().OnClick(OnClickCheckButton);
    // The field is read at the click, not when the button is bound. Anything that is not a number
    // counts as 0 minutes and changes nothing.
    Self().Child("CheatButton").As<Platform::Button>().OnClick([minutes] {
        SkipMinutes(Platform::Text::ParseInt(minutes.Text()).value_or(0));
    });
    // The controls are wired first and then hidden, so showing one again is enough to use it.
    for (const char* name : {"CheatButton", "SpaceShipCheetButton", "PushButton", "PushTimeInput"})
        Self().Child(name).Hide();
}

void BoardManager::SetSpecialsSprite() {
    const auto skin = SkinFor(Manager::GetCurrentRoute());
    if (!skin) return;
    const auto ring = [this](const char* name) { return Self().Child(name).As<Platform::Image>(); };
    // Two of the rings share the small picture. The third big circle takes the outer picture and
    // is made visible at the end of this method.
    const std::pair<Platform::Image, Sprite> changes[]{{callIcon, skin->call},
                                                       {messageIcon, skin->message},
                                                       {chatroomIcon, skin->chatroom},
                                                       {emailIcon, skin->email},
                                                       {guestButtonSprite, skin->guest},
                                                       {ring("buttonInnerCircle2"), skin->smallRing},
                                                       {ring("buttonInnerCircle3"), skin->smallRing},
                                                       {ring("buttonBigCircle2"), skin->bigRing},
                                                       {ring("buttonBigCircle3"), skin->outerRing}};
    for (const auto& [image, sprite] : changes) {
        // An empty picture means that the skin has none for this part; setting it would blank an
        // icon that should keep its usual look.
        if (!sprite) continue;
        image.SetSprite(sprite);
        // White leaves the new picture's own colours unchanged, where an earlier tint would stain
        // it.
        image.SetColor(Platform::Color::White());
    }
    constexpr auto kDimmed = Platform::Color::Bytes(255, 255, 255, 128);
    // An alpha of 128 out of 255 is about half transparent, which shows that the mail entry is
    // switched off on a special route.
    emailButtonSprite.SetColor(kDimmed);
    emailCircle.SetColor(kDimmed);
    emailTextImage.Hide();
    guestButton.SetActive(skin->showsGuestButton);
    guestIcon.Hide();
    guestTextImage.Hide();
    ring("buttonInnerCircle1").Hide();
    ring("buttonBigCircle3").Show();
}

void BoardManager::UpdateEmailCount(int count) {
    // On a special route the mail entry keeps the dimmed look from SetSpecialsSprite; a new count
    // would otherwise put the ordinary button and ring back.
    if (!instance || Special::CheckSpecialRoute()) return;
    instance->emailDisplayNotice->UpdateCount(count);
    instance->emailButtonSprite.SetSprite(Look("main", count > 0));
    instance->emailCircle.SetSprite(RingFor(count > 0));
}

void BoardManager::UpdateTextMessageCount(int count) {
    if (!instance) return;
    instance->textMessageDisplayNotice->UpdateCount(count);
    instance->messageButtonSprite.SetSprite(Look("main", count > 0));
    const std::string route = Manager::GetCurrentRoute();
    // The badge and the button picture follow the count on these two routes as well, but the ring
    // keeps its special picture. The remaining special route goes on, because RingFor has matching
    // pictures for it.
    if (Special::IsAprilFoolsRoute(route) || Special::IsChristmasRoute(route)) return;
    instance->messageCircle.SetSprite(RingFor(count > 0));
}

void BoardManager::UpdateMissedCalls(bool hasMissedCalls) {
    if (!instance) return;
    instance->missedCallMark.SetActive(hasMissedCalls);
    instance->callButtonSprite.SetSprite(Look("main", hasMissedCalls));
    instance->callCircle.SetSprite(RingFor(hasMissedCalls));
}

void BoardManager::UpdateAlbumNewStatus() {
    if (!instance) return;
    const auto photos = Manager::GetPhoto();
    // No photo album at all counts as no new photos, so the mark is hidden instead of left as it
    // was.
    const bool hasNewPhotos = photos && photos->HasAnyNewPhotos();
    instance->albumMark.SetActive(hasNewPhotos);
    instance->albumButtonSprite.SetSprite(Look("sub", hasNewPhotos));
}

void BoardManager::LoadDayList() { Enter(SFX::MUSIC_GLASS_NEW, LEVELS::DAY_LIST); }

void BoardManager::LoadTextMessageList() {
    Audio::StartSfx(SFX::MUSIC_GLASS_LO_PROMPT);
    Level::LoadTextMessageListScene();
}

void BoardManager::LoadCallHistory() { Enter(SFX::MUSIC_GLASS_LO_PROMPT, LEVELS::CALL_HISTORY); }

void BoardManager::LoadEmailBox() {
    // The loading view goes up before the scene change is asked for, so it already covers the menu
    // while the mailbox loads.
    Control::LoadingSteps::ShowLoading();
    Enter(SFX::MUSIC_GLASS_OK_DOWN, LEVELS::EMAIL_BOX);
}

void BoardManager::LoadGuestList() { Enter(SFX::MUSIC_GLASS_OK_DOWN, LEVELS::GUEST_LIST); }

void BoardManager::LoadPhotoAlbum() {
    Audio::StartSfx(SFX::MUSIC_GLASS_OK_DOWN);
    Level::LoadPhotoAlbumScene(true);
}

void BoardManager::LoadAfterEnding() { Level::LoadScene(LEVELS::EXTRA, true); }

void BoardManager::LoadLinks() { Level::LoadScene(LEVELS::LINKS, true); }

void BoardManager::LoadTwitterNotice() {
    Audio::StartSfx(SFX::MUSIC_GLASS_OK_DOWN);
    // The address comes from the current publisher, so different editions can lead to different
    // notices.
    Control::UserInterface::OpenLinkOrCopy(PublisherManager::Current().GetMainMenuNoticeURL());
}

void BoardManager::LoadHelpPopup() { Control::UserInterface::LoadHelpPopup(); }

void BoardManager::tipButton() { Audio::StartSfx(SFX::MUSIC_MARIMBA_ERROR_NOTE); }

void BoardManager::SkipMinutes(int minutes) {
    // Without a login, a player and an open save this does nothing. The minutes add up over calls:
    // 30 and then 15 make 45, and a negative number takes some back.
    if (Manager::IsLoggedIn() && Manager::Player && Manager::Player->CurrentSaveState) {
        Manager::Player->CurrentSaveState->MinutesSkipped += minutes;
    }
}

void BoardManager::OnClickCheckButton() {
    std::vector<std::string> lines;
    // Builds one line for a reserved notification, its key and its id, as in "key > id". With none
    // reserved, the popup shows just its heading.
    for (const auto& [key, id] : Native::Push::Control::GetAllNotificationsID()) lines.push_back(key + " > " + id);
    Control::UserInterface::ShowPopup("Reserved Noties\n" + Platform::Text::Join("\n", lines),
                                      {.okEvent = [] {}, .minFontSize = 8, .maxFontSize = 12});
}

}  // namespace Nimbra::MainMenu

NIMBRA_COMPONENT(Nimbra::MainMenu::BoardManager)
