#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace Nimbra {
class ChipsController;
}

namespace Nimbra::MainMenu {

/// The main menu's timed reward game: a ship that takes real hours to reach a chip. The flight lives in the user
/// document, so it goes on while the game is closed. Positions are offsets from the ship's home.
class SpaceShipController : public Platform::Component {
public:
    using Messages = std::map<std::string, std::string>;

    static Platform::Ref<SpaceShipController> Instance() {
        return Platform::Object::FindComponent<SpaceShipController>();
    }

    void Start() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool focused) override { inFocus = focused; }

    /// Launches the next flight, which also pays an open reward popup's amounts. `callback` runs for a claim only.
    Platform::Routine InitShipGauge(Platform::Action callback = {});
    /// Whether the stored document says that a reward waits.
    static void CheckIndemnificationState(Platform::Callback<bool> successAction);
    Platform::Vector2 GetCurrentPosition();
    /// The flight's start in seconds since 1970; now when it cannot be read.
    static int64_t StartSecond();

    /// Collects the texts for a point of the story; for an empty key, the player's (space_ship_messages.cpp).
    void SetTranslationList(std::string key);

    /// A claim is pending or running.
    bool Indemnification = false;
    /// By speaker code and number, such as "h3".
    Messages MsgString;
    /// By text key.
    Messages ResultString;

private:
    Platform::Routine Open();
    static void SetAbsoluteSpeed();
    static void RepairFlightLength();
    void BeginFlight(double serverSeconds);
    void SaveUserData();
    void InitChipObj();
    void ActiveRewardChip();
    void Callback_ChipButton();
    void CreateTouchMessagePopup();
    void FillTranslationList(std::string& key);

    // The gauge and the ship's moves (space_ship_motion.cpp).
    Platform::Routine DrawShipGauge();
    Platform::Routine LandingEffect();
    Platform::Routine SettleAt(Platform::Vector2 place);
    Platform::Routine BackMoveShip();
    Platform::Routine SetRandomTimeText();
    void RestartGaugeLabel();
    /// Moves the ship that share of the way to `place`; true when it stands there.
    bool MoveTowards(Platform::Vector2 place, float share) const;
    float GaugeDistance() const;

    Platform::Object SpaceShipObj{this, "SpaceShipObj"};
    Platform::Button ChipButton{this, "ChipButton"};
    Platform::Object ChipObj{this, "ChipObj"};
    Platform::Link<ChipsController> chips{this, "chipPicture"};
    Platform::Object GaugeRoot{this, "GaugeRoot"};
    Platform::Label GaugeLabel{this, "GaugeLabel"};

    bool SaveComplete = false;
    bool DrawGaugeComplete = false;
    bool MoveBack = false;
    /// The flown share, and whether that is all of it, as of the last `GetCurrentPosition`.
    float time = 0;
    bool isDue = false;
    std::vector<Platform::Vector2> point_list;
    /// Years, weeks and hours.
    std::array<int, 3> figures{};
    Platform::Routine gaugeLabelRoutine;
    /// The ship creeps and the gauge label rolls only while the player works in the window.
    bool inFocus = true;
};

}  // namespace Nimbra::MainMenu
