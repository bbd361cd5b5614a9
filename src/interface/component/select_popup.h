#pragma once

#include <string>
#include <vector>

#include "interface/component/base_transitory.h"

namespace Nimbra::Component::Transitory {

/// A message with one button for each choice. It sits above the loading overlay, yet ends with its scene.
class SelectPopup : public BaseTransitory {
public:
    void Awake() override;
    void Update() override;

    SelectPopup& SetMessage(const std::string& text);
    /// Lists of different lengths give no items.
    SelectPopup& SetButtonActions(const std::vector<std::string>& texts, const std::vector<Platform::Action>& actions,
                                  const Platform::Action& callback, bool showCloseButton);

private:
    void CreateContactListItem(const std::string& text, const Platform::Action& action,
                               const Platform::Action& callback);

    Platform::Label message{this, "message"};
    Platform::Button closeButton{this, "closeButton"};
    Platform::Object messageWidget{this, "messageWidget"};
    /// Stays behind in the scene, and goes when that does.
    Platform::Object sceneMark;
};

}  // namespace Nimbra::Component::Transitory
