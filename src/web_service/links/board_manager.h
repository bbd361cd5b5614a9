#pragma once

#include "platform/engine.h"

namespace Nimbra::Links {

/// The links page: one button for each outside page.
class BoardManager : public Platform::Component {
public:
    void Start() override;
    static void BackToPreviousScene();
    static void OpenOfficialWebSite();

private:
    Platform::Button backButton{this, "backButton"};
    Platform::Button officialSite{this, "officialSite"};
};

}  // namespace Nimbra::Links
