/*
 * Lets a player who already has a picture pass straight on, and opens the form for one who has
 * not. Built-in and album pictures both go through the photo arbiter, whose callback hands the
 * image to the cloud manager. Confirming therefore has no selection to pass along: it supplies a
 * fallback if no picture is set, then takes the same exit as a skipped step, through the intro
 * chat to mode select.
 */
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/utility/player_prefs.h"
#include "interface/control/audio.h"
#include "platform/permissions.h"
#include "progress/cloud/manager.h"
#include "web_service/event/event_intro_chat_manager.h"
#include "web_service/native/manager.h"
#include "web_service/native/photo/arbiter.h"

namespace Nimbra::ProfilePhoto {

namespace SETTING = Constants::SETTING;
namespace SFX = Constants::AUDIO::SFX;
using Cloud::Manager;
using Control::Audio;

/// The start-up step in which a player without a picture chooses one. Every choice takes effect at once.
class BoardManager : public Platform::Component {
public:
    void Start() override { Manager::IsProfilePhotoSet() ? LoadNextLevel() : DoInit(); }

private:
    static void LoadNextLevel() { Event::EventIntroChatManager::LoadEventIntroChat(Control::Level::LoadModeSelect); }
    static void Confirm();
    void DoInit();
    void OnClickDefaultButton();
    void PickFromAlbum();

    Platform::Object form{this, "form"};
    Platform::Link<Native::Photo::Arbiter> nativePhotoArbiter{this, "form"};
    Platform::Button generalImageButton{this, "generalImageButton"};
    Platform::Button albumImageButton{this, "albumImageButton"};
    Platform::Button confirmButton{this, "confirmButton"};
    int picIndex = 1;
};

void BoardManager::DoInit() {
    form.Show();
    Platform::Permissions::Request(Platform::Permissions::Kind::Gallery);
    albumImageButton.SetAction(Guard([this] { PickFromAlbum(); }));
    generalImageButton.SetAction(Guard([this] { OnClickDefaultButton(); }));
    confirmButton.SetAction(Confirm);
    // Installed before the first choice is made below, so that the callback is in place for that
    // picture too.
    nativePhotoArbiter->ReadImageCallback = Manager::SetProfilePhoto;
    // Acts as a first tap on the default button: it plays the sound, uses built-in picture 1 and
    // leaves `picIndex` at the next one.
    OnClickDefaultButton();
}

void BoardManager::OnClickDefaultButton() {
    Audio::StartSfx(SFX::DIGI_BEEP_HI_LO);
    nativePhotoArbiter->UseBuiltInPicture(picIndex);
    // Keeps the index between 1 and the number of pictures. With three pictures, 1 becomes 2, 2
    // becomes 3, and 3 becomes 3 % 3 + 1 = 1.
    picIndex = picIndex % Native::Photo::Arbiter::kBuiltInPictures + 1;
}

void BoardManager::PickFromAlbum() {
    Audio::StartSfx(SFX::DIGI_BEEP_HI_LO);
    // The path comes back through the callback. `picIndex` is left alone, so a later tap on the
    // default button continues its cycle where it stopped.
    Native::Manager::PickFromAlbum(
        Guard([this](const std::string& path) { nativePhotoArbiter->LoadImageFromLocalUserPhoto(path); }));
}

void BoardManager::Confirm() {
    Audio::StartSfx(SFX::DIGI_ALERT);
    // Reached without a picture if no choice has delivered one; the default is then recorded in
    // the preferences and set as the picture before moving on.
    if (!Manager::IsProfilePhotoSet()) {
        Utility::PlayerPrefs::SetString(SETTING::PREFS::DEFAULT_PROFILE_PHOTO, SETTING::DEFAULT::PROFILE_PHOTO);
        Manager::SetProfilePhoto(Platform::Resources::LoadSprite("Portraits/mizzle"));
    }
    LoadNextLevel();
}

}  // namespace Nimbra::ProfilePhoto

NIMBRA_COMPONENT(Nimbra::ProfilePhoto::BoardManager)
