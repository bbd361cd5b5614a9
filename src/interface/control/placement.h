#pragma once

#include <string_view>

#include "interface/control/user_interface.h"
#include "interface/layout/top_canvas.h"

namespace Nimbra::Control {

/// Makes a template on the scene's uppermost canvas.
template <class T>
Platform::Ref<T> MakeInScene(std::string_view path) {
    return Platform::Instantiate<T>(path, UserInterface::GetHighestOrderCanvas());
}

/// The same, registered under `kind`.
template <class T>
Platform::Ref<T> MakeRegistered(std::string_view path,
                                UserInterface::InterfaceKind kind = UserInterface::InterfaceKind::Popup) {
    auto made = MakeInScene<T>(path);
    UserInterface::AddActiveInterface(kind, made->Self());
    return made;
}

/// The one object of its kind, made on the top canvas at its first use.
template <class T>
Platform::Ref<T> Reuse(std::string_view path, UserInterface::InterfaceKind kind, TopCanvas::Depth depth) {
    if (auto existing = UserInterface::GetActiveInterface<T>(kind)) return existing;
    auto made = Platform::Instantiate<T>(path, UserInterface::DoGetTopCanvas());
    TopCanvas::Place(made->Self(), depth);
    UserInterface::AddActiveInterface(kind, made->Self());
    return made;
}

}  // namespace Nimbra::Control
