/*
 * Runs the start-up step that stores the device's time zone for a player who has none. Start fills
 * the labels, then either moves on at once or shows the form. The save button sends the zone to
 * Manager, whose callback runs the event check, and that check's own callback closes the loading
 * display and opens the next scene.
 */
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/translation.h"
#include "interface/control/audio.h"
#include "platform/action.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/time_zone/tracker.h"
#include "web_service/event/event_manager.h"

namespace Nimbra::TimeZone {

namespace {

namespace Text = Platform::Text;
using Cloud::Manager;
using Control::Level;
using Control::Loggly;
using Localization::Translation;
using Platform::Action;
using Platform::Clock;

// Both ways out of this step end here: a zone that was set before, and one just saved.
void LoadNextStep() { Level::LoadScene("ProfilePhoto", true); }

void OnZoneSaved() {
    Event::EventManager::RuntimeEventCheck([](const Action& closeLoading) {
        // The player is tested here because the log line below reads the zone through it.
        if (!Manager::Player) return;
        Loggly::LogNotice("client.time_zone.save_complete",
                          Text::Format("New account save TZ = {0}", Manager::Player->User->TZ));
        closeLoading();
        LoadNextStep();
    });
}

}  // namespace

/// The start-up step at which a new player takes the device's zone as the story's.
class BoardManager : public Platform::Component {
public:
    void Start() override;

private:
    static void SaveTimeZone();

    Platform::Object form{this, "form"};
    Platform::Label timeZoneText{this, "timeZoneText"};
    Platform::Label localTimeText{this, "localTimeText"};
    Platform::Label cautionText{this, "cautionText"};
    Platform::Label cautionText1{this, "cautionText1"};
    Platform::Label caitionText2{this, "caitionText2"};
    Platform::Label explanationText{this, "explanationText"};
    Platform::Button saveButton{this, "saveButton"};
};

void BoardManager::Start() {
    timeZoneText.SetText(Tracker::GetNiceTimeZoneDisplay());
    // The text shows only minutes, but refreshing every second keeps it at most about a second
    // behind the turn of the minute. It is the device's clock, without the minutes skipped in the
    // game.
    InvokeRepeating(0, 1, [this] { localTimeText.SetText(Clock::LocalNow().Format("HH:mm")); });
    cautionText.SetText(Translation::Get("general.caution01"));
    cautionText1.SetText(Translation::Get("general.caution02"));
    caitionText2.SetText(Translation::Get("general.caution03"));
    explanationText.SetText(Translation::Get("timezone.notice"));
    saveButton.OnClick(SaveTimeZone);

    // With no player loaded the form is shown too, since only a player whose zone is set skips it.
    if (Manager::Player && Manager::Player->User->IsTimeZoneSet()) return LoadNextStep();
    form.Show();
}

// Static, as it needs nothing of the component: the offset is read from the device again at the
// press, not taken from the label that Start filled.
void BoardManager::SaveTimeZone() {
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_ALERT);
    Manager::SavePlayerTimeZone(Tracker::GetTimeZoneOffset(), OnZoneSaved);
}

}  // namespace Nimbra::TimeZone

NIMBRA_COMPONENT(Nimbra::TimeZone::BoardManager)
