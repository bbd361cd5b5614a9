#pragma once

#include <string>

#include "platform/engine.h"

namespace Nimbra {

/// Shows the terms of service. Its buttons hide it.
class PopupAcceptTerms : public Platform::Component {
public:
    void Start() override;
    /// In the current language; empty when the resource is missing.
    static std::string ReadTxt();

protected:
    void Present(const char* titleKey, const std::string& body);
    static std::string ReadLocalized(const char* englishPath, const char* spanishPath, const char* koreanPath);

private:
    Platform::Button CloseButton{this, "CloseButton"};
    Platform::Button OkayButton{this, "OkayButton"};
    Platform::Label text{this, "text"};
    Platform::Label titleText{this, "titleText"};
};

}  // namespace Nimbra
