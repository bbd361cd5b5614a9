#pragma once

#include "script_engine/chat/component/base_component.h"

namespace Nimbra::Chat::Component {

/// A button in the chat that opens a page.
class urlButton : public BaseComponent {
public:
    void SetText(std::string_view text) { content.SetText(text); }
    void SetUrl(std::string url) { link = std::move(url); }
    void SetButton();

private:
    Platform::Button button{this, "linkButton"};
    Platform::Label content{this, "linkText"};
    std::string link;
};

}  // namespace Nimbra::Chat::Component
