/*
 * Runs the donation screen from the first count to the thanks. Start fetches the count behind a
 * loading view; the reply invites the player to choose or, when the stored mark says this game has
 * donated, says so and leads out. A cause picked in UIDonation comes back through OnChosen and is
 * confirmed in a popup. If a mark was found, the choice is first noted in the backed-up save; then
 * it goes to the server, and a popup with a glow gives thanks.
 */
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/threading/main_thread.h"
#include "home/donation/donation_lerp_effector.h"
#include "home/donation/donation_modal_popup.h"
#include "home/donation/ui_donation.h"
#include "home/setting/with_sound.h"
#include "interface/control/user_interface.h"
#include "platform/stored_settings.h"
#include "progress/cloud/manager.h"
#include "web_service/client/info_manager.h"

namespace Nimbra::Donaition {
namespace {

namespace Text = Platform::Text;
using Cloud::Manager;
using Constants::AUDIO::SFX::DIGI_COWBELL;
using Constants::SETTING::PREFS::DONATION_DUPLICATE;
using Control::UserInterface;
using Platform::Action;
using Platform::StoredSettings;
using Threading::MainThread;
using WebService::InfoManager;

constexpr char kEventName[] = "christmas_2018";
constexpr auto TextOf = UIDonation::TextOf;

std::string Filled(const std::string& key, const std::string& value) {
    return Text::Replace(TextOf(key), "{0}", value);
}

void Tell(const std::string& key, Action confirm = {}, Action cancel = {}) {
    UserInterface::ShowDonationModalPopup(key, {}, {}, {}, std::move(confirm), std::move(cancel), true);
}

// Saved at once, so the removal does not wait for some later write of the settings.
void ForgetHandOver() {
    StoredSettings::DeleteKey(DONATION_DUPLICATE);
    StoredSettings::Save();
}

}  // namespace

/// After a game over, the player picks a cause for the office's charity box. The server counts all players' picks.
class ZkvDonationBoaradManager : public Platform::Component {
public:
    void Start() override;

private:
    void ReceiveCount(uint64_t count);
    void Invite(Action accepted);
    void SaveSelect();
    void RecordChoice();
    void ShowResultPopup();
    void Thank(int64_t position, const std::string& total);
    void ShowHistory(bool isShown);
    void LoadNextLevel();
    Action Leave() {
        return Guard([this] { LoadNextLevel(); });
    }

    Platform::Object LocalCustomLoadingView{this, "LocalCustomLoadingView"};
    Platform::Label DonationCount{this, "DonationCount"};
    Platform::Object HistoryViewPop{this, "HistoryViewPop"};
    Platform::Object StandardPanel{this, "StandardPanel"};
    Platform::Link<DonationLerpEffector> Effector{this, "Effector"};
    Platform::Button closeButton{this, "closeButton"};
    Platform::Button historyButton{this, "historyButton"};
    Platform::Button closeHistoryButton{this, "closeHistoryButton"};

