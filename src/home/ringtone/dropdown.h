#pragma once

#include <string>
#include <vector>

#include "interface/board/base_vertical_scroll.h"
#include "platform/engine/audio_source.h"

namespace Nimbra::Setting::Component {

/// A compact chooser for the sound of one alert. Its template is "Setting/Dropdown"; whoever places one fills it.
class Dropdown : public Board::BaseVerticalScroll {
public:
    using Player = Platform::Ref<Platform::AudioSource>;

    static std::string ConvertSoundFileName(std::string soundFile);

    void Start() override;
    /// With nothing stored yet, this stores the standard sound and plays the first item.
    void SetDropdownItems(const std::vector<std::string>& items, Player audioSource);
    void SetDropdownItem(const std::string& item, Player audioSource);
    void SetMainText(const std::string& default_sound);

    std::string PrefKey;

private:
    void AddChild(const std::string& soundFile, Player audioSource);
    void Present(const std::string& soundFile, Player audioSource);

    Platform::Button mainButton{this, "mainButton"};
};

}  // namespace Nimbra::Setting::Component
