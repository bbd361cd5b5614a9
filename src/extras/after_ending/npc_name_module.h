#pragma once

#include <string>

#include "platform/engine.h"

namespace Nimbra::AfterEnding::Component {

/// The icon and the name of an after-ending type.
class NpcNameModule : public Platform::Component {
public:
    NpcNameModule& SetDataFromCloudPhotos(const std::string& type) { return SetLabelImage(type).SetTypeText(type); }
    NpcNameModule& SetLabelImage(const std::string& type);
    NpcNameModule& SetTypeText(const std::string& type);

private:
    Platform::Image labelImage{this, "labelImage"};
    Platform::Label typeText{this, "typeText"};
};

}  // namespace Nimbra::AfterEnding::Component
