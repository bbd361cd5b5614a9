#pragma once

#include <string_view>

#include "platform/engine/object.h"

namespace Nimbra {

class ResourceManager {
public:
    /// A new instance of the template; absent when there is no such template.
    static Platform::Object LoadFromResourcesFolder(std::string_view path, const Platform::Object& parent = {}) {
        return Platform::Object::TemplateExists(path) ? Platform::Object::Instantiate(path, parent)
                                                      : Platform::Object();
    }
};

}  // namespace Nimbra
