#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/label.h"

namespace Nimbra {

/// The version label in the corner of most screens.
class AppVersion : public Platform::Component {
public:
    static constexpr char GUEST[] = "guest";

    void Awake() override;
    void SetVersionText(const std::string& myVersionText) { appVersionText.SetText(myVersionText); }

private:
    void OnSceneLoaded(const std::string& scene);

    Platform::Label appVersionText{this, "appVersionText"};
};

}  // namespace Nimbra
