#pragma once

#include "platform/engine/node.h"

namespace Nimbra::Platform {

/// What the engine needs of the backend that makes and draws items.
class Stage {
public:
    /// A `Behaviour` of the QML.
    struct Declaration {
        Node::Pointer behaviour, item, fileRoot;
    };

    virtual ~Stage() = default;

    /// Holds the scene and the objects that survive it.
    virtual Node::Pointer Root() = 0;
    /// Makes ui/<file>.qml; null when that fails.
    virtual Node::Pointer Make(const std::string& file, Node& parent) = 0;
    /// The behaviours made since the last call, in the order of their files.
    virtual std::vector<Declaration> TakeDeclarations() = 0;
    /// The shown items that have the property, and, unless `value` is empty, that value in it. Parents come first.
    virtual std::vector<Node::Pointer> FindShown(const char* property, std::string_view value) = 0;
};

}  // namespace Nimbra::Platform
