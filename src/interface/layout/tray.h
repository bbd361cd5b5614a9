#pragma once

#include <vector>

#include "platform/engine.h"

namespace Nimbra::Layout {

/// The top bar: hearts, hourglasses and the way to the settings. In QML: `TopBar`.
class Tray : public Platform::Component {
public:
    enum class eStyle { Standard, Popup };

    void Awake() override;
    void Start() override;

    /// These do nothing in a scene without a bar.
    static void RefreshHeartHourglassDisplayValues();
    static void RefreshHourglassDisplay(int hourglasses);
    static void SetStyle(eStyle style);

    void SetHeartAmount();
    /// Below 1 it draws the player's balance.
    void SetHourGlassAmount(int hourglasses);

    static inline Platform::Ref<Tray> instance;

private:
    static void OpenSettings();
    void UpdateAmount(const Platform::Object& container, int amount);
    Platform::Image GetNumberImage();
    void RecycleNumberImages(const Platform::Object& container);

    Platform::Object hourGlassAmount{this, "hourGlassAmount"};
    Platform::Object heartAmount{this, "heartAmount"};
    Platform::Button heartButton{this, "heartButton"};
    Platform::Button settingButton{this, "settingButton"};
    std::vector<Platform::Image> numberImages;
};

}  // namespace Nimbra::Layout