    // The name of the chosen toggle. It serves both as the end of a text key, after "donation.",
    // and as the value sent to the server.
    std::string SelectValue;
    /// The game over belongs to the backed-up game, and whether that game has donated before.
    bool HasKey = false;
    bool Duplicate = false;
};

void ZkvDonationBoaradManager::Start() {
    Control::Audio::PlayBgm("y");
    LocalCustomLoadingView.Show();
    // Needs UIDonation's Awake to have run, as that is where Instance is set.
    UIDonation::Instance->OnChosen = Guard([this](const std::string& cause) {
        SelectValue = cause;
        SaveSelect();
    });
    // The empty cancel action is deliberate: it gives the notice a cancel button that just returns
    // to the screen.
    closeButton.SetAction(WithSound(DIGI_COWBELL, [leave = Leave()] { Tell("donation.close.notice", leave, [] {}); }));
    historyButton.SetAction(WithSound(DIGI_COWBELL, Guard([this] { ShowHistory(true); })));
    closeHistoryButton.SetAction(WithSound(DIGI_COWBELL, Guard([this] { ShowHistory(false); })));
    // When the count cannot be fetched, the invitation still comes, only without a number counting
    // up.
    MainThread::EnqueueCoroutine(InfoManager::GetDonationCurrentCount(
        kEventName, Guard([this](uint64_t count) { ReceiveCount(count); }), Guard([this] { Invite({}); })));
}

void ZkvDonationBoaradManager::ReceiveCount(uint64_t count) {
    // The key has three states. Absent leaves both flags false, a stored false sets HasKey alone,
    // and a stored true sets both. A value that cannot be parsed counts as not yet donated.
    HasKey = StoredSettings::HasKey(DONATION_DUPLICATE);
    Duplicate = Text::ParseBool(StoredSettings::GetString(DONATION_DUPLICATE)).value_or(false);
    if (!Duplicate)
        return Invite(
            Guard([this, count] { StartRoutine(UIDonation::CountUp(DonationCount, static_cast<int64_t>(count))); }));
    LocalCustomLoadingView.Hide();
    Tell("donation.popup.duplicate", [leave = Leave()] {
        ForgetHandOver();
        leave();
    });
}

void ZkvDonationBoaradManager::Invite(Action accepted) {
    LocalCustomLoadingView.Hide();
    // The name is escaped because the message may be read as rich text, where a name with tags
    // would change its look. Declining leaves the screen.
    UserInterface::ShowDonationModalPopup(
        Filled("donation.popup.info", Platform::RichText::Escape(Manager::GetPlayerName())), TextOf("general.yes_01"),
        TextOf("general.no_01"), {}, std::move(accepted), Leave(), false);
}

void ZkvDonationBoaradManager::SaveSelect() {
    if (Duplicate) return;
    UserInterface::ShowDonationModalPopup(
        Filled("donation.select.warning", TextOf("donation." + SelectValue)), TextOf("general.yes_02"),
        TextOf("general.no_02"), {}, Guard([this] { HasKey ? RecordChoice() : ShowResultPopup(); }), [] {}, false);
}

void ZkvDonationBoaradManager::RecordChoice() {
    const auto backup = Manager::Player->BackupSaveState;
    // Without a backed-up save there is nothing to mark, so the choice goes straight on to the
    // server.
    if (!backup) return ShowResultPopup();
    LocalCustomLoadingView.Show();
    // Set before the store call, so that the save already carries the flag when it is handed over.
    backup->DCS = true;
    const Action stored = Guard([this] {
        LocalCustomLoadingView.Hide();
        ForgetHandOver();
        ShowResultPopup();
    });
    // The stored key is kept here, unlike on success, and the choice is not sent to the server.
    const Action notStored = Guard([this] {
        LocalCustomLoadingView.Hide();
        Tell("general.error_network");
    });
    Cloud::Client::Player::StoreBackupSaveState(stored, notStored);
}

void ZkvDonationBoaradManager::ShowResultPopup() {
    Effector.Item().Show();
    const auto counted = [this](int64_t total) { Thank(total, std::to_string(total)); };
    // Counted in 64 bits: the island's total can pass what 32 hold, and the last place must not wrap to a negative.
    const auto notCounted = [this] {
        // The label reads like "12,345", so the commas go before parsing, and the place becomes
        // 12346. An empty label gives place 1. Capping before the addition keeps the largest value
        // from overflowing.
        const std::string shown = Text::Replace(DonationCount.Text(), ",", "");
        Thank(std::min(Text::ParseLong(shown).value_or(0), INT64_MAX - 1) + 1, shown);
    };
    MainThread::EnqueueCoroutine(InfoManager::UpdateDonationSelect(SelectValue, Guard(counted), Guard(notCounted)));
}

void ZkvDonationBoaradManager::Thank(int64_t position, const std::string& total) {
    const auto popup = UserInterface::ShowDonationModalPopup(Filled("donation.popup.result", std::to_string(position)),
                                                             {}, {}, total, Leave(), {}, false);
    // The total starts counting when the glow lands on the banner. The callback is guarded by the
    // popup and not by this component, because the player can close the popup while the glow is
    // still flying.
    Effector->StartEffect(popup->CountBanner.Bounds().Center(), popup->Guard([popup] { popup->StartCountEffector(); }));
}

void ZkvDonationBoaradManager::ShowHistory(bool isShown) {
    HistoryViewPop.SetActive(isShown);
    StandardPanel.SetActive(!isShown);
}

void ZkvDonationBoaradManager::LoadNextLevel() {
    LocalCustomLoadingView.Show();
    Control::Level::LoadModeSelect();
}

}  // namespace Nimbra::Donaition

NIMBRA_COMPONENT(Nimbra::Donaition::ZkvDonationBoaradManager)
