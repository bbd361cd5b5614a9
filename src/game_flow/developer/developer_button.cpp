#include "game_flow/developer/debug_tool.h"
#include "interface/control/user_interface.h"
#include "platform/engine/application.h"

namespace Nimbra::Control {

/// The one way to the developer tools. It floats above every scene, and exists only with `--developer`.
class DeveloperButton : public Platform::Component {
public:
    void Awake() override {
        if (!Platform::Application::IsDeveloper) return Self().Hide();
        Self().As<Platform::Button>().OnClick(Guard([this] { Toggle(); }));
    }

private:
    void Toggle() {
        if (panel) return panel.Destroy();
        panel = Platform::Object::Instantiate(DebugTool::kTemplate, UserInterface::GetHighestOrderCanvas());
    }

    Platform::Object panel;
};

}  // namespace Nimbra::Control

NIMBRA_COMPONENT(Nimbra::Control::DeveloperButton)
