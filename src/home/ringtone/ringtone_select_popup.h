#pragma once

#include <string>
#include <vector>

#include "interface/board/base_vertical_scroll.h"
#include "platform/engine/audio_source.h"

namespace Nimbra::Setting::Component {

class RingtoneButton;

/// Lists the sounds of one alert. A tap stores the sound and plays it.
class RingtoneSelectPopup : public Board::BaseVerticalScroll {
public:
    /// For a popup that has just been shown.
    void Initialize(const std::string& key, Platform::Ref<Platform::AudioSource> player,
                    Platform::Action closeCallback);
    void OnDisable() override;

private:
    void AddLine(const std::string& listName);
    void AddRingtone(const std::string& name);
    void CheckRefresh();

    Platform::Label title{this, "title"};
    Platform::Button closeButton{this, "closeButton"};
    std::string PrefKey;
    Platform::Ref<Platform::AudioSource> audioSource;
    std::vector<Platform::Ref<RingtoneButton>> LingtoneButtonList;
};

}  // namespace Nimbra::Setting::Component
